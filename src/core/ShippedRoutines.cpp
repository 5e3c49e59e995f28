/*
 * Builds the list of routines afresh on each call, with step lengths in seconds and names
 * translated at that moment, so a list fetched earlier keeps the language it was built in.
 */
#include "core/ShippedRoutines.h"

#include <QCoreApplication>

namespace {

QString Tr(const char *text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds
    // no translation and gives back the English source text.
    return QCoreApplication::translate("Routines", text);
}

} // namespace

std::vector<TRoutine> ShippedRoutines()
{
    TRoutine pomodoro;
    pomodoro.Name = Tr(QT_TRANSLATE_NOOP("Routines", "Pomodoro"));
    pomodoro.Steps = {{Tr(QT_TRANSLATE_NOOP("Routines", "Work")), 25 * 60, tmCountDown},
                      {Tr(QT_TRANSLATE_NOOP("Routines", "Break")), 5 * 60, tmCountDown}};
    pomodoro.Rounds = 4;
    pomodoro.LastStep =
        TRoutineStep{Tr(QT_TRANSLATE_NOOP("Routines", "Long break")), 15 * 60, tmCountDown};

    // Rounds and LastStep stay at the defaults of TRoutine.
    TRoutine fiftyTwo;
    fiftyTwo.Name = Tr(QT_TRANSLATE_NOOP("Routines", "52/17"));
    fiftyTwo.Steps = {{Tr(QT_TRANSLATE_NOOP("Routines", "Work")), 52 * 60, tmCountDown},
                      {Tr(QT_TRANSLATE_NOOP("Routines", "Break")), 17 * 60, tmCountDown}};

    TRoutine workout;
    workout.Name = Tr(QT_TRANSLATE_NOOP("Routines", "Workout"));
    workout.Steps = {{Tr(QT_TRANSLATE_NOOP("Routines", "Exercise")), 20, tmCountDown},
                     {Tr(QT_TRANSLATE_NOOP("Routines", "Rest")), 10, tmCountDown}};
    workout.Rounds = 8;

    return {pomodoro, fiftyTwo, workout};
}
