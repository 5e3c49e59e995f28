// Outside programs driving the remote control: dbus-send, vazivazorctl,
// and instances in processes of their own.
#include "DBusTestSupport.h"
#include "fakes/FakeRemoteTarget.h"
#include "platform/DBusRemoteControl.h"
#include "platform/RemoteProtocol.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QProcess>
#include <QTest>
#include <gtest/gtest.h>

using namespace RemoteProtocol;

namespace {

// The child inherits this process's environment and so the same session bus. RunProcess keeps the
// loop turning, which lets a control living in this thread answer it.
TProcessResult Ctl(const QStringList &arguments)
{
    return RunProcess(CtlProgram(), arguments);
}

QString Trimmed(const QByteArray &text)
{
    return QString::fromUtf8(text).trimmed();
}

class OneInstanceTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(FControl.IsActive()); }

    // Declared before the control that refers to it: members are destroyed in reverse order, so
    // the control goes first.
    FakeRemoteTarget FTarget;
    DBusRemoteControl FControl{FTarget, QDBusConnection::sessionBus()};
};

TEST_F(OneInstanceTest, DbusSendQueriesTheIdleTimer)
{
    const TProcessResult result = RunProcess(
        QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--print-reply"),
         QStringLiteral("--dest=com.mirrowen.VaziVazor"), QStringLiteral("/com/mirrowen/VaziVazor"),
         QStringLiteral("com.mirrowen.VaziVazor.Query"), QStringLiteral("uint32:1")});
    ASSERT_EQ(result.ExitCode, 0) << result.Err.constData();
    // dbus-send prints a header with changing serial numbers before the value, so just the end is
    // compared. The answer 1 is the idle state.
    EXPECT_TRUE(Trimmed(result.Out).endsWith(QStringLiteral("uint32 1"))) << result.Out.constData();
}

TEST_F(OneInstanceTest, DbusSendCommandWithoutReplyRuns)
{
    const TProcessResult result = RunProcess(
        QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--type=method_call"),
         QStringLiteral("--dest=com.mirrowen.VaziVazor"), QStringLiteral("/com/mirrowen/VaziVazor"),
         QStringLiteral("com.mirrowen.VaziVazor.Command"), QStringLiteral("uint32:7"),
         QStringLiteral("uint32:90")});
    ASSERT_EQ(result.ExitCode, 0) << result.Err.constData();
    // Without --print-reply dbus-send ends once the message is sent. Its exit code says nothing
    // about the command having run, so the target is watched instead.
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FTarget.Commands.isEmpty(); }, 5000));
    EXPECT_EQ(FTarget.Commands.first(), qMakePair(quint32(rcStartFrom), 90u));
}

TEST_F(OneInstanceTest, DbusSendWithWrongTypesGetsAnError)
{
    const TProcessResult result = RunProcess(
        QStringLiteral("dbus-send"),
        {QStringLiteral("--session"), QStringLiteral("--print-reply"),
         QStringLiteral("--dest=com.mirrowen.VaziVazor"), QStringLiteral("/com/mirrowen/VaziVazor"),
         QStringLiteral("com.mirrowen.VaziVazor.Command"), QStringLiteral("string:start"),
         QStringLiteral("int64:-1")});
    // The arguments have the types "sx" where Command takes "uu"; the call must fail as a whole
    // and not run with converted values.
    EXPECT_NE(result.ExitCode, 0);
    EXPECT_TRUE(FTarget.Commands.isEmpty());
}

