#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>
#include <map>
#include <memory>

// How one run of a command ended.
struct TCommandResult
{
    enum TOutcome
    {
        coExited,        // ended by itself; ExitCode holds its status
        coSignalled,     // ended by a signal (Signal) it was not sent for the time limit
        coTimedOut,      // still running at the time limit: its process group was ended
        coFailedToStart, // Error says why
    };

    TOutcome Outcome = coFailedToStart;
    int ExitCode = 0;
    int Signal = 0;
    QString Error;
    qint64 Pid = 0;
    // Standard output and error together, the last CapturedLimit bytes, when
    // the run was asked to capture them.
    QByteArray Output;

    bool Succeeded() const { return Outcome == coExited && ExitCode == 0; }
    // "exit status 1", "ended by signal 9", "still running after 30 s: ended",
    // "cannot start: ..." (English: for logs and standard error).
    QString Describe(int timeoutMs) const;
};

// Runs command lines with /bin/sh -c, each in a session (and process group)
// of its own, with the program's environment plus the given variables, in
// the given folder, its input from /dev/null and none of the program's file
// descriptors. Nothing waits: a run reports its end through Finished. A run
// still going at the time limit has its whole process group sent SIGTERM,
// and SIGKILL when it has not ended KillGraceMs later (or when its shell
// ends first). Every process started is reaped, so none is left a zombie.
//
// Runs still going when the runner goes are left to finish on their own
// (they no longer have a time limit): a command started by the last event
// of a count is not cut short by the program's end.
class TCommandRunner : public QObject
{
    Q_OBJECT

public:
    static constexpr int DefaultKillGraceMs = 5000;
    static constexpr qsizetype CapturedLimit = 4096;

    explicit TCommandRunner(QObject *parent = nullptr);
    ~TCommandRunner() override;

    void SetTimeoutMs(int ms) { FTimeoutMs = ms; }
    int TimeoutMs() const { return FTimeoutMs; }
    void SetKillGraceMs(int ms) { FKillGraceMs = ms; }

    struct TRequest
    {
        QString Command;
        // "NAME=value" entries added to (or replacing those of) the
        // program's environment.
        QStringList Environment;
        QString WorkingDirectory; // empty or missing: the root folder
        bool CaptureOutput = false;
    };

    // Starts the command; answers the run's number (never 0). A command
    // that cannot start reports so through Finished from the event loop.
    quint64 Run(const TRequest &request);
    // The runs not finished yet.
    std::size_t Running() const { return FRuns.size(); }
    // The process of a run not finished yet (its process group too); 0
    // for any other.
    qint64 Pid(quint64 run) const;

signals:
    void Finished(quint64 run, const TCommandResult &result);

private:
    struct TRun;
    void ProcessEnded(quint64 id);
    void ReadOutput(TRun &run);
    void TimeLimitReached(quint64 id);
    void FailLater(quint64 id, const QString &error);

    int FTimeoutMs = 30000;
    int FKillGraceMs = DefaultKillGraceMs;
    quint64 FNextId = 1;
    std::map<quint64, std::unique_ptr<TRun>> FRuns;
};
