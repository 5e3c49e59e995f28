/*
 * Returns whatever its public fields hold at the moment of each call, so a test may change a
 * setting midway and code reading through the interface gets the new value on its next call.
 */
#pragma once

#include "core/StopWatchSettings.h"

// Engine settings for tests, with the program's defaults; set the fields.
struct FakeStopWatchSettings : public IStopWatchSettings
{
    bool SuspendOnIdle = true;
    bool SuspendOnIdleAutoResume = true;
    quint32 SuspendOnIdleTimeout = 60; // seconds
    qint32 MaxSkippedTimerEvents = 10;
    bool SuspendCountDownOnIdle = true;

    bool GetSuspendOnIdle() const override { return SuspendOnIdle; }
    bool GetSuspendOnIdleAutoResume() const override { return SuspendOnIdleAutoResume; }
    quint32 GetSuspendOnIdleTimeout() const override { return SuspendOnIdleTimeout; }
    qint32 GetMaxSkippedTimerEvents() const override { return MaxSkippedTimerEvents; }
    bool GetSuspendCountDownOnIdle() const override { return SuspendCountDownOnIdle; }
};
