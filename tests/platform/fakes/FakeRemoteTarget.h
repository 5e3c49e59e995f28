#pragma once

#include "platform/IRemoteTarget.h"

#include <QList>
#include <QPair>
#include <functional>

// A remote target for tests: a small timer model (state, direction, value)
// that follows the commands the way the program does, and records every
// command it received.
class FakeRemoteTarget final : public IRemoteTarget
{
public:
    explicit FakeRemoteTarget(QString titleId = QStringLiteral("Mirrowen VaziVazor"));

    void Command(quint32 command, quint32 argument) override;
    quint32 Query(quint32 query) override;
    QString TitleID() const override { return FTitleId; }
    QList<quint32> LapSplits() const override { return Laps; }
    // The value, state and direction above, with the fields below.
    TRemoteCount RemoteCount() override;

    // Runs inside Command before the command takes effect (a test can open
    // a nested event loop here, as a modal dialog would, or throw).
    std::function<void(quint32 command)> BeforeCommand;

    QList<QPair<quint32, quint32>> Commands; // (command, argument) as received
    int Queries = 0;

    quint32 State = 1;     // 1 idle, 2 running, 3 paused, 4 suspended
    quint32 Direction = 1; // 1 up, 2 down
    quint32 Value = 0;
    bool Alarm = false;
    bool ExitRequested = false;
    QList<quint32> Laps;
    QString Name;
    double Fraction = -1;
    // Wall-clock milliseconds since the epoch at which Value became exact
    // while running; 0: just now.
    qint64 ValueSinceMs = 0;

private:
    void StartFrom(quint32 seconds);

    QString FTitleId;
};
