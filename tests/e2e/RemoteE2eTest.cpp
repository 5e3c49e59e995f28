// The real program driven from outside: commands and queries on the session
// bus with dbus-send and vazivazorctl, two instances told apart by their id,
// the exit command with its resume file, global hot keys pressed with
// xdotool, idle suspension, the tray icon, and bad input on the bus.

#include "ProgramFiles.h"
#include "RemoteTools.h"
#include "RunningApp.h"
#include "TestHome.h"
#include "support/TestDesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

using namespace ProgramFiles;
using namespace RemoteTools;

namespace {

const QString MainWindowClass = QStringLiteral("ZEVivoRovoz10Idare");
const QString ServiceName = QStringLiteral("com.mirrowen.VaziVazor");
const QString ObjectPath = QStringLiteral("/com/mirrowen/VaziVazor");
const QString UnknownMethod = QStringLiteral("org.freedesktop.DBus.Error.UnknownMethod");
// What Query gives when no answer came (a failed call).
constexpr quint32 NoAnswer = 0xDEADBEEFu;

enum : quint32
{
    Idle = 1,
    Running = 2,
    Paused = 3,
    Suspended = 4,
};

QString U32(quint32 value)
{
    return QStringLiteral("uint32:") + QString::number(value);
}

// One running program and the bus name that reaches it alone.
struct TInstance
{
    std::unique_ptr<TRunningApp> App;
    QString BusName; // com.mirrowen.VaziVazor.pid<PID>

    quint32 Window() const { return App->MainWindow(); }
};

class RemoteE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InsideTestDesktop(true));
        ASSERT_TRUE(QFileInfo::exists(TRunningApp::BinaryPath())) << "no program binary";
        ASSERT_TRUE(QFileInfo::exists(CtlPath())) << "no vazivazorctl";
        ASSERT_TRUE(FHome.IsValid());
    }

    // Starts the program and waits until its window is up and its own bus
    // name answers.
    TInstance Launch(const QStringList &arguments = {})
    {
        TInstance instance;
        instance.App = std::make_unique<TRunningApp>(FHome, arguments);
        EXPECT_TRUE(instance.App->Started());
        if (!instance.App->Started() || instance.App->WaitForMainWindow() == 0) {
            ADD_FAILURE() << "the main window did not appear";
            return instance;
        }
        const qint64 pid = WindowPid(instance.Window());
        EXPECT_NE(pid, 0);
        instance.BusName = ServiceName + QStringLiteral(".pid") + QString::number(pid);
        EXPECT_TRUE(
            instance.App->WaitUntil([&] { return Query(instance.BusName, 1) != NoAnswer; }, 10000))
            << "no answer on " << instance.BusName.toStdString();
        return instance;
    }

    static quint32 Query(const QString &dest, quint32 query)
    {
        const TToolRun run = DBusSend(dest, QStringLiteral("Query"), {U32(query)});
        quint32 value = 0;
        if (!run.Finished || run.ExitCode != 0 || !ReplyNumber(run.Output, value))
            return NoAnswer;
        return value;
    }
    static quint32 Query(const TInstance &instance, quint32 query)
    {
        return Query(instance.BusName, query);
    }

    // A command with dbus-send; true when its answer (always 0) came.
    static bool Command(const QString &dest, quint32 command, quint32 argument = 0)
    {
        const TToolRun run =
            DBusSend(dest, QStringLiteral("Command"), {U32(command), U32(argument)});
        quint32 value = 1;
        return run.Finished && run.ExitCode == 0 && ReplyNumber(run.Output, value) && value == 0;
    }
    static bool Command(const TInstance &instance, quint32 command, quint32 argument = 0)
    {
        return Command(instance.BusName, command, argument);
    }

    static bool WaitForState(const TInstance &instance, quint32 state, int timeoutMs = 10000)
    {
        return instance.App->WaitUntil([&] { return Query(instance, 1) == state; }, timeoutMs);
    }

    // vazivazorctl's output; its exit status into status.
    static QString CtlOutput(const QStringList &arguments, int *status = nullptr)
    {
        const TToolRun run = Ctl(arguments);
        if (status)
            *status = run.Finished ? run.ExitCode : -1;
        return run.Output;
    }

    static bool PressKeys(const QString &keys) { return RunXdotool({QStringLiteral("key"), keys}); }

    static bool WaitViewable(const TInstance &instance, bool viewable, int timeoutMs = 10000)
    {
        return instance.App->WaitUntil([&] { return IsViewable(instance.Window()) == viewable; },
                                       timeoutMs);
    }

    // Shift+Esc in the window (aMinimize): into the tray.
    static bool MinimizeWithKeys(const TInstance &instance)
    {
        return instance.App->SendKeys(instance.Window(), {QStringLiteral("shift+Escape")}) &&
               WaitViewable(instance, false);
    }

    TTestHome FHome;
};

} // namespace

// --- Commands and queries ---------------------------------------------------

