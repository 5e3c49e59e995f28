#pragma once

#include "platform/INotifier.h"

// No notification service: every notice is reported unavailable, so that
// the caller shows it its own way.
class NullNotifier final : public INotifier
{
    Q_OBJECT

public:
    void Show(const TNotice &) override { emit Unavailable(); }
    void Withdraw() override {}
};
