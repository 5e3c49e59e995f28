// The remote control on the real session bus, driven from a second
// connection the way another program drives it.
#include "DBusTestSupport.h"
#include "fakes/FakeRemoteTarget.h"
#include "platform/DBusRemoteControl.h"
#include "platform/RemoteProtocol.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusPendingCallWatcher>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDateTime>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>

using namespace RemoteProtocol;

namespace {

const QString MainName = QLatin1String(ServiceName);

QString OwnInstanceName()
{
    return QStringLiteral("com.mirrowen.VaziVazor.pid%1").arg(QCoreApplication::applicationPid());
}

// Service and client sit on two connections but share the test's thread. Each wait must therefore
// turn the event loop: a plain blocking call from FClient would stop the service that has to
// answer it.
class RemoteControlTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Held by pointer so that a test can end the service early and look at what is left on the
        // bus.
        FControl = std::make_unique<DBusRemoteControl>(FTarget, QDBusConnection::sessionBus());
        ASSERT_TRUE(FControl->IsActive());
        ASSERT_TRUE(FClient.isConnected());
    }

    QDBusMessage Call(const char *method, const QVariantList &args,
                      const QString &service = MainName)
    {
        return CallAndWait(FClient, NewRemoteCall(service, method, args));
    }

    // The answer of a call that must succeed with one unsigned number.
    quint32 Answer(const char *method, const QVariantList &args)
    {
        const QDBusMessage reply = Call(method, args);
        // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
        // After an error reply the number falls back to 0, with the failure already recorded.
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
        EXPECT_EQ(reply.signature(), QStringLiteral("u"));
        return reply.arguments().value(0).toUInt();
    }

    // fromValue keeps the type quint32, which travels as "u". A plain int would travel as "i" and
    // be refused.
    quint32 Query(quint32 query) { return Answer("Query", {QVariant::fromValue(query)}); }
    // One property read with org.freedesktop.DBus.Properties.Get.
    QVariant Property(const char *name)
    {
        QDBusMessage get = QDBusMessage::createMethodCall(
            MainName, QLatin1String(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        get << QLatin1String(InterfaceName) << QLatin1String(name);
        const QDBusMessage reply = CallAndWait(FClient, get);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << name;
        // Get wraps the property in a variant, so the value has to be unpacked from the reply's
        // argument and then from the QDBusVariant.
        return reply.arguments().value(0).value<QDBusVariant>().variant();
    }
    quint32 Command(quint32 command, quint32 argument = 0)
    {
        return Answer("Command", {QVariant::fromValue(command), QVariant::fromValue(argument)});
    }

    // Outlives the control declared below it, which refers to it to the end.
    FakeRemoteTarget FTarget;
    std::unique_ptr<DBusRemoteControl> FControl;
    QDBusConnection FClient = ClientConnection();
};

TEST_F(RemoteControlTest, OwnsItsInstanceNameAndTheMainName)
{
    // The unique name the bus gave this connection. Both well-known names must lead to it, which
    // shows that one connection owns them together.
    const QString own = QDBusConnection::sessionBus().baseService();
    EXPECT_EQ(FControl->InstanceAddress(), OwnInstanceName());
    EXPECT_EQ(NameOwner(OwnInstanceName()), own);
    EXPECT_EQ(NameOwner(MainName), own);
    EXPECT_TRUE(FControl->OwnsMainName());

    // Ending the control must release the names although the connection stays open, as
    // sessionBus() is shared by the whole process.
    FControl.reset();
    EXPECT_TRUE(NameOwner(OwnInstanceName()).isEmpty()) << "names are released at the end";
    EXPECT_TRUE(NameOwner(MainName).isEmpty());
}

TEST_F(RemoteControlTest, CommandsReachTheTargetAndQueriesReportIt)
{
    EXPECT_EQ(Query(rqState), quint32(rsIdle));
    EXPECT_EQ(Command(rcStart), 0u);
    EXPECT_EQ(Query(rqState), quint32(rsRunning));
    // Pausing needs no number, yet the argument must arrive as sent: the service does not judge
    // which commands use it.
    EXPECT_EQ(Command(rcPause, 12345), 0u);
    EXPECT_EQ(Query(rqState), quint32(rsPaused));
    EXPECT_EQ(Command(rcStop), 0u);
    EXPECT_EQ(Command(rcSetDirection, rdDown), 0u);
    EXPECT_EQ(Query(rqDirection), quint32(rdDown));
    EXPECT_EQ(Command(rcStartFrom, 0xFFFFFFFFu), 0u); // the full unsigned range arrives
    EXPECT_EQ(Query(rqValue), 0xFFFFFFFFu);

    const QList<QPair<quint32, quint32>> expected{{rcStart, 0},
                                                  {rcPause, 12345},
                                                  {rcStop, 0},
                                                  {rcSetDirection, rdDown},
                                                  {rcStartFrom, 0xFFFFFFFFu}};
    // Compares order and arguments too, so a command run twice or out of turn would show, which
    // the states alone might not tell.
    EXPECT_EQ(FTarget.Commands, expected);
}

// A caller that knows the process id can address one instance directly, whoever owns the main
// name.
TEST_F(RemoteControlTest, TheInstanceNameReachesTheSameTimer)
{
    const QDBusMessage reply =
        Call("Query", {QVariant::fromValue(quint32(rqState))}, OwnInstanceName());
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    EXPECT_EQ(reply.arguments().value(0).toUInt(), quint32(rsIdle));
}

// Every command of the interface reaches the program, the last ones added
// as well (12, show the window, was once dropped as unknown).
TEST_F(RemoteControlTest, EveryCommandOfTheInterfaceReachesTheTarget)
{
    QList<QPair<quint32, quint32>> expected;
    // Counts through the numbers from rcStart to rcNextStep, so these two must remain the ends of
    // the range, without gaps; a command added after rcNextStep needs a new upper end here.
    for (quint32 command = rcStart; command <= rcNextStep; ++command) {
        EXPECT_EQ(Command(command, 7), 0u) << command;
        expected.append({command, 7});
    }
    EXPECT_EQ(FTarget.Commands, expected);
}

TEST_F(RemoteControlTest, UnknownNumbersDoNothingAndAnswerZero)
{
    // The list takes both sides of the sign bit: 0x7FFFFFFF is the largest signed number and
    // 0xFFFFFFFF would be -1, so a signed range check would be caught.
    for (const quint32 command : {0u, 99u, 999u, 0x7FFFFFFFu, 0xFFFFFFFFu})
        EXPECT_EQ(Command(command, 0xFFFFFFFFu), 0u) << command;
    for (const quint32 query : {0u, 99u, 999u, 0x7FFFFFFFu, 0xFFFFFFFFu})
        EXPECT_EQ(Query(query), 0u) << query;
    EXPECT_TRUE(FTarget.Commands.isEmpty());
    // The answer 0 alone could have come from the target; the counter shows that the service gave
    // it by itself.
    EXPECT_EQ(FTarget.Queries, 0) << "unknown queries are not passed on";
}

TEST_F(RemoteControlTest, AnswersOfTheTargetPassUnchanged)
{
    FTarget.State = AnswerUnknown;
    FTarget.Direction = AnswerUnknown;
    FTarget.Value = 0xFFFFFFFFu;
    EXPECT_EQ(Query(rqState), AnswerUnknown);
    EXPECT_EQ(Query(rqDirection), AnswerUnknown);
    // The largest value is a proper answer and must not be taken for a failure or cut to a signed
    // number.
    EXPECT_EQ(Query(rqValue), 0xFFFFFFFFu);
}

TEST_F(RemoteControlTest, WrongArgumentTypesGetAnErrorAndChangeNothing)
{
    struct TCase
    {
        const char *Name;
        const char *Method;
        QVariantList Args;
    };
    // The types must match exactly, "u" for Query and "uu" for Command. Even quint64(1), which
    // would fit into 32 bits, travels as "t" and counts as wrong.
    const TCase cases[] = {
        {"QueryWithText", "Query", {QStringLiteral("1")}},
        {"QueryWithSignedNumber", "Query", {QVariant::fromValue(qint32(-1))}},
        {"QueryWith64Bits", "Query", {QVariant::fromValue(quint64(1) << 40)}},
        {"QueryWithoutArgument", "Query", {}},
        {"QueryWithTwoArguments", "Query", {QVariant::fromValue(1u), QVariant::fromValue(1u)}},
        {"CommandWithOneArgument", "Command", {QVariant::fromValue(1u)}},
        {"CommandWith64Bits",
         "Command",
         {QVariant::fromValue(quint64(1)), QVariant::fromValue(quint64(1) << 40)}},
        {"CommandWithBytes", "Command", {QByteArray(100000, 'x'), QVariant::fromValue(1u)}},
        {"UnknownMethod", "Launch", {QVariant::fromValue(1u)}},
    };
    for (const TCase &c : cases) {
        const QDBusMessage reply = Call(c.Method, c.Args);
        EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage) << c.Name;
    }
    EXPECT_TRUE(FTarget.Commands.isEmpty());
    // A good call after the bad ones shows that none of them left the service stuck or the timer
    // changed.
    EXPECT_EQ(Query(rqState), quint32(rsIdle)) << "the service still answers";
}

