#pragma once

#include "core/Exceptions.h"

// Errors of the configuration objects, such as a second Initialize.
class EConfigError : public EGFException
{
public:
    using EGFException::EGFException;
};
