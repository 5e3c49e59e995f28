#pragma once

#include <QByteArray>
#include <QString>

// Writes bytes to path through a temporary file beside it: written,
// flushed to the disk and checked, then renamed over the old file. On any
// failure the old file stays as it was, the temporary file goes, and
// EInOutError says what failed.
void WriteFileReplacing(const QString &path, const QByteArray &bytes);
