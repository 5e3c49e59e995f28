#pragma once

#include <QObject>
#include <functional>

// Runs the enabling rules of a window's actions whenever the application
// becomes idle, that is when the event loop has handled the waiting events
// and is about to wait for more (the event dispatcher's aboutToBlock), and
// on request, for instance right before an action runs. The rules must be
// cheap and must not open dialogs or event loops: they only enable, disable
// or relabel actions. A rule that changes something posts events, the loop
// handles them and the rules run once more; unchanged actions post nothing,
// so the loop then waits.
class TActionUpdater : public QObject
{
    Q_OBJECT

public:
    using TUpdateRules = std::function<void()>;

    explicit TActionUpdater(TUpdateRules rules, QObject *parent = nullptr);

    // Runs the rules now (not reentrantly).
    void Update();

    // How many times the rules have run; for tests.
    quint64 RunCount() const { return FRunCount; }

private:
    TUpdateRules FRules;
    bool FRunning = false;
    quint64 FRunCount = 0;
};