TEST_F(RemoteControlTest, AFloodOfQueriesIsAnsweredInFull)
{
    // The loop does not turn while the calls are sent, so they pile up and the service meets them
    // in one go during the wait below.
    constexpr int Count = 10000;
    FTarget.Value = 4242;
    QList<QDBusPendingCall> pending;
    pending.reserve(Count);
    for (int i = 0; i < Count; ++i)
        pending.append(FClient.asyncCall(
            NewRemoteCall(MainName, "Query", {QVariant::fromValue(quint32(rqValue))})));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            return std::all_of(pending.begin(), pending.end(),
                               [](const QDBusPendingCall &call) { return call.isFinished(); });
        },
        60000));
    int right = 0;
    for (const QDBusPendingCall &call : pending) {
        // The typed reply is valid only if the call succeeded and its answer is one unsigned
        // number, so errors are not counted as right.
        const QDBusPendingReply<uint> reply = call;
        if (reply.isValid() && reply.value() == 4242u)
            ++right;
    }
    EXPECT_EQ(right, Count);
    // Each call must reach the target once: neither joined with its neighbours nor answered from a
    // remembered value.
    EXPECT_EQ(FTarget.Queries, Count);
}

TEST_F(RemoteControlTest, CommandAnswerWaitsForTheCommandWithoutBlockingTheService)
{
    // The start opens a "dialog": a nested event loop of 300 ms. Meanwhile
    // queries are answered; the command's own answer comes after it.
    bool commandDone = false;
    bool queryAnsweredDuringCommand = false;
    // Runs inside the handling of the command, so the wait in it is a nested event loop in the
    // service itself.
    FTarget.BeforeCommand = [&](quint32) {
        QDBusPendingCall query = FClient.asyncCall(
            NewRemoteCall(MainName, "Query", {QVariant::fromValue(quint32(rqState))}));
        queryAnsweredDuringCommand = QTest::qWaitFor([&] { return query.isFinished(); }, 5000) &&
                                     QDBusPendingReply<uint>(query).isValid();
        // Leaves an answer sent too early time to arrive while commandDone is still false; without
        // this pause the mistake could go unnoticed.
        QTest::qWait(300);
        commandDone = true;
    };
    QDBusPendingCall command = FClient.asyncCall(
        NewRemoteCall(MainName, "Command", {QVariant::fromValue(1u), QVariant::fromValue(0u)}));
    QDBusPendingCallWatcher watcher(command);
    bool answered = false;
    bool doneWhenAnswered = false;
    // The flag is copied at the moment the answer arrives. Looking at commandDone after the wait
    // would say nothing about which came first.
    QObject::connect(&watcher, &QDBusPendingCallWatcher::finished, [&] {
        answered = true;
        doneWhenAnswered = commandDone;
    });
    ASSERT_TRUE(QTest::qWaitFor([&] { return answered; }, 10000));
    EXPECT_TRUE(QDBusPendingReply<uint>(command).isValid());
    EXPECT_TRUE(queryAnsweredDuringCommand);
    EXPECT_TRUE(doneWhenAnswered) << "the answer came before the command had finished";
}

