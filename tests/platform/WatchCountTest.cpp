/*
 * Checks how a watched count is worked out between signals and how it is printed. Running builds a
 * TWatchCount from one set of properties, anchored at T0, and the tests then ask about chosen
 * moments, so no real clock is involved. The output tests hand a pointer to the count and a moment
 * to WatchOutputLine, where a null pointer stands for a count that is gone.
 */
#include "ctl/WatchCount.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

namespace {

constexpr qint64 T0 = 1765800000000; // a second edge of the count

// Only a negative rate gets a real fraction; the others carry -1, and the count-up in
// LinesForEachFormat indeed prints no percentage.
TWatchCount Running(quint32 value, qint32 rate)
{
    TWatchCount count;
    count.Take({{QStringLiteral("State"), QStringLiteral("running")},
                {QStringLiteral("Value"), value},
                {QStringLiteral("ValueTime"), T0},
                {QStringLiteral("Rate"), rate},
                {QStringLiteral("Direction"), rate < 0 ? QStringLiteral("down") : QStringLiteral("up")},
                {QStringLiteral("Fraction"), rate < 0 ? 0.5 : -1.0},
                {QStringLiteral("Name"), QStringLiteral("Tea")},
                {QStringLiteral("TitleID"), QStringLiteral("kitchen")}});
    return count;
}

TEST(WatchCountTest, TheValueMovesAtTheSecondEdgesOfTheCount)
{
    struct TCase
    {
        const char *Name;
        qint32 Rate;
        qint64 At;
        quint32 Value;
        // 0 means that no further change is due, as for a paused count or one that has run down to
        // zero.
        qint64 NextChange;
    };
    // Whole seconds since T0 are added to or taken from 100: 3600001 ms make 3600 steps, hence
    // 3700, with the next change at T0 + 3601 s. A moment before T0 counts as no step, so the
    // value is still 100 and the next change is T0 + 1000, not T0.
    const TCase cases[] = {
        {"UpAtTheEdge", 1, T0, 100, T0 + 1000},
        {"UpJustBeforeTheNextEdge", 1, T0 + 999, 100, T0 + 1000},
        {"UpAtTheNextEdge", 1, T0 + 1000, 101, T0 + 2000},
        {"UpAnHourLater", 1, T0 + 3600 * 1000 + 1, 3700, T0 + 3601 * 1000},
        {"DownHalfASecondOn", -1, T0 + 500, 100, T0 + 1000},
        {"DownAtItsEnd", -1, T0 + 100 * 1000, 0, 0},
        {"DownPastItsEndStaysAtZero", -1, T0 + 200 * 1000, 0, 0},
        {"BeforeTheValueTime", 1, T0 - 300, 100, T0 + 1000},
        {"Paused", 0, T0 + 5000, 100, 0},
    };
    for (const TCase &c : cases) {
        const TWatchCount count = Running(100, c.Rate);
        EXPECT_EQ(count.ValueAt(c.At), c.Value) << c.Name;
        EXPECT_EQ(count.NextChangeAfter(c.At), c.NextChange) << c.Name;
    }
}

TEST(WatchCountTest, AValueWithoutItsMomentHoldsUntilTheNextSignal)
{
    // An older program announces each second itself and tells no ValueTime.
    TWatchCount count = Running(100, 1);
    // Only Value arrives, so the T0 taken before must not be paired with it: that would give 180
    // after 60 s instead of 120.
    count.Take({{QStringLiteral("Value"), 120u}});
    EXPECT_EQ(count.ValueAt(T0 + 60000), 120u);
    EXPECT_EQ(count.NextChangeAfter(T0 + 60000), 0);
}

TEST(WatchCountTest, LinesForEachFormat)
{
    const TWatchCount down = Running(100, -1);
    const qint64 at = T0 + 40 * 1000; // 60 s left of 200: 70 % done
    EXPECT_EQ(WatchOutputLine(TWatchFormat::Plain, {}, &down, at),
              QStringLiteral("running 0.00:01:00"));
    EXPECT_EQ(WatchOutputLine(TWatchFormat::Plain, {}, nullptr, at), QStringLiteral("gone"));
    EXPECT_EQ(WatchOutputLine(TWatchFormat::Template,
                              QStringLiteral("{state}|{value}|{short}|{seconds}|{name}|{id}|"
                                             "{direction}|{left}|{percentage}|{unknown}"),
                              &down, at),
              QStringLiteral("running|0.00:01:00|1:00|60|Tea|kitchen|down|0.00:01:00|70|{unknown}"));
    // Without a count only {state} has a text; the other two become empty and leave the colons.
    EXPECT_EQ(WatchOutputLine(TWatchFormat::Template, QStringLiteral("{state}:{value}:{left}"),
                              nullptr, at),
              QStringLiteral("gone::"));

    const QJsonObject json =
        QJsonDocument::fromJson(WatchOutputLine(TWatchFormat::Json, {}, &down, at).toUtf8())
            .object();
    EXPECT_EQ(json.value(QStringLiteral("text")).toString(), QStringLiteral("0.00:01:00"));
    EXPECT_EQ(json.value(QStringLiteral("class")).toString(), QStringLiteral("running"));
    EXPECT_EQ(json.value(QStringLiteral("alt")).toString(), QStringLiteral("running-down"));
    EXPECT_EQ(json.value(QStringLiteral("percentage")).toInt(), 70);
    EXPECT_TRUE(json.value(QStringLiteral("tooltip")).toString().contains(QStringLiteral("Tea")));

    const TWatchCount up = Running(3725, 1);
    const QJsonObject upJson =
        QJsonDocument::fromJson(WatchOutputLine(TWatchFormat::Json, {}, &up, T0).toUtf8())
            .object();
    EXPECT_FALSE(upJson.contains(QStringLiteral("percentage"))) << "a count-up has none";
    // 3725 s are 1 h, 2 min and 5 s; the short form shows hours here, while 60 s above gave 1:00.
    EXPECT_EQ(WatchOutputLine(TWatchFormat::Template, QStringLiteral("{short}"), &up, T0),
              QStringLiteral("1:02:05"));
    const QString gone = WatchOutputLine(TWatchFormat::Json, {}, nullptr, T0);
    EXPECT_FALSE(gone.contains(u'\n'));
    EXPECT_EQ(QJsonDocument::fromJson(gone.toUtf8()).object().value(QStringLiteral("class")),
              QStringLiteral("gone"));
}

} // namespace
