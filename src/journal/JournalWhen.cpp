/*
 * Turns a WHEN text into a moment. A count of days is taken back from now directly; the other
 * forms first become a local day, and the edge then picks that day's start or the start of the
 * next. On failure moment is left as it was.
 */
#include "journal/JournalWhen.h"

#include <QCoreApplication>
#include <QLocale>
#include <QRegularExpression>
#include <QTimeZone>
#include <array>
#include <optional>

namespace {

int WeekdayOf(const QString &word)
{
    // English names and their three-letter forms, then the user's language.
    static constexpr std::array<const char *, 7> Names{
        "monday", "tuesday", "wednesday", "thursday", "friday", "saturday", "sunday"};
    for (int day = 0; day < 7; ++day) {
        const QLatin1String name(Names[day]);
        // Three letters or more of an English name are enough: "tues" is Tuesday, while "t" could
        // be two days and is refused.
        if (word == name || (word.size() >= 3 && name.startsWith(word)))
            return day + 1;
    }
    const QLocale locale;
    for (int day = 1; day <= 7; ++day)
        if (word == locale.dayName(day, QLocale::LongFormat).toLower() ||
            word == locale.dayName(day, QLocale::ShortFormat).toLower())
            return day;
    return 0;
}

} // namespace

QDateTime LocalDayStart(QDate day, const QDateTime &like)
{
    return day.startOfDay(like.timeZone());
}

bool ParseJournalWhen(const QString &text, const QDateTime &now, TWhenEdge edge, QDateTime &moment,
                      QString &error)
{
    const QString word = text.trimmed().toLower();
    const QDate today = now.date();
    std::optional<QDate> day;

    static const QRegularExpression DaysBack(QStringLiteral("^(\\d{1,5})d$"));
    if (const QRegularExpressionMatch match = DaysBack.match(word); match.hasMatch()) {
        // Keeps the time of day and ignores edge, as this is a moment and not a day.
        moment = now.addDays(-match.captured(1).toInt());
        return true;
    }
    if (word == u"today") {
        day = today;
    } else if (word == u"yesterday") {
        day = today.addDays(-1);
    } else if (const int weekday = WeekdayOf(word); weekday != 0) {
        // On a Wednesday (3), "friday" (5) gives (3 - 5 + 7) % 7 = 5 days back; "wednesday" gives
        // 0, today.
        day = today.addDays(-((today.dayOfWeek() - weekday + 7) % 7));
    } else {
        static const QRegularExpression Date(QStringLiteral("^\\d{4}-\\d{2}-\\d{2}$"));
        const QDate date = QDate::fromString(word, Qt::ISODate);
        if (Date.match(word).hasMatch() && date.isValid())
            day = date;
    }
    if (!day) {
        error = QCoreApplication::translate(
                    "vazivazorctl", "\"%1\" is no time: give today, yesterday, a weekday, "
                                    "a number of days such as 7d, or a date such as 2026-12-01")
                    .arg(text);
        return false;
    }
    // The end of a day is the first moment of the next, so a day of 23 or 25 hours is covered
    // whole.
    moment = LocalDayStart(edge == TWhenEdge::weSince ? *day : day->addDays(1), now);
    return true;
}
