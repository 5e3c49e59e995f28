#pragma once

#include <QString>

// Hands fileName (a file path or a web address) to the program the desktop
// opens such documents with, and reports whether it was handed over. It
// shows no message and raises nothing.
//
// The document goes to the desktop's opener (xdg-open, else gio open) as a
// single argument, without a shell, with directory as the working folder.
// Only the verb "open" (or none) is known; parameters and showCmd have no
// meaning for such an opener. There is no program-choice dialog to fall
// back on: a document the opener cannot take gives false.
bool ShellOpenDocument(const QString &fileName, const QString &parameters, const QString &directory,
                       const QString &verb, int showCmd);
