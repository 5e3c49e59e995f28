// A stand-in for the program in tests of the remote control across
// processes. Usage:
//   platform_remote_stub serve [TITLE-ID]
//       serves a fake timer on the session bus, prints "ready" when its names
//       are set up, and ends after the exit command;
//   platform_remote_stub probe
//       creates the platform facilities through the factories and prints
//       which forms it got (for runs without X11 or without a bus).
#include "fakes/FakeRemoteTarget.h"
#include "platform/DBusRemoteControl.h"
#include "platform/PlatformFactory.h"
#include "platform/RemoteProtocol.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <X11/keysym.h>

namespace {

int Serve(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    FakeRemoteTarget target(arguments.size() > 2 ? arguments.at(2)
                                                 : QStringLiteral("Mirrowen VaziVazor"));
    target.BeforeCommand = [](quint32 command) {
        if (command == RemoteProtocol::rcExit)
            QMetaObject::invokeMethod(QCoreApplication::instance(), &QCoreApplication::quit,
                                      Qt::QueuedConnection);
    };
    DBusRemoteControl control(target, QDBusConnection::sessionBus());
    QTextStream out(stdout);
    if (!control.IsActive()) {
        out << "inactive" << Qt::endl;
        return 1;
    }
    out << "ready " << control.InstanceAddress() << Qt::endl;
    return app.exec();
}

int Probe(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    FakeRemoteTarget target;

    quint32 tick = 0;
    out << "lastinput "
        << (CreateLastInputSource([] { return 60000u; })->LastInputTick(tick) ? "known" : "unknown")
        << Qt::endl;
    const std::unique_ptr<IGlobalHotkeys> hotkeys = CreateGlobalHotkeys();
    out << "hotkeys " << (hotkeys->Register(1, XK_F7, hmWin | hmCtrl) ? "registered" : "refused")
        << Qt::endl;
    out << "remote " << (CreateRemoteControl(target)->IsActive() ? "active" : "inactive")
        << Qt::endl;
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    const QByteArray mode = argc > 1 ? QByteArray(argv[1]) : QByteArray();
    if (mode == "serve")
        return Serve(argc, argv);
    if (mode == "probe")
        return Probe(argc, argv);
    QTextStream(stderr) << "usage: platform_remote_stub serve [TITLE-ID] | probe" << Qt::endl;
    return 2;
}
