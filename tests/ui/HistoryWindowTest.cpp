/*
 * Drives the history window over a journal filled by a fixture, with the clock held at one noon so
 * that ranges and day counts come out the same on every run. The tests on the fixture start from
 * four entries and one away interval, act through keys, ranges, exports and imports, and read the
 * result back from the window, the files or the database. ExpectTotalsMatchEntries ties the views
 * together: the seconds listed must equal the sums by name, by day and in the chart. The last two
 * tests need no window and check the chart's scale text and the paged entry model.
 */
#include "ui/HistoryWindow.h"

#include "JournalFixture.h"
#include "journal/JournalReader.h"
#include "ui/DayBarChart.h"
#include "ui/JournalEntryModel.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace {

// Tuesday, 1 December 2026, noon at UTC+1: the window's fixed clock.
QDateTime Noon()
{
    // The fixed offset keeps the machine's own time zone out of the test, so "today" begins at the
    // same instant everywhere.
    return QDateTime(QDate(2026, 12, 1), QTime(12, 0), Qt::OffsetFromUTC, 3600);
}

// A full hour of 2026 on the same UTC+1 clock, in milliseconds: Local(12, 1, 9) is 08:00 UTC on 1
// December.
qint64 Local(int month, int day, int hour)
{
    return QDateTime(QDate(2026, month, day), QTime(hour, 0), Qt::OffsetFromUTC, 3600)
        .toMSecsSinceEpoch();
}

class HistoryWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Points in time are in milliseconds, counted time is in seconds. Tea runs from 9:00 to
        // 9:15, which is 900 s, of which 600 s are counted.
        Tea = Journal.AddEntry(QStringLiteral("Tea"), Local(12, 1, 9), 3600,
                               Local(12, 1, 9) + 900 * 1000, 600);
        // Away from 9:10 to 9:12: these 120 s are not in Tea's 600 and are what the away test
        // later adds.
        Away = Journal.AddInterval(Tea, QStringLiteral("away"), Local(12, 1, 9) + 600 * 1000,
                                   Local(12, 1, 9) + 720 * 1000, QStringLiteral("left-out"));
        Journal.AddEntry(QStringLiteral("Work"), Local(12, 1, 10), 3600, Local(12, 1, 11), 1200);
        // Monday, 30 November, is in this week but not in this month, so the two ranges list
        // different entries.
        Journal.AddEntry(QStringLiteral("Tea"), Local(11, 30, 16), 3600, Local(11, 30, 17), 300);
        Journal.AddEntry(QStringLiteral("Old"), Local(11, 2, 8), 3600, Local(11, 2, 9), 60);
        Window = std::make_unique<THistoryWindow>(Journal.Path(), [] { return Noon(); });
        Window->show();
        Window->activateWindow();
        // Keys and focus go to the active window, so no test may start before this one is.
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window.get()));
    }

    // The names in the order of the list, newest start first: Work at 10:00 comes before Tea at
    // 9:00.
    QStringList Names() const
    {
        QStringList names;
        for (const TJournalEntry &entry : Window->Entries().Entries())
            names += entry.Name;
        return names;
    }

    // Returns null for an unknown name without recording a failure.
    template <typename T> T *Child(const char *name) const
    {
        return Window->findChild<T *>(QString::fromLatin1(name));
    }

    // The sums the window shows against the entries it lists.
    void ExpectTotalsMatchEntries() const
    {
        qint64 listed = 0;
        for (const TJournalEntry &entry : Window->Entries().Entries())
            listed += entry.Counted;
        // Both trees use the same columns, the duration in 1 and the number of entries in 2, so
        // one loop can check either.
        for (QTreeWidget *totals : {&Window->NameTotals(), &Window->DayTotals()}) {
            qint64 summed = 0;
            int entries = 0;
            for (int i = 0; i < totals->topLevelItemCount(); ++i) {
                // A duration reads days.hours:minutes:seconds. "0.00:15:00" splits into 0, 00, 15
                // and 00, which makes 15 * 60 = 900 s.
                const QStringList parts = totals->topLevelItem(i)->text(1).split(
                    QRegularExpression(QStringLiteral("[.:]")));
                summed += parts.at(0).toLongLong() * 86400 + parts.at(1).toLongLong() * 3600 +
                          parts.at(2).toLongLong() * 60 + parts.at(3).toLongLong();
                entries += totals->topLevelItem(i)->text(2).toInt();
            }
            EXPECT_EQ(summed, listed) << totals->objectName().toStdString();
            // An entry left out of a tree or put under two of its rows would show here even if it
            // had counted 0 s.
            EXPECT_EQ(entries, Window->Entries().rowCount()) << totals->objectName().toStdString();
        }
        qint64 charted = 0;
        for (const TDayBarChart::TDay &day : Window->Chart().Days())
            charted += day.Seconds;
        EXPECT_EQ(charted, listed);
    }

    // Declared before Window, so the window is destroyed first, while its journal still exists.
    TJournalFixture Journal;
    std::unique_ptr<THistoryWindow> Window;
    qint64 Tea = 0, Away = 0;
};

