// The runner of the user's commands with real processes: /bin/sh, sleep,
// and the kernel's process table to see what is left of them.

#include "platform/CommandRunner.h"

#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <csignal>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <optional>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int EndWaitMs = 30000; // generous: CI is a loaded 2-core machine

// Runs the request and waits for its end.
std::optional<TCommandResult> RunToEnd(TCommandRunner &runner,
                                       const TCommandRunner::TRequest &request)
{
    // Stays empty if the run does not end in time, so callers must check it before they use it.
    std::optional<TCommandResult> result;
    // Context object of the connection: when it is destroyed on return, the lambda, which refers
    // to local variables, is disconnected, although the runner lives on.
    QObject guard;
    quint64 run = 0;
    QObject::connect(&runner, &TCommandRunner::Finished, &guard,
                     [&](quint64 ended, const TCommandResult &r) {
                         // The id is still 0 while Run is executing, so an end reported from
                         // inside Run would not match and the wait would time out. A result
                         // therefore also shows that Finished came later, from the event loop.
                         if (ended == run)
                             result = r;
                     });
    run = runner.Run(request);
    EXPECT_NE(run, 0u);
    WaitUntil([&] { return result.has_value(); }, EndWaitMs);
    return result;
}

TCommandRunner::TRequest Request(const QString &command, bool capture = true)
{
    TCommandRunner::TRequest request;
    request.Command = command;
    request.CaptureOutput = capture;
    return request;
}

// Whether the process has been reaped: a zombie still has its entry.
bool Reaped(qint64 pid)
{
    return !QFile::exists(QStringLiteral("/proc/%1").arg(pid));
}

// Whether no live process is left in the group (an orphan that has ended may
// wait a little for init to reap it).
bool GroupGone(qint64 pgid)
{
    // Most names here are process ids. Entries whose stat file cannot be opened are passed over,
    // among them processes that end between the listing and the opening.
    const QStringList pids = QDir(QStringLiteral("/proc")).entryList(QDir::Dirs);
    for (const QString &pid : pids) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            continue;
        // The command name may itself hold spaces or brackets, so fields are counted from the last
        // closing bracket. In "12 (a b) S 1 7 7" the rest is "S 1 7 7": field 0 is the state and
        // field 2 the group, 7.
        const QByteArray text = stat.readAll();
        // pid (comm) state ppid pgrp ...
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == pgid && fields[0] != "Z")
            return false;
    }
    return true;
}

struct TEndCase
{
    const char *Name;
    const char *Command;
    TCommandResult::TOutcome Outcome;
    // Outcome decides which of the two it is: SIGUSR1 in the row that is signalled, an exit status
    // in the others.
    int Code; // exit status or signal
};

// GoogleTest finds this overload by the argument's type and shows the name in place of the bytes
// of the struct.
void PrintTo(const TEndCase &row, std::ostream *out)
{
    *out << row.Name;
}

class CommandRunnerEndTest : public ::testing::TestWithParam<TEndCase>
{
};

} // namespace

TEST_P(CommandRunnerEndTest, TellsHowTheCommandEndedAndReapsIt)
{
    const TEndCase &row = GetParam();
    TCommandRunner runner;
    const auto result = RunToEnd(runner, Request(QString::fromUtf8(row.Command)));
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Outcome, row.Outcome) << result->Describe(runner.TimeoutMs()).toStdString();
    EXPECT_EQ(row.Outcome == TCommandResult::coSignalled ? result->Signal : result->ExitCode,
              row.Code);
    // Success means exit status 0 and nothing else; a signalled command has not succeeded either.
    EXPECT_EQ(result->Succeeded(), row.Outcome == TCommandResult::coExited && row.Code == 0);
    // Checked without waiting, so the process must already be reaped when Finished is emitted.
    EXPECT_TRUE(Reaped(result->Pid)) << "no zombie left";
    EXPECT_EQ(runner.Running(), 0u);
}

// The shell itself starts in every row, so an unknown program counts as a normal exit, with the
// shell's status 127. In the last row "$$" is the shell's own id, so the signal ends the very
// process the runner watches.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandRunnerEndTest,
    ::testing::Values(TEndCase{"Success", "true", TCommandResult::coExited, 0},
                      TEndCase{"ExitStatus", "exit 3", TCommandResult::coExited, 3},
                      TEndCase{"UnknownProgram", "no-such-program-here", TCommandResult::coExited,
                               127},
                      TEndCase{"SyntaxError", "if then", TCommandResult::coExited, 2},
                      TEndCase{"Signal", "kill -USR1 $$", TCommandResult::coSignalled, SIGUSR1}),
    [](const ::testing::TestParamInfo<TEndCase> &row) { return row.param.Name; });

