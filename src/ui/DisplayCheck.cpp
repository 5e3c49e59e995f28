/*
 * Handles a missing display in two ways: MissingDisplayReason looks only at environment variables,
 * while TDisplayStartGuard replaces Qt's message handler and waits for a fatal message. The
 * handler is a plain function without an object, so HoldMessage finds the guard's state through
 * ActiveGuard.
 */
#include "ui/DisplayCheck.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QMessageLogContext>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

struct THeldMessage
{
    QtMsgType Type;
    QByteArray Category;
    QString Text;
};

struct TDisplayStartGuard::TState
{
    QtMessageHandler Previous = nullptr;
    QList<THeldMessage> Held;
    QByteArray ProgramName;
};

namespace {

// The guard that holds the messages; there is at most one, during the
// creation of the application object.
TDisplayStartGuard::TState *ActiveGuard = nullptr;

bool NeedsDisplay(const QByteArray &platform)
{
    // "wayland;xcb" and the like: the first entry is the one tried first.
    const QByteArray first = platform.split(';').value(0).trimmed();
    // Prefixes are compared, so "wayland-egl" counts too; "offscreen" does not. An empty name
    // leaves the choice to Qt and is taken to need a display.
    return first.isEmpty() || first.startsWith("xcb") || first.startsWith("wayland");
}

void HoldMessage(QtMsgType type, const QMessageLogContext &context, const QString &text)
{
    if (!ActiveGuard)
        return;
    // Qt aborts once the handler of a fatal message returns, so the process has to end in here.
    if (type == QtFatalMsg) {
        const QByteArray display = qgetenv("DISPLAY");
        const QByteArray wayland = qgetenv("WAYLAND_DISPLAY");
        const QByteArray where = !display.isEmpty()   ? "the X display \"" + display + "\""
                                 : !wayland.isEmpty() ? "the Wayland display \"" + wayland + "\""
                                                      : QByteArray("a display");
        std::fprintf(stderr, "%s: cannot open a window: %s cannot be reached.\n",
                     ActiveGuard->ProgramName.constData(), where.constData());
        // _Exit does not promise to flush the streams and runs no exit handlers or static
        // destructors.
        std::fflush(stderr);
        std::_Exit(ExitNoDisplay);
    }
    // The category is copied, as the context is only lent for the call.
    ActiveGuard->Held.append({type, QByteArray(context.category), text});
}

} // namespace

QString MissingDisplayReason()
{
    if (!NeedsDisplay(qgetenv("QT_QPA_PLATFORM")))
        return {};
    if (!qEnvironmentVariableIsEmpty("DISPLAY") || !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return {};
    return QCoreApplication::translate("DisplayCheck",
                                       "no display to open a window on (neither DISPLAY nor "
                                       "WAYLAND_DISPLAY is set); start it from a graphical desktop "
                                       "session.");
}

TDisplayStartGuard::TDisplayStartGuard(const QString &programName)
    : FState(std::make_unique<TState>())
{
    FState->ProgramName = programName.toLocal8Bit();
    ActiveGuard = FState.get();
    FState->Previous = qInstallMessageHandler(HoldMessage);
}

TDisplayStartGuard::~TDisplayStartGuard()
{
    // Restored before the replay, or the messages would come back to HoldMessage and be dropped.
    qInstallMessageHandler(FState->Previous);
    ActiveGuard = nullptr;
    for (const THeldMessage &message : std::as_const(FState->Held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.Category.constData());
        qt_message_output(message.Type, context, message.Text);
    }
}
