#include "ConfigTestEnvironment.h"
#include "config/StopWatchConfig.h"
#include "core/StopWatchSnapshot.h"
#include "options/StopWatchOptions.h"

#include <QDeadlineTimer>
#include <QFileInfo>
#include <QProcess>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// A program killed while it writes its resume file must leave the previous
// file whole: the next start still finds a count to continue.
TEST(ResumeCrash, AKilledWriterNeverLeavesABrokenResumeFile)
{
    TTestHome home;
    TStopWatchOptions options;
    const auto config = TAppConfig::Create<TStopWatchConfig>(true, options, home.Environment());
    const QString resume = config->AutoResumeFilename();
    quint32 lastCount = 0;
    for (int round = 0; round < 25; ++round) {
        QProcess child;
        child.start(QStringLiteral(VV_RESUME_WRITER), {home.ProgramPath()});
        ASSERT_TRUE(child.waitForStarted());
        const QDeadlineTimer deadline(20000);
        while (!QFileInfo::exists(resume) && !deadline.hasExpired())
            QThread::msleep(1);
        ASSERT_TRUE(QFileInfo::exists(resume)) << "the writer wrote nothing";
        // Kill it at a different moment of its loop each round.
        QThread::usleep(static_cast<unsigned long>(round * 1700 % 23000));
        child.kill(); // SIGKILL: no clean-up of any kind
        ASSERT_TRUE(child.waitForFinished());

        TStopWatchSnapshot snapshot;
        bool usable = false;
        ASSERT_NO_THROW(usable = config->LoadTimerValues(snapshot)) << "round " << round;
        ASSERT_TRUE(usable) << "round " << round;
        EXPECT_EQ(snapshot.GetState(), wsRunning);
        EXPECT_DOUBLE_EQ(snapshot.GetStartTime(), 45000.5);
        EXPECT_GT(snapshot.GetValueInSeconds(), 0u);
        lastCount = snapshot.GetValueInSeconds();
    }
    EXPECT_GT(lastCount, 0u);
}

} // namespace
