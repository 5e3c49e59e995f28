// The instance's own bus name held by another program: the remote control
// still serves through the main name and -log says why the own name is
// missing.
#include "DBusTestSupport.h"
#include "fakes/FakeRemoteTarget.h"
#include "platform/BackendChoice.h"
#include "platform/PlatformFactory.h"
#include "platform/RemoteProtocol.h"

#include <QCoreApplication>
#include <QDBusConnectionInterface>
#include <gtest/gtest.h>

using namespace RemoteProtocol;

namespace {

// D-Bus gives a name to a connection, not to a process, so a second connection inside this test
// can stand for the other program. It has to take the name before CreateRemoteControl runs, and
// its unique name is what tells the two owners apart in the checks.
TEST(RemoteInstanceNameTest, AForeignOwnerOfTheOwnNameLeavesTheMainName)
{
    const QString mainName = QLatin1String(ServiceName);
    const QString ownName =
        QStringLiteral("com.mirrowen.VaziVazor.pid%1").arg(QCoreApplication::applicationPid());
    QDBusConnection squatter = ClientConnection(QStringLiteral("vv-test-name-squatter"));
    // A valid reply only shows that the bus answered; the next check proves that the name was
    // really obtained.
    ASSERT_TRUE(squatter.interface()->registerService(ownName).isValid());
    ASSERT_EQ(NameOwner(ownName), squatter.baseService());

    QStringList lines;
    TBackendChoice::SetLoggingEnabled(true);
    // The sink writes into the local list, so it is taken away again right after creation. Only
    // the lines logged while the control is created are compared.
    TBackendChoice::SetSink([&lines](const QString &line) { lines << line; });
    FakeRemoteTarget target;
    std::unique_ptr<IRemoteControl> control = CreateRemoteControl(target);
    TBackendChoice::SetSink({});
    TBackendChoice::SetLoggingEnabled(false);

    ASSERT_TRUE(control->IsActive()) << lines.join('\n').toStdString();
    EXPECT_EQ(control->InstanceAddress(), mainName);
    EXPECT_EQ(NameOwner(mainName), QDBusConnection::sessionBus().baseService());
    // Comparing whole lists also fixes the order and rules out further lines.
    EXPECT_EQ(
        lines,
        (QStringList{QStringLiteral("remote control: using D-Bus session bus (%1)").arg(mainName),
                     QStringLiteral("remote control: passed over %1: another program holds "
                                    "it; this instance is reached as %2 only, once it has "
                                    "that name")
                         .arg(ownName, mainName)}));

    // Another program reaches the timer.
    QDBusConnection client = ClientConnection();
    const QDBusMessage reply = CallAndWait(
        client, NewRemoteCall(mainName, "Query", {QVariant::fromValue(quint32(rqState))}));
    EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();

    control.reset();
    EXPECT_TRUE(NameOwner(mainName).isEmpty());
    EXPECT_EQ(NameOwner(ownName), squatter.baseService()) << "the other program's name stays";
    // Later tests in this process have the same process id and so the same own name; it must be
    // free again.
    squatter.interface()->unregisterService(ownName);
    QDBusConnection::disconnectFromBus(QStringLiteral("vv-test-name-squatter"));
}

} // namespace
