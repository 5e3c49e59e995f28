#pragma once

#include "platform/IAwaySignalSource.h"

// A desktop that tells nothing of locks or sleep: no signal ever comes.
class NullAwaySignalSource final : public IAwaySignalSource
{
    Q_OBJECT
};
