#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class TCompositor;
class TPrivateBus;

// The real desktop portal of KDE, started on a test desktop: the
// xdg-desktop-portal front end with KDE's back end (xdg-desktop-portal-kde,
// whose own windows go to Qt's offscreen platform: the test needs no
// dialog), both on the compositor's bus and display. They end with the
// object.
class TDesktopPortal
{
public:
    explicit TDesktopPortal(const TCompositor &compositor, const TPrivateBus &bus);
    ~TDesktopPortal();

    TDesktopPortal(const TDesktopPortal &) = delete;
    TDesktopPortal &operator=(const TDesktopPortal &) = delete;

    // Starts both and waits until the portal is on the bus; false, with the
    // reason, when it does not come up.
    bool Start(int timeoutMs = 60000);
    QString ErrorText() const { return FError; }
    QString Log() const;

private:
    bool StartOne(QProcess &process, const QString &program, const QString &service,
                  const QString &platform, int timeoutMs);

    const TCompositor &FCompositor;
    const TPrivateBus &FBus;
    QTemporaryDir FLogDir;
    QProcess FBackEnd;
    QProcess FFrontEnd;
    QString FError;
};
