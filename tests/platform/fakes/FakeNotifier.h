#pragma once

#include "platform/INotifier.h"

#include <QList>
#include <optional>

// A notification service for tests: keeps the notice on display; the test
// plays the user (Invoke, CloseByUser) or takes the service away.
class FakeNotifier final : public INotifier
{
    Q_OBJECT

public:
    void Show(const TNotice &notice) override
    {
        Shown << notice;
        if (Available)
            Current = notice;
        else
            emit Unavailable();
    }
    void Withdraw() override { Current.reset(); }

    void Invoke(const QString &key) { emit ActionInvoked(key); }
    void CloseByUser()
    {
        Current.reset();
        emit ClosedByUser();
    }

    bool Available = true;
    QList<TNotice> Shown;           // every notice asked for
    std::optional<TNotice> Current; // the one on display
};
