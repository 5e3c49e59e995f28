#pragma once

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class TPrivateBus;

// A real Wayland compositor started headless for a test, on a socket of its
// own in a private runtime folder (mode 0700, as Wayland wants), on the
// test's private bus, with a home of its own. It ends with the object.
class TCompositor
{
public:
    enum class TKind
    {
        // kwin_wayland --virtual; its file capability cap_sys_resource is
        // refused in a sandbox, so a copy without it runs (the copy keeps
        // the name kwin_wayland, which KWin looks for).
        KWin,
        // mutter --headless with one virtual monitor, no X11.
        Mutter,
    };

    static inline const QString SocketName = QStringLiteral("wayland-vv-desktop");

    TCompositor(TKind kind, const TPrivateBus &bus);
    ~TCompositor();

    TCompositor(const TCompositor &) = delete;
    TCompositor &operator=(const TCompositor &) = delete;

    // Starts and waits until the socket is there and the compositor's
    // services are on the bus; false, with the reason, when it does not come up.
    bool Start(int timeoutMs = 90000);
    // Ends it at once, as a crash would.
    void Kill();

    // What a client of this compositor needs in its environment.
    void AddClientEnvironment(QProcessEnvironment &env) const;

    QString RuntimeDir() const { return FRuntimeDir.path(); }
    QString ErrorText() const { return FError; }
    QString Log() const;

private:
    bool PrepareKWinCopy(QString &program);

    TKind FKind;
    const TPrivateBus &FBus;
    QTemporaryDir FRuntimeDir;
    QTemporaryDir FHome;
    QProcess FProcess;
    QString FError;
};
