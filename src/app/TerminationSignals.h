#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Turns the requests to end the program that arrive as signals (SIGTERM
// from "kill" or the session, SIGINT from Ctrl+C in a terminal, SIGHUP when
// the terminal goes) into a call of onRequest on the GUI thread, so that the
// program closes in order and keeps its settings. The signal handler only
// writes a byte into a pipe; the event loop reads it. Create at most one,
// after the application object.
class TTerminationSignals : public QObject
{
    Q_OBJECT

public:
    explicit TTerminationSignals(std::function<void()> onRequest, QObject *parent = nullptr);
    ~TTerminationSignals() override;

    // False when the pipe or the handlers could not be set up; the signals
    // then end the program as they do by default.
    bool Active() const { return FNotifier != nullptr; }

private:
    void PipeReadable();

    std::function<void()> FOnRequest;
    int FReadEnd = -1;
    QSocketNotifier *FNotifier = nullptr;
};
