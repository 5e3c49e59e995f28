#pragma once

#include <QString>

// The desktop's choices for event sounds, as its settings tell them.
struct TSoundSettings
{
    QString ThemeName;       // the freedesktop sound theme; empty: not told
    bool EventSounds = true; // false: the user turned event sounds off
};

// Where the desktop keeps its sound settings, read at each alarm so that a
// change made meanwhile counts. Reading never waits on a service: a backend
// that learns them over the bus answers what it last heard.
class ISoundSettings
{
public:
    virtual ~ISoundSettings() = default;
    virtual TSoundSettings Read() = 0;
};
