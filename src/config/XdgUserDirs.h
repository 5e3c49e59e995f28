#pragma once

#include <QByteArray>
#include <QString>

// Reads one folder (such as XDG_DOCUMENTS_DIR) from the user-dirs.dirs file
// that xdg-user-dirs keeps in the configuration home. Entries look like
//   XDG_DOCUMENTS_DIR="$HOME/Documents"   or   XDG_DOCUMENTS_DIR="/abs/path"
// A leading $HOME (or ${HOME}) is replaced by home. The result is empty when
// the file, the key or an absolute path is missing, and when the file is
// not a regular file of reasonable size.
QString ReadXdgUserDir(const QString &userDirsFile, const QString &key, const QString &home);

// The same from the file's bytes.
QString XdgUserDirFromText(const QByteArray &text, const QString &key, const QString &home);
