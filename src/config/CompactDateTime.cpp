#include "config/CompactDateTime.h"

#include "core/CountText.h"
#include "core/Exceptions.h"
#include "core/MessageText.h"
#include "options/IntegerText.h"
#include "options/LocalizeMessage.h"

#include <QDate>
#include <cmath>

namespace {

constexpr qint64 MSecsPerDay = 86400000;

// Day 0 of TDateTime.
const QDate &DateTimeEpoch()
{
    static const QDate epoch(1899, 12, 30);
    return epoch;
}

QString TwoDigits(int n)
{
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

TDateTime EncodeDate(int year, int month, int day)
{
    const QDate date(year, month, day);
    if (year < 1 || year > 9999 || !date.isValid())
        throw EConvertError(QStringLiteral("Invalid argument to date encode"));
    return static_cast<TDateTime>(DateTimeEpoch().daysTo(date));
}

TDateTime EncodeTime(int hour, int minute, int second)
{
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        throw EConvertError(QStringLiteral("Invalid argument to time encode"));
    return static_cast<TDateTime>(hour * 3600 + minute * 60 + second) / 86400.0;
}

[[noreturn]] void RaiseNotAnInteger(const QString &text)
{
    throw EConvertError(
        QStringLiteral("'%1' is not a valid integer value").arg(QuotedExcerpt(text)));
}

} // namespace

qint32 StrToIntStrict(const QString &text)
{
    qint32 value = 0;
    if (!TryStrToInt(text, value))
        RaiseNotAnInteger(text);
    return value;
}

quint32 StrToCountStrict(const QString &text)
{
    quint32 count = 0;
    if (!TryStrToCount(text, count))
        RaiseNotAnInteger(text);
    return count;
}

QString DateTimeToCompact(TDateTime value)
{
    // Years 1 to 9999 lie between these day numbers.
    if (!std::isfinite(value) || value < -693594.0 || value >= 2958466.0)
        value = 0;
    // Whole milliseconds first, so 23:59:59.9996 becomes the next day.
    const auto total = static_cast<qint64>(std::llround(value * MSecsPerDay));
    const qint64 days = total / MSecsPerDay;
    const qint64 msecs = (total < 0 ? -total : total) % MSecsPerDay;
    const QDate date = DateTimeEpoch().addDays(days);
    const auto seconds = static_cast<int>(msecs / 1000);
    if (!date.isValid() || date.year() < 1 || date.year() > 9999)
        return QStringLiteral("18991230T000000");
    return QStringLiteral("%1%2%3T%4%5%6")
        .arg(date.year(), 4, 10, QLatin1Char('0'))
        .arg(TwoDigits(date.month()), TwoDigits(date.day()), TwoDigits(seconds / 3600),
             TwoDigits(seconds / 60 % 60), TwoDigits(seconds % 60));
}

TDateTime CompactToDateTime(const QString &text)
{
    if (text.isEmpty() || text == QLatin1String("0"))
        return 0;

    TDateTime date = 0;
    const QString datePart = text.left(8);
    if (!datePart.isEmpty()) {
        if (datePart.size() != 8)
            throw EConvertError(LocalizeMessage(
                QStringLiteral("\"%1\" is not a valid date").arg(QuotedExcerpt(datePart))));
        date = EncodeDate(StrToIntStrict(datePart.mid(0, 4)), StrToIntStrict(datePart.mid(4, 2)),
                          StrToIntStrict(datePart.mid(6, 2)));
    }

    TDateTime time = 0;
    const QString timePart = text.mid(9);
    if (!timePart.isEmpty()) {
        if (timePart.size() != 6)
            throw EConvertError(LocalizeMessage(
                QStringLiteral("\"%1\" is not a valid time").arg(QuotedExcerpt(timePart))));
        time = EncodeTime(StrToIntStrict(timePart.mid(0, 2)), StrToIntStrict(timePart.mid(2, 2)),
                          StrToIntStrict(timePart.mid(4, 2)));
    }
    return date + time;
}
