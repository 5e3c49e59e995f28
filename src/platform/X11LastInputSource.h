#pragma once

#include "platform/ILastInputSource.h"
#include "platform/X11Display.h"

#include <memory>

// The last input from the X screen-saver extension: one query per call asks
// the server how long the user has been idle, and the answer is moved onto
// the program's monotonic tick base.
class X11LastInputSource final : public ILastInputSource
{
public:
    // Empty when the X server lacks the screen-saver extension.
    static std::unique_ptr<X11LastInputSource> Create(const TX11Display &display);

    bool LastInputTick(quint32 &tick) const override;

    // Milliseconds since the user's last input, as the server reports it.
    bool IdleMilliseconds(quint32 &idle) const;

private:
    explicit X11LastInputSource(const TX11Display &display);

    TX11Display FDisplay;
};