TEST_F(RemoteControlTest, CommandSentWithoutWaitingRuns)
{
    QDBusMessage call =
        NewRemoteCall(MainName, "Command", {QVariant::fromValue(6u), QVariant::fromValue(0u)});
    // A true result just means that the message was handed over. Whether the command ran is seen
    // from the target below.
    ASSERT_TRUE(FClient.send(call)); // sent as a call that wants no answer
    EXPECT_TRUE(QTest::qWaitFor([&] { return !FTarget.Commands.isEmpty(); }, 5000));
    EXPECT_EQ(FTarget.State, quint32(rsRunning));
}

TEST_F(RemoteControlTest, ExitIsAnsweredBeforeItRuns)
{
    bool answeredBeforeRun = false;
    // The call is handled only when the loop turns, so setting the hook after sending it is still
    // in time, and the hook needs this object to watch.
    QDBusPendingCall command = FClient.asyncCall(
        NewRemoteCall(MainName, "Command", {QVariant::fromValue(5u), QVariant::fromValue(0u)}));
    FTarget.BeforeCommand = [&](quint32) {
        // The program may be gone once the command has run.
        answeredBeforeRun = QTest::qWaitFor([&] { return command.isFinished(); }, 5000);
    };
    // Waits for the exit itself and not for the answer, so the hook has run by the time its result
    // is checked.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FTarget.ExitRequested; }, 10000));
    EXPECT_TRUE(answeredBeforeRun);
    EXPECT_TRUE(QDBusPendingReply<uint>(command).isValid());
}

