/*
 * Starts Xvfb on a display number that looks free and reports success once the server's socket
 * exists. The process ends through EndProcess in the destructor.
 */
#include "PrivateXServer.h"

#include "support/EndProcess.h"
#include "support/WaitUntil.h"

#include <QFile>

TPrivateXServer::~TPrivateXServer()
{
    EndProcess(FProcess);
}

bool TPrivateXServer::Start(int timeoutMs)
{
    int number = 150;
    // Either a lock file or a socket marks a number as taken: with 150 locked and 151 clear, the
    // display is ":151".
    while (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
           QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    FDisplay = QStringLiteral(":%1").arg(number);
    FProcess.setStandardOutputFile(QProcess::nullDevice());
    FProcess.setStandardErrorFile(QProcess::nullDevice());
    FProcess.start(QStringLiteral("Xvfb"), {FDisplay, QStringLiteral("-screen"),
                                            QStringLiteral("0"), QStringLiteral("1024x768x24"),
                                            QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    if (!FProcess.waitForStarted()) {
        FError = QStringLiteral("Xvfb: ") + FProcess.errorString();
        return false;
    }
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    // An early exit of Xvfb also ends the wait, so its state is checked again to tell that from
    // success.
    if (!WaitUntil(
            [&] { return FProcess.state() == QProcess::NotRunning || QFile::exists(socket); },
            timeoutMs) ||
        FProcess.state() == QProcess::NotRunning) {
        FError = QStringLiteral("Xvfb did not come up on ") + FDisplay;
        return false;
    }
    return true;
}
