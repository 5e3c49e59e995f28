#pragma once

#include "core/StopWatchTypes.h"

#include <QString>
#include <optional>
#include <vector>

// One step of a routine: a count of Seconds in the direction Mode, named
// (Work, Break). A count-up step ends when it has counted its length.
struct TRoutineStep
{
    QString Name;
    quint32 Seconds = 0;
    TStopWatchMode Mode = tmCountDown;

    bool operator==(const TRoutineStep &other) const = default;
};

// A named cycle of steps that runs by itself: the steps in order, Rounds
// times over, then the optional last step (Pomodoro: Work 25 min, Break
// 5 min, 4 rounds, then Long break 15 min).
struct TRoutine
{
    static constexpr quint32 MaxRounds = 999;

    QString Name;
    std::vector<TRoutineStep> Steps;
    quint32 Rounds = 1;
    std::optional<TRoutineStep> LastStep;

    // The steps of a whole run: Steps.size() * Rounds, plus the last step.
    int RunLength() const;
    // The step at a position of the run, 0 .. RunLength() - 1.
    const TRoutineStep &StepOfRun(int position) const;
    // The round (1 .. Rounds) a position of the run belongs to; 0 for the
    // last step, which belongs to none.
    int RoundOfRun(int position) const;

    bool operator==(const TRoutine &other) const = default;
};