TEST_F(RemoteControlTest, AFailingCommandIsReportedToTheCaller)
{
    FTarget.BeforeCommand = [](quint32) {
        throw std::runtime_error("cannot count down from zero");
    };
    const QDBusMessage reply = Call("Command", {QVariant::fromValue(7u), QVariant::fromValue(0u)});
    EXPECT_EQ(reply.type(), QDBusMessage::ErrorMessage);
    // The text of the exception must arrive unchanged, as it is all the caller learns about the
    // reason.
    EXPECT_EQ(reply.errorMessage(), QStringLiteral("cannot count down from zero"));
    // The hook would throw for later commands as well; the query below then tests the service
    // without it.
    FTarget.BeforeCommand = nullptr;
    EXPECT_EQ(Query(rqState), quint32(rsIdle)) << "the service carries on";
}

TEST_F(RemoteControlTest, TitleIdIsAReadOnlyProperty)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        MainName, QLatin1String(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Get"));
    get << QLatin1String(InterfaceName) << QStringLiteral("TitleID");
    const QDBusMessage reply = CallAndWait(FClient, get);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    // The fixture builds its target without a title, so this is the fake's default.
    EXPECT_EQ(reply.arguments().value(0).value<QDBusVariant>().variant().toString(),
              QStringLiteral("Mirrowen VaziVazor"));

    QDBusMessage set = QDBusMessage::createMethodCall(
        MainName, QLatin1String(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("Set"));
    // Set expects the new value inside a variant. Sent bare, the call would fail for its types and
    // prove nothing about the property being read-only.
    set << QLatin1String(InterfaceName) << QStringLiteral("TitleID")
        << QVariant::fromValue(QDBusVariant(QStringLiteral("x")));
    EXPECT_EQ(CallAndWait(FClient, set).type(), QDBusMessage::ErrorMessage);
}

TEST_F(RemoteControlTest, IntrospectionDescribesTheInterface)
{
    const QDBusMessage reply = CallAndWait(
        FClient,
        QDBusMessage::createMethodCall(MainName, QLatin1String(ObjectPath),
                                       QStringLiteral("org.freedesktop.DBus.Introspectable"),
                                       QStringLiteral("Introspect")));
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage);
    const QString xml = reply.arguments().value(0).toString();
    EXPECT_TRUE(xml.contains(QStringLiteral("<interface name=\"com.mirrowen.VaziVazor\">")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<method name=\"Command\">")));
    // Each entry starts with the type and runs on into the name, quotes included: "u\"
    // name=\"Value" becomes type="u" name="Value" once put into the pattern below. This relies on
    // the order in which the attributes are written.
    for (const char *property :
         {"s\" name=\"TitleID", "s\" name=\"State", "u\" name=\"Value", "x\" name=\"ValueTime",
          "i\" name=\"Rate", "s\" name=\"Text", "s\" name=\"Name", "d\" name=\"Fraction",
          "s\" name=\"Direction", "b\" name=\"Alarm", "au\" name=\"Laps"}) {
        EXPECT_TRUE(xml.contains(
            QStringLiteral("<property access=\"read\" type=\"%1\"").arg(QLatin1String(property))))
            << property;
    }
}

