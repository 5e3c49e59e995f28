/*
 * Reads blanks, sign, base prefix and digits in one pass, gathering the digits in an unsigned
 * magnitude; value is assigned only after the whole text has passed.
 */
#include "options/IntegerText.h"

#include "core/CountText.h"

bool TryStrToInt(const QString &text, qint32 &value)
{
    const qsizetype n = text.size();
    qsizetype i = 0;
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;

    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }

    bool hex = false;
    if (i < n && text[i] == u'$') {
        hex = true;
        ++i;
    } else if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
        hex = true;
        i += 2;
    }

    if (i >= n)
        return false;

    quint64 magnitude = 0;
    // Testing the limit after each digit keeps the 64-bit magnitude from overflowing, however long
    // the text is.
    const quint64 limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    for (; i < n; ++i) {
        const int digit = HexDigitValue(text[i]);
        if (digit < 0 || (!hex && digit > 9))
            return false;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<quint64>(digit);
        if (magnitude > limit)
            return false;
    }

    quint32 bits = static_cast<quint32>(magnitude);
    // Unsigned negation is defined for every magnitude: for "-2147483648", 0x80000000 negates to
    // itself and reads as the lowest qint32.
    if (negative)
        bits = 0u - bits;
    value = static_cast<qint32>(bits);
    return true;
}
