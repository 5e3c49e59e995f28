#include "WindowManagerDesktop.h"

#include "X11Properties.h"
#include "support/EndProcess.h"
#include "support/WaitUntil.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QThread>

namespace {

constexpr int StartTimeoutMs = 30000;

} // namespace

TWindowManagerDesktop::TWindowManagerDesktop(TParts parts) : FPreviousDisplay(qgetenv("DISPLAY"))
{
    // The first display number without a server, from a start of this
    // process's own, so that runs one after another do not share numbers.
    int number = 150 + static_cast<int>(QCoreApplication::applicationPid() % 400);
    while (QFileInfo::exists(QStringLiteral("/tmp/.X%1-lock").arg(number)) ||
           QFileInfo::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(number)))
        ++number;
    FDisplay = QStringLiteral(":%1").arg(number);

    Start(QStringLiteral("Xvfb"),
          {FDisplay, QStringLiteral("-screen"), QStringLiteral("0"), QStringLiteral("1280x1024x24"),
           QStringLiteral("-dpi"), QStringLiteral("96"), QStringLiteral("-nolisten"),
           QStringLiteral("tcp"), QStringLiteral("+extension"), QStringLiteral("Composite")});
    const QString socket = QStringLiteral("/tmp/.X11-unix/X%1").arg(number);
    if (!WaitUntil([&] { return QFileInfo::exists(socket) && X11::CanConnect(FDisplay); },
                   StartTimeoutMs)) {
        FProblem = QStringLiteral("Xvfb did not start on ") + FDisplay;
        return;
    }
    qputenv("DISPLAY", FDisplay.toLocal8Bit());

    if (!StartWindowManager()) {
        FProblem = QStringLiteral("openbox did not take over the display (is it installed?)");
        return;
    }
    if (parts.Compositor) {
        Start(QStringLiteral("xcompmgr"), {});
        if (!WaitUntil([] { return X11::SelectionOwned("_NET_WM_CM_S0"); }, StartTimeoutMs)) {
            FProblem = QStringLiteral("xcompmgr did not start (is it installed?)");
            return;
        }
    }
    if (parts.Tray) {
        Start(QStringLiteral("trayer"),
              {QStringLiteral("--edge"), QStringLiteral("top"), QStringLiteral("--align"),
               QStringLiteral("right"), QStringLiteral("--widthtype"), QStringLiteral("pixel"),
               QStringLiteral("--width"), QStringLiteral("120"), QStringLiteral("--height"),
               QStringLiteral("24")});
        if (!WaitUntil([] { return X11::SelectionOwned("_NET_SYSTEM_TRAY_S0"); }, StartTimeoutMs)) {
            FProblem = QStringLiteral("trayer did not start (is it installed?)");
            return;
        }
    }
}

TWindowManagerDesktop::~TWindowManagerDesktop()
{
    // Last started, first ended: the server goes last.
    for (auto it = FProcesses.rbegin(); it != FProcesses.rend(); ++it)
        EndProcess(**it);
    if (FPreviousDisplay.isNull())
        qunsetenv("DISPLAY");
    else
        qputenv("DISPLAY", FPreviousDisplay);
}

QProcess *TWindowManagerDesktop::Start(const QString &program, const QStringList &arguments)
{
    auto process = std::make_unique<QProcess>();
    // Their chatter stays out of the test log (openbox was seen to stall
    // at start-up while writing to the test's forwarded error channel).
    process->setStandardInputFile(QProcess::nullDevice());
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, arguments);
    if (!process->waitForStarted(StartTimeoutMs) && FProblem.isEmpty())
        FProblem = program + QStringLiteral(" could not be started (is it installed?)");
    FProcesses.push_back(std::move(process));
    return FProcesses.back().get();
}

// openbox now and then ends at once, with status 1 and no message, when
// started right after the server; it is given a few tries.
bool TWindowManagerDesktop::StartWindowManager()
{
    for (int attempt = 0; attempt < 5; ++attempt) {
        QProcess *openbox = Start(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")});
        const bool named = WaitUntil(
            [openbox] {
                return X11::WindowManagerName() == QStringLiteral("Openbox") ||
                       openbox->waitForFinished(0) || openbox->state() == QProcess::NotRunning;
            },
            StartTimeoutMs);
        if (named && openbox->state() != QProcess::NotRunning &&
            X11::WindowManagerName() == QStringLiteral("Openbox"))
            return true;
        QThread::msleep(500);
    }
    return false;
}
