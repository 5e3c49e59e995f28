#include "core/ShippedRoutines.h"

#include <QCoreApplication>

namespace {

QString Tr(const char *text)
{
    return QCoreApplication::translate("Routines", text);
}

} // namespace

std::vector<TRoutine> ShippedRoutines()
{
    TRoutine pomodoro;
    pomodoro.Name = Tr("Pomodoro");
    pomodoro.Steps = {{Tr("Work"), 25 * 60, tmCountDown}, {Tr("Break"), 5 * 60, tmCountDown}};
    pomodoro.Rounds = 4;
    pomodoro.LastStep = TRoutineStep{Tr("Long break"), 15 * 60, tmCountDown};

    TRoutine fiftyTwo;
    fiftyTwo.Name = Tr("52/17");
    fiftyTwo.Steps = {{Tr("Work"), 52 * 60, tmCountDown}, {Tr("Break"), 17 * 60, tmCountDown}};

    TRoutine workout;
    workout.Name = Tr("Workout");
    workout.Steps = {{Tr("Exercise"), 20, tmCountDown}, {Tr("Rest"), 10, tmCountDown}};
    workout.Rounds = 8;

    return {pomodoro, fiftyTwo, workout};
}
