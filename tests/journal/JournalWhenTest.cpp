/*
 * Checks how a typed day or span becomes a moment, seen from a fixed present so that the weekdays
 * never shift. The edge decides which end of a day is meant: since gives its first instant, until
 * the first instant of the next day.
 */
#include "journal/JournalWhen.h"

#include <gtest/gtest.h>

namespace {

// Tuesday, 15 December 2026, 14:30 at UTC+1.
QDateTime Now()
{
    return QDateTime(QDate(2026, 12, 15), QTime(14, 30), Qt::OffsetFromUTC, 3600);
}

QDateTime At(int month, int day, int hour = 0, int minute = 0)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, minute), Qt::OffsetFromUTC, 3600);
}

struct TWhenCase
{
    const char *Text;
    TWhenEdge Edge;
    QDateTime Expected;
};

TEST(JournalWhen, ReadsEveryFormAsTheStartOrEndOfItsDay)
{
    // Weekdays look back, never ahead: from Tuesday the 15th, "wed" is the 9th, and "sunday" as an
    // end is midnight after the 13th. Case and surrounding spaces do not matter.
    const TWhenCase cases[] = {
        {"today", TWhenEdge::weSince, At(12, 15)},
        {"today", TWhenEdge::weUntil, At(12, 16)},
        {"Yesterday", TWhenEdge::weSince, At(12, 14)},
        {"yesterday", TWhenEdge::weUntil, At(12, 15)},
        {"monday", TWhenEdge::weSince, At(12, 14)},
        {"tuesday", TWhenEdge::weSince, At(12, 15)}, // today is the last Tuesday
        {"wed", TWhenEdge::weSince, At(12, 9)},
        {"sunday", TWhenEdge::weUntil, At(12, 14)},
        {"7d", TWhenEdge::weSince, At(12, 8, 14, 30)}, // an instant, not a day
        {"7d", TWhenEdge::weUntil, At(12, 8, 14, 30)},
        {"2026-12-01", TWhenEdge::weSince, At(12, 1)},
        {" 2026-12-01 ", TWhenEdge::weUntil, At(12, 2)},
    };
    for (const TWhenCase &c : cases) {
        QDateTime moment;
        QString error;
        ASSERT_TRUE(ParseJournalWhen(QString::fromLatin1(c.Text), Now(), c.Edge, moment, error))
            << c.Text << ": " << error.toStdString();
        // Compared as milliseconds, so the same instant passes whatever offset the result carries.
        EXPECT_EQ(moment.toMSecsSinceEpoch(), c.Expected.toMSecsSinceEpoch())
            << c.Text << " gave " << moment.toString(Qt::ISODate).toStdString();
    }
}

TEST(JournalWhen, RefusesWhatItDoesNotKnowWithAMessage)
{
    // Near misses of accepted forms: a number without its unit, a weekday cut to two letters, a
    // day with one digit, a date not in the calendar.
    for (const char *text : {"", "tomorrow", "2026-13-01", "2026-02-30", "7", "d", "-7d", "7days",
                             "1.12.2026", "mo", "2026-12-1"}) {
        QDateTime moment;
        QString error;
        EXPECT_FALSE(
            ParseJournalWhen(QString::fromLatin1(text), Now(), TWhenEdge::weSince, moment, error))
            << text;
        EXPECT_TRUE(error.contains(u"2026-12-01")) << text;
    }
}

} // namespace
