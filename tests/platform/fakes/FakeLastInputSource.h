#pragma once

#include "platform/ILastInputSource.h"

// A last-input source whose answer the test sets.
class FakeLastInputSource final : public ILastInputSource
{
public:
    bool LastInputTick(quint32 &tick) const override
    {
        if (!FKnown)
            return false;
        tick = FTick;
        return true;
    }

    void SetLastInputTick(quint32 tick)
    {
        FTick = tick;
        FKnown = true;
    }
    void Forget() { FKnown = false; }

private:
    quint32 FTick = 0;
    bool FKnown = false;
};
