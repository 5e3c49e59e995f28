/*
 * Launches the program from the build folder and drives it by D-Bus calls, while its output goes
 * to a file that Log reads back. The service name contains the process id, so calls reach this run
 * and not another one alive at the same time. Start has to succeed first; then WaitForState and
 * WaitForLog poll for progress, and Exit asks for an orderly end.
 */
#include "DesktopProgram.h"

#include "support/WaitUntil.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QFile>

namespace {

const QString ObjectPath = QStringLiteral("/com/mirrowen/VaziVazor");
const QString InterfaceName = QStringLiteral("com.mirrowen.VaziVazor");
const QString ProgramPath = QStringLiteral(VV_BINARY_DIR "/src/app/vazivazor");
constexpr quint32 CommandExit = 5;

} // namespace

TDesktopProgram::TDesktopProgram(const QProcessEnvironment &env, const QDBusConnection &bus)
    : FEnv(env), FBus(bus)
{}

TDesktopProgram::~TDesktopProgram()
{
    if (FProcess.state() == QProcess::NotRunning)
        return;
    FProcess.kill();
    FProcess.waitForFinished();
}

bool TDesktopProgram::Start(const QStringList &arguments, int timeoutMs)
{
    FProcess.setProcessEnvironment(FEnv);
    FProcess.setProcessChannelMode(QProcess::MergedChannels);
    FProcess.setStandardOutputFile(FLogDir.filePath(QStringLiteral("program.log")));
    FProcess.start(ProgramPath, QStringList{QStringLiteral("-log")} + arguments);
    if (!FProcess.waitForStarted())
        return false;
    // A program that dies ends the wait early, so IsRunning is asked again to tell that from a
    // registered service. The bus must be connected, as interface() is null otherwise.
    return WaitUntil(
               [&] {
                   return !IsRunning() || FBus.interface()->isServiceRegistered(Service()).value();
               },
               timeoutMs) &&
           IsRunning();
}

QString TDesktopProgram::Service() const
{
    return QStringLiteral("com.mirrowen.VaziVazor.pid") + QString::number(FProcess.processId());
}

QString TDesktopProgram::Log() const
{
    QFile log(FLogDir.filePath(QStringLiteral("program.log")));
    return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
}

// Returns 0 for a failed call or an empty reply. TState starts at 1, so a failure is not mistaken
// for a state.
quint32 TDesktopProgram::Query(quint32 query) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service(), ObjectPath, InterfaceName,
                                                       QStringLiteral("Query"));
    call.setArguments({QVariant::fromValue(query)});
    const QDBusMessage reply = FBus.call(call, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return 0;
    return reply.arguments().constFirst().toUInt();
}

bool TDesktopProgram::Command(quint32 command, quint32 argument) const
{
    QDBusMessage call = QDBusMessage::createMethodCall(Service(), ObjectPath, InterfaceName,
                                                       QStringLiteral("Command"));
    // The arguments stay quint32 so that they travel as unsigned D-Bus integers; an int would
    // change the call's signature.
    call.setArguments({QVariant::fromValue(command), QVariant::fromValue(argument)});
    // True means the call was answered, not that its effect is visible yet; WaitForState is there
    // for that.
    return FBus.call(call, QDBus::Block, 10000).type() == QDBusMessage::ReplyMessage;
}

bool TDesktopProgram::WaitForState(quint32 state, int timeoutMs) const
{
    return WaitUntil([&] { return Query(1) == state; }, timeoutMs);
}

bool TDesktopProgram::WaitForLog(const QString &text, int timeoutMs) const
{
    // The whole log is searched each time, so a line written before this call counts too.
    return WaitUntil([&] { return Log().contains(text); }, timeoutMs);
}

bool TDesktopProgram::Exit()
{
    // The result is ignored, since the process itself is the judge: it must finish within 30 s,
    // without a crash and with code 0. For a run that has already ended, waitForFinished gives
    // false.
    Command(CommandExit);
    return FProcess.waitForFinished(30000) && FProcess.exitStatus() == QProcess::NormalExit &&
           FProcess.exitCode() == 0;
}