TEST(RemoteControlHandOverTest, ASecondInstanceTakesOverTheMainNameWhenTheFirstEnds)
{
    FakeRemoteTarget firstTarget(QStringLiteral("first"));
    FakeRemoteTarget secondTarget(QStringLiteral("second"));
    // Names are owned per connection, so on the shared session bus connection the second instance
    // would not be a rival for the main name.
    QDBusConnection secondBus = ClientConnection(QStringLiteral("vv-test-second-instance"));
    ASSERT_TRUE(secondBus.isConnected());

    auto first = std::make_unique<DBusRemoteControl>(firstTarget, QDBusConnection::sessionBus());
    // Both instances have the same process id, and the suffix keeps their own names apart.
    DBusRemoteControl second(secondTarget, secondBus,
                             QStringLiteral("pid%1_2").arg(QCoreApplication::applicationPid()));
    ASSERT_TRUE(first->IsActive());
    ASSERT_TRUE(second.IsActive()) << "a later instance still gets its own name";
    EXPECT_TRUE(first->OwnsMainName());
    EXPECT_FALSE(second.OwnsMainName());
    EXPECT_EQ(NameOwner(second.InstanceAddress()), secondBus.baseService());

    first.reset();
    // The second instance learns of its new name through the event loop, so the hand-over is
    // polled for.
    EXPECT_TRUE(QTest::qWaitFor([&] { return second.OwnsMainName(); }, 5000));

    QDBusConnection client = ClientConnection();
    const QDBusMessage get = [] {
        QDBusMessage message = QDBusMessage::createMethodCall(
            MainName, QLatin1String(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("Get"));
        message << QLatin1String(InterfaceName) << QStringLiteral("TitleID");
        return message;
    }();
    const QDBusMessage reply = CallAndWait(client, get);
    // Owning the name is not enough: a call sent to it must now be answered by the second target.
    EXPECT_EQ(reply.arguments().value(0).value<QDBusVariant>().variant().toString(),
              QStringLiteral("second"));
}

} // namespace

namespace {

// Output of gdbus monitor, read while the event loop turns.
class TMonitor
{
public:
    explicit TMonitor(const QString &service)
    {
        FProcess.start(QStringLiteral("gdbus"),
                       {QStringLiteral("monitor"), QStringLiteral("--session"),
                        QStringLiteral("--dest"), service, QStringLiteral("--object-path"),
                        QLatin1String(ObjectPath)});
    }
    ~TMonitor()
    {
        // gdbus monitor runs until it is stopped, so it is killed here and then given time to go.
        FProcess.kill();
        FProcess.waitForFinished(5000);
    }
    bool Started() { return FProcess.waitForStarted(10000); }

