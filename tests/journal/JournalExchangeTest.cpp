/*
 * Checks that a journal can be written out as CSV and JSON and that the JSON can be read back in.
 * Source holds two awkward entries: Tea, with a comma, quotes and a line break in its name,
 * milliseconds and a western offset, and Work, which has no end. Rows go through TJournalReader
 * into JournalExport, imports write into another fixture's database, and the last test covers
 * replacing the file on disk. Exports list the later start first, so Work is at index 0 and Tea at
 * index 1.
 */
#include "JournalFixture.h"
#include "core/Exceptions.h"
#include "journal/ExportFile.h"
#include "journal/JournalExport.h"
#include "journal/JournalImport.h"
#include "journal/JournalReader.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSqlQuery>
#include <gtest/gtest.h>

namespace {

class JournalExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Dec1Utc is midnight UTC on 1 December 2026, so Tea starts at 08:00:00.250 UTC; with its
        // offset of -18000 seconds that reads 03:00:00.250-05:00.
        const qint64 start = Dec1Utc + 8 * HourMs + 250;
        const qint64 id = Source.AddEntry(QStringLiteral("Tea, \"green\"\nsecond line"), start,
                                          -18000, start + HourMs, 3000);
        Source.AddInterval(id, QStringLiteral("counted"), start, start + 3000 * 1000);
        // Runs from 3000 to 3600.7 seconds after the start. The 600.7 seconds are exported as 600
        // in the away field, while the interval's own times keep their milliseconds.
        Source.AddInterval(id, QStringLiteral("away"), start + 3000 * 1000,
                           start + 3600 * 1000 + 700, QStringLiteral("left-out"));
        Source.AddLap(id, 1, 90, start + 90 * 1000);
        Source.AddLap(id, 2, 200, start + 200 * 1000);
        // No end time is given, so end and ending are empty in the export although 42 seconds are
        // counted.
        Source.AddEntry(QStringLiteral("Work"), Dec1Utc + DayMs, 0, std::nullopt, 42);
    }

    QByteArray JsonOf(const TJournalFixture &journal) const
    {
        return JournalExport::Json(TJournalReader(journal.Database()).Details({}));
    }

    TJournalFixture Source;
};

TEST(JournalExportTimes, IsoTimesCarryTheirOffsetAndMillisecondsOnlyWhereThereAreSome)
{
    EXPECT_EQ(JournalExport::IsoTime(Dec1Utc, 3600), u"2026-12-01T01:00:00+01:00");
    // An offset of -16200 seconds is four and a half hours west, so midnight goes back to 19:30 on
    // the day before.
    EXPECT_EQ(JournalExport::IsoTime(Dec1Utc + 250, -16200), u"2026-11-30T19:30:00.250-04:30");
    EXPECT_EQ(JournalExport::IsoTime(Dec1Utc, 0), u"2026-12-01T00:00:00+00:00");
}

// python3's csv module reads the export as a spreadsheet program would.
TEST_F(JournalExchangeTest, CsvReadsBackThroughPythonsCsvModule)
{
    const QString path = Source.Folder() + QStringLiteral("/export.csv");
    WriteFileReplacing(path, JournalExport::Csv(TJournalReader(Source.Database()).Entries({})));
    QProcess python;
    // The arguments reach python3 without a shell, so the script needs no quoting. Opening with
    // newline='' hands line ends to the csv module untouched, which the break inside Tea's name
    // needs.
    python.start(QStringLiteral("python3"),
                 {QStringLiteral("-c"),
                  QStringLiteral("import csv,json,sys\n"
                                 "rows=list(csv.DictReader(open(sys.argv[1],newline='')))\n"
                                 "print(json.dumps(rows))"),
                  path});
    ASSERT_TRUE(python.waitForFinished(30000));
    ASSERT_EQ(python.exitCode(), 0) << python.readAllStandardError().toStdString();
    const QJsonArray rows = QJsonDocument::fromJson(python.readAllStandardOutput()).array();
    ASSERT_EQ(rows.size(), 2);
    const QJsonObject tea = rows.at(1).toObject();
    // DictReader puts surplus cells under an extra key, so an equal count shows that the comma in
    // the name split nothing and that each column has its own name.
    EXPECT_EQ(tea.keys().size(), JournalExport::FieldNames().size());
    EXPECT_EQ(tea.value(QStringLiteral("name")).toString(), u"Tea, \"green\"\nsecond line");
    EXPECT_EQ(tea.value(QStringLiteral("start")).toString(), u"2026-12-01T03:00:00.250-05:00");
    EXPECT_EQ(tea.value(QStringLiteral("counted")).toString(), u"3000");
    EXPECT_EQ(tea.value(QStringLiteral("away")).toString(), u"600");
    const QJsonObject work = rows.at(0).toObject();
    EXPECT_EQ(work.value(QStringLiteral("end")).toString(), u"");
    EXPECT_EQ(work.value(QStringLiteral("ending")).toString(), u"");
}

