// The alarm of the real program: its sound reaches ALSA (sent to a file by
// the test home's ~/.asoundrc) and its notification reaches the real dunst,
// which the test starts on the private session bus and drives as a user
// would: its context menu (a script in dmenu's place) and dunstctl.

#include "Dunst.h"
#include "RemoteTools.h"
#include "RunningApp.h"
#include "TestHome.h"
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

namespace {

// sox's statistics of a sound file: its length in seconds and its RMS
// amplitude; -1 when it cannot be read.
struct TSoundStats
{
    double Seconds = -1;
    double Rms = -1;
};

TSoundStats SoundStats(const QString &path)
{
    TSoundStats stats;
    if (!QFileInfo::exists(path))
        return stats;
    const TToolRun run =
        RunTool(QStringLiteral("sox"), {path, QStringLiteral("-n"), QStringLiteral("stat")});
    const QRegularExpression length(QStringLiteral(R"(Length \(seconds\):\s*([0-9.]+))"));
    const QRegularExpression rms(QStringLiteral(R"(RMS\s+amplitude:\s*([0-9.]+))"));
    const auto lengthMatch = length.match(run.Errors);
    const auto rmsMatch = rms.match(run.Errors);
    if (lengthMatch.hasMatch() && rmsMatch.hasMatch()) {
        stats.Seconds = lengthMatch.captured(1).toDouble();
        stats.Rms = rmsMatch.captured(1).toDouble();
    }
    return stats;
}

class AlarmE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InsideTestDesktop());
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
        ASSERT_TRUE(FHome.IsValid());
        // ALSA's default device writes what it is sent into a file.
        ASSERT_TRUE(WriteText(FHome.Path() + QStringLiteral("/.asoundrc"),
                              "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" +
                                  SoundFile().toUtf8() + "\"\n  format \"wav\"\n}\n"));
        qputenv("CANBERRA_DRIVER", "alsa");
        FDunst = std::make_unique<TDunst>(FHome.Path() + QStringLiteral("/.."));
        ASSERT_TRUE(FDunst->Ready()) << "dunst did not take " << TDunst::Service.toStdString();
    }

    // The options file the program will read.
    void WriteOptions(const QByteArray &text)
    {
        const QString folder = FHome.Path() + QStringLiteral("/.config/Mirrowen/vazivazor/config");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(WriteText(folder + QStringLiteral("/vazivazor-config.ini"), text));
    }

    QString SoundFile() const { return FHome.Path() + QStringLiteral("/../alarm.wav"); }

    // The program with the id Tea, counting down from seconds.
    void StartCountDown(quint32 seconds, const QStringList &arguments = {})
    {
        if (!FApp) {
            FApp = std::make_unique<TRunningApp>(
                FHome, QStringList{QStringLiteral("-id:Tea")} + arguments, FErrorFile);
            ASSERT_NE(FApp->WaitForMainWindow(), 0u);
            ASSERT_TRUE(FApp->WaitUntil([] { return Ctl({QStringLiteral("state")}).ExitCode == 0; },
                                        10000));
            ASSERT_EQ(Ctl({QStringLiteral("direction"), QStringLiteral("down")}).ExitCode, 0);
        }
        ASSERT_EQ(Ctl({QStringLiteral("start-from"), QString::number(seconds)}).ExitCode, 0);
    }
    static QString Alarm() { return Ctl({QStringLiteral("alarm")}).Output; }
    bool WaitForAlarm(const QString &answer)
    {
        return FApp->WaitUntil([&] { return Alarm() == answer; }, 20000);
    }

    TTestHome FHome;
    QString FErrorFile; // the program's stderr when set
    std::unique_ptr<TDunst> FDunst;
    std::unique_ptr<TRunningApp> FApp;
};

} // namespace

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

