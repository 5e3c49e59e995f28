#pragma once

#include "platform/IRemoteTarget.h"

#include <QtGlobal>

// What remote clients were last told of the count: a value exact at a
// wall-clock moment and the rate it moves at from there. A client works out
// every later second itself; a new reading of the count needs telling only
// when it leaves that line (a start, pause, stop, adjustment, a new name, a
// count-down's new length, or a wall clock that jumped).
class TRemoteCountLine
{
public:
    // How far the moment of a second may stray from the told line before
    // it is told again (readings of the two clocks a few microseconds apart).
    static constexpr qint64 ToleranceMs = 50;

    // The wall-clock moment (milliseconds since the epoch, UTC) at which the
    // count's value was exact, read at nowMs.
    static qint64 ValueTimeOf(const TRemoteCount &count, qint64 nowMs)
    {
        return nowMs - qint64(count.MsSinceValue);
    }

    bool Told() const { return FTold; }
    // Whether a count read with its moment valueTimeMs lies on the told line.
    bool Follows(const TRemoteCount &count, qint64 valueTimeMs) const;
    void Tell(const TRemoteCount &count, qint64 valueTimeMs);
    // The moment at which value is exact on the told line.
    qint64 ValueTimeFor(quint32 value) const;

private:
    bool FTold = false;
    TRemoteCount FCount;
    qint64 FValueTimeMs = 0;
};
