/*
 * Runs the built vazivazorctl as a separate process on a journal with three known entries and
 * checks its output, error text and exit code. The fixture writes the entries anew for each test,
 * With() adds the journal's path to the arguments, and Ctl() passes them to Run(), which feeds the
 * process and collects its streams. Python or Qt then parses much of the JSON and CSV, while
 * tables and some CSV are compared byte for byte. The last test starts no process and calls the
 * argument parser directly with a fixed time.
 */
#include "JournalFixture.h"
#include "core/DateTime.h"
#include "ctl/CtlRequest.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// Keeps the two streams apart, so a test can demand that an error leaves standard output empty.
// Out stays in bytes because the CSV checks include the \r\n line ends. An ExitCode of -1 means
// that the process did not end normally.
struct TRun
{
    int ExitCode = -1;
    QByteArray Out;
    QString Err;
};

TRun Run(const QString &program, const QStringList &arguments, const QByteArray &input = {})
{
    QProcess process;
    process.start(program, arguments);
    // QProcess buffers the input until the process takes it. Closing the channel afterwards sends
    // the end of file; without it a script that reads its input to the end would wait until the
    // time-out.
    process.write(input);
    process.closeWriteChannel();
    TRun run;
    // Also false when the program could not be started. In both cases the caller gets -1 and empty
    // streams, and the wait after kill() lets the process end before its object is destroyed.
    if (!process.waitForFinished(60000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    // A crash has no usable exit code, so it is reported as -1 and cannot be taken for success.
    run.ExitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.Out = process.readAllStandardOutput();
    run.Err = QString::fromLocal8Bit(process.readAllStandardError());
    return run;
}

// Uses the program in the build tree, so an installed copy on PATH is not tested by mistake.
TRun Ctl(const QStringList &arguments)
{
    return Run(QStringLiteral(VV_BINARY_DIR "/src/ctl/vazivazorctl"), arguments);
}

// Python's own readers, as a script would use them: the result as JSON.
QJsonDocument ReadWithPython(const char *script, const QByteArray &input)
{
    const TRun python =
        Run(QStringLiteral("python3"), {QStringLiteral("-c"), QString::fromLatin1(script)}, input);
    // A fatal assertion cannot be used in a function that returns a value. When Python fails, the
    // failure is recorded and the caller goes on with whatever its output parses to, an empty
    // document if there is none.
    EXPECT_EQ(python.ExitCode, 0) << python.Err.toStdString();
    return QJsonDocument::fromJson(python.Out);
}

// GoogleTest creates a new fixture object for each test, so a test cannot see changes that another
// made to the journal.
class CtlJournalTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // 08:00 UTC on 1 December, which the JSON test expects as 09:00 with the offset +01:00.
        const qint64 start = Dec1Utc + 8 * HourMs;
        // The entry lasts an hour, of which 600 seconds are paused and 300 away, leaving the 2700
        // counted. The totals below depend on these numbers agreeing.
        const qint64 tea =
            Journal.AddEntry(QStringLiteral("Tea"), start, 3600, start + HourMs, 2700);
        Journal.AddInterval(tea, QStringLiteral("paused"), start, start + 600 * 1000);
        Journal.AddInterval(tea, QStringLiteral("away"), start + 600 * 1000, start + 900 * 1000,
                            QStringLiteral("left-out"));
        Journal.AddLap(tea, 1, 30, start + 30 * 1000);
        // The comma and the quotes in the name force the CSV and JSON writers to quote and escape.
        Journal.AddEntry(QStringLiteral("Work, \"deep\""), Dec1Utc + DayMs, 3600,
                         Dec1Utc + DayMs + HourMs, 3600);
        // An entry without an end, and a name that differs from the first one only in case: the
        // name filter takes the two together, the totals by name keep them apart.
        Journal.AddEntry(QStringLiteral("tea"), Dec1Utc + 2 * DayMs, 3600, std::nullopt, 60);
    }

    // The copy taken by value is extended and returned. Naming the journal explicitly keeps the
    // tests off the one in the user's home.
    QStringList With(QStringList arguments) const
    {
        return arguments << QStringLiteral("--journal") << Journal.Path();
    }

    TJournalFixture Journal;
};

TEST_F(CtlJournalTest, LogJsonReadsBackThroughPythonsJsonModule)
{
    const TRun log = Ctl(With({QStringLiteral("log"), QStringLiteral("--json")}));
    ASSERT_EQ(log.ExitCode, 0) << log.Err.toStdString();
    // The entries come newest first, so the script's entries[-1] is the oldest one, Tea, the only
    // one with intervals and laps.
    const QJsonObject root =
        ReadWithPython("import json,sys\n"
                       "d=json.load(sys.stdin)\n"
                       "print(json.dumps({'format':d['format'],'names':[e['name'] for e in "
                       "d['entries']],'first':d['entries'][-1]}))",
                       log.Out)
            .object();
    EXPECT_EQ(root.value(QStringLiteral("format")).toString(), u"vazivazor-journal");
    EXPECT_EQ(root.value(QStringLiteral("names")).toArray(),
              (QJsonArray{QStringLiteral("tea"), QStringLiteral("Work, \"deep\""),
                          QStringLiteral("Tea")}));
    const QJsonObject tea = root.value(QStringLiteral("first")).toObject();
    EXPECT_EQ(tea.value(QStringLiteral("start")).toString(), u"2026-12-01T09:00:00+01:00");
    // These sums come from the intervals: 0 to 600 seconds paused, 600 to 900 away.
    EXPECT_EQ(tea.value(QStringLiteral("paused")).toInt(), 600);
    EXPECT_EQ(tea.value(QStringLiteral("away")).toInt(), 300);
    EXPECT_EQ(tea.value(QStringLiteral("intervals")).toArray().size(), 2);
    EXPECT_EQ(tea.value(QStringLiteral("laps")).toArray().size(), 1);
}

