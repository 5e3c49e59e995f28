#include "core/Exceptions.h"

// The error classes are header-only; this unit keeps the library non-empty
// and gives the classes a home for future out-of-line members.
