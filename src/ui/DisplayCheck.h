#pragma once

#include <QString>
#include <memory>

// The exit code of a program that finds no display to open its window on.
inline constexpr int ExitNoDisplay = 2;

// Why the program cannot show a window here, as one line for the user; empty
// when a display is named in the environment (DISPLAY or WAYLAND_DISPLAY) or
// Qt is told to use a platform that needs none (QT_QPA_PLATFORM=offscreen).
QString MissingDisplayReason();

// Guards the creation of the GUI application object. While it lives, Qt's
// messages are held back; should the windowing platform fail to start (a
// display that cannot be reached), it prints one clear line to stderr and
// ends the process with ExitNoDisplay instead of letting Qt abort. When it
// ends normally, the held messages go on to the previous message handler.
class TDisplayStartGuard
{
public:
    explicit TDisplayStartGuard(const QString &programName);
    ~TDisplayStartGuard();

    TDisplayStartGuard(const TDisplayStartGuard &) = delete;
    TDisplayStartGuard &operator=(const TDisplayStartGuard &) = delete;

    struct TState;

private:
    std::unique_ptr<TState> FState;
};
