#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

// The Orca screen reader, started by the test on the desktop's
// accessibility bus with speech-dispatcher's dummy voice; what it would say
// is read from its debug log ("SPEECH OUTPUT:" lines). Its settings and
// speech-dispatcher's live in a folder of the test's. Ends with the object.
class TScreenReader
{
public:
    explicit TScreenReader(const QString &folder);
    ~TScreenReader();

    TScreenReader(const TScreenReader &) = delete;
    TScreenReader &operator=(const TScreenReader &) = delete;

    // Orca runs and has said that it is on; the reason when not.
    bool Ready() const { return FReady; }
    QString Problem() const { return FProblem; }

    // From now on only what is said later counts.
    void Mark();
    // What Orca said since the mark, one utterance a line.
    QStringList Said() const;
    // Waits until Orca said an utterance holding text since the mark.
    bool WaitToSay(const QString &text, int timeoutMs = 20000) const;

private:
    // Everything said so far; the log, which grows fast, is read on from
    // where the last reading ended.
    const QStringList &AllSaid() const;

    QProcess FProcess;
    QString FLog;
    mutable qint64 FReadUpTo = 0;
    mutable QStringList FSaid;
    qsizetype FMark = 0;
    bool FReady = false;
    QString FProblem;
};