    // Waits until the output holds text; false on timeout.
    bool WaitFor(const QString &text, int timeoutMs = 10000)
    {
        QElapsedTimer clock;
        clock.start();
        // Looks through all output since the start, so a text seen earlier matches at once; wait
        // for something that has not been printed before.
        while (!Output().contains(text)) {
            if (clock.hasExpired(timeoutMs))
                return false;
            // Turning the loop does two jobs: the service gets to send its signals, and the
            // process object gets to collect what gdbus prints.
            QTest::qWait(20);
        }
        return true;
    }
    const QString &Output()
    {
        // Reading takes the text out of the process, so it is gathered here. Counts made on the
        // result cover the whole run of the monitor, not the time since the last call.
        FOutput += QString::fromUtf8(FProcess.readAllStandardOutput());
        return FOutput;
    }

private:
    QProcess FProcess;
    QString FOutput;
};

} // namespace

TEST_F(RemoteControlTest, PropertiesTellTheTimerAndGdbusMonitorSeesEveryChange)
{
    TMonitor monitor(MainName);
    ASSERT_TRUE(monitor.Started()) << "gdbus is needed (scripts/install-deps.sh)";
    // A signal sent before gdbus is listening would be lost, so nothing may change until this line
    // has appeared.
    ASSERT_TRUE(monitor.WaitFor(QStringLiteral("Monitoring"))) << monitor.Output().toStdString();

    // The count started 5 s ago at 300: state and count go out together.
    const qint64 edge = QDateTime::currentMSecsSinceEpoch() - 5000;
    // The moment at which the value became what it is. Value, rate and this time together form a
    // line from which a listener can work out the count.
    FTarget.ValueSinceMs = edge;
    FTarget.Name = QStringLiteral("tea");
    EXPECT_EQ(Command(rcStartFrom, 300), 0u);
    FControl->TargetChanged();
    EXPECT_TRUE(monitor.WaitFor(QStringLiteral("'State': <'running'>")))
        << monitor.Output().toStdString();
    // 300 seconds are written as 0.00:05:00. The time is checked just up to its type, because its
    // number depends on the clock.
    for (const char *told : {"'Value': <uint32 300>", "'Rate': <1>", "'Text': <'0.00:05:00'>",
                             "'Name': <'tea'>", "'Fraction': <-1.0>", "'ValueTime': <int64 "})
        EXPECT_TRUE(monitor.Output().contains(QLatin1String(told))) << told;
    EXPECT_EQ(monitor.Output().count(QStringLiteral("PropertiesChanged")), 1)
        << "one signal for the state and the count";
    const qint64 valueTime = Property("ValueTime").toLongLong();
    // Compared with a margin of 2 ms, as the service may work the time out anew from its own
    // clock.
    EXPECT_NEAR(double(valueTime), double(edge), 2.0);

    // Its own seconds are not told: 305, five seconds on, lies on the line.
    FTarget.Value = 305;
    // The line told before was 300 at edge with rate 1, which gives 300 + 5 = 305 at edge + 5000.
    // Listeners know this already, so no signal is due.
    FTarget.ValueSinceMs = edge + 5000;
    FControl->TargetChanged();
    // That something is not sent can only be shown by giving it time to arrive.
    QTest::qWait(300);
    EXPECT_FALSE(monitor.Output().contains(QStringLiteral("uint32 305")));
    EXPECT_EQ(Property("Value").toUInt(), 305u);
    EXPECT_EQ(Property("ValueTime").toLongLong(), valueTime + 5000)
        << "the moment of the value read lies on the told line";

    // A change off the line (time taken away) goes out at once.
    FTarget.Value = 250;
    // The line gives 305 for this moment and the value is 250, so what listeners work out would be
    // wrong without a signal.
    FControl->TargetChanged();
    EXPECT_TRUE(monitor.WaitFor(QStringLiteral("'Value': <uint32 250>")))
        << monitor.Output().toStdString();

    // The alarm rings and is dismissed: both are told.
    FTarget.Alarm = true;
    FControl->TargetChanged();
    EXPECT_TRUE(monitor.WaitFor(QStringLiteral("'Alarm': <true>")))
        << monitor.Output().toStdString();
    FTarget.Alarm = false;
    FControl->TargetChanged();
    EXPECT_TRUE(monitor.WaitFor(QStringLiteral("'Alarm': <false>")))
        << monitor.Output().toStdString();

    // Nothing changed, nothing told.
    const qsizetype before = monitor.Output().count(QStringLiteral("PropertiesChanged"));
    // Compared with the count taken just before, since the earlier changes have already left
    // signals in the output.
    FControl->TargetChanged();
    QTest::qWait(300);
    EXPECT_EQ(monitor.Output().count(QStringLiteral("PropertiesChanged")), before);

    // The properties themselves, as busctl or a panel applet reads them.
    QDBusMessage getAll = QDBusMessage::createMethodCall(
        MainName, QLatin1String(ObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
        QStringLiteral("GetAll"));
    getAll << QLatin1String(InterfaceName);
    const QDBusMessage reply = CallAndWait(FClient, getAll);
    ASSERT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    // The dictionary arrives still packed as a QDBusArgument, so qdbus_cast has to unpack it; a
    // plain toMap() would give nothing.
    const QVariantMap properties = qdbus_cast<QVariantMap>(reply.arguments().value(0));
    EXPECT_EQ(properties.value(QStringLiteral("State")).toString(), QStringLiteral("running"));
    EXPECT_EQ(properties.value(QStringLiteral("Value")).toUInt(), 250u);
    EXPECT_EQ(properties.value(QStringLiteral("Rate")).toInt(), 1);
    // 250 seconds are 4 minutes and 10 seconds. The text has followed the value although it was
    // not set by hand.
    EXPECT_EQ(properties.value(QStringLiteral("Text")).toString(), QStringLiteral("0.00:04:10"));
    EXPECT_EQ(properties.value(QStringLiteral("Direction")).toString(), QStringLiteral("up"));
    EXPECT_EQ(properties.value(QStringLiteral("Alarm")).toBool(), false);
    EXPECT_TRUE(properties.contains(QStringLiteral("Laps")));
}

TEST_F(RemoteControlTest, ANewLapGoesOutAloneWhateverTheLapsBefore)
{
    TMonitor monitor(MainName);
    ASSERT_TRUE(monitor.Started()) << "gdbus is needed (scripts/install-deps.sh)";
    ASSERT_TRUE(monitor.WaitFor(QStringLiteral("Monitoring"))) << monitor.Output().toStdString();

    // The splits are multiples of 7, from 7 to 70000, so a number found in the output can be
    // traced to its lap.
    for (quint32 lap = 1; lap <= 10000; ++lap)
        FTarget.Laps << lap * 7;
    FControl->TargetChanged(); // many laps at once (a count resumed with its laps)
    // Lap 10001 at 10001 × 7 = 70007, the one lap that comes alone and so gets a signal of its
    // own.
    FTarget.Laps << 70007;
    FControl->TargetChanged();
    EXPECT_TRUE(monitor.WaitFor(QStringLiteral("LapAdded (uint32 10001, uint32 70007)")))
        << monitor.Output().toStdString();
    // An invalidated property is named without its value, which keeps the signals small however
    // long the list is. A listener that wants the list has to read it.
    EXPECT_EQ(monitor.Output().count(QStringLiteral("['Laps']")), 2)
        << "both changes name the laps as invalidated";
    EXPECT_EQ(monitor.Output().count(QStringLiteral("LapAdded")), 1) << "only one lap was added";
    // 69993 is the split of lap 9999, which would appear if a signal carried the list.
    EXPECT_FALSE(monitor.Output().contains(QStringLiteral("uint32 69993")))
        << "no signal carries the earlier splits";
    EXPECT_EQ(qdbus_cast<QList<uint>>(Property("Laps")).size(), 10001)
        << "the list itself is still there to read";
}
