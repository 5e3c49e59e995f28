/*
 * Reads the text in one pass: spaces, sign, base prefix, then digits gathered in a 64-bit
 * magnitude. The sign is applied last, and count is written only on success.
 */
#include "core/CountText.h"

int HexDigitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

bool TryStrToCount(QStringView text, quint32 &count)
{
    qsizetype pos = 0;
    while (pos < text.size() && text[pos] == u' ')
        ++pos;
    bool negative = false;
    if (pos < text.size() && (text[pos] == u'-' || text[pos] == u'+')) {
        negative = text[pos] == u'-';
        ++pos;
    }
    int base = 10;
    if (pos < text.size() && text[pos] == u'$') {
        base = 16;
        ++pos;
    } else if (pos + 1 < text.size() && text[pos] == u'0' &&
               (text[pos + 1] == u'x' || text[pos + 1] == u'X')) {
        base = 16;
        pos += 2;
    }
    // Rejects text with no digits, such as "-" or "0x".
    if (pos >= text.size())
        return false;
    constexpr quint64 Largest = 0xFFFFFFFFu;
    quint64 magnitude = 0;
    for (; pos < text.size(); ++pos) {
        const int digit = HexDigitValue(text[pos]);
        if (digit < 0 || digit >= base)
            return false;
        magnitude = magnitude * static_cast<quint64>(base) + static_cast<quint64>(digit);
        // Checking after each digit keeps the magnitude below 2^32 before the next multiplication,
        // so 64 bits cannot overflow.
        if (magnitude > Largest)
            return false;
    }
    if (negative) {
        // The lower limit applies to decimal only: -$FFFFFFFF is accepted and wraps to 1.
        if (base == 10 && magnitude > 0x80000000u)
            return false;
        count = static_cast<quint32>(0u - static_cast<quint32>(magnitude));
    } else {
        count = static_cast<quint32>(magnitude);
    }
    return true;
}
