/*
 * Runs the crash writer as a separate process, kills it after a random delay and compares the file
 * left behind with two reference texts saved here through the same ApplyCrashWriterVariant. The
 * rounds share one target file, so a later writer saves over whatever the killed one left.
 */
#include "CrashWriterVariants.h"
#include "Printers.h"
#include "options/StopWatchOptions.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// A writer killed at any moment leaves the options file with one complete
// set of options: the one before or the one after the interrupted save.
TEST(CrashSafety, KilledWriterNeverLeavesABrokenOptionsFile)
{
    QTemporaryDir dir;
    QByteArray variants[2];
    for (int variant = 0; variant < 2; ++variant) {
        TStopWatchOptions options;
        ApplyCrashWriterVariant(options, variant);
        const QString path = dir.filePath(QStringLiteral("variant%1.ini").arg(variant));
        options.SaveToFile(path);
        variants[variant] = ReadAll(path);
    }
    // With equal texts a match could not tell which of the two sets was saved.
    ASSERT_NE(variants[0], variants[1]);

    const QString writer = QStringLiteral(VV_BINARY_DIR "/tests/options/options_crash_writer");
    const QString target = dir.filePath(QStringLiteral("VaziVazor-config.ini"));
    int sawVariant[2] = {0, 0};
    for (int round = 0; round < 25; ++round) {
        QProcess process;
        process.start(writer, {target});
        ASSERT_TRUE(process.waitForStarted()) << process.errorString().toStdString();
        const QDeadlineTimer deadline(10000);
        // This wait matters in the first round; afterwards the target exists already and the sleep
        // of 1 to 39 ms alone sets the moment of the kill.
        while (!QFile::exists(target) && !deadline.hasExpired())
            QThread::msleep(1);
        QThread::msleep(QRandomGenerator::global()->bounded(1, 40));
        process.kill(); // SIGKILL
        ASSERT_TRUE(process.waitForFinished());
        // A writer that ended by itself, say with its usage error, would report NormalExit and
        // fail here.
        ASSERT_EQ(process.exitStatus(), QProcess::CrashExit)
            << process.readAllStandardError().toStdString();

        const QByteArray text = ReadAll(target);
        const bool first = text == variants[0];
        ASSERT_TRUE(first || text == variants[1]) << "round " << round << ":\n"
                                                  << text.toStdString();
        ++sawVariant[first ? 0 : 1];

        TStopWatchOptions loaded;
        // Starts from the opposite set, so AlwaysOnTop must change: a file of variant 0 has to
        // turn true into false.
        ApplyCrashWriterVariant(loaded, first ? 1 : 0);
        loaded.LoadFromFile(target);
        EXPECT_EQ(loaded.GetAlwaysOnTop(), !first);
    }
    EXPECT_GT(sawVariant[0] + sawVariant[1], 0);
}

} // namespace