TEST_F(HistoryWindowTest, RangeKeysChangeTheEntriesTotalsAndChart)
{
    ASSERT_TRUE(Window->IsUsable()) << Window->StatusText().toStdString();
    // The window opens on today: only the two entries of 1 December are listed, and the chart has
    // one day.
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Work"), QStringLiteral("Tea")}));
    ExpectTotalsMatchEntries();
    EXPECT_EQ(Window->Chart().Days().size(), 1);

    QComboBox *range = Child<QComboBox>("cmRange");
    range->setFocus();
    // One step for each press of Down, starting from today. The chart also has the days without
    // entries: 7 for the week, 31 for December, and for the whole journal 2 November to 1
    // December, 29 + 1 = 30.
    const struct
    {
        QStringList Names;
        int ChartDays;
    } steps[] = {
        {{QStringLiteral("Work"), QStringLiteral("Tea"), QStringLiteral("Tea")}, 7}, // this week
        {{QStringLiteral("Work"), QStringLiteral("Tea")}, 31},                       // this month
        {{QStringLiteral("Work"), QStringLiteral("Tea"), QStringLiteral("Tea"),
          QStringLiteral("Old")},
         30}, // all: from the first day counted to the last
    };
    for (const auto &step : steps) {
        // The names are read straight after the key, so the list has to follow the new range at
        // once, without waiting for the event loop.
        QTest::keyClick(range, Qt::Key_Down);
        EXPECT_EQ(Names(), step.Names) << range->currentText().toStdString();
        EXPECT_EQ(Window->Chart().Days().size(), step.ChartDays)
            << range->currentText().toStdString();
        ExpectTotalsMatchEntries();
    }
    // The picture in the README: every count of the fixture, with its chart.
    const QString folder = QStringLiteral(VV_BINARY_DIR "/screenshots");
    QDir().mkpath(folder);
    // Makes the earlier entry of today, Tea, the current one before the picture is taken.
    Window->Table().setCurrentIndex(Window->Entries().index(1, 0));
    Window->grab().save(folder + QStringLiteral("/history.png"));
    // Four entries under three names: Work leads with 1200 s, then the two Teas with 600 + 300 =
    // 900 s, shown as 15 minutes.
    ASSERT_EQ(Window->NameTotals().topLevelItemCount(), 3);
    EXPECT_EQ(Window->NameTotals().topLevelItem(0)->text(0), u"Work");
    EXPECT_EQ(Window->NameTotals().topLevelItem(1)->text(1), u"0.00:15:00");

    QLineEdit *name = Child<QLineEdit>("edName");
    name->setFocus();
    QTest::keyClicks(name, QStringLiteral("te"));
    // The filter ignores case, and the range is still the whole journal, so Monday's Tea stays in
    // the list as well.
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Tea"), QStringLiteral("Tea")}));
    ExpectTotalsMatchEntries();
}