TEST_F(RemoteE2eTest, QueriesFollowTheCommandsOnTheSessionBus)
{
    const TInstance app = Launch();
    ASSERT_NE(app.Window(), 0u);

    // Found by its window class, as other tools find it.
    QString found;
    ASSERT_TRUE(
        RunXdotool({QStringLiteral("search"), QStringLiteral("--class"), MainWindowClass}, &found));
    EXPECT_TRUE(found.split(QLatin1Char('\n')).contains(QString::number(app.Window())));

    // The very call a user would type.
    const TToolRun idle = DBusSend(ServiceName, QStringLiteral("Query"), {U32(1)});
    EXPECT_EQ(idle.ExitCode, 0) << idle.Errors.toStdString();
    EXPECT_TRUE(idle.Output.endsWith(QStringLiteral("uint32 1"))) << idle.Output.toStdString();

    struct TStep
    {
        const char *Name;
        quint32 Command;
        quint32 State;
    };
    for (const TStep &step : {TStep{"start", 1, Running}, TStep{"pause", 2, Paused},
                              TStep{"resume", 3, Running}, TStep{"stop", 4, Idle}}) {
        EXPECT_TRUE(Command(ServiceName, step.Command)) << step.Name;
        EXPECT_EQ(Query(ServiceName, 1), step.State) << step.Name;
    }
    EXPECT_TRUE(app.App->WaitForMainTitle(QStringLiteral("(Idle) Mirrowen VaziVazor")));

    EXPECT_TRUE(Command(ServiceName, 7, 90));
    const quint32 value = Query(ServiceName, 2);
    EXPECT_TRUE(value == 90 || value == 91) << value << " (a second may just have passed)";
    EXPECT_EQ(Query(ServiceName, 3), 1u);
    EXPECT_TRUE(Command(ServiceName, 4));

    EXPECT_TRUE(Command(ServiceName, 8, 2));
    EXPECT_EQ(Query(ServiceName, 3), 2u) << "idle: the direction of the next start";
    EXPECT_TRUE(Command(ServiceName, 8, 1));

    for (const quint32 state : {Running, Paused, Running, Paused}) {
        EXPECT_TRUE(Command(ServiceName, 6));
        EXPECT_EQ(Query(ServiceName, 1), state) << "toggle";
    }
    EXPECT_TRUE(app.App->WaitForMainTitle(QStringLiteral("(Paused) Mirrowen VaziVazor")));
}