// A routine of three short steps run by the real program: the alarm rings at
// the end of each step, naming it, and the next step starts by itself;
// vazivazorctl next skips a step; each step is an entry of the journal,
// named after it and holding the routine's name.
TEST_F(AlarmE2eTest, ARoutineRunsItsStepsRingsAtEachAndNextSkips)
{
    const QString folder = FHome.Path() + QStringLiteral("/.config/Mirrowen/vazivazor/config");
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(WriteText(folder + QStringLiteral("/VaziVazor.routines"),
                          "[Short]\n"
                          "step = Work; 3s; down\n"
                          "step = Stretch; 0:02; up\n"
                          "step = Rest; 10m; down\n"));
    const auto step = [] {
        return RunTool(QStringLiteral("gdbus"),
                       {QStringLiteral("call"), QStringLiteral("--session"),
                        QStringLiteral("--dest"), QStringLiteral("com.mirrowen.VaziVazor"),
                        QStringLiteral("--object-path"), QStringLiteral("/com/mirrowen/VaziVazor"),
                        QStringLiteral("--method"),
                        QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                        QStringLiteral("com.mirrowen.VaziVazor"), QStringLiteral("Step")})
            .Output;
    };
    FApp = std::make_unique<TRunningApp>(
        FHome, QStringList{QStringLiteral("-id:Tea"), QStringLiteral("-routine:short")});
    ASSERT_NE(FApp->WaitForMainWindow(), 0u);
    ASSERT_TRUE(
        FApp->WaitUntil([&] { return step() == QStringLiteral("(<'Work · 1 of 3'>,)"); }, 20000))
        << step().toStdString();

    // Work ends: the alarm rings and tells of it; Stretch counts up by itself.
    ASSERT_TRUE(TDunst::WaitFor([&] {
        return FDunst->Shown().contains(QStringLiteral("CRITICAL Tea: Work has ended"));
    })) << FDunst->Shown().join('|').toStdString();
    // Stretch ends at its length (a count-up): the alarm again; then Rest.
    ASSERT_TRUE(TDunst::WaitFor([&] {
        return FDunst->Shown().contains(QStringLiteral("CRITICAL Tea: Stretch has ended"));
    })) << FDunst->Shown().join('|').toStdString();
    ASSERT_TRUE(
        FApp->WaitUntil([&] { return step() == QStringLiteral("(<'Rest · 3 of 3'>,)"); }, 20000))
        << step().toStdString();
    EXPECT_EQ(Ctl({QStringLiteral("state")}).Output, QStringLiteral("running"));
    EXPECT_EQ(Ctl({QStringLiteral("direction")}).Output, QStringLiteral("down"));
    EXPECT_TRUE(QFileInfo::exists(SoundFile())) << "the alarm sounded";

    // next ends the last step: the routine is over, nothing runs.
    ASSERT_EQ(Ctl({QStringLiteral("next")}).ExitCode, 0);
    ASSERT_TRUE(FApp->WaitUntil([&] { return step() == QStringLiteral("(<''>,)"); }, 20000));
    EXPECT_EQ(Ctl({QStringLiteral("state")}).Output, QStringLiteral("idle"));

    // An unknown routine is refused with its reason.
    const TToolRun unknown = Ctl({QStringLiteral("routine"), QStringLiteral("Nope")});
    EXPECT_NE(unknown.ExitCode, 0);
    EXPECT_TRUE(unknown.Errors.contains(QStringLiteral("Nope"))) << unknown.Errors.toStdString();

    // The journal (the real SQLite file) holds each step as an entry.
    const TToolRun log =
        Ctl({QStringLiteral("log"), QStringLiteral("--csv"), QStringLiteral("--journal"),
             FHome.Path() + QStringLiteral("/.local/share/Mirrowen/vazivazor/journal.sqlite")});
    ASSERT_EQ(log.ExitCode, 0) << log.Errors.toStdString();
    for (const char *entry : {"Work,,Short", "Stretch,,Short", "Rest,,Short"})
        EXPECT_TRUE(log.Output.contains(QLatin1String(entry))) << entry << "\n"
                                                               << log.Output.toStdString();
}
