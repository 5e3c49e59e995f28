#pragma once

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

// Polls until check holds or the time is up, a tenth of a second at a
// time, letting queued events (D-Bus replies) run meanwhile.
template <typename Check> bool WaitUntil(Check check, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    for (;;) {
        if (check())
            return true;
        if (clock.hasExpired(timeoutMs))
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(50);
    }
}
