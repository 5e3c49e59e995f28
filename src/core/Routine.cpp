/*
 * Maps a position in a whole run to its step and round; the last step, when present, takes the
 * position after all rounds.
 */
#include "core/Routine.h"

#include "core/Exceptions.h"

int TRoutine::RunLength() const
{
    return static_cast<int>(Steps.size() * Rounds) + (LastStep ? 1 : 0);
}

const TRoutineStep &TRoutine::StepOfRun(int position) const
{
    if (position < 0 || position >= RunLength())
        throw Exception(QStringLiteral("List index out of bounds (%1)").arg(position));
    const auto inRounds = static_cast<int>(Steps.size() * Rounds);
    if (position >= inRounds)
        return *LastStep;
    // With two steps, position 5 gives 5 % 2 = 1, the second step.
    return Steps[static_cast<size_t>(position) % Steps.size()];
}

int TRoutine::RoundOfRun(int position) const
{
    const auto inRounds = static_cast<int>(Steps.size() * Rounds);
    if (position < 0 || position >= inRounds)
        return 0;
    return position / static_cast<int>(Steps.size()) + 1;
}