TEST_F(JournalExchangeTest, JsonHoldsTheDocumentsFieldsIntervalsAndLaps)
{
    const QJsonObject root = QJsonDocument::fromJson(JsonOf(Source)).object();
    EXPECT_EQ(root.value(QStringLiteral("format")).toString(), u"vazivazor-journal");
    EXPECT_EQ(root.value(QStringLiteral("version")).toInt(), 1);
    const QJsonObject tea = root.value(QStringLiteral("entries")).toArray().at(1).toObject();
    for (const QString &field : JournalExport::FieldNames())
        EXPECT_TRUE(tea.contains(field)) << field.toStdString();
    EXPECT_EQ(tea.value(QStringLiteral("counted")).toInteger(), 3000);
    const QJsonArray intervals = tea.value(QStringLiteral("intervals")).toArray();
    ASSERT_EQ(intervals.size(), 2);
    EXPECT_EQ(intervals.at(1).toObject().value(QStringLiteral("choice")).toString(), u"left-out");
    // The start, 03:00:00.250, plus 3600.7 seconds gives 04:00:00.950.
    EXPECT_EQ(intervals.at(1).toObject().value(QStringLiteral("to")).toString(),
              u"2026-12-01T04:00:00.950-05:00");
    EXPECT_EQ(tea.value(QStringLiteral("laps")).toArray().size(), 2);
}

TEST_F(JournalExchangeTest, ImportingAnExportTwiceGivesTheSameJournalWithoutDuplicates)
{
    TJournalFixture other;
    // An entry of its own shows that importing adds to a journal and does not replace it; the
    // later total is 1 + 2 = 3.
    other.AddEntry(QStringLiteral("Local"), Dec1Utc, 3600, Dec1Utc + HourMs, 10);
    const QByteArray exported = JsonOf(Source);

    const TJournalImportResult first = ImportJournalJson(other.Database(), exported);
    EXPECT_EQ(first.Added, 2);
    EXPECT_EQ(first.Skipped, 0);
    const TJournalImportResult second = ImportJournalJson(other.Database(), exported);
    EXPECT_EQ(second.Added, 0);
    EXPECT_EQ(second.Skipped, 2);
    EXPECT_EQ(other.Count(QStringLiteral("entry")), 3);
    EXPECT_EQ(other.Count(QStringLiteral("interval")), 2);
    EXPECT_EQ(other.Count(QStringLiteral("lap")), 2);

    // Everything the export says reads back the same, to the millisecond.
    TJournalFilter imported;
    // The range takes in Tea at 08:00 on 1 December and Work at midnight a day later, and leaves
    // out Local, which starts at 00:00. Only then can the output equal the export byte for byte.
    imported.To = Dec1Utc + 2 * DayMs;
    imported.From = Dec1Utc + HourMs;
    const QList<TJournalEntryDetail> again = TJournalReader(other.Database()).Details(imported);
    EXPECT_EQ(JournalExport::Json(again), exported);
}

