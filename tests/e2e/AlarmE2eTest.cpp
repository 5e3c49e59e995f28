// The alarm of the real program: its sound reaches ALSA (sent to a file by
// the test home's ~/.asoundrc) and its notification reaches the real dunst,
// which the test starts on the private session bus and drives as a user
// would: its context menu (a script in dmenu's place) and dunstctl.

#include "AlarmE2eFixture.h"
#include "support/EndProcess.h"
#include "support/TestDesktop.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QThread>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

using namespace RemoteTools;

TEST_F(AlarmE2eTest, TheEndOfACountDownSoundsAndAStoppedCountDoesNot)
{
    StartCountDown(60);
    ASSERT_EQ(Ctl({QStringLiteral("stop")}).ExitCode, 0);
    EXPECT_EQ(Alarm(), QStringLiteral("silent"));
    EXPECT_FALSE(QFileInfo::exists(SoundFile())) << "a stopped count makes no sound";

    StartCountDown(2);
    ASSERT_TRUE(WaitForAlarm(QStringLiteral("ringing")));
    // The theme's alarm clip is about six seconds long.
    TSoundStats stats;
    EXPECT_TRUE(TDunst::WaitFor(
        [&] {
            stats = SoundStats(SoundFile());
            return stats.Seconds >= 5.5;
        },
        30000))
        << "sound of " << stats.Seconds << " s";
    EXPECT_LT(stats.Seconds, 7.0);
    EXPECT_GT(stats.Rms, 0.01) << "silence";
}

// With no sound device, alarm after alarm, stderr has one line that says
// so, and none of the sound system's own.
TEST_F(AlarmE2eTest, WithoutASoundDeviceOneLineSaysSo)
{
    ASSERT_TRUE(WriteText(FHome.Path() + QStringLiteral("/.asoundrc"),
                          "pcm.!default {\n  type hw\n  card \"NoSuchCard\"\n}\n"));
    FErrorFile = FHome.Path() + QStringLiteral("/../stderr.txt");
    // A runtime folder of its own, or Qt says that it uses a fallback.
    const QString runtime = FHome.Path() + QStringLiteral("/../run");
    ASSERT_TRUE(QDir().mkpath(runtime));
    ASSERT_TRUE(QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime));
    for (int alarm = 0; alarm < 3; ++alarm) {
        StartCountDown(1);
        ASSERT_TRUE(WaitForAlarm(QStringLiteral("ringing")));
        ASSERT_EQ(Ctl({QStringLiteral("dismiss")}).ExitCode, 0);
    }
    // Ended, the program has written all it will.
    ASSERT_EQ(Ctl({QStringLiteral("exit")}).ExitCode, 0);
    ASSERT_TRUE(FApp->WaitForExit());
    const QStringList lines = ReadText(FErrorFile).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 1) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("vazivazor: no alarm sound: no sound device")))
        << lines[0].toStdString();
}

TEST_F(AlarmE2eTest, TheNotificationStaysRestartsAndDismisses)
{
    // The sound repeats until dismissed: each play writes the file anew.
    WriteOptions("[Alarm]\r\nRepeatSound=True\r\n");
    StartCountDown(2);
    ASSERT_TRUE(WaitForAlarm(QStringLiteral("ringing")));
    ASSERT_TRUE(TDunst::WaitFor([] { return TDunst::Displayed() == 1; }));
    EXPECT_EQ(FDunst->Shown(), QStringList{QStringLiteral("CRITICAL Tea: time is up")});

    ASSERT_TRUE(TDunst::WaitFor([&] { return QFileInfo::exists(SoundFile()); }));
    const QDateTime firstPlay = QFileInfo(SoundFile()).lastModified();
    QThread::sleep(10); // a while later it is still there, still ringing
    EXPECT_EQ(TDunst::Displayed(), 1);
    EXPECT_EQ(Alarm(), QStringLiteral("ringing"));
    EXPECT_GT(QFileInfo(SoundFile()).lastModified(), firstPlay) << "the sound repeats";

    ASSERT_TRUE(FDunst->Choose(QStringLiteral("Restart")));
    EXPECT_TRUE(FApp->WaitUntil(
        [] { return Ctl({QStringLiteral("state")}).Output == QStringLiteral("running"); }, 20000))
        << "counting down again";
    EXPECT_EQ(Alarm(), QStringLiteral("silent"));
    EXPECT_TRUE(TDunst::WaitFor([] { return TDunst::Displayed() == 0; }));

    // It rings again; Dismiss silences it at once.
    ASSERT_TRUE(WaitForAlarm(QStringLiteral("ringing")));
    ASSERT_TRUE(TDunst::WaitFor([] { return TDunst::Displayed() == 1; }));
    ASSERT_TRUE(FDunst->Choose(QStringLiteral("Dismiss")));
    ASSERT_TRUE(WaitForAlarm(QStringLiteral("silent")));
    EXPECT_TRUE(TDunst::WaitFor([] { return TDunst::Displayed() == 0; }));
    EXPECT_TRUE(TDunst::History().contains(QStringLiteral("Tea: time is up")));
    const QDateTime lastPlay = QFileInfo(SoundFile()).lastModified();
    QThread::sleep(6); // the sound repeats two seconds after its end
    EXPECT_EQ(QFileInfo(SoundFile()).lastModified(), lastPlay) << "the sound has stopped";
}