TEST(CommandRunnerTest, RunsInTheFolderWithTheVariablesAndNoneOfTheProgramsDescriptors)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    // A descriptor of the program's that is not close-on-exec (a library's,
    // say) must not reach the command either.
    const int leaky = ::open("/dev/null", O_RDONLY);
    // With 0 to 2 taken by the standard streams, a leaked descriptor would show up as an extra
    // number in the listing below.
    ASSERT_GE(leaky, 3);
    qputenv("VV_RUNNER_KEPT", "from the program");
    qputenv("VV_RUNNER_REPLACED", "old");

    TCommandRunner runner;
    // "$$" is the shell's id, so ls lists the descriptors the shell has, not its own. read returns
    // 1 at the end of input, and the last echo shows that standard error is captured in the same
    // output.
    TCommandRunner::TRequest request = Request(QStringLiteral(
        "pwd; echo \"$VV_RUNNER_KEPT|$VV_RUNNER_REPLACED|$VV_RUNNER_ADDED\"; ls /proc/$$/fd; "
        "read line; echo \"read $?\"; echo to-stderr >&2"));
    request.WorkingDirectory = folder.path();
    // The first entry replaces an inherited variable and the second adds one. Its value has to
    // arrive with "$(c)" unexpanded, as data and not as shell text.
    request.Environment = {QStringLiteral("VV_RUNNER_REPLACED=new"),
                           QStringLiteral("VV_RUNNER_ADDED=a b;$(c)")};
    const auto result = RunToEnd(runner, request);
    ::close(leaky);
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->Succeeded()) << result->Describe(runner.TimeoutMs()).toStdString();
    // The temporary folder may be reached through a symbolic link, while pwd prints the resolved
    // path, hence canonicalPath.
    EXPECT_EQ(QString::fromLocal8Bit(result->Output).split(u'\n', Qt::SkipEmptyParts),
              QStringList({QDir(folder.path()).canonicalPath(),
                           QStringLiteral("from the program|new|a b;$(c)"), QStringLiteral("0"),
                           QStringLiteral("1"), QStringLiteral("2"),
                           QStringLiteral("read 1"), // input from /dev/null: at its end at once
                           QStringLiteral("to-stderr")}));
}

TEST(CommandRunnerTest, CommandThatCannotStartIsReportedFromTheEventLoop)
{
    TCommandRunner runner;
    TCommandRunner::TRequest request = Request(QStringLiteral("true"));
    // More than the kernel takes for one variable.
    request.Environment = {QStringLiteral("VV_HUGE=") + QString(256 * 1024, u'x')};
    // Run must give an id even for this command: RunToEnd expects one that is not 0 and accepts
    // only an end reported after Run has returned.
    const auto result = RunToEnd(runner, request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Outcome, TCommandResult::coFailedToStart);
    EXPECT_FALSE(result->Error.isEmpty());
    EXPECT_TRUE(result->Describe(1000).startsWith(QStringLiteral("cannot start: ")));
}

TEST(CommandRunnerTest, AMissingFolderRunsTheCommandInTheRootFolder)
{
    TCommandRunner runner;
    TCommandRunner::TRequest request = Request(QStringLiteral("pwd"));
    // A folder that does not exist is no failure to start: the command still runs, and pwd prints
    // "/".
    request.WorkingDirectory = QStringLiteral("/no/such/folder");
    const auto result = RunToEnd(runner, request);
    ASSERT_TRUE(result);
    EXPECT_EQ(result->Output, QByteArray("/\n"));
}

struct TLimitCase
{
    const char *Name;
    // The shell waits for two background sleeps of 1000 s, so only the time limit can end the
    // group within the test.
    const char *Command; // starts two more processes in its group
};

void PrintTo(const TLimitCase &row, std::ostream *out)
{
    *out << row.Name;
}

class CommandRunnerLimitTest : public ::testing::TestWithParam<TLimitCase>
{
};

TEST_P(CommandRunnerLimitTest, ACommandOverItsTimeIsEndedWithItsWholeGroup)
{
    TCommandRunner runner;
    // After 300 ms the group is asked to end, and after 300 ms more it is killed. A command that
    // ignores the request is thus gone after about 600 ms.
    runner.SetTimeoutMs(300);
    runner.SetKillGraceMs(300);
    QObject guard;
    qint64 pid = 0;
    std::optional<TCommandResult> result;
    QObject::connect(&runner, &TCommandRunner::Finished, &guard,
                     [&](quint64, const TCommandResult &r) { result = r; });
    const quint64 run = runner.Run(Request(QString::fromUtf8(GetParam().Command), false));
    // Asked for before the event loop runs again, while the run is still known and its process not
    // yet reaped, so the group and session can be looked up.
    pid = runner.Pid(run);
    ASSERT_GT(pid, 0);
    // The process leads its own group, so its id is also the group's id. That lets one signal
    // reach the sleeps as well, and GroupGone can search by the same number.
    EXPECT_EQ(::getpgid(pid_t(pid)), pid) << "a process group of its own";
    EXPECT_EQ(::getsid(pid_t(pid)), pid) << "a session of its own";
    ASSERT_TRUE(WaitUntil([&] { return result.has_value(); }, EndWaitMs));
    EXPECT_EQ(result->Outcome, TCommandResult::coTimedOut);
    // The 30 s come from the argument, 30000 ms, not from the 300 ms set on the runner.
    EXPECT_EQ(result->Describe(30000), QStringLiteral("still running after 30 s: ended"));
    EXPECT_TRUE(Reaped(pid));
    // The processes it started go too (they are init's to reap, not ours).
    EXPECT_TRUE(WaitUntil([&] { return GroupGone(pid); }, EndWaitMs));
}

// An ignored signal stays ignored in child processes, so with trap '' TERM the sleeps outlast the
// request too and the whole group has to be killed.
INSTANTIATE_TEST_SUITE_P(
    Cases, CommandRunnerLimitTest,
    ::testing::Values(TLimitCase{"EndsOnTerm", "sleep 1000 & sleep 1000 & wait"},
                      TLimitCase{"IgnoresTermAndIsKilled",
                                 "trap '' TERM; sleep 1000 & sleep 1000 & wait; wait; sleep 1000"}),
    [](const ::testing::TestParamInfo<TLimitCase> &row) { return row.param.Name; });
