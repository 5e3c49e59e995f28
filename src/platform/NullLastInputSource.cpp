/*
 * Sets tick to zero although the answer is false, leaving no uninitialised value.
 */
#include "platform/NullLastInputSource.h"

bool NullLastInputSource::LastInputTick(quint32 &tick) const
{
    tick = 0;
    return false;
}