// A count-down ended by the session and continued at the next start names
// and restarts the value it first began from, not the one it continued at.
TEST_F(AlarmE2eTest, AResumedCountDownNamesAndRestartsItsFirstValue)
{
    WriteOptions("[VaziVazor]\r\nStartupResumePrompt=False\r\n");
    const auto secondsLeft = [] { return Ctl({QStringLiteral("value")}).Output.toInt(); };
    {
        TRunningApp first(FHome, {QStringLiteral("-id:Tea"), QStringLiteral("-countdown:12s")});
        ASSERT_NE(first.WaitForMainWindow(), 0u);
        ASSERT_TRUE(first.WaitUntil(
            [&] {
                const int left = secondsLeft();
                return left > 0 && left <= 8;
            },
            20000));
        first.Terminate();
        ASSERT_TRUE(first.WaitForExit());
    }
    FApp = std::make_unique<TRunningApp>(FHome, QStringList{QStringLiteral("-id:Tea")});
    ASSERT_NE(FApp->WaitForMainWindow(), 0u);
    ASSERT_TRUE(WaitForAlarm(QStringLiteral("ringing")));
    ASSERT_TRUE(TDunst::WaitFor([] { return TDunst::Displayed() == 1; }));

    ASSERT_TRUE(FDunst->Choose(QStringLiteral("Restart")));
    ASSERT_TRUE(FApp->WaitUntil(
        [] { return Ctl({QStringLiteral("state")}).Output == QStringLiteral("running"); }, 20000));
    EXPECT_GT(secondsLeft(), 8) << "restarted from the value it continued at";
    // The notification, closed by Restart, is in dunst's history now.
    EXPECT_TRUE(TDunst::WaitFor([] {
        return TDunst::History().contains(QStringLiteral("Counted down from 0.00:00:12"));
    })) << TDunst::History().toStdString();
}

// Taken to zero from outside, a count-down rings as if it had reached zero;
// the bus property Alarm follows the ringing.
TEST_F(AlarmE2eTest, ACountDownTakenToZeroRingsAndTheAlarmPropertyTellsIt)
{
    const auto alarmProperty = [] {
        return RunTool(QStringLiteral("gdbus"),
                       {QStringLiteral("call"), QStringLiteral("--session"),
                        QStringLiteral("--dest"), QStringLiteral("com.mirrowen.VaziVazor"),
                        QStringLiteral("--object-path"), QStringLiteral("/com/mirrowen/VaziVazor"),
                        QStringLiteral("--method"),
                        QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                        QStringLiteral("com.mirrowen.VaziVazor"), QStringLiteral("Alarm")})
            .Output;
    };
    StartCountDown(600);
    EXPECT_EQ(alarmProperty(), QStringLiteral("(<false>,)"));
    ASSERT_EQ(Ctl({QStringLiteral("sub"), QStringLiteral("10m")}).ExitCode, 0);
    ASSERT_TRUE(WaitForAlarm(QStringLiteral("ringing")));
    EXPECT_EQ(alarmProperty(), QStringLiteral("(<true>,)"));
    ASSERT_TRUE(TDunst::WaitFor([] { return TDunst::Displayed() == 1; }));
    EXPECT_EQ(FDunst->Shown(), QStringList{QStringLiteral("CRITICAL Tea: time is up")});

    ASSERT_EQ(Ctl({QStringLiteral("dismiss")}).ExitCode, 0);
    EXPECT_EQ(alarmProperty(), QStringLiteral("(<false>,)"));
    EXPECT_TRUE(TDunst::WaitFor([] { return TDunst::Displayed() == 0; }));
}

TEST_F(AlarmE2eTest, TheWarningComesOnceBeforeTheEnd)
{
    WriteOptions("[Alarm]\r\nWarnBeforeEnd=True\r\nWarningSeconds=3\r\n");
    StartCountDown(5);
    ASSERT_TRUE(WaitForAlarm(QStringLiteral("ringing")));
    ASSERT_TRUE(TDunst::WaitFor([&] { return FDunst->Shown().size() >= 2; }));
    EXPECT_EQ(FDunst->Shown(), (QStringList{QStringLiteral("NORMAL Tea: 0:03 left"),
                                            QStringLiteral("CRITICAL Tea: time is up")}));
    EXPECT_EQ(TDunst::Displayed(), 1) << "the alarm replaced the warning";
}
