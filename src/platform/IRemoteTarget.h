#pragma once

#include "core/Exceptions.h"

#include <QList>
#include <QString>
#include <QtGlobal>

// The count as remote clients show it: the value with the moment it was
// exact and how it moves from there, so that a client can show every second
// without being told each one.
struct TRemoteCount
{
    quint32 Value = 0;        // seconds: the count, or the time left of a count-down
    QString Text;             // the value as the window shows it ("0.00:04:56")
    QString Name;             // the count's name; empty when it has none
    double Fraction = -1;     // part of a count-down still left (1 to 0); -1 for none
    qint32 Rate = 0;          // +1 counting up, -1 counting down, 0 not counting
    quint32 MsSinceValue = 0; // milliseconds since Value became exact (while
                              // counting: since the last second edge)
};

// Raised by IRemoteTarget::Command when the target waits for the user (the
// dialog that asks for the value to start from is open) and takes no
// command meanwhile: the command was not run. Callers answer it as an error.
class ERemoteBusy : public Exception
{
public:
    using Exception::Exception;
};

// What the remote control drives: the main window implements it. The
// numbers are those of RemoteProtocol.h; only known commands and queries
// reach the target, their arguments unchecked (a direction other than up
// or down, a start value beyond the timer's limit: the target decides).
class IRemoteTarget
{
public:
    virtual ~IRemoteTarget() = default;

    // Runs a command (RemoteProtocol::TRemoteCommand). It may open a modal
    // dialog; the caller's answer waits until the command has returned.
    // ERemoteBusy while such a dialog waits for the user.
    virtual void Command(quint32 command, quint32 argument) = 0;

    // Answers a query (RemoteProtocol::TRemoteQuery): a TRemoteState, the
    // value in seconds, or a TRemoteDirection (AnswerUnknown for any other
    // state or direction).
    virtual quint32 Query(quint32 query) = 0;

    // The word that ends the window title; clients choose an instance by it.
    virtual QString TitleID() const = 0;

    // The splits of the laps of the count, in seconds, oldest first.
    virtual QList<quint32> LapSplits() const { return {}; }
    // How many laps there are, and the split of one (index from 0), without
    // copying them all.
    virtual qsizetype LapCount() const { return LapSplits().size(); }
    virtual quint32 LapSplit(qsizetype index) const { return LapSplits().value(index); }

    // The count now. The default reads the value, state and direction
    // queries, names nothing and gives no fraction.
    virtual TRemoteCount RemoteCount();

    // The journal's id of the running count's entry; 0 when there is none.
    virtual qint64 EntryId() const { return 0; }

    // Runs the routine of that name from its first step. Raises the reason
    // when it cannot (no such routine; ERemoteBusy as Command does).
    virtual void StartRoutine(const QString &name)
    {
        throw Exception(QStringLiteral("No routine named \"%1\" can run here.").arg(name));
    }
    // The step of the routine that runs ("Work · 2 of 4"); empty when none.
    virtual QString RoutineStep() const { return {}; }
};
