// The round-trip rate of remote queries: one client asks a timer served by
// another process on the session bus. Without a session bus the benchmark
// runs itself under a private one (dbus-run-session).
#include "platform/DBusRemoteControl.h"
#include "platform/IRemoteTarget.h"
#include "platform/RemoteProtocol.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCall>
#include <QDBusPendingReply>
#include <QProcess>
#include <benchmark/benchmark.h>
#include <unistd.h>
#include <vector>

using namespace RemoteProtocol;

namespace {

// Answers with a constant, so the measured time is the cost of the bus and the remote control
// around it, not of a real timer. A state query gets rsIdle, any other query 0, and commands do
// nothing.
class IdleTimer final : public IRemoteTarget
{
public:
    void Command(quint32, quint32) override {}
    quint32 Query(quint32 query) override { return query == rqState ? quint32(rsIdle) : 0u; }
    QString TitleID() const override { return QStringLiteral("bench"); }
};

int Serve(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    IdleTimer timer;
    DBusRemoteControl control(timer, QDBusConnection::sessionBus());
    if (!control.IsActive())
        return 1;
    std::puts("ready");
    // The parent reads this through a pipe, where stdout is fully buffered: without the flush
    // "ready" would stay in the buffer while app.exec() runs, and the parent would give up after
    // 10 seconds.
    std::fflush(stdout);
    return app.exec();
}

// Set by main once the server's pid is known. QueryCall reads it, so a call may be built only
// inside a running benchmark.
QString g_Service;

QDBusMessage QueryCall(quint32 query)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(g_Service, QLatin1String(ObjectPath),
                                       QLatin1String(InterfaceName), QStringLiteral("Query"));
    call << query;
    return call;
}

void BM_QueryRoundTrip(benchmark::State &state)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage call = QueryCall(rqState);
    for (auto _ : state) {
        const QDBusMessage reply = bus.call(call, QDBus::Block);
        if (reply.type() != QDBusMessage::ReplyMessage) {
            state.SkipWithError("query failed");
            // SkipWithError only marks the run as failed; leaving the loop is up to the benchmark.
            break;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
// The client sleeps while it waits for a reply, so CPU time would leave out most of the round
// trip; hence wall-clock time.
BENCHMARK(BM_QueryRoundTrip)->UseRealTime();

// The floor: a round trip to the bus daemon itself, which answers at once.
void BM_BusDaemonRoundTrip(benchmark::State &state)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("GetId"));
    for (auto _ : state)
        benchmark::DoNotOptimize(bus.call(call, QDBus::Block));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BusDaemonRoundTrip)->UseRealTime();

// Many queries in flight at once, as a script that does not wait would send.
void BM_QueryPipelined(benchmark::State &state)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QDBusMessage call = QueryCall(rqState);
    const auto batch = static_cast<size_t>(state.range(0));
    std::vector<QDBusPendingCall> pending;
    for (auto _ : state) {
        pending.clear();
        for (size_t i = 0; i < batch; ++i)
            pending.push_back(bus.asyncCall(call));
        for (QDBusPendingCall &reply : pending)
            reply.waitForFinished();
    }
    // An iteration is a whole batch: with Arg(100), 50 iterations count as 5000 queries, which
    // keeps the rate comparable with the one-at-a-time benchmark.
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(batch));
}
BENCHMARK(BM_QueryPipelined)->Arg(100)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--serve") == 0)
        return Serve(argc, argv);

    // The variable marks the second run, so if the private bus cannot be reached either, the
    // program goes on and fails below instead of starting itself again without end.
    if (!QDBusConnection::sessionBus().isConnected() &&
        qEnvironmentVariableIsEmpty("VV_BENCH_PRIVATE_BUS")) {
        qputenv("VV_BENCH_PRIVATE_BUS", "1");
        std::vector<char *> command{const_cast<char *>("dbus-run-session"),
                                    const_cast<char *>("--")};
        // Copies argv with the program name, giving "dbus-run-session -- program arguments";
        // execvp needs the closing null pointer.
        command.insert(command.end(), argv, argv + argc);
        command.push_back(nullptr);
        execvp(command[0], command.data());
        // Reached only if execvp failed, since on success it does not return.
        std::perror("dbus-run-session");
        return 1;
    }

    QCoreApplication app(argc, argv);
    QProcess server;
    server.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--serve")});
    if (!server.waitForReadyRead(10000) || !server.readLine().startsWith("ready")) {
        std::fprintf(stderr, "the timer service did not start\n");
        return 1;
    }
    // The name ends in the server's pid, so it can be made only after the start.
    g_Service = QStringLiteral("com.mirrowen.VaziVazor.pid%1").arg(server.processId());

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // Serve stays in its event loop until it is killed; the wait then lets the process end before
    // its QProcess is destroyed.
    server.kill();
    server.waitForFinished();
    return 0;
}