TEST_F(RemoteE2eTest, VazivazorctlDrivesTwoInstancesToldApartByTheirId)
{
    const TInstance tea = Launch({QStringLiteral("-id:Tea")});
    const TInstance coffee = Launch({QStringLiteral("-id:Coffee")});
    ASSERT_NE(tea.Window(), 0u);
    ASSERT_NE(coffee.Window(), 0u);
    EXPECT_TRUE(tea.App->MainWindowTitle().endsWith(QStringLiteral(") Tea")));

    const QStringList list = CtlOutput({QStringLiteral("list")}).split(QLatin1Char('\n'));
    ASSERT_EQ(list.size(), 2) << list.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(list[0].endsWith(QStringLiteral("\tidle\tTea")) ||
                list[1].endsWith(QStringLiteral("\tidle\tTea")));
    EXPECT_TRUE(list[0].endsWith(QStringLiteral("\tidle\tCoffee")) ||
                list[1].endsWith(QStringLiteral("\tidle\tCoffee")));

    int status = 0;
    CtlOutput({QStringLiteral("state")}, &status);
    EXPECT_EQ(status, 4) << "two instances and none chosen";
    CtlOutput({QStringLiteral("--id"), QStringLiteral("Nobody"), QStringLiteral("state")}, &status);
    EXPECT_EQ(status, 3);

    const auto TeaCmd = [](const QString &command) {
        return QStringList{QStringLiteral("--id"), QStringLiteral("Tea"), command};
    };
    const auto CoffeeCmd = [](const QStringList &command) {
        return QStringList{QStringLiteral("--id"), QStringLiteral("Coffee")} + command;
    };

    // The state sequence on one instance; the other one stays idle.
    struct TStep
    {
        const char *Command;
        const char *State;
    };
    for (const TStep &step :
         {TStep{"start", "running"}, TStep{"pause", "paused"}, TStep{"resume", "running"},
          TStep{"toggle", "paused"}, TStep{"toggle", "running"}, TStep{"stop", "idle"}}) {
        CtlOutput(TeaCmd(QString::fromLatin1(step.Command)), &status);
        EXPECT_EQ(status, 0) << step.Command;
        EXPECT_EQ(CtlOutput(TeaCmd(QStringLiteral("state"))), QString::fromLatin1(step.State))
            << step.Command;
        EXPECT_EQ(CtlOutput(CoffeeCmd({QStringLiteral("state")})), QStringLiteral("idle"));
    }

    CtlOutput(CoffeeCmd({QStringLiteral("direction"), QStringLiteral("down")}), &status);
    EXPECT_EQ(status, 0);
    EXPECT_EQ(CtlOutput(CoffeeCmd({QStringLiteral("direction")})), QStringLiteral("down"));
    EXPECT_EQ(CtlOutput(TeaCmd(QStringLiteral("direction"))), QStringLiteral("up"));
    CtlOutput(CoffeeCmd({QStringLiteral("start-from"), QStringLiteral("90")}), &status);
    EXPECT_EQ(status, 0);
    const quint32 left = CtlOutput(CoffeeCmd({QStringLiteral("value")})).toUInt();
    EXPECT_TRUE(left == 90 || left == 89) << left;
    CtlOutput(CoffeeCmd({QStringLiteral("direction"), QStringLiteral("up")}), &status);
    EXPECT_EQ(CtlOutput(CoffeeCmd({QStringLiteral("direction")})), QStringLiteral("down"))
        << "a running count keeps its direction";

    // The bus names: each instance's own, its id as a property; the short
    // name belongs to the first.
    for (const TInstance *instance : {&tea, &coffee}) {
        const TToolRun id = RunTool(QStringLiteral("dbus-send"),
                                    {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                                     QStringLiteral("--dest=") + instance->BusName, ObjectPath,
                                     QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                                     QStringLiteral("string:com.mirrowen.VaziVazor"),
                                     QStringLiteral("string:TitleID")});
        EXPECT_TRUE(id.Output.contains(
            QStringLiteral("string \"%1\"")
                .arg(instance == &tea ? QStringLiteral("Tea") : QStringLiteral("Coffee"))))
            << id.Output.toStdString();
    }
    EXPECT_EQ(Query(ServiceName, 3), 1u) << "the short name reaches Tea, counting up";

    // Tea leaves; the short name passes to Coffee.
    CtlOutput(TeaCmd(QStringLiteral("exit")), &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(tea.App->WaitForExit());
    EXPECT_TRUE(coffee.App->WaitUntil([] { return Query(ServiceName, 3) == 2; }, 10000));
    EXPECT_EQ(CtlOutput({QStringLiteral("state")}), QStringLiteral("running"));
}

TEST_F(RemoteE2eTest, ExitClosesInOrderAndWritesTheResumeFile)
{
    const QString resumeFile = ResumeFile(FHome);
    {
        const TInstance app = Launch();
        ASSERT_NE(app.Window(), 0u);
        ASSERT_TRUE(Command(app, 7, 120));
        // The first running tick writes the file; the pause is only in the
        // one the close writes.
        ASSERT_TRUE(app.App->WaitUntil(
            [&] {
                return ReadResumeFile(resumeFile).value(QLatin1Char('W')) == QStringLiteral("R");
            },
            10000));
        ASSERT_TRUE(Command(app, 2));
        const TToolRun exit = DBusSend(ServiceName, QStringLiteral("Command"), {U32(5), U32(0)});
        EXPECT_EQ(exit.ExitCode, 0) << "answered before the program ends";
        ASSERT_TRUE(app.App->WaitForExit());
        EXPECT_FALSE(app.App->CrashedOrKilled());
        EXPECT_EQ(app.App->ExitCode(), 0);
    }
    const QMap<QChar, QString> saved = ReadResumeFile(resumeFile);
    EXPECT_EQ(saved.value(QLatin1Char('W')), QStringLiteral("P"));
    EXPECT_EQ(saved.value(QLatin1Char('M')), QStringLiteral("U"));
    const quint32 seconds = saved.value(QLatin1Char('S')).toUInt();
    EXPECT_TRUE(seconds >= 120 && seconds < 130) << seconds;

    // An idle timer leaves no resume file behind.
    ASSERT_TRUE(QFile::remove(resumeFile));
    const TInstance again = Launch();
    ASSERT_TRUE(Command(again, 1));
    ASSERT_TRUE(Command(again, 4));
    int status = 0;
    CtlOutput({QStringLiteral("exit")}, &status);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(again.App->WaitForExit());
    EXPECT_EQ(again.App->ExitCode(), 0);
    EXPECT_FALSE(QFileInfo::exists(resumeFile));
}

// --- Hot keys ---------------------------------------------------------------

TEST_F(RemoteE2eTest, HotkeysWorkFromAnyWindowAndOnlyForTheInstanceThatHoldsThem)
{
    const TInstance first = Launch({QStringLiteral("-id:First")});
    const TInstance second = Launch({QStringLiteral("-id:Second")});
    ASSERT_NE(first.Window(), 0u);
    ASSERT_NE(second.Window(), 0u);
    ASSERT_TRUE(Command(first, 1));
    ASSERT_TRUE(Command(second, 1));

    // The second instance has the focus; it could not take the keys the
    // first one holds, so the keys work the first one only.
    ASSERT_TRUE(RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                            QString::number(second.Window())}));
    ASSERT_TRUE(PressKeys(QStringLiteral("shift+super+F9")));
    EXPECT_TRUE(WaitForState(first, Paused));
    EXPECT_EQ(Query(second, 1), Running);
    ASSERT_TRUE(PressKeys(QStringLiteral("shift+super+F9")));
    EXPECT_TRUE(WaitForState(first, Running));
    EXPECT_EQ(Query(second, 1), Running);

    // Super+F9 brings the first window back from the tray, with the focus.
    ASSERT_TRUE(MinimizeWithKeys(first));
    ASSERT_TRUE(PressKeys(QStringLiteral("super+F9")));
    EXPECT_TRUE(WaitViewable(first, true));
    EXPECT_TRUE(first.App->WaitUntil([&] { return FocusedWindow() == first.Window(); }, 5000));
    EXPECT_TRUE(IsViewable(second.Window()));
}

// --- Idle suspension --------------------------------------------------------

struct TIdleCase
{
    const char *Name;
    const char *AutoResume; // SuspendOnIdleAutoResume
    quint32 WhileAway;
    quint32 AfterInput;
};

void PrintTo(const TIdleCase &row, std::ostream *out)
{
    *out << row.Name;
}

class RemoteIdleE2eTest : public RemoteE2eTest, public ::testing::WithParamInterface<TIdleCase>
{
};

