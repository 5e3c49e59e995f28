/*
 * Plays a remote timer in memory: Command moves it between its states, and Query and RemoteCount
 * report the public fields. No time passes by itself, so Value changes only when a start sets it
 * or the test writes it. Commands that don't fit the present state are recorded and otherwise
 * ignored.
 */
#include "fakes/FakeRemoteTarget.h"

#include "platform/RemoteProtocol.h"

#include <QDateTime>

using namespace RemoteProtocol;

FakeRemoteTarget::FakeRemoteTarget(QString titleId) : FTitleId(std::move(titleId)) {}

void FakeRemoteTarget::Command(quint32 command, quint32 argument)
{
    Commands.append({command, argument});
    // Runs after the recording, so a command whose hook throws is still in Commands, but before
    // the state is looked at, so changes made by the hook count.
    if (BeforeCommand)
        BeforeCommand(command);
    switch (command) {
    case rcStart:
        StartFrom(0);
        break;
    case rcPause:
        if (State == rsRunning || State == rsSuspended)
            State = rsPaused;
        break;
    case rcResume:
        if (State == rsPaused)
            State = rsRunning;
        break;
    case rcStop:
        if (State != rsIdle)
            State = rsIdle;
        break;
    case rcExit:
        ExitRequested = true;
        break;
    case rcToggle:
        if (State == rsIdle)
            StartFrom(0);
        else if (State == rsRunning || State == rsSuspended)
            State = rsPaused;
        else if (State == rsPaused)
            State = rsRunning;
        break;
    case rcStartFrom:
        StartFrom(argument);
        break;
    case rcSetDirection:
        if (State == rsIdle && (argument == rdUp || argument == rdDown))
            Direction = argument;
        break;
    default:
        break;
    }
}

quint32 FakeRemoteTarget::Query(quint32 query)
{
    ++Queries;
    switch (query) {
    case rqState:
        return State;
    case rqValue:
        return Value;
    case rqDirection:
        return Direction;
    case rqAlarm:
        return Alarm ? 1 : 0;
    default:
        return AnswerNoQuery;
    }
}

TRemoteCount FakeRemoteTarget::RemoteCount()
{
    TRemoteCount count = IRemoteTarget::RemoteCount();
    count.Name = Name;
    count.Fraction = Fraction;
    // A moment 1500 ms ago gives 1500; one in the future is raised to 0 before the unsigned cast.
    if (count.Rate != 0 && ValueSinceMs != 0)
        count.MsSinceValue =
            quint32(qMax<qint64>(0, QDateTime::currentMSecsSinceEpoch() - ValueSinceMs));
    return count;
}

void FakeRemoteTarget::StartFrom(quint32 seconds)
{
    // A start while running, paused or suspended keeps the old value.
    if (State != rsIdle)
        return;
    State = rsRunning;
    Value = seconds;
}
