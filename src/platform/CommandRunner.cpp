#include "platform/CommandRunner.h"

#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QTimer>
#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char **environ;

namespace {

constexpr int ExitPollMs = 100; // only where the kernel has no process descriptors

// Signals a command starts with at their default action, whatever the
// program ignores or handles.
constexpr int DefaultSignals[] = {SIGPIPE, SIGTERM, SIGINT,  SIGHUP,  SIGQUIT, SIGCHLD,
                                  SIGALRM, SIGUSR1, SIGUSR2, SIGTSTP, SIGTTIN, SIGTTOU};

QByteArray VariableName(const QByteArray &entry)
{
    const qsizetype equals = entry.indexOf('=');
    return equals < 0 ? entry : entry.left(equals);
}

// The program's environment with the request's variables added or replaced.
std::vector<QByteArray> ChildEnvironment(const QStringList &variables)
{
    std::vector<QByteArray> added;
    for (const QString &variable : variables)
        added.push_back(variable.toLocal8Bit());
    std::vector<QByteArray> result;
    for (char **entry = environ; entry && *entry; ++entry) {
        const QByteArray text(*entry);
        const QByteArray name = VariableName(text);
        const bool replaced = std::any_of(added.begin(), added.end(), [&](const QByteArray &a) {
            return VariableName(a) == name;
        });
        if (!replaced)
            result.push_back(text);
    }
    result.insert(result.end(), added.begin(), added.end());
    return result;
}

void CloseFd(int &fd)
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
}

} // namespace

QString TCommandResult::Describe(int timeoutMs) const
{
    switch (Outcome) {
    case coExited:
        return QStringLiteral("exit status %1").arg(ExitCode);
    case coSignalled:
        return QStringLiteral("ended by signal %1 (%2)")
            .arg(Signal)
            .arg(QString::fromLocal8Bit(::strsignal(Signal)));
    case coTimedOut:
        return QStringLiteral("still running after %1 s: ended").arg(timeoutMs / 1000.0);
    case coFailedToStart:
        break;
    }
    return QStringLiteral("cannot start: %1").arg(Error);
}

struct TCommandRunner::TRun
{
    pid_t Pid = 0;
    int PidFd = -1;
    int OutputFd = -1;
    QSocketNotifier *ExitNotifier = nullptr;
    QSocketNotifier *OutputNotifier = nullptr;
    QTimer *ExitPoll = nullptr;
    QTimer *Limit = nullptr;
    bool TimedOut = false;
    QByteArray Output;

    TRun() = default;
    TRun(const TRun &) = delete;
    TRun &operator=(const TRun &) = delete;
    // The notifiers and timers may be the ones whose signal is being handled:
    // they go once it is over, and are quiet until then.
    ~TRun()
    {
        for (QSocketNotifier *notifier : {ExitNotifier, OutputNotifier}) {
            if (notifier) {
                notifier->setEnabled(false);
                notifier->deleteLater();
            }
        }
        for (QTimer *timer : {ExitPoll, Limit}) {
            if (timer) {
                timer->stop();
                timer->deleteLater();
            }
        }
        CloseFd(PidFd);
        CloseFd(OutputFd);
    }
};

TCommandRunner::TCommandRunner(QObject *parent) : QObject(parent) {}

TCommandRunner::~TCommandRunner() = default;

