/*
 * Converts sets, enumerations, floating point numbers and quoted texts to or from their text
 * forms. Element names are resolved through GetEnumName and GetEnumValue for the given property,
 * and a name that is not found ends in RaiseInvalidElement. Numbers follow the default locale's
 * decimal separator in both directions, so a text written under one locale may be rejected under
 * another.
 */
#include "options/PropertyText.h"

#include "core/Exceptions.h"
#include "core/MessageText.h"
#include "options/LocalizeMessage.h"

#include <QCoreApplication>
#include <QLocale>

namespace {

[[noreturn]] void RaiseInvalidElement(const QString &name)
{
    throw EConvertError(
        LocalizeMessage(QCoreApplication::translate("Options", "Invalid property element: %1")
                            .arg(QuotedExcerpt(name))));
}

bool IsSetSeparator(QChar c)
{
    return c == u',' || c == u' ' || c == u'\t' || c == u']';
}

} // namespace

QString SetToString(PPropInfo propInfo, quint32 mask)
{
    QString text;
    for (int bit = 0; bit < 32; ++bit) {
        if ((mask & (1u << bit)) == 0)
            continue;
        const QString name = GetEnumName(propInfo, bit);
        // Bits without an element name are left out of the text, so they do not survive a round
        // trip.
        if (name.isEmpty())
            continue;
        if (!text.isEmpty())
            text += u',';
        text += name;
    }
    return text;
}

quint32 StringToSet(PPropInfo propInfo, const QString &text)
{
    quint32 mask = 0;
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'['))
        ++i;
    while (i < n) {
        const qsizetype start = i;
        while (i < n && !IsSetSeparator(text[i]))
            ++i;
        const QString name = text.mid(start, i - start);
        while (i < n && IsSetSeparator(text[i]))
            ++i;
        // Separators after a name are already skipped, so an empty name can only come first, as in
        // "[]", which gives the empty set.
        if (name.isEmpty())
            break;
        const qint32 element = GetEnumValue(propInfo, name);
        // The upper bound protects the shift below, which is undefined for 32 or more.
        if (element < 0 || element >= 32)
            RaiseInvalidElement(name);
        mask |= 1u << element;
    }
    return mask;
}

qint32 StringToEnum(PPropInfo propInfo, const QString &text)
{
    const qint32 ordinal = GetEnumValue(propInfo, text);
    if (ordinal < 0)
        RaiseInvalidElement(text);
    return ordinal;
}

QString FloatToText(double value)
{
    QString text = QString::number(value, 'g', 15);
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1StringView("."))
        text.replace(u'.', point);
    return text;
}

double TextToFloat(const QString &text)
{
    QString plain = text.trimmed();
    const QString point = QLocale().decimalPoint();
    if (point != QLatin1StringView(".")) {
        if (plain.contains(u'.'))
            plain.clear(); // a point is no decimal separator here
        plain.replace(point, QStringLiteral("."));
    }
    bool ok = false;
    const double value = plain.toDouble(&ok);
    if (!ok)
        throw EConvertError(LocalizeMessage(
            QCoreApplication::translate("Options", "'%1' is not a valid floating point value")
                .arg(QuotedExcerpt(text))));
    return value;
}

QString UnquoteText(const QString &text)
{
    if (text.isEmpty())
        return text;
    const QChar quote = text.front();
    // Both ends must be the same kind of quote. A lone quote is its own front and back, hence the
    // separate case for size 1.
    if ((quote == u'"' || quote == u'\'') && text.back() == quote)
        return text.size() == 1 ? QString() : text.mid(1, text.size() - 2);
    return text;
}
