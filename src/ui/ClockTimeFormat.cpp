/*
 * Cuts the zone out of the format, the bracketed form first, as otherwise an empty pair of
 * brackets would remain.
 */
#include "ui/ClockTimeFormat.h"

#include <QRegularExpression>

QString ClockTimeFormat(const QLocale &locale)
{
    static const QRegularExpression zoneInBrackets(QStringLiteral("\\(\\s*t+\\s*\\)"));
    static const QRegularExpression zone(QStringLiteral("t+"));
    QString format = locale.timeFormat(QLocale::LongFormat);
    format.remove(zoneInBrackets);
    format.remove(zone);
    return format.simplified();
}
