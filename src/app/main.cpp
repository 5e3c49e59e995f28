#include "TerminationSignals.h"
#include "config/InfoOptions.h"
#include "config/StopWatchConfig.h"
#include "config/TranslationLoader.h"
#include "options/StopWatchOptions.h"
#include "platform/BackendChoice.h"
#include "platform/InstanceMarker.h"
#include "platform/PlatformFactory.h"
#include "platform/SystemClock.h"
#include "ui/DisplayCheck.h"
#include "ui/TrayIconController.h"
#include "ui/WatchMainForm.h"

#include <QApplication>
#include <QStringList>
#include <cstdio>
#include <memory>

namespace {

// The X11 window class of the main window (the class part of WM_CLASS), by
// which other tools find the program's windows.
constexpr char WindowClassName[] = "ZEVivoRovoz10Idare";
constexpr char ProgramName[] = "vazivazor";

} // namespace

int main(int argc, char **argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);

    // --version and --help print and leave before anything needs a display,
    // in the user's language: the text is made again once the translation
    // is in place (a normal start pays nothing for it).
    if (InfoOptionText(arguments)) {
        const QCoreApplication core(argc, argv);
        const TTranslationLoader translations;
        std::fputs(InfoOptionText(arguments)->toLocal8Bit().constData(), stdout);
        return 0;
    }

    // Without a display there is nothing to show: one line, and out.
    if (!MissingDisplayReason().isEmpty()) {
        const QCoreApplication core(argc, argv);
        const TTranslationLoader translations;
        std::fprintf(stderr, "%s: %s\n", ProgramName,
                     MissingDisplayReason().toLocal8Bit().constData());
        return ExitNoDisplay;
    }

    // The marker that shows other tools that the program runs; it lives
    // until the process ends and nothing in the program tests it.
    const InstanceMarker instanceMarker;

    // The options first, with their defaults; released last.
    TStopWatchOptions options;
    // Then the configuration: it reads master.config and the command line
    // and creates its folders now; released after the window, before the
    // options. Neither is saved at release: the window's close saves.
    const std::unique_ptr<TStopWatchConfig> config = TAppConfig::Create<TStopWatchConfig>(
        true, options, TAppEnvironment{.Arguments = arguments});

    QApplication::setApplicationName(QString::fromLatin1(WindowClassName));
    QApplication::setApplicationVersion(QStringLiteral(VV_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("com.mirrowen.VaziVazor"));
    std::unique_ptr<QApplication> application;
    {
        const TDisplayStartGuard guard(QString::fromLatin1(ProgramName));
        application = std::make_unique<QApplication>(argc, argv);
    }
    // The texts in the user's language where there is a translation.
    const TTranslationLoader translations;

    // -log, -diag: the desktop backends chosen, and why others were not.
    TBackendChoice::SetLoggingEnabled(config->OptEnableLog());
    LogClockChoice();
    const SystemClock clock(
        CreateLastInputSource([&options] { return SuspendOnIdleTimeoutMs(options); }));
    TWatchMainForm mainForm(options, *config, clock);
    // X11 takes the window class (WM_CLASS) from the application name when
    // the first window is made and keeps it for every later one; from then
    // on the program goes by its own name: in the accessibility tree that
    // screen readers read and in its notifications.
    mainForm.winId();
    QApplication::setApplicationName(QStringLiteral("VaziVazor"));
    // The program ends when the main window closes, also when it was hidden
    // in the tray at the time, and only then: a dialog closed while the
    // window is in the tray does not end it.
    QApplication::setQuitOnLastWindowClosed(false);
    QObject::connect(
        &mainForm, &TWatchMainForm::Closed, application.get(), [] { QCoreApplication::exit(0); },
        Qt::QueuedConnection);
    // "kill", the end of the session or Ctrl+C close the window in order.
    const TTerminationSignals terminationSignals([&mainForm] { mainForm.close(); });
    mainForm.show();
    // Global hot keys, the remote control and the journal once the window
    // is on the screen: the key grabs and the bus name requests wait on the
    // X server and the bus, and the window need not wait for them. The
    // journal opens with the first count it records.
    QMetaObject::invokeMethod(
        &mainForm,
        [&mainForm] {
            mainForm.ConnectDesktop();
            mainForm.OpenJournal();
            LogTrayChoice(TTrayIconController::Available());
        },
        Qt::QueuedConnection);
    return application->exec();
}