TEST_F(JournalExchangeTest, ABadDocumentAddsNothingAndSaysWhy)
{
    const QByteArray good = JsonOf(Source);
    // Parses a new copy for each case, lets change alter the root or Tea, and puts Tea back. Qt's
    // JSON objects are values, so without the two writes back a change to the entry would be lost.
    // Tea is the second entry, so the sound Work entry before it must not remain when Tea is
    // refused.
    auto edited = [&](auto change) {
        QJsonObject root = QJsonDocument::fromJson(good).object();
        QJsonArray entries = root.value(QStringLiteral("entries")).toArray();
        QJsonObject entry = entries.at(1).toObject();
        change(root, entry);
        entries[1] = entry;
        root.insert(QStringLiteral("entries"), entries);
        return QJsonDocument(root).toJson();
    };
    const struct
    {
        const char *Case;
        QByteArray Document;
    } cases[] = {
        {"not JSON", QByteArray("{\"format\":")},
        {"a list", QByteArray("[]")},
        {"another format", edited([](QJsonObject &root, QJsonObject &) {
             root.insert(QStringLiteral("format"), QStringLiteral("timewarrior"));
         })},
        {"a newer version", edited([](QJsonObject &root, QJsonObject &) {
             root.insert(QStringLiteral("version"), 2);
         })},
        {"no id",
         edited([](QJsonObject &, QJsonObject &entry) { entry.remove(QStringLiteral("id")); })},
        {"a start without offset", edited([](QJsonObject &, QJsonObject &entry) {
             entry.insert(QStringLiteral("start"), QStringLiteral("2026-12-01T08:00:00"));
         })},
        {"a sideways direction", edited([](QJsonObject &, QJsonObject &entry) {
             entry.insert(QStringLiteral("direction"), QStringLiteral("sideways"));
         })},
        {"a negative count", edited([](QJsonObject &, QJsonObject &entry) {
             entry.insert(QStringLiteral("counted"), -5);
         })},
        {"a name that is a number", edited([](QJsonObject &, QJsonObject &entry) {
             entry.insert(QStringLiteral("name"), 5);
         })},
        {"a bad interval kind", edited([](QJsonObject &, QJsonObject &entry) {
             // These are copies too, so the changed interval goes back into the list and the list
             // into the entry.
             QJsonArray intervals = entry.value(QStringLiteral("intervals")).toArray();
             QJsonObject interval = intervals.at(0).toObject();
             interval.insert(QStringLiteral("kind"), QStringLiteral("nap"));
             intervals[0] = interval;
             entry.insert(QStringLiteral("intervals"), intervals);
         })},
    };
    for (const auto &c : cases) {
        // Each case gets a new target, so a count of 0 speaks for that case alone.
        TJournalFixture target;
        try {
            ImportJournalJson(target.Database(), c.Document);
            // Reached only if nothing was thrown; it records the failure and lets the remaining
            // cases run.
            ADD_FAILURE() << c.Case << ": accepted";
        } catch (const EGFException &error) {
            EXPECT_FALSE(error.Message().isEmpty()) << c.Case;
        }
        EXPECT_EQ(target.Count(QStringLiteral("entry")), 0) << c.Case;
        EXPECT_EQ(target.Count(QStringLiteral("interval")), 0) << c.Case;
    }
}

TEST(JournalExportFile, ReplacesTheFileWholeOrLeavesTheOldOne)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.csv"));
    WriteFileReplacing(path, "first\r\n");
    WriteFileReplacing(path, "second\r\n");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), "second\r\n");
    file.close();

    // A folder in the way of the rename: the error is raised, nothing is left behind.
    const QString blocked = dir.filePath(QStringLiteral("folder"));
    ASSERT_TRUE(QDir(dir.path()).mkpath(QStringLiteral("folder/inside")));
    EXPECT_THROW(WriteFileReplacing(blocked, "x"), EInOutError);
    EXPECT_THROW(WriteFileReplacing(dir.filePath(QStringLiteral("missing/export.csv")), "x"),
                 EInOutError);
    // Hidden names are listed too, so a temporary file left by either failed write would show.
    // Folders are not listed, so the blocking one does not count.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("export.csv")});
}

} // namespace
