#pragma once

#include <QtGlobal>

// The remote-control protocol other programs use to drive a running timer
// over the D-Bus session bus. The program (its main window) and the
// command-line client vazivazorctl share these numbers.
//
// Every instance owns the bus name "com.mirrowen.VaziVazor.pid<PID>"; the
// first instance also owns "com.mirrowen.VaziVazor" (later instances queue
// for it and take it over when the first one ends).
namespace RemoteProtocol {

inline constexpr char ServiceName[] = "com.mirrowen.VaziVazor";
inline constexpr char InstanceServicePrefix[] = "com.mirrowen.VaziVazor.pid";
inline constexpr char ObjectPath[] = "/com/mirrowen/VaziVazor";
inline constexpr char InterfaceName[] = "com.mirrowen.VaziVazor";

// Command(command, argument): the answer is always 0.
enum TRemoteCommand : quint32
{
    rcStart = 1,         // start without a value (count-down asks for one)
    rcPause = 2,         //
    rcResume = 3,        //
    rcStop = 4,          // stop without asking
    rcExit = 5,          // close the program
    rcToggle = 6,        // idle: start; running or suspended: pause; paused: resume
    rcStartFrom = 7,     // argument: the initial value in seconds
    rcSetDirection = 8,  // argument: rdUp or rdDown; only while idle
    rcDismissAlarm = 9,  // silence the alarm of an ended count-down
    rcAdjust = 10,       // argument: signed seconds to add (negative: take), the
                         // 32 bits read as a two's-complement int32; a running,
                         // paused or suspended count only; an error reply when
                         // the count would pass the day limit
    rcLap = 11,          // record a lap of the running count-up
    rcShowWindow = 12,   // show the window (from the tray or minimised) and raise it
    rcCountAway = 13,    // count the last time away of this count (a count-down
                         // taken to zero ends); nothing when it counts already
    rcLeaveAwayOut = 14, // leave the last time away of this count out, taking
                         // it back when it was counted
    rcNextStep = 15,     // end the step of the running routine and go on to the next
};

// Query(query): the answer; 0 for an unknown query.
enum TRemoteQuery : quint32
{
    rqState = 1,       // TRemoteState
    rqValue = 2,       // the value in seconds (the count, or the time left)
    rqDirection = 3,   // TRemoteDirection
    rqAlarm = 4,       // 1 while the alarm of an ended count-down rings, else 0
    rqAway = 5,        // 1 while the count stands because the user is away, else 0
    rqAwaySeconds = 6, // seconds of that time away, else of the last one of the
                       // count; 0 when none
    rqAwayChoice = 7,  // TRemoteAwayChoice of the last time away
};

enum TRemoteAwayChoice : quint32
{
    raNone = 0, // no time away in this count (or one under way)
    raLeftOut = 1,
    raCounted = 2,
    raAsking = 3, // left out while the user is asked
};

constexpr const char *RemoteAwayChoiceName(quint32 choice)
{
    switch (choice) {
    case raLeftOut:
        return "left-out";
    case raCounted:
        return "counted";
    case raAsking:
        return "asking";
    default:
        return "";
    }
}

enum TRemoteState : quint32
{
    rsIdle = 1,
    rsRunning = 2,
    rsPaused = 3,
    rsSuspended = 4,
};

enum TRemoteDirection : quint32
{
    rdUp = 1,
    rdDown = 2,
};

// The names of the states and directions, as the properties State and
// Direction give them ("unknown" for a number outside the lists).
constexpr const char *RemoteStateName(quint32 state)
{
    switch (state) {
    case rsIdle:
        return "idle";
    case rsRunning:
        return "running";
    case rsPaused:
        return "paused";
    case rsSuspended:
        return "suspended";
    default:
        return "unknown";
    }
}

constexpr const char *RemoteDirectionName(quint32 direction)
{
    switch (direction) {
    case rdUp:
        return "up";
    case rdDown:
        return "down";
    default:
        return "unknown";
    }
}

// The answer for a state or a direction outside the lists above.
inline constexpr quint32 AnswerUnknown = 999;
// The answer to a query with an unknown number.
inline constexpr quint32 AnswerNoQuery = 0;

constexpr bool IsKnownCommand(quint32 command)
{
    return command >= rcStart && command <= rcNextStep;
}

constexpr bool IsKnownQuery(quint32 query)
{
    return query >= rqState && query <= rqAwayChoice;
}

} // namespace RemoteProtocol
