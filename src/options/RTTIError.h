#pragma once

#include "core/Exceptions.h"

// Errors of the property INI engine.
class ERTTIError : public EGFException
{
public:
    using EGFException::EGFException;
};
