#pragma once

#include "platform/IAlertSound.h"

// No sound: a desktop without one, or a window never connected to the
// desktop (as in tests).
class NullAlertSound final : public IAlertSound
{
    Q_OBJECT

public:
    void Play(const QString &, TKind) override {}
    void Stop() override {}
};