TEST_P(RemoteIdleE2eTest, NoInputForTheTimeoutAndTheUsersReturn)
{
    const TIdleCase &row = GetParam();
    ASSERT_TRUE(WriteOptions(
        FHome, {{QStringLiteral("SuspendOnIdle"), QStringLiteral("True")},
                {QStringLiteral("SuspendOnIdleTimeout"), QStringLiteral("2")},
                {QStringLiteral("SuspendOnIdleAutoResume"), QString::fromLatin1(row.AutoResume)}}));
    const TInstance app = Launch();
    ASSERT_NE(app.Window(), 0u);
    // The user is at the desk when the count starts ...
    ASSERT_TRUE(
        RunXdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("300")}));
    ASSERT_TRUE(Command(app, 1));
    EXPECT_EQ(Query(app, 1), Running);
    // ... and then touches neither keyboard nor mouse: only bus calls from
    // here on.
    EXPECT_TRUE(WaitForState(app, row.WhileAway, 15000));

    ASSERT_TRUE(
        RunXdotool({QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("300")}));
    ASSERT_TRUE(RunXdotool(
        {QStringLiteral("mousemove_relative"), QStringLiteral("5"), QStringLiteral("5")}));
    if (row.AfterInput == Running) {
        EXPECT_TRUE(WaitForState(app, Running, 5000)) << "resumed by the user's return";
    } else {
        // A paused count waits for the user's own resume.
        EXPECT_FALSE(app.App->WaitUntil([&] { return Query(app, 1) != row.AfterInput; }, 1500));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, RemoteIdleE2eTest,
    ::testing::Values(TIdleCase{"SuspendsAndResumes", "True", Suspended, Running},
                      TIdleCase{"PausesAndWaits", "False", Paused, Paused}),
    [](const ::testing::TestParamInfo<TIdleCase> &row) { return row.param.Name; });

// --- Tray -------------------------------------------------------------------

class RemoteTrayE2eTest : public RemoteE2eTest
{
protected:
    void SetUp() override
    {
        RemoteE2eTest::SetUp();
        if (IsSkipped())
            return;
        if (!RunXdotool(
                {QStringLiteral("search"), QStringLiteral("--class"), QStringLiteral("trayer")}))
            GTEST_FAIL() << "needs the tray host trayer (scripts/run-in-desktop.sh)";
    }

    // The program's icon in the tray: a small window of its own docked
    // in the tray host.
    static quint32 WaitForTrayIcon(const TInstance &instance)
    {
        const qint64 pid = WindowPid(instance.Window());
        quint32 icon = 0;
        instance.App->WaitUntil(
            [&] {
                for (const quint32 window : WindowsOf(pid, MainWindowClass)) {
                    int x = 0, y = 0, width = 0, height = 0;
                    if (window != instance.Window() &&
                        WindowGeometry(window, x, y, width, height) && width <= 64 &&
                        height <= 64 && width > 0) {
                        icon = window;
                        return true;
                    }
                }
                return false;
            },
            10000);
        return icon;
    }

    static bool ClickOn(quint32 window, int button)
    {
        int x = 0, y = 0, width = 0, height = 0;
        return WindowGeometry(window, x, y, width, height) &&
               RunXdotool({QStringLiteral("mousemove"), QString::number(x + width / 2),
                           QString::number(y + height / 2), QStringLiteral("click"),
                           QString::number(button)});
    }
};

TEST_F(RemoteTrayE2eTest, MinimizedIntoTheTrayAndBackByItsIconAndItsMenu)
{
    const TInstance app = Launch();
    ASSERT_NE(app.Window(), 0u);
    const quint32 icon = WaitForTrayIcon(app);
    ASSERT_NE(icon, 0u) << "no tray icon docked";

    // Shift+Esc hides the window: only the tray icon is left.
    ASSERT_TRUE(MinimizeWithKeys(app));
    EXPECT_TRUE(IsViewable(icon));

    // A left click on the icon brings the window back with the focus.
    ASSERT_TRUE(ClickOn(icon, 1));
    EXPECT_TRUE(WaitViewable(app, true));
    EXPECT_TRUE(app.App->WaitUntil([&] { return FocusedWindow() == app.Window(); }, 5000));

    // A right click opens the tray menu; its "R&estore" item brings the
    // window back.
    ASSERT_TRUE(MinimizeWithKeys(app));
    const qint64 pid = WindowPid(icon);
    const QList<quint32> before = WindowsOf(pid, MainWindowClass);
    const auto menuOpen = [&] {
        // A window that was not there before (the icon's tooltip may go).
        for (const quint32 window : WindowsOf(pid, MainWindowClass))
            if (!before.contains(window))
                return true;
        return false;
    };
    // Right after the window went, the keyboard focus is still moving away
    // from it, and a popup opened in that moment may be closed at once by
    // the focus change; a user would click again, and so does the test.
    bool opened = false;
    for (int click = 0; click < 3 && !opened; ++click) {
        ASSERT_TRUE(ClickOn(icon, 3));
        opened = app.App->WaitUntil(menuOpen, 2000);
    }
    ASSERT_TRUE(opened) << "the tray menu did not open";
    ASSERT_TRUE(PressKeys(QStringLiteral("e")));
    EXPECT_TRUE(WaitViewable(app, true));
}

