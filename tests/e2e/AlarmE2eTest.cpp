// The alarm of the real program: its sound reaches ALSA (sent to a file by
// the test home's ~/.asoundrc) and its notification reaches the real dunst,
// which the test starts on the private session bus and drives as a user
// would: its context menu (a script in dmenu's place) and dunstctl.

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

const QString NotificationService = QStringLiteral("org.freedesktop.Notifications");

bool WriteText(const QString &path, const QByteArray &text, bool executable = false)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size())
        return false;
    if (executable)
        file.setPermissions(file.permissions() | QFileDevice::ExeOwner);
    return true;
}

QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool ServiceOwned()
{
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(NotificationService);
}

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

// The real dunst on the test's display and bus, with a configuration of
// the test's: its context menu picks the entry named in a file, and every
// notification it shows is logged with its urgency.
class TDunst
{
public:
    explicit TDunst(const QString &folder)
        : FChoiceFile(folder + QStringLiteral("/choice")),
          FLogFile(folder + QStringLiteral("/shown.log"))
    {
        const QString picker = folder + QStringLiteral("/pick.sh");
        const QString logger = folder + QStringLiteral("/log.sh");
        const QString config = folder + QStringLiteral("/dunstrc");
        FReady =
            WriteText(picker,
                      "#!/bin/sh\ngrep -i -m1 -- \"$(cat '" + FChoiceFile.toUtf8() + "')\"\n",
                      true) &&
            WriteText(logger, "#!/bin/sh\necho \"$5 $2\" >> '" + FLogFile.toUtf8() + "'\n", true) &&
            WriteText(config,
                      "[global]\n    dmenu = " + picker.toUtf8() +
                          "\n\n[log]\n    summary = \"*\"\n    script = " + logger.toUtf8() + "\n");
        if (!FReady)
            return;
        EndLeftover();
        FProcess.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FProcess.start(QStringLiteral("dunst"), {QStringLiteral("-conf"), config});
        FReady = FProcess.waitForStarted(10000) && WaitFor([] { return ServiceOwned(); });
    }
    ~TDunst() { EndProcess(FProcess, 10000); }

    bool Ready() const { return FReady; }

    static int Displayed()
    {
        const TToolRun run = RunTool(QStringLiteral("dunstctl"),
                                     {QStringLiteral("count"), QStringLiteral("displayed")});
        bool ok = false;
        const int count = run.Output.toInt(&ok);
        return run.ExitCode == 0 && ok ? count : -1;
    }
    static QString History()
    {
        return RunTool(QStringLiteral("dunstctl"), {QStringLiteral("history")}).Output;
    }
    // Opens the context menu, whose script picks the entry with that text.
    bool Choose(const QString &entry)
    {
        return WriteText(FChoiceFile, entry.toUtf8()) &&
               RunTool(QStringLiteral("dunstctl"), {QStringLiteral("context")}).ExitCode == 0;
    }
    // "URGENCY summary" of every notification shown so far.
    QStringList Shown() const { return ReadText(FLogFile).split(u'\n', Qt::SkipEmptyParts); }

    template <typename Check> static bool WaitFor(Check check, int timeoutMs = 20000)
    {
        return WaitUntil(check, timeoutMs);
    }

private:
    // A daemon that an earlier test's notification started on this private
    // bus (dunst is bus-activated) holds the name: it goes first.
    static void EndLeftover()
    {
        if (!ServiceOwned())
            return;
        const uint pid =
            QDBusConnection::sessionBus().interface()->servicePid(NotificationService).value();
        if (pid != 0 &&
            ReadText(QStringLiteral("/proc/%1/comm").arg(pid)).trimmed() == QLatin1String("dunst"))
            ::kill(static_cast<pid_t>(pid), SIGTERM);
        WaitFor([] { return !ServiceOwned(); });
    }

    QString FChoiceFile;
    QString FLogFile;
    QProcess FProcess;
    bool FReady = false;
};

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
        ASSERT_TRUE(FDunst->Ready()) << "dunst did not take " << NotificationService.toStdString();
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