TEST_F(OneInstanceTest, CtlDrivesTheTimer)
{
    struct TStep
    {
        const char *Line;
        const char *Output; // printed answer; "" for commands
    };
    // The steps build on each other, so their order matters: "resume" sets the paused timer
    // running again, which is why the "toggle" after it leads to "paused" and not to "running".
    const TStep steps[] = {
        {"state", "idle"},     {"direction", "up"}, {"start", ""},          {"state", "running"},
        {"pause", ""},         {"state", "paused"}, {"resume", ""},         {"toggle", ""},
        {"state", "paused"},   {"stop", ""},        {"direction down", ""}, {"direction", "down"},
        {"start-from 90", ""}, {"value", "90"},     {"state", "running"},   {"--no-wait stop", ""},
    };
    for (const TStep &step : steps) {
        const TProcessResult result =
            Ctl(QString::fromUtf8(step.Line).split(u' ', Qt::SkipEmptyParts));
        EXPECT_EQ(result.ExitCode, 0) << step.Line << ": " << result.Err.constData();
        EXPECT_EQ(Trimmed(result.Out), QString::fromUtf8(step.Output)) << step.Line;
    }
    // The last step used --no-wait, so vazivazorctl may have ended before the stop reached the
    // target.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FTarget.State == rsIdle; }, 5000));
    // Only commands are recorded, not queries: start, pause, resume, toggle, stop, direction down,
    // start-from 90 and the last stop make 8.
    EXPECT_EQ(FTarget.Commands.size(), 8);
}

TEST_F(OneInstanceTest, CtlPrintsUnknownForOddAnswers)
{
    // The fake answers with the protocol's "unknown" number, which must be printed as a word and
    // not as a number.
    FTarget.State = AnswerUnknown;
    FTarget.Direction = AnswerUnknown;
    EXPECT_EQ(Trimmed(Ctl({QStringLiteral("state")}).Out), QStringLiteral("unknown"));
    EXPECT_EQ(Trimmed(Ctl({QStringLiteral("direction")}).Out), QStringLiteral("unknown"));
}

TEST_F(OneInstanceTest, CtlReportsAFailedCommand)
{
    // The exception is thrown inside the service. Its text has to travel back as a bus error and
    // come out on the error stream of vazivazorctl.
    FTarget.BeforeCommand = [](quint32) { throw std::runtime_error("refused"); };
    const TProcessResult result = Ctl({QStringLiteral("start-from"), QStringLiteral("0")});
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Err.contains("refused")) << result.Err.constData();
}

TEST_F(OneInstanceTest, CtlRefusesBadArgumentsBeforeReachingTheTimer)
{
    // The empty line gives an empty argument list, because empty parts are skipped. 4294967296 is
    // one more than the largest unsigned 32-bit number, and the last line lacks the value of --id.
    const char *lines[] = {"",
                           "launch",
                           "start-from",
                           "start-from 4294967296",
                           "start-from -5",
                           "direction sideways",
                           "state --id"};
    for (const char *line : lines) {
        const TProcessResult result = Ctl(QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts));
        // Scripts can tell failures apart by exit code: 2 stands here for bad arguments, while
        // other tests expect 1 for a failed command or bus, 3 for no matching instance and 4 for
        // an unclear choice.
        EXPECT_EQ(result.ExitCode, 2) << line;
        EXPECT_TRUE(result.Err.startsWith("vazivazorctl: ")) << line;
        EXPECT_TRUE(result.Out.isEmpty()) << line;
    }
    EXPECT_TRUE(FTarget.Commands.isEmpty());
}

// No fixture here, so this process serves nothing. The test also needs a session bus on which no
// other instance is running.
TEST(CtlWithoutInstanceTest, ReportsThatNoneRuns)
{
    const TProcessResult result = Ctl({QStringLiteral("state")});
    EXPECT_EQ(result.ExitCode, 3);
    EXPECT_EQ(Trimmed(result.Err),
              QStringLiteral("vazivazorctl: no VaziVazor instance is running"));

    const TProcessResult list = Ctl({QStringLiteral("list")});
    // An empty list is a valid answer, so unlike "state" this succeeds without an instance.
    EXPECT_EQ(list.ExitCode, 0);
    EXPECT_TRUE(list.Out.isEmpty());

    EXPECT_EQ(Ctl({QStringLiteral("--help")}).ExitCode, 0);
}

