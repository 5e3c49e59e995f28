#pragma once

#include <QString>
#include <QtGlobal>

// Reads a signed 32-bit integer the way INI values and colour texts are read:
// leading blanks, an optional sign, then decimal digits, or hexadecimal digits
// after "$" or "0x"/"0X". A hexadecimal text may use all 32 bits ($FFFFFFFF
// is -1); a decimal one must lie within the signed 32-bit range. Nothing may
// follow the digits. Returns false, leaving value alone, for any other text.
bool TryStrToInt(const QString &text, qint32 &value);
