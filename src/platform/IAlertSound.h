#pragma once

#include <QObject>
#include <QString>

// The sound of the alarm. Playing never blocks and never fails loudly: a
// sound that cannot be played is skipped (with at most one line on stderr
// per cause), and the program carries on.
class IAlertSound : public QObject
{
    Q_OBJECT

public:
    // What the sound tells: the end of a count (or of a routine's step), or
    // the end of a whole routine, which the sound theme gives a sound of
    // its own.
    enum class TKind
    {
        Alarm,
        RoutineEnd
    };

    ~IAlertSound() override = default;

    // Plays the desktop sound theme's sound for kind, or soundFile when one
    // is given (the theme's sound when that file cannot be played). A sound
    // still playing is cut off first.
    virtual void Play(const QString &soundFile, TKind kind) = 0;
    // Cuts the sound off at once; nothing when none plays.
    virtual void Stop() = 0;

signals:
    // The sound that Play started has played to its end (not after Stop).
    void Finished();
};
