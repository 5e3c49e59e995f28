#pragma once

#include "platform/IAlertSound.h"

#include <QList>
#include <QStringList>

// A sound for tests: remembers what was played and whether it was cut off;
// the test ends a sound with Finish().
class FakeAlertSound final : public IAlertSound
{
    Q_OBJECT

public:
    void Play(const QString &soundFile, TKind kind) override
    {
        Played << soundFile;
        Kinds << kind;
        Playing = true;
    }
    void Stop() override
    {
        if (Playing)
            ++Stops;
        Playing = false;
    }
    // The sound has played to its end.
    void Finish()
    {
        Playing = false;
        emit Finished();
    }

    QStringList Played; // the file of each play; empty: the theme's sound
    QList<TKind> Kinds; // what each play told
    bool Playing = false;
    int Stops = 0; // sounds cut off
};
