// The real program on a Wayland desktop (a headless Weston, no X server in
// reach): it starts, counts, answers over D-Bus, saves its files and closes.
// What Wayland lacks (global key grabs, the X idle time, placing windows)
// must simply be absent, not break the program.

#include "HeadlessWeston.h"
#include "e2e/TestHome.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

namespace {

// The remote-control contract as another program sees it.
const QString ServicePrefix = QStringLiteral("com.mirrowen.VaziVazor.pid");
const QString ObjectPath = QStringLiteral("/com/mirrowen/VaziVazor");
const QString InterfaceName = QStringLiteral("com.mirrowen.VaziVazor");
constexpr quint32 CommandExit = 5;
constexpr quint32 QueryState = 1;
constexpr quint32 QueryValue = 2;
constexpr quint32 StateRunning = 2;

const QString ProgramPath = QStringLiteral(VV_BINARY_DIR "/src/app/vazivazor");

bool WaitForBusName(const QString &name, int timeoutMs)
{
    QDBusConnectionInterface *bus = QDBusConnection::sessionBus().interface();
    return WaitUntil([&] { return bus->isServiceRegistered(name).value(); }, timeoutMs);
}

// Whether the program offers its remote interface at all: the same binary
// on the test desktop's X display, writing nothing.
bool RegistersOnBusUnderX11()
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        return false;
    const TTestHome home;
    QProcess probe;
    probe.setProcessEnvironment(home.Environment());
    probe.setStandardOutputFile(QProcess::nullDevice());
    probe.setStandardErrorFile(QProcess::nullDevice());
    probe.start(ProgramPath, {QStringLiteral("-nowriteconfig")});
    const bool registered =
        probe.waitForStarted() &&
        WaitForBusName(ServicePrefix + QString::number(probe.processId()), 8000);
    probe.kill();
    probe.waitForFinished();
    return registered;
}

QString FindFile(const QString &root, const QString &pattern)
{
    QDirIterator it(root, {pattern}, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    return it.hasNext() ? it.next() : QString();
}

QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

class WaylandSession : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty())
            GTEST_FAIL() << "weston is missing (scripts/install-deps.sh installs it)";
        if (!QDBusConnection::sessionBus().isConnected())
            GTEST_FAIL() << "no session bus (run under scripts/run-in-desktop.sh)";
        ASSERT_TRUE(FHome.isValid());
        ASSERT_TRUE(FWeston.Start()) << FWeston.ErrorText().toStdString();
    }

    void TearDown() override
    {
        if (FApp.state() == QProcess::NotRunning)
            return;
        FApp.kill();
        FApp.waitForFinished();
    }

    void StartProgram(const QStringList &arguments)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), FHome.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), FHome.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), FWeston.RuntimeDir());
        env.insert(QStringLiteral("WAYLAND_DISPLAY"), THeadlessWeston::SocketName);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"));
        FApp.setProcessEnvironment(env);
        FApp.setProcessChannelMode(QProcess::MergedChannels);
        FApp.setStandardOutputFile(FLog.filePath(QStringLiteral("program.log")));
        FApp.start(ProgramPath, arguments);
    }

    QString ProgramLog() const { return ReadText(FLog.filePath(QStringLiteral("program.log"))); }

    QString Service() const { return ServicePrefix + QString::number(FApp.processId()); }

    QDBusMessage Call(const QString &method, const QVariantList &arguments) const
    {
        QDBusMessage call =
            QDBusMessage::createMethodCall(Service(), ObjectPath, InterfaceName, method);
        call.setArguments(arguments);
        return QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    }

    // The answer to a query; 0 when the call failed.
    quint32 Query(quint32 query) const
    {
        const QDBusMessage reply = Call(QStringLiteral("Query"), {QVariant::fromValue(query)});
        if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
            return 0;
        return reply.arguments().constFirst().toUInt();
    }

    QTemporaryDir FHome;
    QTemporaryDir FLog; // outside the home, which holds only the program's files
    THeadlessWeston FWeston;
    QProcess FApp;
};

TEST_F(WaylandSession, ProgramCountsSavesItsFilesAndCloses)
{
    StartProgram({QStringLiteral("-start")});
    ASSERT_TRUE(FApp.waitForStarted()) << FApp.errorString().toStdString();

    // The program must stay and show its window.
    if (FApp.waitForFinished(3000)) {
        if (FApp.exitStatus() == QProcess::NormalExit && FApp.exitCode() == 0)
            GTEST_FAIL() << "the program ended at once instead of showing its window";
        FAIL() << "the program ended at start-up under Wayland:\n" << ProgramLog().toStdString();
    }
    if (!WaitForBusName(Service(), 15000)) {
        // Not under X11 either: the remote interface is broken everywhere.
        if (!RegistersOnBusUnderX11())
            GTEST_FAIL()
                << "the program registered on the session bus neither on Wayland nor on X11";
        FAIL() << "the program registers " << ServicePrefix.toStdString()
               << "<PID> under X11, but not under Wayland:\n"
               << ProgramLog().toStdString();
    }

    // Started with -start, it counts; with no idle time to read under
    // Wayland it is never suspended.
    ASSERT_TRUE(WaitUntil([&] { return Query(QueryState) == StateRunning; }, 10000))
        << "state " << Query(QueryState);
    const quint32 before = Query(QueryValue);
    QThread::msleep(2500);
    const quint32 after = Query(QueryValue);
    EXPECT_GE(after, before + 2) << "the count did not advance";
    EXPECT_EQ(Query(QueryState), StateRunning);

    // Closed while running: the count is saved for the next start, and so
    // are the options.
    Call(QStringLiteral("Command"), {QVariant::fromValue(CommandExit), QVariant::fromValue(0u)});
    ASSERT_TRUE(FApp.waitForFinished(15000)) << "the program did not close";
    EXPECT_EQ(FApp.exitStatus(), QProcess::NormalExit) << ProgramLog().toStdString();
    EXPECT_EQ(FApp.exitCode(), 0) << ProgramLog().toStdString();

    const QString resume = FindFile(FHome.path(), QStringLiteral("VaziVazor.resume"));
    ASSERT_FALSE(resume.isEmpty()) << "no resume file written at close";
    EXPECT_TRUE(ReadText(resume).startsWith(QStringLiteral("W:R\r\n")))
        << ReadText(resume).toStdString();
    EXPECT_FALSE(FindFile(FHome.path(), QStringLiteral("*-config.ini")).isEmpty())
        << "no options file written at close";

    const QString log = ProgramLog();
    for (const char *fault :
         {"runtime error:", "AddressSanitizer", "QXcb", "could not connect to display"})
        EXPECT_FALSE(log.contains(QLatin1String(fault))) << log.toStdString();
}

} // namespace
