#pragma once

#include <QObject>

// What the desktop tells of the user beyond keyboard and mouse: the screen
// was locked or unlocked, the computer goes to sleep or woke up. A source
// reports the changes only, from the event loop; it never blocks.
class IAwaySignalSource : public QObject
{
    Q_OBJECT

public:
    ~IAwaySignalSource() override = default;

signals:
    // The user is away (locked, asleep) or back (unlocked, awake).
    void AwayChanged(bool away);
};