TEST_F(HistoryWindowTest, F2RenamesAndDeleteRemovesUntilUndo)
{
    QTableView &table = Window->Table();
    table.setFocus();
    // F2 edits the current cell, so the current index has to be in the name column and not merely
    // in Tea's row.
    table.setCurrentIndex(Window->Entries().index(1, TJournalEntryModel::colName)); // Tea
    QTest::keyClick(&table, Qt::Key_F2);
    auto *editor = table.viewport()->findChild<QLineEdit *>();
    ASSERT_NE(editor, nullptr);
    // Selects the old name so that typing replaces it, whatever the editor had selected when it
    // opened.
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(editor, QStringLiteral("Green tea"));
    EXPECT_EQ(editor->text(), u"Green tea");
    // The editor's Return, as the item delegate hands it to the view (a key
    // sent with QTest does not pass the delegate's filter under Xvfb).
    QMetaObject::invokeMethod(&table, "commitData", Q_ARG(QWidget *, editor));
    EXPECT_EQ(Window->Entries().Entries().at(1).Name, u"Green tea");
    // Reads the database itself: the new name must have been stored and not only changed in the
    // model.
    const TJournalReader reader(Journal.Database());
    EXPECT_EQ(reader.Entry(Tea)->Name, u"Green tea");
    QCoreApplication::processEvents(); // the sums follow the edit
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Work"), QStringLiteral("Green tea")}));
    ASSERT_EQ(Window->NameTotals().topLevelItemCount(), 2);
    EXPECT_EQ(Window->NameTotals().topLevelItem(1)->text(0), u"Green tea");

    table.setFocus();
    table.selectRow(0);
    QTest::keyClick(&table, Qt::Key_Delete);
    EXPECT_EQ(Names(), QStringList{QStringLiteral("Green tea")});
    // This counts the whole journal and not the range shown: four entries less the deleted Work.
    EXPECT_EQ(Journal.Count(QStringLiteral("entry")), 3);
    ExpectTotalsMatchEntries();

    // Sent to the window and not to the table, so undo must work as a shortcut of the whole
    // window.
    QTest::keyClick(Window.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Names(), (QStringList{QStringLiteral("Work"), QStringLiteral("Green tea")}));
    EXPECT_EQ(Journal.Count(QStringLiteral("entry")), 4);
    ExpectTotalsMatchEntries();
}

TEST_F(HistoryWindowTest, CountingAnAwayIntervalMovesItIntoTheTotals)
{
    Window->Table().setCurrentIndex(Window->Entries().index(1, 0)); // Tea, 10 min counted
    QTreeWidget &intervals = Window->Intervals();
    ASSERT_EQ(intervals.topLevelItemCount(), 1);
    intervals.setFocus();
    // The button applies to the current interval, so one is chosen before the button is expected
    // to be enabled.
    intervals.setCurrentItem(intervals.topLevelItem(0));
    QPushButton *count = Child<QPushButton>("btCountAway");
    ASSERT_TRUE(count->isEnabled());
    QTest::keyClick(count, Qt::Key_Space);
    // 600 s counted before plus the 120 s away make 720. The list must agree and show no time away
    // for Tea any more.
    EXPECT_EQ(TJournalReader(Journal.Database()).Entry(Tea)->Counted, 720);
    EXPECT_EQ(Window->Entries().Entries().at(1).Away, 0);
    ExpectTotalsMatchEntries();
}

TEST_F(HistoryWindowTest, ExportsReadBackAndAnImportTwiceMakesNoDuplicates)
{
    // The window opens on today; the whole journal is listed before the export so that Monday's
    // Tea and Old are there too.
    Window->SetRange(THistoryWindow::rgAll);
    const QString csvPath = Journal.Folder() + QStringLiteral("/history.csv");
    const QString jsonPath = Journal.Folder() + QStringLiteral("/history.json");
    Window->ExportCsv(csvPath);
    Window->ExportJson(jsonPath);
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = csv.readAll().split('\n');
    ASSERT_EQ(lines.size(), 6); // header, four entries, the empty rest after the last CR LF
    EXPECT_TRUE(lines.at(0).startsWith("id,name,preset,routine,note,direction,start_value,start"));
    EXPECT_TRUE(lines.at(4).contains(",Old,")) << lines.at(4).toStdString();

    // Another computer: its own journal, the export imported twice.
    TJournalFixture second;
    // An entry of its own shows that an import adds to a journal and does not replace it: 1 + 4 =
    // 5 rows at the end.
    second.AddEntry(QStringLiteral("Local"), Local(12, 1, 8), 3600, Local(12, 1, 9), 5);
    THistoryWindow other(second.Path(), [] { return Noon(); });
    other.SetRange(THistoryWindow::rgAll);
    other.ImportJson(jsonPath);
    EXPECT_EQ(other.StatusText(), u"Imported 4 entries; 0 were in the journal already.");
    other.ImportJson(jsonPath);
    EXPECT_EQ(other.StatusText(), u"Imported 0 entries; 4 were in the journal already.");
    EXPECT_EQ(other.Entries().rowCount(), 5);
    // Tea's away interval came along with its entry, and the second import did not add it again.
    EXPECT_EQ(second.Count(QStringLiteral("interval")), 1);
}