TEST_F(CtlJournalTest, LogCsvWithRangeAndNameReadsBackThroughPythonsCsvModule)
{
    const char *script = "import csv,json,sys\n"
                         "print(json.dumps(list(csv.DictReader(sys.stdin))))";
    // Covers both ways to give a value, as the next argument and after "=". The last day is
    // included: the entry of the 2nd is expected though --until names that day.
    const TRun all =
        Ctl(With({QStringLiteral("log"), QStringLiteral("--csv"), QStringLiteral("--since"),
                  QStringLiteral("2026-12-01"), QStringLiteral("--until=2026-12-02")}));
    ASSERT_EQ(all.ExitCode, 0) << all.Err.toStdString();
    const QJsonArray rows = ReadWithPython(script, all.Out).array();
    ASSERT_EQ(rows.size(), 2); // the open entry of the 3rd is outside
    // The newest entry is first, and Python's reader has to get the comma and the quotes back
    // unchanged.
    EXPECT_EQ(rows.at(0).toObject().value(QStringLiteral("name")).toString(), u"Work, \"deep\"");
    // DictReader returns each field as text, hence the comparison with a string.
    EXPECT_EQ(rows.at(1).toObject().value(QStringLiteral("counted")).toString(), u"2700");

    // "TEA" has to find both "Tea" and "tea", so the filter ignores case.
    const TRun named = Ctl(With({QStringLiteral("log"), QStringLiteral("--csv"),
                                 QStringLiteral("--name"), QStringLiteral("TEA")}));
    ASSERT_EQ(named.ExitCode, 0);
    const QJsonArray teas = ReadWithPython(script, named.Out).array();
    ASSERT_EQ(teas.size(), 2);
    // The open entry is the newest and so the first row; its missing end is written as an empty
    // field.
    EXPECT_EQ(teas.at(0).toObject().value(QStringLiteral("end")).toString(), u"");
}

TEST_F(CtlJournalTest, TotalByDayAsTableCsvAndJson)
{
    // Without --by the command groups by day.
    const TRun table = Ctl(With({QStringLiteral("total")}));
    ASSERT_EQ(table.ExitCode, 0) << table.Err.toStdString();
    // Compared whole, so column widths and line ends count too. The last line adds up the days:
    // 2700 + 3600 + 60 = 6360 seconds, or 1:46:00.
    EXPECT_EQ(QString::fromUtf8(table.Out),
              QStringLiteral("DAY         COUNTED     PAUSED      AWAY        ENTRIES\n"
                             "2026-12-01  0.00:45:00  0.00:10:00  0.00:05:00  1\n"
                             "2026-12-02  0.01:00:00  0.00:00:00  0.00:00:00  1\n"
                             "2026-12-03  0.00:01:00  0.00:00:00  0.00:00:00  1\n"
                             "all         0.01:46:00  0.00:10:00  0.00:05:00  3\n"));

    const TRun csv = Ctl(With({QStringLiteral("total"), QStringLiteral("--by"),
                               QStringLiteral("name"), QStringLiteral("--csv")}));
    ASSERT_EQ(csv.ExitCode, 0);
    // Quotes inside a field are doubled and the field is quoted because of them and the comma. The
    // rows stand in falling order of counted time, 3600, 2700, 60, not in the order of the days.
    EXPECT_EQ(csv.Out, QByteArray("name,counted,paused,away,entries\r\n"
                                  "\"Work, \"\"deep\"\"\",3600,0,0,1\r\n"
                                  "Tea,2700,600,300,1\r\n"
                                  "tea,60,0,0,1\r\n"));

    const TRun json = Ctl(
        With({QStringLiteral("total"), QStringLiteral("--by=month"), QStringLiteral("--json")}));
    ASSERT_EQ(json.ExitCode, 0);
    const QJsonObject root = QJsonDocument::fromJson(json.Out).object();
    EXPECT_EQ(root.value(QStringLiteral("by")).toString(), u"month");
    // All three entries fall into one month, so its counted time is the full 6360 seconds. JSON
    // objects are compared by content, so the order of keys in the output does not matter.
    EXPECT_EQ(root.value(QStringLiteral("totals")).toArray(),
              (QJsonArray{QJsonObject{{QStringLiteral("month"), QStringLiteral("2026-12")},
                                      {QStringLiteral("counted"), 6360},
                                      {QStringLiteral("paused"), 600},
                                      {QStringLiteral("away"), 300},
                                      {QStringLiteral("entries"), 3}}}));
}

