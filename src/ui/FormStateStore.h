#pragma once

#include <QString>

class QWidget;

// Keeps a window's placement between runs in a section of an INI file: the
// top-left corner of its normal (not maximised) frame as "Left" and "Top",
// whether it is maximised as "Maximized", and "Saved" = 1. Every value is
// written through to the file at once. The size is not stored: the windows
// it serves have a fixed size.
//
// A store without a file name, or a disabled one, reads and writes nothing.
// Where the window system decides placement by itself (Wayland), the values
// are still written and read; moving the window simply has no effect there.
class TFormStateStore
{
public:
    explicit TFormStateStore(QString section = QStringLiteral("MainFormState"));

    const QString &FileName() const { return FFileName; }
    void SetFileName(const QString &fileName) { FFileName = fileName; }

    bool Enabled() const { return FEnabled; }
    void SetEnabled(bool enabled) { FEnabled = enabled; }

    const QString &Section() const { return FSection; }

    // Writes "Maximized", "Left", "Top" and "Saved", in that order. A file
    // that cannot be written raises the INI store's error.
    void SaveState(const QWidget &window) const;

    // Places the window's normal frame at the stored corner, keeping its
    // size; a corner that lies on no screen moves it to 0,0. A stored
    // "Maximized" maximises it. Without stored values the window stays
    // where it is, so the window manager may place it.
    void RestoreState(QWidget &window) const;

private:
    bool Active() const { return FEnabled && !FFileName.isEmpty(); }

    QString FSection;
    QString FFileName;
    bool FEnabled = true;
};