quint64 TCommandRunner::Run(const TRequest &request)
{
    const quint64 id = FNextId++;
    auto run = std::make_unique<TRun>();

    int output[2] = {-1, -1};
    if (request.CaptureOutput) {
        if (::pipe2(output, O_CLOEXEC) != 0) {
            FailLater(id, QString::fromLocal8Bit(::strerror(errno)));
            return id;
        }
        ::fcntl(output[0], F_SETFL, ::fcntl(output[0], F_GETFL) | O_NONBLOCK);
    }

    std::vector<QByteArray> environment = ChildEnvironment(request.Environment);
    std::vector<char *> envp;
    for (QByteArray &entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    QByteArray shell("/bin/sh");
    QByteArray dashC("-c");
    QByteArray endOfOptions("--");
    QByteArray command = request.Command.toLocal8Bit();
    char *argv[] = {shell.data(), dashC.data(), endOfOptions.data(), command.data(), nullptr};
    const QByteArray folder = QFile::encodeName(!request.WorkingDirectory.isEmpty() &&
                                                        QFileInfo(request.WorkingDirectory).isDir()
                                                    ? request.WorkingDirectory
                                                    : QStringLiteral("/"));

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (request.CaptureOutput) {
        posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, output[1], STDERR_FILENO);
    }
    posix_spawn_file_actions_addchdir_np(&actions, folder.constData());
    // None of the program's descriptors (the instance lock, sockets, the
    // journal) reaches the command, close-on-exec or not.
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);

    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t signalSet;
    sigemptyset(&signalSet);
    posix_spawnattr_setsigmask(&attributes, &signalSet);
    for (const int signal : DefaultSignals)
        sigaddset(&signalSet, signal);
    posix_spawnattr_setsigdefault(&attributes, &signalSet);
    // A session of its own: the command and whatever it starts form one
    // process group that can be ended as a whole, away from the terminal.
    posix_spawnattr_setflags(&attributes,
                             POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

    pid_t pid = 0;
    const int error = ::posix_spawn(&pid, argv[0], &actions, &attributes, argv, envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    CloseFd(output[1]);
    if (error != 0) {
        CloseFd(output[0]);
        FailLater(id, QString::fromLocal8Bit(::strerror(error)));
        return id;
    }

    run->Pid = pid;
    run->OutputFd = output[0];
    if (run->OutputFd >= 0) {
        run->OutputNotifier = new QSocketNotifier(run->OutputFd, QSocketNotifier::Read, this);
        TRun *raw = run.get();
        connect(run->OutputNotifier, &QSocketNotifier::activated, this,
                [this, raw] { ReadOutput(*raw); });
    }
    run->PidFd = int(::syscall(SYS_pidfd_open, pid, 0)); // close-on-exec
    if (run->PidFd >= 0) {
        run->ExitNotifier = new QSocketNotifier(run->PidFd, QSocketNotifier::Read, this);
        connect(run->ExitNotifier, &QSocketNotifier::activated, this,
                [this, id] { ProcessEnded(id); });
    } else {
        run->ExitPoll = new QTimer(this);
        connect(run->ExitPoll, &QTimer::timeout, this, [this, id] { ProcessEnded(id); });
        run->ExitPoll->start(ExitPollMs);
    }
    run->Limit = new QTimer(this);
    run->Limit->setSingleShot(true);
    connect(run->Limit, &QTimer::timeout, this, [this, id] { TimeLimitReached(id); });
    run->Limit->start(FTimeoutMs);
    FRuns.emplace(id, std::move(run));
    return id;
}

qint64 TCommandRunner::Pid(quint64 run) const
{
    const auto it = FRuns.find(run);
    return it == FRuns.end() ? 0 : it->second->Pid;
}

void TCommandRunner::FailLater(quint64 id, const QString &error)
{
    TCommandResult result;
    result.Outcome = TCommandResult::coFailedToStart;
    result.Error = error;
    QTimer::singleShot(0, this, [this, id, result] { emit Finished(id, result); });
}

// SIGTERM to the group at the limit, SIGKILL when it has not ended after the
// grace time. The shell is not reaped before its end is handled, so its id
// (the group's) cannot have been given to another process meanwhile.
void TCommandRunner::TimeLimitReached(quint64 id)
{
    const auto it = FRuns.find(id);
    if (it == FRuns.end())
        return;
    TRun &run = *it->second;
    if (!run.TimedOut) {
        run.TimedOut = true;
        ::kill(-run.Pid, SIGTERM);
        run.Limit->start(FKillGraceMs);
    } else {
        ::kill(-run.Pid, SIGKILL);
    }
}

void TCommandRunner::ProcessEnded(quint64 id)
{
    const auto it = FRuns.find(id);
    if (it == FRuns.end())
        return;
    TRun &run = *it->second;
    siginfo_t info{};
    if (::waitid(P_PID, id_t(run.Pid), &info, WEXITED | WNOHANG | WNOWAIT) != 0 || info.si_pid == 0)
        return; // still running
    // A command ended for its time limit takes what is left of its group
    // with it, while the shell's id still holds the group.
    if (run.TimedOut)
        ::kill(-run.Pid, SIGKILL);
    int status = 0;
    ::waitpid(run.Pid, &status, 0);
    if (run.OutputFd >= 0)
        ReadOutput(run);

    TCommandResult result;
    result.Pid = run.Pid;
    result.Output = run.Output;
    if (run.TimedOut) {
        result.Outcome = TCommandResult::coTimedOut;
    } else if (WIFSIGNALED(status)) {
        result.Outcome = TCommandResult::coSignalled;
        result.Signal = WTERMSIG(status);
    } else {
        result.Outcome = TCommandResult::coExited;
        result.ExitCode = WEXITSTATUS(status);
    }
    const std::unique_ptr<TRun> ended = std::move(it->second);
    FRuns.erase(it);
    emit Finished(id, result);
}

// Reads what is there; keeps the last CapturedLimit bytes. A process the
// command left running may hold the pipe open after the command ended: what
// it writes later is not waited for.
void TCommandRunner::ReadOutput(TRun &run)
{
    char buffer[4096];
    for (;;) {
        const ssize_t got = ::read(run.OutputFd, buffer, sizeof buffer);
        if (got > 0) {
            run.Output.append(buffer, got);
            if (run.Output.size() > CapturedLimit)
                run.Output.remove(0, run.Output.size() - CapturedLimit);
            continue;
        }
        if (got < 0 && errno == EINTR)
            continue;
        if (got == 0 || errno != EAGAIN) {
            if (run.OutputNotifier)
                run.OutputNotifier->setEnabled(false);
            // The descriptor stays open until the run goes, with the
            // notifier off.
        }
        return;
    }
}