TEST_F(CtlJournalTest, BadArgumentsAndAMissingOrDamagedJournalEndWithAClearError)
{
    // The expected codes tell the kinds of error apart: 2 for bad arguments, 5 for a journal that
    // does not exist, 1 for one that exists but cannot be read, here a folder.
    const struct
    {
        QStringList Arguments;
        int ExitCode;
        // Only a part of the message, so the wording around it may change.
        const char *Says;
    } cases[] = {
        {{QStringLiteral("log"), QStringLiteral("--since"), QStringLiteral("tomorrow")},
         2,
         "\"tomorrow\" is no time"},
        {{QStringLiteral("log"), QStringLiteral("--since")}, 2, "--since needs a value"},
        {{QStringLiteral("total"), QStringLiteral("--by"), QStringLiteral("year")},
         2,
         "--by takes name, day, week or month"},
        {{QStringLiteral("log"), QStringLiteral("--by"), QStringLiteral("day")},
         2,
         "unknown option \"--by\""},
        {{QStringLiteral("log"), QStringLiteral("--csv"), QStringLiteral("--json")},
         2,
         "either --csv or --json"},
        {{QStringLiteral("log"), QStringLiteral("--since"), QStringLiteral("today"),
          QStringLiteral("--until"), QStringLiteral("yesterday")},
         2,
         "--since must come before --until"},
        {{QStringLiteral("log"), QStringLiteral("--journal"), Journal.Folder() + "/none.sqlite"},
         5,
         "there is no journal at"},
        {{QStringLiteral("total"), QStringLiteral("--journal"), Journal.Folder()},
         1,
         "cannot be read"},
    };
    for (const auto &c : cases) {
        // Passed without With(), since the cases that are about a journal name their own.
        const TRun run = Ctl(c.Arguments);
        EXPECT_EQ(run.ExitCode, c.ExitCode) << c.Arguments.join(u' ').toStdString();
        EXPECT_TRUE(run.Err.contains(QLatin1String(c.Says))) << run.Err.toStdString();
        // A script that pipes the output on must not receive half a result or an error text as
        // data.
        EXPECT_TRUE(run.Out.isEmpty()) << c.Arguments.join(u' ').toStdString();
    }
    QFile text(Journal.Folder() + "/text.sqlite");
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("no database here, only text");
    // Closing writes the buffered text to disk before the other process opens the file.
    text.close();
    const TRun damaged = Ctl({QStringLiteral("log"), QStringLiteral("--journal"), text.fileName()});
    EXPECT_EQ(damaged.ExitCode, 1);
    EXPECT_TRUE(damaged.Err.contains(u"cannot be read")) << damaged.Err.toStdString();
}

// The options reach the filter; WHEN itself is tested on its own.
TEST(CtlJournalArguments, OptionsBecomeTheFilterGroupingAndFormat)
{
    // A fixed time makes "yesterday" a known day, the 14th, whenever the test runs.
    const TDateTime now = DateTimeFromQDateTime(QDateTime(QDate(2026, 12, 15), QTime(14, 30)));
    TCtlRequest request;
    QString error;
    // The value "x" of --id must be skipped when the command is looked for, or it would be taken
    // for the command in place of "log".
    ASSERT_TRUE(
        ParseCtlArguments({QStringLiteral("--id"), QStringLiteral("x"), QStringLiteral("log"),
                           QStringLiteral("--name=Tea"), QStringLiteral("--since"),
                           QStringLiteral("yesterday"), QStringLiteral("--json")},
                          request, error, now))
        << error.toStdString();
    EXPECT_EQ(request.Action, TCtlAction::Log);
    EXPECT_EQ(request.Journal.Filter.Name, u"Tea");
    EXPECT_EQ(request.Journal.Filter.NameMatch, TJournalFilter::nmExact);
    // A day without a time begins at local midnight, so the filter starts at 00:00 and not at
    // 14:30 the day before.
    EXPECT_EQ(*request.Journal.Filter.From,
              QDateTime(QDate(2026, 12, 14), QTime(0, 0)).toMSecsSinceEpoch());
    EXPECT_FALSE(request.Journal.Filter.To.has_value());
    EXPECT_EQ(request.Journal.Format, TJournalRequest::jfJson);

    // Uses the request of the first call again, so this also shows that parsing sets the defaults
    // anew: the format returns from JSON to the table.
    ASSERT_TRUE(ParseCtlArguments({QStringLiteral("total")}, request, error, now));
    EXPECT_EQ(request.Action, TCtlAction::Total);
    EXPECT_EQ(request.Journal.Grouping, TJournalGrouping::ByDay);
    EXPECT_EQ(request.Journal.Format, TJournalRequest::jfTable);
    // "log" after another command is that command's value, not the journal's.
    EXPECT_FALSE(
        ParseCtlArguments({QStringLiteral("state"), QStringLiteral("log")}, request, error, now));
}

} // namespace
