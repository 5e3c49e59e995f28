// vazivazorctl: drives a running Mirrowen VaziVazor over the session bus.

#include "BusTypes.h"
#include "CtlRequest.h"
#include "JournalCommand.h"
#include "PropertyWatch.h"
#include "RemoteInstance.h"
#include "config/TranslationLoader.h"
#include "core/DateTime.h"
#include "platform/RemoteProtocol.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusError>
#include <QTextStream>

using namespace RemoteProtocol;

namespace {

// The exit status of the process. Scripts can tell a wrong command line (2) from no matching
// instance (3) and from several (4), so the numbers have to stay.
enum TExitCode
{
    ecDone = 0,
    ecFailed = 1,
    ecBadArguments = 2,
    ecNoInstance = 3,
    ecSeveralInstances = 4,
};

// One stream for the whole process: a second one on stdout would have its own buffer, and the
// output could come out in the wrong order.
QTextStream &Out()
{
    static QTextStream stream(stdout);
    return stream;
}

QTextStream &Err()
{
    static QTextStream stream(stderr);
    return stream;
}

// Returns the code it was given, so that a caller can report and leave in one statement.
int Fail(TExitCode code, const QString &message)
{
    Err() << "vazivazorctl: " << message << Qt::endl;
    return code;
}

QString StateName(quint32 answer)
{
    return QLatin1String(RemoteStateName(answer));
}

// These words are for scripts and therefore not translated. The meaning of the same number depends
// on the query: 1 is "ringing" for rqAlarm and "away" for rqAway.
QString QueryAnswerText(quint32 query, quint32 answer)
{
    switch (query) {
    case rqState:
        return StateName(answer);
    case rqDirection:
        return QLatin1String(RemoteDirectionName(answer));
    case rqAlarm:
        return answer != 0 ? QStringLiteral("ringing") : QStringLiteral("silent");
    case rqAway:
        return answer != 0 ? QStringLiteral("away") : QStringLiteral("present");
    case rqAwayChoice:
        return answer == raNone ? QStringLiteral("none")
                                : QLatin1String(RemoteAwayChoiceName(answer));
    // Queries without words of their own print the bare number.
    default:
        return QString::number(answer);
    }
}

// The columns are process id, state and id, parted by tabs. Each state takes a query of its own;
// an instance that does not answer is shown as unreachable and the rest still follow. The stream
// is a parameter because the table is the result of a listing but part of the error message when
// the choice is unclear.
void PrintInstances(const QDBusConnection &bus, const QList<TRemoteInstance> &instances,
                    QTextStream &stream)
{
    for (const TRemoteInstance &instance : instances) {
        quint32 state = 0;
        QString ignored;
        const QString stateText = SendRemoteQuery(bus, instance, rqState, state, ignored)
                                      ? StateName(state)
                                      : QStringLiteral("unreachable");
        stream << instance.Pid << '\t' << stateText << '\t' << instance.TitleId << Qt::endl;
    }
}

// The order of the steps matters: a watch and a listing accept any number of instances and leave
// early, and everything after the two size checks can rely on exactly one.
int Run(const TCtlRequest &request)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return Fail(ecFailed, QCoreApplication::translate("vazivazorctl",
                                                          "cannot reach the D-Bus session bus: %1")
                                  .arg(bus.lastError().message()));

    QList<TRemoteInstance> instances;
    QString error;
    // Comes before the watch too, although the watch makes its own list: there a failed listing
    // counts as no instance, while here it is reported.
    if (!ListRemoteInstances(bus, instances, error))
        return Fail(ecFailed, QCoreApplication::translate("vazivazorctl",
                                                          "cannot list the running instances: %1")
                                  .arg(error));
    if (request.Action == TCtlAction::Watch) {
        // A watch waits for instances that come and go.
        TPropertyWatch watch(bus, Out(), request.WatchFormat, request.WatchTemplate,
                             request.InstanceId, request.HasInstanceId);
        if (!watch.Start(error))
            return Fail(ecFailed, QStringLiteral("cannot watch the instance: %1").arg(error));
        // The bus signals and the timer reach the watch only inside this event loop, so the watch
        // has to live until it returns.
        QCoreApplication::exec();
        return ecDone;
    }
    // Placed ahead of the listing, so that an id narrows that as well. A listing left with no
    // instance prints nothing and still ends with ecDone.
    if (request.HasInstanceId)
        instances.removeIf([&](const TRemoteInstance &instance) {
            return instance.TitleId != request.InstanceId;
        });