TEST(CtlWithoutInstanceTest, ReportsAMissingBus)
{
    // Starts from the full environment and replaces just the bus address, so the program still
    // finds whatever else it needs to run.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/vazivazor-test-bus"));
    const TProcessResult result = RunProcess(CtlProgram(), {QStringLiteral("state")}, environment);
    EXPECT_FALSE(result.Crashed);
    EXPECT_EQ(result.ExitCode, 1);
    EXPECT_TRUE(result.Err.contains("session bus")) << result.Err.constData();
}

// Two instances inside one process. They share a process id and a bus name belongs to a
// connection, so the second needs both a connection and an instance name of its own.
class TwoInstancesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FFirst.IsActive());
        ASSERT_TRUE(FSecond.IsActive());
    }

    FakeRemoteTarget FKitchen{QStringLiteral("kitchen")};
    FakeRemoteTarget FOffice{QStringLiteral("office")};
    DBusRemoteControl FFirst{FKitchen, QDBusConnection::sessionBus()};
    // Must stand before FSecond, which is built on this connection.
    QDBusConnection FSecondBus = ClientConnection(QStringLiteral("vv-test-second-instance"));
    DBusRemoteControl FSecond{FOffice, FSecondBus,
                              QStringLiteral("pid%1_2").arg(QCoreApplication::applicationPid())};
};

TEST_F(TwoInstancesTest, CtlNeedsAnIdToChoose)
{
    const TProcessResult result = Ctl({QStringLiteral("start")});
    EXPECT_EQ(result.ExitCode, 4);
    EXPECT_TRUE(result.Err.contains("--id")) << result.Err.constData();
    // The message has to name both candidates, so that the user can pick an id without a further
    // call.
    EXPECT_TRUE(result.Err.contains("kitchen") && result.Err.contains("office"));
    EXPECT_TRUE(FKitchen.Commands.isEmpty());
    EXPECT_TRUE(FOffice.Commands.isEmpty());
}

TEST_F(TwoInstancesTest, CtlDrivesTheInstanceWithTheId)
{
    EXPECT_EQ(
        Ctl({QStringLiteral("--id"), QStringLiteral("office"), QStringLiteral("start")}).ExitCode,
        0);
    EXPECT_EQ(FOffice.State, quint32(rsRunning));
    EXPECT_EQ(FKitchen.State, quint32(rsIdle));
    // The form with an equals sign must work like the one with a separate argument.
    EXPECT_EQ(Trimmed(Ctl({QStringLiteral("--id=kitchen"), QStringLiteral("state")}).Out),
              QStringLiteral("idle"));

    const TProcessResult unknown =
        Ctl({QStringLiteral("--id"), QStringLiteral("garage"), QStringLiteral("stop")});
    EXPECT_EQ(unknown.ExitCode, 3);
    EXPECT_TRUE(unknown.Err.contains("garage"));
}

TEST_F(TwoInstancesTest, CtlListsBoth)
{
    const TProcessResult result = Ctl({QStringLiteral("list")});
    ASSERT_EQ(result.ExitCode, 0);
    const QStringList lines = Trimmed(result.Out).split(u'\n');
    ASSERT_EQ(lines.size(), 2);
    const QString pid = QString::number(QCoreApplication::applicationPid());
    // Each line holds process id, state and title, separated by tabs. Both instances show the same
    // id here, and their order is left open.
    EXPECT_TRUE(lines.contains(pid + QStringLiteral("\tidle\tkitchen"))) << result.Out.constData();
    EXPECT_TRUE(lines.contains(pid + QStringLiteral("\tidle\toffice"))) << result.Out.constData();
}

