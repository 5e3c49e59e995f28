#pragma once

#include <QString>
#include <QStringView>

// Text from outside the program (a file's content, a file name, a typed
// value) as an error message quotes it: at most MaxQuotedLength characters,
// a longer text cut there and ended with "…", so that a message stays short
// enough to read and to lay out whatever the input was.
inline constexpr qsizetype MaxQuotedLength = 200;
QString QuotedExcerpt(QStringView text);