// An error shown while the window is in the tray: the caller has its error
// reply at once, the box opens afterwards, and the program goes on after the
// box is closed (it ends only when its window closes).
TEST_F(RemoteTrayE2eTest, ErrorBoxWhileInTheTrayLeavesTheProgramRunning)
{
    const TInstance app = Launch();
    ASSERT_NE(app.Window(), 0u);
    ASSERT_TRUE(MinimizeWithKeys(app));

    // Counting down from zero: the engine refuses the start.
    ASSERT_TRUE(Command(app, 8, 2));
    QProcess caller;
    caller.start(QStringLiteral("dbus-send"),
                 {QStringLiteral("--session"), QStringLiteral("--print-reply"),
                  QStringLiteral("--dest=") + app.BusName, ObjectPath,
                  QStringLiteral("com.mirrowen.VaziVazor.Command"), U32(7), U32(0)});
    ASSERT_TRUE(caller.waitForStarted());
    ASSERT_TRUE(caller.waitForFinished(10000)) << "the caller waited for the box";
    EXPECT_NE(caller.exitCode(), 0) << "the refusal is an error reply";
    const quint32 box = app.App->WaitForWindowTitled(QStringLiteral("^Mirrowen VaziVazor$"));
    ASSERT_NE(box, 0u) << "no error box";
    EXPECT_EQ(Query(app, 1), Idle) << "queries are answered while the box is open";
    ASSERT_TRUE(app.App->SendKeys(box, {QStringLiteral("Return")}));

    EXPECT_TRUE(app.App->IsRunning());
    EXPECT_EQ(Query(app, 1), Idle);
    EXPECT_FALSE(IsViewable(app.Window())) << "still in the tray";
    ASSERT_TRUE(Command(app, 7, 30));
    EXPECT_EQ(Query(app, 1), Running);
    ASSERT_TRUE(Command(app, 5));
    EXPECT_TRUE(app.App->WaitForExit());
    EXPECT_EQ(app.App->ExitCode(), 0);
}

// --- Bad input --------------------------------------------------------------

TEST_F(RemoteE2eTest, BadInputOnTheBusIsAnsweredAndTheProgramCarriesOn)
{
    const TInstance app = Launch();
    ASSERT_NE(app.Window(), 0u);

    // Unknown numbers and out-of-range arguments: nothing happens.
    for (const quint32 command : {0u, 9u, 99u, 0xFFFFFFFFu})
        EXPECT_TRUE(Command(app, command, 0xFFFFFFFFu)) << command;
    EXPECT_TRUE(Command(app, 8, 0xFFFFFFFFu));
    EXPECT_TRUE(Command(app, 8, 0));
    for (const quint32 query : {0u, 4u, 0xFFFFFFFFu})
        EXPECT_EQ(Query(app, query), 0u) << query;
    EXPECT_EQ(Query(app, 1), Idle);
    EXPECT_EQ(Query(app, 3), 1u);

    // A start value past the longest duration is refused and starts nothing.
    EXPECT_TRUE(Command(app, 8, 2));
    EXPECT_FALSE(Command(app, 7, 0xFFFFFFFFu));
    EXPECT_EQ(Query(app, 1), Idle);
    EXPECT_TRUE(Command(app, 8, 1)); // count up again: a start asks for nothing

    // Wrong argument types or counts: a D-Bus error, nothing run.
    const QList<QPair<QString, QStringList>> wrongCalls = {
        {QStringLiteral("Command"), {QStringLiteral("string:1"), U32(0)}},
        {QStringLiteral("Command"), {QStringLiteral("int32:1"), QStringLiteral("int32:0")}},
        {QStringLiteral("Command"), {U32(1)}},
        {QStringLiteral("Command"), {U32(1), U32(0), U32(0)}},
        {QStringLiteral("Query"), {}},
        {QStringLiteral("Query"), {QStringLiteral("uint64:1")}},
        {QStringLiteral("Query"), {QStringLiteral("string:state")}},
        {QStringLiteral("Start"), {}},
    };
    for (const auto &[method, arguments] : wrongCalls) {
        const TToolRun run = DBusSend(app.BusName, method, arguments);
        EXPECT_NE(run.ExitCode, 0) << method.toStdString();
        EXPECT_TRUE(run.Errors.contains(UnknownMethod))
            << method.toStdString() << ": " << run.Errors.toStdString();
    }
    EXPECT_EQ(Query(app, 1), Idle) << "no wrong call started the timer";

    // A flood of 10,000 queries in flight at once: every one answered.
    QDBusConnection bus = QDBusConnection::sessionBus();
    ASSERT_TRUE(bus.isConnected());
    QList<QDBusPendingCall> calls;
    calls.reserve(10000);
    for (int i = 0; i < 10000; ++i) {
        QDBusMessage call = QDBusMessage::createMethodCall(app.BusName, ObjectPath, ServiceName,
                                                           QStringLiteral("Query"));
        call << 1u;
        calls << bus.asyncCall(call, 60000);
    }
    int answered = 0;
    for (QDBusPendingCall &call : calls) {
        QDBusPendingReply<uint> reply = call;
        reply.waitForFinished();
        if (reply.isValid() && reply.value() == Idle)
            ++answered;
    }
    EXPECT_EQ(answered, 10000);

    EXPECT_TRUE(Command(app, 1));
    EXPECT_EQ(Query(app, 1), Running) << "still answering after the flood";
    EXPECT_TRUE(app.App->IsRunning());
}

// --- Typed durations -----------------------------------------------------------

