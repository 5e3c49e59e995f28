#pragma once

#include "platform/ILastInputSource.h"

// Used where the desktop does not tell the time of the last input (no X11):
// the answer is always "unknown", which leaves idle suspension inert.
class NullLastInputSource final : public ILastInputSource
{
public:
    bool LastInputTick(quint32 &tick) const override;
};
