#pragma once

#include <QProcess>

// Ends a child the test started: asked first, killed when it does not go
// within the grace time. Nothing when it has ended already.
inline void EndProcess(QProcess &process, int graceMs = 5000)
{
    if (process.state() == QProcess::NotRunning)
        return;
    process.terminate();
    if (!process.waitForFinished(graceMs)) {
        process.kill();
        process.waitForFinished();
    }
}