TEST_F(RemoteE2eTest, CountdownFromTheCommandLineAndDurationsFromVazivazorctl)
{
    const TInstance app = Launch({QStringLiteral("-countdown:1m30s")});
    ASSERT_NE(app.Window(), 0u);
    ASSERT_TRUE(WaitForState(app, Running));
    const quint32 left = Query(app, 2);
    EXPECT_TRUE(left > 80 && left <= 90) << left << " (started at 90 s)";
    EXPECT_EQ(Query(app, 3), 2u) << "counting down";

    int status = -1;
    CtlOutput({QStringLiteral("stop")}, &status);
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(WaitForState(app, Idle));
    // The words of a duration may come as separate arguments.
    CtlOutput({QStringLiteral("start-from"), QStringLiteral("1h"), QStringLiteral("5m")}, &status);
    EXPECT_EQ(status, 0);
    const quint32 value = Query(app, 2);
    EXPECT_TRUE(value >= 3890 && value <= 3910) << value;

    // A text that is no duration is refused before anything is sent.
    const TToolRun refused = Ctl({QStringLiteral("start-from"), QStringLiteral("25:99")});
    EXPECT_EQ(refused.ExitCode, 2);
    EXPECT_TRUE(refused.Errors.contains(QStringLiteral("until 14:30")))
        << refused.Errors.toStdString();
}

TEST_F(RemoteE2eTest, VazivazorctlAddsAndTakesTimeFromARunningCountDown)
{
    const TInstance app = Launch({QStringLiteral("-countdown:10m")});
    ASSERT_NE(app.Window(), 0u);
    ASSERT_TRUE(WaitForState(app, Running));
    int status = -1;
    CtlOutput({QStringLiteral("add"), QStringLiteral("1m")}, &status);
    EXPECT_EQ(status, 0);
    const quint32 added = Query(app, 2);
    EXPECT_TRUE(added > 640 && added <= 660) << added << " (10 min + 1 min)";
    CtlOutput({QStringLiteral("sub"), QStringLiteral("5:00")}, &status);
    EXPECT_EQ(status, 0);
    const quint32 taken = Query(app, 2);
    EXPECT_TRUE(taken > 340 && taken <= 360) << taken;

    // Past the day limit: refused, and the count goes on as it was. The
    // refusal is the one line on stderr, every time (the answer comes at
    // once, while the bus's own thread may still be setting up).
    for (int attempt = 0; attempt < 10; ++attempt) {
        const TToolRun refused = Ctl({QStringLiteral("add"), QStringLiteral("2147483647")});
        EXPECT_EQ(refused.ExitCode, 1);
        const QStringList lines = refused.Errors.split(u'\n', Qt::SkipEmptyParts);
        ASSERT_EQ(lines.size(), 1) << refused.Errors.toStdString();
        EXPECT_TRUE(lines[0].startsWith(QStringLiteral("vazivazorctl: the command failed: ")))
            << lines[0].toStdString();
    }
    EXPECT_LE(Query(app, 2), taken);
    EXPECT_EQ(Query(app, 1), Running);

    CtlOutput({QStringLiteral("sub"), QStringLiteral("1h")}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(WaitForState(app, Idle)) << "taken to zero: the count-down ends";
}

TEST_F(RemoteE2eTest, WatchPrintsALineForEachChangeUntilInterrupted)
{
    const TInstance app = Launch({QStringLiteral("-countdown:5m")});
    ASSERT_NE(app.Window(), 0u);
    ASSERT_TRUE(WaitForState(app, Running));
    const TToolRun run = RunTool(QStringLiteral("timeout"),
                                 {QStringLiteral("5"), CtlPath(), QStringLiteral("watch")});
    EXPECT_EQ(run.ExitCode, 124) << "ended by timeout, not by itself: " << run.Errors.toStdString();
    const QStringList lines = run.Output.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_GE(lines.size(), 2) << run.Output.toStdString() << " (a line a second)";
    const QRegularExpression shape(QStringLiteral("^running 0\\.00:0[45]:[0-5][0-9]$"));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        EXPECT_TRUE(shape.match(lines[i]).hasMatch()) << lines[i].toStdString();
        if (i > 0) {
            EXPECT_LT(lines[i], lines[i - 1]) << "one line per change, counting down";
        }
    }
}

// The whole interface, with the properties' values, as the desktop's bus
// tools show it on the running program.
TEST_F(RemoteE2eTest, GdbusAndBusctlIntrospectShowEveryMethodAndProperty)
{
    const TInstance app = Launch({QStringLiteral("-countup:10s")});
    ASSERT_NE(app.Window(), 0u);
    ASSERT_TRUE(WaitForState(app, Running));
    int status = -1;
    CtlOutput({QStringLiteral("lap")}, &status);
    EXPECT_EQ(status, 0);

    const TToolRun gdbus =
        RunTool(QStringLiteral("gdbus"), {QStringLiteral("introspect"), QStringLiteral("--session"),
                                          QStringLiteral("--dest"), app.BusName,
                                          QStringLiteral("--object-path"), ObjectPath});
    ASSERT_EQ(gdbus.ExitCode, 0) << gdbus.Errors.toStdString();
    const QRegularExpression lapsValue(QStringLiteral("readonly au Laps = \\[\\d+\\];"));
    for (const QString &line :
         {QStringLiteral("Command(in  u command,"), QStringLiteral("Query(in  u query,"),
          QStringLiteral("readonly s TitleID = 'Mirrowen VaziVazor';"),
          QStringLiteral("readonly s State = 'running';"), QStringLiteral("readonly u Value = "),
          QStringLiteral("readonly s Direction = 'up';"),
          QStringLiteral("readonly b Alarm = false;")}) {
        EXPECT_TRUE(gdbus.Output.contains(line)) << line.toStdString();
    }
    EXPECT_TRUE(lapsValue.match(gdbus.Output).hasMatch()) << gdbus.Output.toStdString();

    const TToolRun busctl =
        RunTool(QStringLiteral("busctl"), {QStringLiteral("--user"), QStringLiteral("introspect"),
                                           app.BusName, ObjectPath, ServiceName});
    ASSERT_EQ(busctl.ExitCode, 0) << busctl.Errors.toStdString();
    for (const char *pattern :
         {"^\\.Command\\s+method\\s+uu\\s+u\\s", "^\\.Query\\s+method\\s+u\\s+u\\s",
          "^\\.State\\s+property\\s+s\\s+\"running\"\\s+emits-change",
          "^\\.Value\\s+property\\s+u\\s+\\d+\\s+emits-change",
          "^\\.Direction\\s+property\\s+s\\s+\"up\"\\s+emits-change",
          "^\\.Alarm\\s+property\\s+b\\s+false\\s+emits-change",
          "^\\.Laps\\s+property\\s+au\\s+1\\s+\\d+\\s+emits-change", "^\\.TitleID\\s+property"}) {
        const QRegularExpression line(QLatin1String(pattern), QRegularExpression::MultilineOption);
        EXPECT_TRUE(line.match(busctl.Output).hasMatch()) << pattern;
    }
    if (HasFailure())
        ADD_FAILURE() << "gdbus:\n"
                      << gdbus.Output.toStdString() << "\nbusctl:\n"
                      << busctl.Output.toStdString();
}

