#pragma once

#include <QChar>
#include <QStringView>
#include <QtGlobal>

// Reads a count of seconds (an unsigned 32-bit number) from its text:
// leading spaces, an optional sign, then decimal digits, or hexadecimal ones
// after "$" or "0x". Every count 0 to 4294967295 written in decimal reads
// back as it is; a negative number is taken modulo 2^32 (-1 is 4294967295)
// down to -2147483648. Nothing may follow the digits. Returns false, leaving
// count alone, for any other text.
bool TryStrToCount(QStringView text, quint32 &count);

// The value of a hexadecimal digit (0-9, a-f, A-F), or -1.
int HexDigitValue(QChar c);
