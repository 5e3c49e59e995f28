/*
 * Cleans a folder text in a fixed order, outer blanks before quotes and quotes before the ending,
 * so blanks inside the quotes stay.
 */
#include "config/NormalizeDir.h"

namespace {

bool IsBlankOrControl(QChar c)
{
    return c.unicode() <= 0x20 || c.unicode() == 0x7F;
}

} // namespace

QString NormalizeDir(const QString &text)
{
    qsizetype first = 0;
    qsizetype last = text.size() - 1;
    while (first <= last && IsBlankOrControl(text.at(first)))
        ++first;
    while (last >= first && IsBlankOrControl(text.at(last)))
        --last;
    QString result = text.mid(first, last - first + 1);

    if (!result.isEmpty()) {
        const QChar quote = result.front();
        // A text of one quote character matches itself at both ends and becomes empty; "'C:\a\'"
        // ends as "C:\a/".
        if ((quote == u'"' || quote == u'\'') && result.back() == quote)
            result = result.size() >= 2 ? result.mid(1, result.size() - 2) : QString();
    }
    if (result.isEmpty())
        return result;

    if (result.back() == u'\\')
        result.back() = u'/';
    else if (result.back() != u'/')
        result += u'/';
    return result;
}
