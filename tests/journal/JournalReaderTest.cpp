/*
 * Reads a small, known journal back through the reader and checks order, filters, totals and
 * details, then changes it through the edit class and reads it again. The fixture writes four
 * entries into a temporary file, and the reader and the edits work on that same database, so an
 * edit shows in the next read. The expected numbers all follow from the entries written in SetUp,
 * so a change there shifts totals in several tests.
 */
#include "journal/JournalReader.h"

#include "JournalFixture.h"
#include "core/Exceptions.h"
#include "journal/JournalEdit.h"

#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

// Three days of counts at UTC+1: Tea twice on the 1st (one with a pause and
// away time), Work on the 2nd (still open), tea again a week later.
class JournalReaderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 08:00 UTC, which is 09:00 at the entry's offset of 3600 seconds. The intervals below are
        // given as seconds from this moment.
        const qint64 teaStart = Dec1Utc + 8 * HourMs;
        Tea1 = Journal.AddEntry(QStringLiteral("Tea"), teaStart, 3600, teaStart + HourMs, 2700);
        Journal.AddInterval(Tea1, QStringLiteral("counted"), teaStart, teaStart + 1800 * 1000);
        Journal.AddInterval(Tea1, QStringLiteral("paused"), teaStart + 1800 * 1000,
                            teaStart + 2100 * 1000);
        // Lasts 300.5 seconds, so that rounding shows: the reader is expected to answer 300. The
        // id is kept for the test that counts this interval and takes it out again.
        AwayLeftOut = Journal.AddInterval(Tea1, QStringLiteral("away"), teaStart + 2100 * 1000,
                                          teaStart + 2400 * 1000 + 500, QStringLiteral("left-out"));
        Journal.AddInterval(Tea1, QStringLiteral("asleep"), teaStart + 2400 * 1000,
                            teaStart + 2460 * 1000, QStringLiteral("counted"));
        Journal.AddLap(Tea1, 1, 600, teaStart + 600 * 1000);
        Tea2 = Journal.AddEntry(QStringLiteral("Tea"), Dec1Utc + 20 * HourMs, 3600,
                                Dec1Utc + 21 * HourMs, 300, QStringLiteral("zero"),
                                QStringLiteral("down"));
        // 23:30 UTC on the 1st is 00:30 on the 2nd in its own time.
        Work = Journal.AddEntry(QStringLiteral("Work, urgent"), Dec1Utc + 23 * HourMs + 1800 * 1000,
                                3600, std::nullopt, 5400);
        // The lower-case name tells apart the places that ignore case, such as the filters, from
        // the grouping by name, which does not.
        TeaLater = Journal.AddEntry(QStringLiteral("tea"), Dec1Utc + 7 * DayMs + 9 * HourMs, 3600,
                                    Dec1Utc + 7 * DayMs + 10 * HourMs, 60);
    }

    TJournalFixture Journal;
    // Declared after the journal because members are built in order of declaration, and the reader
    // needs the database already open.
    TJournalReader Reader{Journal.Database()};
    qint64 Tea1 = 0, Tea2 = 0, Work = 0, TeaLater = 0, AwayLeftOut = 0;
};

// Keeps the order of the entries, so a comparison of ids checks the sorting as well as the
// selection.
QList<qint64> Ids(const QList<TJournalEntry> &entries)
{
    QList<qint64> ids;
    for (const TJournalEntry &entry : entries)
        ids += entry.Id;
    return ids;
}

TEST_F(JournalReaderTest, EntriesComeNewestFirstWithTheirPausedAndAwaySeconds)
{
    const QList<TJournalEntry> entries = Reader.Entries({});
    // Sorted by start, with Tea1, the earliest, at the end; the indexes used below rely on this
    // order.
    ASSERT_EQ(Ids(entries), (QList<qint64>{TeaLater, Work, Tea2, Tea1}));
    const TJournalEntry &tea = entries.last();
    EXPECT_EQ(tea.Counted, 2700);
    EXPECT_EQ(tea.Paused, 300);
    EXPECT_EQ(tea.Away, 300); // the counted sleep is no longer away; half seconds drop
    EXPECT_EQ(tea.Ending, u"stopped");
    EXPECT_TRUE(entries.at(1).IsOpen());
    EXPECT_TRUE(entries.at(1).Ending.isEmpty());
    EXPECT_EQ(entries.at(2).Direction, u"down");
}

