#pragma once

#include <QString>
#include <array>

// The moments of a count that a command of the user's can be run at.
enum TTimerEvent : int
{
    teStart,       // a count begins
    tePause,       // paused by a command (or by no input, when it pauses)
    teResume,      // a paused count goes on
    teAway,        // suspended: nobody used keyboard or mouse for a while
    teBack,        // a suspended count goes on: the user is back
    teStop,        // a count is stopped
    teReachedZero, // a count-down reached zero by itself
    teWarning,     // the alarm's warning, shortly before a count-down ends
    teRoutineStep, // a step of a routine begins
};

inline constexpr int TimerEventCount = teRoutineStep + 1;

inline constexpr std::array<TTimerEvent, TimerEventCount> AllTimerEvents = {
    teStart, tePause, teResume, teAway, teBack, teStop, teReachedZero, teWarning, teRoutineStep};

// The event's key in the options file ("ReachedZero").
QString TimerEventKey(TTimerEvent event);
// The event's name as commands see it in VAZIVAZOR_EVENT ("reached-zero").
QString TimerEventName(TTimerEvent event);
