#pragma once

#include "platform/ISoundSettings.h"

// A desktop that tells nothing: libcanberra's own default theme, sounds on.
class NullSoundSettings final : public ISoundSettings
{
public:
    TSoundSettings Read() override { return {}; }
};