TEST(HistoryWindowWithoutJournal, SaysWhyAndShowsNothing)
{
    // Without a path the window still opens, empty, and gives its reason in the status text.
    THistoryWindow none(QString(), [] { return Noon(); });
    EXPECT_FALSE(none.IsUsable());
    EXPECT_EQ(none.Entries().rowCount(), 0);
    EXPECT_TRUE(none.StatusText().contains(u"No journal is kept"));

    QTemporaryDir dir;
    // A folder cannot be opened as a database file, so this takes the other way to fail and has
    // its own message.
    THistoryWindow folder(dir.path(), [] { return Noon(); });
    EXPECT_FALSE(folder.IsUsable());
    EXPECT_TRUE(folder.StatusText().contains(u"cannot be opened"))
        << folder.StatusText().toStdString();
}

} // namespace

// Any started minute counts in full: 60 s is 0:01, 61 s already 0:02. 7500 s is 125 minutes, so
// 2:05. Hours run on past a day, as 100:00 shows.
TEST(DayBarChartTest, ScaleIsTheTallestDayInHoursAndMinutesRoundedUp)
{
    const struct
    {
        qint64 Seconds;
        const char *Text;
    } cases[] = {{1, "0:01"},    {59, "0:01"},   {60, "0:01"},          {61, "0:02"},
                 {3600, "1:00"}, {7500, "2:05"}, {100 * 3600, "100:00"}};
    for (const auto &c : cases)
        EXPECT_EQ(TDayBarChart::ScaleText(c.Seconds), QLatin1String(c.Text)) << c.Seconds;
}

// A long range is read a page at a time as the view scrolls; a journal
// that shrank in between ends the list where its entries end.
TEST(JournalEntryModelTest, FetchesPagesUntilTheTotalOrTheJournalsEnd)
{
    // Stands in for a journal of the given length: a page holds the ids from offset + 1 on, is cut
    // short at the journal's end and is empty beyond it.
    const auto source = [](qsizetype available) {
        return [available](qsizetype offset, qsizetype count) {
            QList<TJournalEntry> page;
            for (qsizetype n = offset; n < qMin(available, offset + count); ++n) {
                TJournalEntry entry;
                entry.Id = n + 1;
                page.append(entry);
            }
            return page;
        };
    };
    const qsizetype pageSize = TJournalEntryModel::PageSize;
    TJournalEntryModel model;
    model.SetSource(source(2 * pageSize + 3), 2 * pageSize + 3);
    // SetSource reads the first page by itself, while Total already gives the announced number.
    EXPECT_EQ(model.rowCount(), pageSize);
    EXPECT_EQ(model.Total(), 2 * pageSize + 3);
    while (model.canFetchMore({}))
        model.fetchMore({});
    EXPECT_EQ(model.rowCount(), 2 * pageSize + 3);
    // Ids count up from 1, so a last id equal to the number of rows shows that the last page was
    // read from the right offset.
    EXPECT_EQ(model.Entries().constLast().Id, 2 * pageSize + 3);

    // Three pages are announced but only one and 10 entries exist. The second page comes back with
    // 10, and this short page must end the fetching and bring Total down to the rows really there.
    model.SetSource(source(pageSize + 10), 3 * pageSize); // 2 * pageSize - 10 deleted meanwhile
    while (model.canFetchMore({}))
        model.fetchMore({});
    EXPECT_EQ(model.rowCount(), pageSize + 10);
    EXPECT_EQ(model.Total(), pageSize + 10);

    // Five entries are announced and the first page is already empty. The model must stop there;
    // if canFetchMore stayed true, a loop like those above would not end.
    model.SetSource(source(0), 5);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_FALSE(model.canFetchMore({}));
}