TEST_F(JournalReaderTest, FiltersByRangeAndName)
{
    TJournalFilter firstDay;
    firstDay.From = Dec1Utc;
    firstDay.To = Dec1Utc + DayMs;
    // The range is compared with the instant of the start, not with the local date: Work starts at
    // 23:30 UTC and belongs to this range, though its own calendar already shows the 2nd.
    EXPECT_EQ(Ids(Reader.Entries(firstDay)), (QList<qint64>{Work, Tea2, Tea1}));

    TJournalFilter contains;
    contains.Name = QStringLiteral("TE");
    EXPECT_EQ(Ids(Reader.Entries(contains)), (QList<qint64>{TeaLater, Tea2, Tea1}));
    contains.Name = QStringLiteral("urgent");
    EXPECT_EQ(Ids(Reader.Entries(contains)), (QList<qint64>{Work}));

    TJournalFilter exact;
    exact.NameMatch = TJournalFilter::nmExact;
    exact.Name = QStringLiteral("tea");
    // An exact match covers the whole name but ignores case, so "tea" finds "Tea" too, while
    // "Work" below does not find "Work, urgent".
    EXPECT_EQ(Ids(Reader.Entries(exact)), (QList<qint64>{TeaLater, Tea2, Tea1}));
    exact.Name = QStringLiteral("Work");
    EXPECT_TRUE(Reader.Entries(exact).isEmpty());
    exact.Name = QStringLiteral("%"); // no pattern characters
    EXPECT_TRUE(Reader.Entries(exact).isEmpty());
}

TEST_F(JournalReaderTest, TotalsAddUpTheEntriesOfEachGroup)
{
    auto totals = [&](TJournalGrouping grouping) {
        QStringList lines;
        for (const TJournalTotal &total : Reader.Totals({}, grouping))
            lines += QStringLiteral("%1 %2 %3 %4 %5")
                         .arg(total.Key)
                         .arg(total.Counted)
                         .arg(total.Paused)
                         .arg(total.Away)
                         .arg(total.Entries);
        return lines;
    };
    // Names that differ in case are separate groups. The largest counted time comes first here:
    // 5400, then 2700 + 300 = 3000, then 60.
    EXPECT_EQ(totals(TJournalGrouping::ByName),
              (QStringList{QStringLiteral("Work, urgent 5400 0 0 1"),
                           QStringLiteral("Tea 3000 300 300 2"), QStringLiteral("tea 60 0 0 1")}));
    // Days follow the offset of the entry, so Work, begun at 00:30 local time, falls on the 2nd.
    EXPECT_EQ(totals(TJournalGrouping::ByDay),
              (QStringList{QStringLiteral("2026-12-01 3000 300 300 2"),
                           QStringLiteral("2026-12-02 5400 0 0 1"),
                           QStringLiteral("2026-12-08 60 0 0 1")}));
    // A week is named by its Monday. 1 December 2026 is a Tuesday, so its week has the key
    // 2026-11-30 and holds 2700 + 300 + 5400 = 8400 counted seconds.
    EXPECT_EQ(totals(TJournalGrouping::ByWeek),
              (QStringList{QStringLiteral("2026-11-30 8400 300 300 3"),
                           QStringLiteral("2026-12-07 60 0 0 1")}));
    EXPECT_EQ(totals(TJournalGrouping::ByMonth),
              (QStringList{QStringLiteral("2026-12 8460 300 300 4")}));

    // The filter applies before the grouping: the start at noon UTC drops Tea1, which leaves 300
    // seconds under "Tea" and 60 under "tea".
    TJournalFilter tea;
    tea.Name = QStringLiteral("tea");
    tea.NameMatch = TJournalFilter::nmExact;
    tea.From = Dec1Utc + 12 * HourMs;
    const QList<TJournalTotal> teaTotals = Reader.Totals(tea, TJournalGrouping::ByName);
    ASSERT_EQ(teaTotals.size(), 2);
    EXPECT_EQ(teaTotals.at(0).Counted + teaTotals.at(1).Counted, 360);
}

