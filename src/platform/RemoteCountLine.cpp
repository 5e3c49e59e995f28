/*
 * Models a count as a straight line from one told reading, so that Follows can tell whether a new
 * reading needs announcing. Tell sets the line that the other methods measure against.
 */
#include "platform/RemoteCountLine.h"

#include <cmath>

namespace {

constexpr qint64 SecondMs = 1000;

// The fraction a count-down has left at value, on the line through the
// told value and fraction (the count-down's length unchanged).
double FractionAt(const TRemoteCount &told, quint32 value)
{
    // A negative fraction is passed on as it is, and a told value of 0 would divide by zero.
    // Otherwise 0.5 told at 30 gives 0.25 at 15.
    if (told.Fraction < 0 || told.Value == 0)
        return told.Fraction;
    return told.Fraction * double(value) / double(told.Value);
}

} // namespace

bool TRemoteCountLine::Follows(const TRemoteCount &count, qint64 valueTimeMs) const
{
    if (!FTold || count.Rate != FCount.Rate || count.Name != FCount.Name)
        return false;
    if ((count.Fraction < 0) != (FCount.Fraction < 0) ||
        std::abs(count.Fraction - FractionAt(FCount, count.Value)) > 1e-9)
        return false;
    if (count.Rate == 0)
        return count.Value == FCount.Value;
    // Told 60 at rate -1, a reading of 57 is 3 steps, due 3000 ms later. The signed 64-bit casts
    // keep 57 - 60 from wrapping.
    const qint64 steps = (qint64(count.Value) - qint64(FCount.Value)) * count.Rate;
    if (steps < 0)
        return false;
    return std::abs(valueTimeMs - (FValueTimeMs + steps * SecondMs)) <= ToleranceMs;
}

void TRemoteCountLine::Tell(const TRemoteCount &count, qint64 valueTimeMs)
{
    FTold = true;
    FCount = count;
    FValueTimeMs = valueTimeMs;
}

qint64 TRemoteCountLine::ValueTimeFor(quint32 value) const
{
    if (FCount.Rate == 0)
        return FValueTimeMs;
    return FValueTimeMs + (qint64(value) - qint64(FCount.Value)) * FCount.Rate * SecondMs;
}