    if (request.Action == TCtlAction::List) {
        PrintInstances(bus, instances, Out());
        return ecDone;
    }
    if (instances.isEmpty())
        return Fail(ecNoInstance, request.HasInstanceId
                                      ? QCoreApplication::translate(
                                            "vazivazorctl", "no running instance has the id \"%1\"")
                                            .arg(request.InstanceId)
                                      : QCoreApplication::translate(
                                            "vazivazorctl", "no VaziVazor instance is running"));
    // Ids need not be unique, so an id can leave several too. A command is never sent to a guessed
    // one; only the watch settles for the first match.
    if (instances.size() > 1) {
        Err() << "vazivazorctl: "
              << (request.HasInstanceId
                      ? QCoreApplication::translate("vazivazorctl",
                                                    "several running instances have the id \"%1\"")
                            .arg(request.InstanceId)
                      : QCoreApplication::translate(
                            "vazivazorctl",
                            "several instances are running; choose one with --id ID"))
              << Qt::endl
              << "PID\tSTATE\tID" << Qt::endl;
        // Goes to stderr with the message, so a script that reads stdout does not take the table
        // for an answer.
        PrintInstances(bus, instances, Err());
        return ecSeveralInstances;
    }

    // Refers into the list, which must not change from here on.
    const TRemoteInstance &instance = instances.first();
    if (request.Action == TCtlAction::Routine) {
        if (!SendRemoteRoutine(bus, instance, request.Text, error))
            return Fail(
                ecFailed,
                QCoreApplication::translate("vazivazorctl", "the command failed: %1").arg(error));
        return ecDone;
    }
    if (request.Action == TCtlAction::Command) {
        // Number holds the command here and the query further down. With NoWait, ecDone says only
        // that the command was sent.
        if (!SendRemoteCommand(bus, instance, request.Number, request.Argument, !request.NoWait,
                               error))
            return Fail(
                ecFailed,
                QCoreApplication::translate("vazivazorctl", "the command failed: %1").arg(error));
        return ecDone;
    }
    // All other actions have returned by now, here or in main, so what is left is a query.
    quint32 answer = 0;
    if (!SendRemoteQuery(bus, instance, request.Number, answer, error))
        return Fail(ecFailed,
                    QCoreApplication::translate("vazivazorctl", "the query failed: %1").arg(error));
    Out() << QueryAnswerText(request.Number, answer) << Qt::endl;
    return ecDone;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    RegisterBusTypes();
    // Messages and help in the user's language; what scripts read stays.
    const TTranslationLoader translations;
    TCtlRequest request;
    QString error;
    // The program name is dropped first. The current time is read once and handed in, so all
    // relative times on one command line are measured from the same moment.
    if (!ParseCtlArguments(QCoreApplication::arguments().mid(1), request, error,
                           DateTimeFromQDateTime(QDateTime::currentDateTime()))) {
        Err() << "vazivazorctl: " << error << Qt::endl
              << QCoreApplication::translate("vazivazorctl",
                                             "Try \"vazivazorctl --help\" for more information.")
              << Qt::endl;
        return ecBadArguments;
    }
    // These actions do not go through Run, so they need neither its bus connection nor a running
    // instance.
    switch (request.Action) {
    case TCtlAction::Help:
        Out() << CtlUsage() << CtlWatchUsage() << CtlRoutineUsage();
        return ecDone;
    case TCtlAction::Version:
        Out() << "vazivazorctl " << VV_VERSION << Qt::endl;
        return ecDone;
    case TCtlAction::Log:
    case TCtlAction::Total:
        return RunJournalCommand(request.Journal, request.Action == TCtlAction::Total, Out(),
                                 Err());
    default:
        return Run(request);
    }
}