// The window's own ways, with the keyboard and the mouse as a user works
// them: a duration typed into the set-value dialog's field, +1 min and
// -1 min down to the end (which rings), laps copied from the timer menu and
// read from the clipboard by another program.
TEST_F(RemoteE2eTest, TheWindowTakesATypedDurationMinutesAndLaps)
{
    const TInstance app = Launch();
    ASSERT_NE(app.Window(), 0u);
    const auto valueIn = [&](quint32 low, quint32 high) {
        return app.App->WaitUntil(
            [&] {
                const quint32 value = Query(app, 2);
                return value >= low && value <= high;
            },
            10000);
    };

    ASSERT_TRUE(
        app.App->SendKeys(app.Window(), {QStringLiteral("ctrl+Down"), QStringLiteral("F8")}));
    const quint32 dialog =
        app.App->WaitForWindowTitled(QStringLiteral("^Set initial timer value$"));
    ASSERT_NE(dialog, 0u);
    // The dialog opens on its text field.
    ASSERT_TRUE(RunXdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("50"),
                            QStringLiteral("1m30s")}));
    ASSERT_TRUE(app.App->SendKeys(dialog, {QStringLiteral("Return")}));
    ASSERT_TRUE(WaitForState(app, Running));
    EXPECT_EQ(Query(app, 3), 2u) << "counting down";
    EXPECT_TRUE(valueIn(75, 90)) << Query(app, 2) << " (typed 1m30s)";

    ASSERT_TRUE(app.App->SendKeys(app.Window(), {QStringLiteral("ctrl+equal")}));
    EXPECT_TRUE(valueIn(135, 150)) << Query(app, 2) << " (+1 min)";
    ASSERT_TRUE(app.App->SendKeys(app.Window(), {QStringLiteral("ctrl+minus")}));
    EXPECT_TRUE(valueIn(75, 90)) << Query(app, 2) << " (-1 min)";
    ASSERT_TRUE(app.App->SendKeys(app.Window(),
                                  {QStringLiteral("ctrl+minus"), QStringLiteral("ctrl+minus")}));
    EXPECT_TRUE(WaitForState(app, Idle)) << "taken to zero: the count-down ends";
    EXPECT_EQ(CtlOutput({QStringLiteral("alarm")}), QStringLiteral("ringing"));

    // A count-up with two laps, paused; "Copy Laps" from the timer menu.
    ASSERT_TRUE(app.App->SendKeys(app.Window(), {QStringLiteral("ctrl+Up"), QStringLiteral("F9")}));
    ASSERT_TRUE(WaitForState(app, Running));
    EXPECT_EQ(CtlOutput({QStringLiteral("alarm")}), QStringLiteral("silent"));
    ASSERT_TRUE(valueIn(1, 10));
    ASSERT_TRUE(app.App->SendKeys(app.Window(), {QStringLiteral("ctrl+l")}));
    const quint32 firstLap = Query(app, 2);
    ASSERT_TRUE(valueIn(firstLap + 1, firstLap + 10));
    ASSERT_TRUE(app.App->SendKeys(app.Window(), {QStringLiteral("ctrl+l"), QStringLiteral("F9")}));
    ASSERT_TRUE(WaitForState(app, Paused));
    int x = 0, y = 0, width = 0, height = 0;
    ASSERT_TRUE(WindowGeometry(app.Window(), x, y, width, height));
    const qint64 pid = WindowPid(app.Window());
    const QList<quint32> before = WindowsOf(pid, MainWindowClass);
    ASSERT_TRUE(
        RunXdotool({QStringLiteral("mousemove"), QString::number(x + width / 2),
                    QString::number(y + 40), QStringLiteral("click"), QStringLiteral("3")}));
    EXPECT_TRUE(
        app.App->WaitUntil([&] { return WindowsOf(pid, MainWindowClass) != before; }, 10000))
        << "the timer menu did not open";
    ASSERT_TRUE(PressKeys(QStringLiteral("c"))); // &Copy Laps

    TToolRun clipboard;
    EXPECT_TRUE(app.App->WaitUntil(
        [&] {
            clipboard = RunTool(
                QStringLiteral("xclip"),
                {QStringLiteral("-o"), QStringLiteral("-selection"), QStringLiteral("clipboard")});
            return clipboard.ExitCode == 0 && !clipboard.Output.isEmpty();
        },
        10000))
        << clipboard.Errors.toStdString();
    const QStringList lines = clipboard.Output.split(u'\n');
    ASSERT_EQ(lines.size(), 3) << clipboard.Output.toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Lap\tSplit\tLap time"));
    const QRegularExpression lap(QStringLiteral("^[12]\t0\\.00:00:\\d\\d\t0\\.00:00:\\d\\d$"));
    EXPECT_TRUE(lap.match(lines[1]).hasMatch()) << lines[1].toStdString();
    EXPECT_TRUE(lap.match(lines[2]).hasMatch()) << lines[2].toStdString();
}