// An instance in a process of its own, as the real program runs.
class StubInstance
{
public:
    explicit StubInstance(const QString &titleId)
    {
        FProcess.start(StubProgram(), {QStringLiteral("serve"), titleId});
        // canReadLine() waits for a whole line, so "ready" is not read in halves. On a timeout the
        // second half is skipped and FReady stays false; the test must ask IsReady(), since a
        // constructor can return nothing.
        FReady = QTest::qWaitFor([&] { return FProcess.canReadLine(); }, 10000) &&
                 FProcess.readLine().startsWith("ready");
    }
    ~StubInstance()
    {
        if (FProcess.state() != QProcess::NotRunning) {
            // A kill leaves the stub no chance to give back its bus names, which the test of a
            // killed instance relies on.
            FProcess.kill();
            FProcess.waitForFinished();
        }
    }
    bool IsReady() const { return FReady; }
    // Qt answers 0 once the process has ended, so the id must be fetched while it still runs.
    qint64 Pid() const { return FProcess.processId(); }
    bool WaitForEnd()
    {
        return QTest::qWaitFor([&] { return FProcess.state() == QProcess::NotRunning; }, 10000);
    }
    int ExitCode() const { return FProcess.exitCode(); }

private:
    QProcess FProcess;
    bool FReady = false;
};

quint32 MainNamePid()
{
    const QDBusReply<uint> pid =
        QDBusConnection::sessionBus().interface()->servicePid(QLatin1String(ServiceName));
    // 0 stands for "nobody owns the main name" and cannot be mistaken for a running stub.
    return pid.isValid() ? pid.value() : 0;
}

TEST(RemoteProcessesTest, ExitEndsTheInstanceAndTheNextTakesOverTheMainName)
{
    StubInstance first(QStringLiteral("first"));
    ASSERT_TRUE(first.IsReady());
    StubInstance second(QStringLiteral("second"));
    ASSERT_TRUE(second.IsReady());
    // The first to arrive keeps the main name although the second has started too.
    EXPECT_EQ(MainNamePid(), quint32(first.Pid()));

    const TProcessResult exit =
        Ctl({QStringLiteral("--id"), QStringLiteral("first"), QStringLiteral("exit")});
    EXPECT_EQ(exit.ExitCode, 0) << exit.Err.constData();
    ASSERT_TRUE(first.WaitForEnd());
    EXPECT_EQ(first.ExitCode(), 0);

    // The name changes hands after the first has let go of it, so the new owner is polled for and
    // not expected at once.
    EXPECT_TRUE(QTest::qWaitFor([&] { return MainNamePid() == quint32(second.Pid()); }, 5000));
    const TProcessResult state = Ctl({QStringLiteral("state")});
    EXPECT_EQ(state.ExitCode, 0) << "one instance left: no id needed";
    EXPECT_EQ(Trimmed(state.Out), QStringLiteral("idle"));
}

TEST(RemoteProcessesTest, AKilledInstanceLeavesNoNameBehind)
{
    qint64 pid = 0;
    {
        StubInstance instance(QStringLiteral("doomed"));
        ASSERT_TRUE(instance.IsReady());
        pid = instance.Pid();
    } // killed
    const QString name = QStringLiteral("com.mirrowen.VaziVazor.pid%1").arg(pid);
    // The bus takes back the names of a closed connection by itself, but only once it has noticed
    // the end; hence the wait.
    EXPECT_TRUE(QTest::qWaitFor([&] { return NameOwner(name).isEmpty(); }, 5000));
    EXPECT_EQ(Ctl({QStringLiteral("state")}).ExitCode, 3);
}

TEST(PlatformFallbackTest, WithoutX11AndWithoutBusEverythingIsInertButWorks)
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // The offscreen platform plugin stands in for a desktop without X11, and the bus address below
    // leads nowhere, so both facilities are missing at once.
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       QStringLiteral("unix:path=/nonexistent/vazivazor-test-bus"));
    const TProcessResult result = RunProcess(StubProgram(), {QStringLiteral("probe")}, environment);
    EXPECT_FALSE(result.Crashed) << result.Err.constData();
    EXPECT_EQ(result.ExitCode, 0);
    EXPECT_EQ(Trimmed(result.Out),
              QStringLiteral("lastinput unknown\nhotkeys refused\nremote inactive"));
}

} // namespace
