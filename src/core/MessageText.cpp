/*
 * Shortens long text for messages, stepping back one unit where the cut would split a surrogate
 * pair.
 */
#include "core/MessageText.h"

QString QuotedExcerpt(QStringView text)
{
    if (text.size() <= MaxQuotedLength)
        return text.toString();
    qsizetype length = MaxQuotedLength;
    if (text[length - 1].isHighSurrogate())
        --length; // never half a character
    return text.first(length).toString() + QChar(0x2026);
}
