#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A Wayland compositor without a screen: Weston's headless back end on a
// private socket, in a private runtime folder (mode 0700, as Wayland
// clients require). The compositor ends with the object.
class THeadlessWeston
{
public:
    static inline const QString SocketName = QStringLiteral("wayland-vv-test");

    THeadlessWeston() = default;
    ~THeadlessWeston();

    THeadlessWeston(const THeadlessWeston &) = delete;
    THeadlessWeston &operator=(const THeadlessWeston &) = delete;

    // Starts the compositor and waits until its socket accepts clients;
    // false (with the reason in ErrorText) when it does not come up.
    bool Start(int timeoutMs = 15000);

    QString RuntimeDir() const { return FRuntimeDir.path(); }
    QString ErrorText() const { return FError; }
    QString Log() const;

private:
    QTemporaryDir FRuntimeDir;
    QProcess FProcess;
    QString FError;
};
