#pragma once

#include "core/Routine.h"

#include <vector>

// The routines the program comes with, named in the user's language:
// Pomodoro, 52/17 and a workout of eight rounds. A routines file of the
// user's own takes their place.
std::vector<TRoutine> ShippedRoutines();
