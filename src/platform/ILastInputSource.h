#pragma once

#include <QtGlobal>

// Where the tick of the user's last keyboard or mouse input comes from.
// The tick shares its base with SystemClock::MonotonicTickCount().
class ILastInputSource
{
public:
    virtual ~ILastInputSource() = default;

    // Sets tick and answers true when the time of the last input is known.
    virtual bool LastInputTick(quint32 &tick) const = 0;
};
