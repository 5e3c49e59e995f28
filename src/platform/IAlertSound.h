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
    ~IAlertSound() override = default;

    // Plays the desktop sound theme's alarm sound, or soundFile when one is
    // given (the theme's sound when that file cannot be played). A sound
    // still playing is cut off first.
    virtual void Play(const QString &soundFile) = 0;
    // Cuts the sound off at once; nothing when none plays.
    virtual void Stop() = 0;

signals:
    // The sound that Play started has played to its end (not after Stop).
    void Finished();
};
