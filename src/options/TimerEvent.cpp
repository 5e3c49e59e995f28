/*
 * Maps timer events to their two fixed spellings through one table indexed by the enum's value.
 */
#include "options/TimerEvent.h"

namespace {

struct TEventNames
{
    const char *Key;
    const char *Name;
};

// Rows must follow the order of TTimerEvent: teReachedZero is 6, so it takes the seventh row.
constexpr std::array<TEventNames, TimerEventCount> Names = {{
    {"Start", "start"},
    {"Pause", "pause"},
    {"Resume", "resume"},
    {"Away", "away"},
    {"Back", "back"},
    {"Stop", "stop"},
    {"ReachedZero", "reached-zero"},
    {"Warning", "warning"},
    {"RoutineStep", "routine-step"},
}};

} // namespace

QString TimerEventKey(TTimerEvent event)
{
    return QString::fromLatin1(Names.at(std::size_t(event)).Key);
}

QString TimerEventName(TTimerEvent event)
{
    return QString::fromLatin1(Names.at(std::size_t(event)).Name);
}
