#pragma once

#include <QList>
#include <QString>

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
    virtual void Command(quint32 command, quint32 argument) = 0;

    // Answers a query (RemoteProtocol::TRemoteQuery): a TRemoteState, the
    // value in seconds, or a TRemoteDirection (AnswerUnknown for any other
    // state or direction).
    virtual quint32 Query(quint32 query) = 0;

    // The word that ends the window title; clients choose an instance by it.
    virtual QString TitleID() const = 0;

    // The splits of the laps of the count, in seconds, oldest first.
    virtual QList<quint32> LapSplits() const { return {}; }

    // The journal's id of the running count's entry; 0 when there is none.
    virtual qint64 EntryId() const { return 0; }
};