namespace {

// vazivazorctl watch --json with each object read by python3's json module,
// as waybar reads them; prints "class|text|percentage" for each line and
// fails loudly on a line that is not one JSON object with the fields.
const char *const JsonReader = R"(
import json, subprocess, sys
watch = subprocess.Popen(sys.argv[1:], stdout=subprocess.PIPE, text=True)
for line in watch.stdout:
    obj = json.loads(line)
    assert isinstance(obj, dict) and {"text", "tooltip", "class", "alt"} <= obj.keys(), line
    print("%s|%s|%s" % (obj["class"], obj["text"], obj.get("percentage", "")), flush=True)
)";

class TJsonWatch
{
public:
    TJsonWatch()
    {
        FProcess.start(QStringLiteral("python3"),
                       {QStringLiteral("-c"), QString::fromUtf8(JsonReader), CtlPath(),
                        QStringLiteral("watch"), QStringLiteral("--json")});
    }
    ~TJsonWatch()
    {
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
    bool Started() { return FProcess.waitForStarted(10000); }

    // Waits for a line after those taken before that matches; the lines
    // passed over on the way are kept in Seen.
    bool WaitForLine(const QString &pattern, int timeoutMs = 15000)
    {
        const QRegularExpression expression(QStringLiteral("^") + pattern + QStringLiteral("$"));
        QElapsedTimer clock;
        clock.start();
        while (!clock.hasExpired(timeoutMs)) {
            while (FProcess.canReadLine()) {
                const QString line = QString::fromUtf8(FProcess.readLine()).trimmed();
                Seen << line;
                if (expression.match(line).hasMatch())
                    return true;
            }
            if (FProcess.state() != QProcess::Running)
                return false;
            FProcess.waitForReadyRead(100);
        }
        return false;
    }
    QString Errors() { return QString::fromUtf8(FProcess.readAllStandardError()); }

    QStringList Seen;

private:
    QProcess FProcess;
};

} // namespace

// A waybar module's view: the JSON lines across a count-down to zero, a
// start, a pause, the program's exit and its return.
TEST_F(RemoteE2eTest, WatchJsonFollowsACountAcrossZeroExitAndReturn)
{
    TInstance app = Launch();
    ASSERT_NE(app.Window(), 0u);
    TJsonWatch watch;
    ASSERT_TRUE(watch.Started()) << "python3 is needed (scripts/install-deps.sh)";
    EXPECT_TRUE(watch.WaitForLine(QStringLiteral("idle\\|0\\.00:00:00\\|")))
        << watch.Seen.join(u'\n').toStdString() << watch.Errors().toStdString();

    int status = -1;
    CtlOutput({QStringLiteral("direction"), QStringLiteral("down")}, &status);
    CtlOutput({QStringLiteral("start-from"), QStringLiteral("3")}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(watch.WaitForLine(QStringLiteral("running\\|0\\.00:00:0[123]\\|[0-9]+")))
        << watch.Seen.join(u'\n').toStdString();
    EXPECT_TRUE(watch.WaitForLine(QStringLiteral("idle\\|0\\.00:00:00\\|")))
        << "the count-down reaches zero: " << watch.Seen.join(u'\n').toStdString();

    // A start goes out with its own value, never with the one before.
    watch.Seen.clear();
    CtlOutput({QStringLiteral("start-from"), QStringLiteral("600")}, &status);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(watch.WaitForLine(QStringLiteral("running\\|0\\.00:(10:00|09:5[0-9])\\|[0-9]+")))
        << watch.Seen.join(u'\n').toStdString();
    EXPECT_FALSE(watch.Seen.first().startsWith(QStringLiteral("running|0.00:00:00")))
        << watch.Seen.join(u'\n').toStdString();
    CtlOutput({QStringLiteral("pause")}, &status);
    EXPECT_TRUE(watch.WaitForLine(QStringLiteral("paused\\|0\\.00:(10:00|09:5[0-9])\\|[0-9]+")))
        << watch.Seen.join(u'\n').toStdString();

    CtlOutput({QStringLiteral("stop")}, &status);
    CtlOutput({QStringLiteral("exit")}, &status);
    EXPECT_TRUE(app.App->WaitForExit());
    EXPECT_TRUE(watch.WaitForLine(QStringLiteral("gone\\|\\|")))
        << "the program went: " << watch.Seen.join(u'\n').toStdString();

    const TInstance again = Launch();
    ASSERT_NE(again.Window(), 0u);
    EXPECT_TRUE(watch.WaitForLine(QStringLiteral("idle\\|[0-9.:]+\\|")))
        << "picked up again: " << watch.Seen.join(u'\n').toStdString();
}