TEST_F(JournalReaderTest, DetailsCarryIntervalsAndLapsOfTheirOwnEntry)
{
    const QList<TJournalEntryDetail> details = Reader.Details({});
    ASSERT_EQ(details.size(), 4);
    EXPECT_EQ(details.last().Entry.Id, Tea1);
    ASSERT_EQ(details.last().Intervals.size(), 4);
    EXPECT_EQ(details.last().Intervals.at(2).Kind, u"away");
    ASSERT_EQ(details.last().Laps.size(), 1);
    EXPECT_EQ(details.last().Laps.first().Split, 600);
    // The newest entry has no intervals of its own, so rows of another entry attached to it would
    // show here.
    EXPECT_TRUE(details.first().Intervals.isEmpty());
}

TEST_F(JournalReaderTest, RenameNoteAndDeleteChangeOnlyTheirEntries)
{
    TJournalEdit edit(Journal.Database());
    edit.Rename(Tea2, QStringLiteral("Green tea"));
    edit.SetNote(Tea2, QStringLiteral("too long, \"bitter\""));
    EXPECT_EQ(Reader.Entry(Tea2)->Name, u"Green tea");
    EXPECT_EQ(Reader.Entry(Tea2)->Note, u"too long, \"bitter\"");
    EXPECT_EQ(Reader.Entry(Tea1)->Name, u"Tea");

    edit.Delete({Tea1, Work});
    EXPECT_EQ(Ids(Reader.Entries({})), (QList<qint64>{TeaLater, Tea2}));
    // Tea1 was the one entry with intervals and a lap, so deleting it has to empty both tables.
    EXPECT_EQ(Journal.Count(QStringLiteral("interval")), 0);
    EXPECT_EQ(Journal.Count(QStringLiteral("lap")), 0);
}

TEST_F(JournalReaderTest, CountingAnAwayIntervalMovesItsSecondsIntoTheCountAndBack)
{
    TJournalEdit edit(Journal.Database());
    ASSERT_TRUE(edit.SetAwayCounted(AwayLeftOut, true));
    // The 300 whole seconds of the interval move from away to counted: 2700 + 300 = 3000. The
    // month's total follows, from 8460 to 8760.
    EXPECT_EQ(Reader.Entry(Tea1)->Counted, 3000);
    EXPECT_EQ(Reader.Entry(Tea1)->Away, 0);
    // A repeated call answers false and adds nothing; otherwise the same 300 seconds would be
    // counted twice.
    EXPECT_FALSE(edit.SetAwayCounted(AwayLeftOut, true)); // counted once only
    EXPECT_EQ(Reader.Entry(Tea1)->Counted, 3000);
    EXPECT_EQ(Reader.Totals({}, TJournalGrouping::ByMonth).first().Counted, 8760);

    ASSERT_TRUE(edit.SetAwayCounted(AwayLeftOut, false));
    EXPECT_EQ(Reader.Entry(Tea1)->Counted, 2700);
    EXPECT_EQ(Reader.Entry(Tea1)->Away, 300);

    // Neither a pause nor an open away interval can be counted.
    const QList<TJournalInterval> intervals = Reader.Intervals(Tea1);
    // Index 1 is the pause, as the intervals come in the order SetUp added them.
    EXPECT_FALSE(edit.SetAwayCounted(intervals.at(1).Id, true));
    const qint64 open = Journal.AddInterval(Work, QStringLiteral("away"), Dec1Utc + DayMs,
                                            std::nullopt, QStringLiteral("left-out"));
    EXPECT_FALSE(edit.SetAwayCounted(open, true));
    EXPECT_EQ(Reader.Entry(Work)->Counted, 5400);
}

TEST(JournalReaderFailure, AFailedQueryRaisesInsteadOfAnsweringNothing)
{
    TJournalFixture journal;
    QSqlQuery(journal.Database()).exec(QStringLiteral("DROP TABLE interval"));
    TJournalReader reader(journal.Database());
    // With the interval table gone both calls must throw. An empty list would look the same as a
    // journal without entries. The deletion throws although no entry has the id 1.
    EXPECT_THROW(reader.Entries({}), EGFException);
    EXPECT_THROW(TJournalEdit(journal.Database()).Delete({1}), EGFException);
}

} // namespace
