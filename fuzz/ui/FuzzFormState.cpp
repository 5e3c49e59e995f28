// Arbitrary bytes as the window-placement file: placing a window from it
// never crashes and never puts the window's corner (the inside's, when it
// is maximized) off every screen.
#include "../options/FuzzScratchFile.h"
#include "ui/FormStateStore.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <cstdint>
#include <cstdlib>

namespace {

QApplication &Application()
{
    static int argc = 1;
    static char name[] = "fuzz_form_state";
    static char *argv[] = {name, nullptr};
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication app(argc, argv);
    return app;
}

bool OnAScreen(const QPoint &point)
{
    for (const QScreen *screen : QGuiApplication::screens())
        if (screen->geometry().contains(point))
            return true;
    return false;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Application();
    static const QString path = FuzzScratchFile("fuzz_form_state");
    WriteFuzzScratchFile(path, data, size);

    QWidget window;
    window.resize(200, 100);
    TFormStateStore store;
    store.SetFileName(path);
    try {
        store.RestoreState(window);
    } catch (const std::exception &) {
        // The INI store's own error for a file it cannot read: reported by the caller.
    }
    // A maximized window's frame may lie past the screen's edge by its own
    // width (the offscreen platform's frame is 2 px): its inside must not.
    const QPoint corner = window.isMaximized() ? window.geometry().topLeft() : window.pos();
    if (!OnAScreen(corner))
        std::abort();
    return 0;
}
