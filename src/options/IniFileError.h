#pragma once

#include "core/Exceptions.h"

// A failure of the INI store, such as "Unable to write to %s".
class EIniFileError : public EInOutError
{
public:
    using EInOutError::EInOutError;
};
