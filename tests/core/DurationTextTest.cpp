/*
 * Runs duration texts through the parser with a fixed current time and checks the seconds or the
 * reason for refusal. Tables of accepted and refused texts cover the plain forms, and separate
 * tests cover the raising variant, translated unit words, clock changes and decimal separators.
 * The parser's answer also depends on process-wide state: the installed translators, the default
 * QLocale and the time zone. Tests that change one of these put it back, since later tests in the
 * same process rely on it.
 */
#include "core/DurationText.h"

#include "core/DateTime.h"
#include "core/Exceptions.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>
#include <time.h>

namespace {

// Wednesday 12 July 2023, 14:00:00.000 local time: no clock change near it.
const TDateTime Afternoon = DateTimeFromDateAndTime(QDate(2023, 7, 12), QTime(14, 0));

// One text with the seconds it must give. The translation test uses the same type, but there 0
// seconds marks a refusal.
struct TAccepted
{
    const char *Text;
    quint32 Seconds;
};

// Empty because TEST_P only needs a class that carries the parameter type.
class DurationAccepted : public testing::TestWithParam<TAccepted>
{
};

TEST_P(DurationAccepted, GivesSeconds)
{
    // Both results start with values that a success must replace, so a parser that returns true
    // without writing them fails here.
    quint32 seconds = 12345;
    TDurationError error = TDurationError::deMalformed;
    ASSERT_TRUE(TryParseDuration(QString::fromUtf8(GetParam().Text), Afternoon, seconds, &error))
        << GetParam().Text;
    EXPECT_EQ(seconds, GetParam().Seconds) << GetParam().Text;
    EXPECT_EQ(error, TDurationError::deNone);
}

// Some rows settle a choice. "14:30" alone is 14 minutes 30 seconds, or 870, while "until 14:30"
// is a clock time, 1800 seconds after 14:00. The leading field may exceed its usual range, as in
// "90:00". "1d 6" reads the 6 as hours: 86400 + 21600 = 108000. Half a second counts as 1. "until
// 14:00", which is exactly now, means tomorrow and gives 86400, not 0.
INSTANTIATE_TEST_SUITE_P(
    Forms, DurationAccepted,
    testing::Values(
        // A bare number is minutes, also with a fraction and blanks around.
        TAccepted{"25", 1500}, TAccepted{"  25\t", 1500}, TAccepted{"0", 0}, TAccepted{"1.5", 90},
        TAccepted{"007", 420},
        // Colon forms: m:ss, h:mm:ss, the program's own d.hh:mm:ss.
        TAccepted{"1:30", 90}, TAccepted{"14:30", 870}, TAccepted{"90:00", 5400},
        TAccepted{"1:02:03", 3723}, TAccepted{"36:00:00", 129600}, TAccepted{"1.02:03:04", 93784},
        TAccepted{"0.00:00:00", 0}, TAccepted{"24853.23:59:59", MaxDurationSeconds},
        // Units with and without blanks, long names, any case, any order.
        TAccepted{"1h 5m", 3900}, TAccepted{"1h5m", 3900}, TAccepted{"90s", 90},
        TAccepted{"2d 3h", 183600}, TAccepted{"1 h 30 min", 5400}, TAccepted{"1.5h", 5400},
        TAccepted{"2 Hours 1 Minute 3 SECONDS", 7263}, TAccepted{"1 day", 86400},
        TAccepted{"5m 1h", 3900}, TAccepted{"0.5s", 1}, TAccepted{".5m", 30},
        // A last number without its unit counts in the next smaller one.
        TAccepted{"1h30", 5400}, TAccepted{"1m 30", 90}, TAccepted{"1d 6", 108000},
        // Clock times: the time left until the next occurrence.
        TAccepted{"until 14:30", 1800}, TAccepted{"UNTIL 15:00:30", 3630},
        TAccepted{"at 2:30 pm", 1800}, TAccepted{"at 2:30pm", 1800}, TAccepted{"at 7", 17 * 3600},
        TAccepted{"at 7 a.m.", 17 * 3600}, TAccepted{"at 12 am", 10 * 3600},
        TAccepted{"at 12 pm", 22 * 3600}, TAccepted{"until 14:00", 86400},
        TAccepted{"until 13:59:59", 86399}));

struct TRefused
{
    const char *Text;
    TDurationError Error;
};

class DurationRefused : public testing::TestWithParam<TRefused>
{
};

TEST_P(DurationRefused, NamesTheReasonAndLeavesSecondsAlone)
{
    // A value that no row produces, so any write to it during a refusal shows up.
    quint32 seconds = 4242;
    TDurationError error = TDurationError::deNone;
    EXPECT_FALSE(TryParseDuration(QString::fromUtf8(GetParam().Text), Afternoon, seconds, &error))
        << GetParam().Text;
    EXPECT_EQ(error, GetParam().Error) << GetParam().Text;
    EXPECT_EQ(seconds, 4242u);
}

// The reason matters as much as the refusal. "1.24:00:00" is a range error because hours stop at
// 23 once days are given, though "36:00:00" is accepted. "24853d 23h 59m 60s" is one second above
// the 24853.23:59:59 limit. "24853.23:59:59 1s" is malformed, since the colon form does not mix
// with units. "1,5h" is refused only while the default locale has no decimal comma.
INSTANTIATE_TEST_SUITE_P(
    BadInput, DurationRefused,
    testing::Values(
        TRefused{"", TDurationError::deEmpty}, TRefused{" \t ", TDurationError::deEmpty},
        TRefused{"-5", TDurationError::deMalformed}, TRefused{"+5", TDurationError::deMalformed},
        TRefused{"25:99", TDurationError::deFieldRange},
        TRefused{"1.24:00:00", TDurationError::deFieldRange},
        TRefused{"1:5", TDurationError::deMalformed}, TRefused{"1:", TDurationError::deMalformed},
        TRefused{":30", TDurationError::deMalformed},
        TRefused{"1:02:03:04", TDurationError::deMalformed},
        TRefused{"1.02:03", TDurationError::deMalformed},
        TRefused{"1 : 30", TDurationError::deMalformed},
        TRefused{"1h 1h", TDurationError::deRepeatedUnit},
        TRefused{"1h 30 min 5s 2", TDurationError::deMalformed}, // nothing below seconds
        TRefused{"30s 5", TDurationError::deMalformed}, TRefused{"5x", TDurationError::deMalformed},
        TRefused{"1e3", TDurationError::deMalformed}, TRefused{"1.", TDurationError::deMalformed},
        TRefused{"h", TDurationError::deMalformed}, TRefused{"1,5h", TDurationError::deMalformed},
        TRefused{"1000000000000000000000000000000", TDurationError::deTooLong},
        TRefused{"1000000000000000000000000000000:00", TDurationError::deTooLong},
        TRefused{"24854d", TDurationError::deTooLong},
        TRefused{"24853.23:59:59 1s", TDurationError::deMalformed},
        TRefused{"24853d 23h 59m 60s", TDurationError::deTooLong},
        TRefused{"until 25:00", TDurationError::deBadClockTime},
        TRefused{"at 13 pm", TDurationError::deBadClockTime},
        TRefused{"at 0 am", TDurationError::deBadClockTime},
        TRefused{"at 14:60", TDurationError::deFieldRange},
        TRefused{"at noon", TDurationError::deMalformed},
        TRefused{"until", TDurationError::deMalformed},
        TRefused{"until14:30", TDurationError::deMalformed},
        // Digits of other scripts are not read as numbers.
        TRefused{"\xd9\xa2\xd9\xa5", TDurationError::deMalformed},         // Arabic-Indic 25
        TRefused{"\xef\xbc\x92\xef\xbc\x95", TDurationError::deMalformed}, // full-width 25
        TRefused{"\xe0\xa5\xa8:\xe0\xa5\xa9\xe0\xa5\xa6", TDurationError::deMalformed}));

TEST(DurationText, ErrorRaisesStopWatchErrorThatSaysWhatIsAccepted)
{
    try {
        ParseDuration(u"25:99", Afternoon);
        // Reached only when nothing was raised; an exception of another type would leave the test
        // and fail it too.
        FAIL() << "no error";
    } catch (const EStopWatchError &error) {
        // Compares just the first 20 characters, so the rest of the wording may differ, and then
        // looks for two of the examples that tell the user what can be typed.
        EXPECT_TRUE(error.Message().startsWith(
            DurationErrorMessage(TDurationError::deFieldRange).left(20)));
        EXPECT_TRUE(error.Message().contains(QStringLiteral("1h 5m")));
        EXPECT_TRUE(error.Message().contains(QStringLiteral("until 14:30")));
    }
    EXPECT_EQ(ParseDuration(u"1m30s", Afternoon), 90u);
    EXPECT_TRUE(DurationErrorMessage(TDurationError::deTooLong).contains(u"24853.23:59:59"));
}

// A stand-in for a compiled translation: the unit and clock words of a
// language, as a translator fills them in.
class TUnitWordsTranslator : public QTranslator
{
public:
    // Qt calls this for each lookup, with the English word list as the source text. A null string
    // means that this translator has no entry, and Qt then goes on to the next translator or the
    // source text.
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "Duration") != 0)
            return {};
        const QByteArray text(source);
        if (text == "d, day, days")
            return QStringLiteral("t, Tag, Tage");
        // Stray blanks and an empty entry between two commas are there on purpose: the parser must
        // trim the words and skip the empty one.
        if (text == "h, hr, hrs, hour, hours")
            return QStringLiteral(" Std , Stunde,, Stunden");
        if (text == "m, min, mins, minute, minutes")
            return QStringLiteral("Minuten, s"); // "s" stays seconds
        // "día" is listed under seconds here, so "1 día" must give 1. It shows that words with
        // letters outside ASCII are matched.
        if (text == "s, sec, secs, second, seconds")
            return QStringLiteral("Sekunden, segundos, día");
        if (text == "until, at")
            return QStringLiteral("bis, um");
        return {};
    }
    // A QTranslator with no file loaded reports itself empty, and installTranslator returns false
    // for an empty one.
    bool isEmpty() const override { return false; }
};

TEST(DurationText, TheTranslationAddsTheUnitWordsOfTheUsersLanguage)
{
    // The English words keep their meaning: "s" stays seconds although the
    // translation also gives it for minutes.
    const TAccepted english[] = {{"1h 5m", 3900}, {"2 days", 172800}, {"until 14:30", 1800},
                                 {"90s", 90},     {"1 m", 60},        {"4 s", 4}};
    // Seconds 0: refused with and without the translation.
    const TAccepted translated[] = {{"1 Std 5 Minuten", 3900},
                                    {"2t 3std", 183600},
                                    {"1,5", 0},
                                    {"1 STUNDE 30 sekunden", 3630},
                                    {"3 segundos", 3},
                                    {"2 Tage", 172800},
                                    {"bis 14:30", 1800},
                                    {"um 15", 3600},
                                    {"1 día", 1}};
    // The first pass runs without the translation and the second with it, so each row is tried in
    // both states. "2t 3std" is then 172800 + 10800 = 183600, and "um 15" is one hour after 14:00.
    TUnitWordsTranslator translator;
    for (bool installed : {false, true}) {
        if (installed) {
            ASSERT_TRUE(QCoreApplication::installTranslator(&translator));
        }
        for (const TAccepted &row : english) {
            quint32 seconds = 0;
            EXPECT_TRUE(TryParseDuration(QString::fromUtf8(row.Text), Afternoon, seconds))
                << row.Text << " installed: " << installed;
            EXPECT_EQ(seconds, row.Seconds) << row.Text;
        }
        for (const TAccepted &row : translated) {
            quint32 seconds = 0;
            const bool accepted = TryParseDuration(QString::fromUtf8(row.Text), Afternoon, seconds);
            // A translated row may pass only in the second round, and never when its Seconds is 0.
            EXPECT_EQ(accepted, installed && row.Seconds != 0)
                << row.Text << " installed: " << installed;
            if (accepted) {
                EXPECT_EQ(seconds, row.Seconds) << row.Text;
            }
        }
    }
    // Installation holds for the whole application, so the translation is taken out before the
    // tests that follow.
    QCoreApplication::removeTranslator(&translator);
}

// The clock time is measured in the local time zone, across its changes.
class DurationClockChange : public testing::Test
{
protected:
    void SetUp() override
    {
        FOldTz = qgetenv("TZ");
        // Kept apart from the value because qgetenv gives an empty array both for an unset
        // variable and for an empty one, and TearDown must restore the right state.
        FHadTz = qEnvironmentVariableIsSet("TZ");
        qputenv("TZ", "Europe/Berlin");
        // Makes the C library read TZ again; changing the variable alone may leave the old zone in
        // use.
        tzset();
    }
    void TearDown() override
    {
        if (FHadTz)
            qputenv("TZ", FOldTz);
        else
            qunsetenv("TZ");
        tzset();
    }

private:
    QByteArray FOldTz;
    bool FHadTz = false;
};

TEST_F(DurationClockChange, SkippedHourIsRefusedAndCountedAcrossTheChange)
{
    // 26 March 2023: Berlin's clocks go from 02:00 to 03:00.
    const TDateTime night = DateTimeFromDateAndTime(QDate(2023, 3, 26), QTime(1, 0));
    quint32 seconds = 0;
    TDurationError error = TDurationError::deNone;
    // 02:30 lies in the skipped hour, so there is no moment to count to.
    EXPECT_FALSE(TryParseDuration(u"until 2:30", night, seconds, &error));
    EXPECT_EQ(error, TDurationError::deNonexistentClock);
    // 01:00 to 04:00 on that night is two real hours.
    ASSERT_TRUE(TryParseDuration(u"until 4:00", night, seconds, &error));
    // 01:00 is 00:00 UTC and 04:00 is already summer time, 02:00 UTC. Subtracting the clock
    // readings would give three hours.
    EXPECT_EQ(seconds, 2u * 3600u);
}

TEST_F(DurationClockChange, RepeatedHourIsMeasuredFromTheRightPass)
{
    // 29 October 2023: Berlin's clocks go back from 03:00 to 02:00, so 02:10
    // comes twice: at 00:10 and at 01:10 UTC.
    const QDateTime firstPass(QDate(2023, 10, 29), QTime(0, 10), Qt::UTC);
    const QDateTime secondPass(QDate(2023, 10, 29), QTime(1, 10), Qt::UTC);
    struct TRow
    {
        const char *Text;
        QDateTime Now;
        quint32 Seconds;
    };
    // From the first pass, 00:10 UTC, 3:00 is 02:00 UTC and so 6600 seconds away; from the second
    // it is 3000. At the first pass 2:05 has just gone by but comes again at 01:05 UTC, after 3300
    // seconds. At the second pass it is gone for good that night, and the next one is a day less
    // five minutes away: 86100.
    const TRow rows[] = {{"until 3:00", firstPass, 6600},  {"until 3:00", secondPass, 3000},
                         {"until 2:30", firstPass, 1200},  {"until 2:30", secondPass, 1200},
                         {"until 2:05", firstPass, 3300},  {"until 2:05", secondPass, 86100},
                         {"until 1:00", secondPass, 82200}};
    for (const TRow &row : rows) {
        // Passed on as a QDateTime, which still knows its moment in UTC. A TDateTime built from
        // date and time would be the same number for both passes.
        const QDateTime now = row.Now.toLocalTime();
        // Both moments must read 02:10 locally; if the Berlin zone were not in effect, the
        // expected seconds would mean nothing.
        ASSERT_EQ(now.time(), QTime(2, 10));
        quint32 seconds = 0;
        TDurationError error = TDurationError::deNone;
        EXPECT_TRUE(TryParseDuration(QString::fromUtf8(row.Text), now, seconds, &error))
            << row.Text;
        EXPECT_EQ(seconds, row.Seconds) << row.Text << " from " << row.Now.toString().toStdString();
    }
}

// The decimal separator of the user's language is taken beside the point.
TEST(DurationText, DecimalSeparatorOfTheUsersLanguage)
{
    // A default-constructed QLocale is the current default, kept here for restoring at the end.
    const QLocale before;
    struct TRow
    {
        QLocale::Language Language;
        const char *Text;
        quint32 Seconds; // 0: refused
    };
    // The point works under German too, and the comma only where the locale uses it: "2,25 m" in
    // French is 135 seconds, "1,5" in English is refused. A second separator or one with no digit
    // after it is refused as well.
    const TRow rows[] = {
        {QLocale::German, "1,5", 90},    {QLocale::German, "1.5", 90},
        {QLocale::German, "1,5h", 5400}, {QLocale::French, "2,25 m", 135},
        {QLocale::English, "1,5", 0},    {QLocale::English, "1.5h", 5400},
        {QLocale::German, "1,5,5", 0},   {QLocale::German, "1,", 0},
    };
    for (const TRow &row : rows) {
        QLocale::setDefault(QLocale(row.Language));
        quint32 seconds = 0;
        const bool accepted = TryParseDuration(QString::fromUtf8(row.Text), Afternoon, seconds);
        EXPECT_EQ(accepted, row.Seconds != 0) << row.Text;
        if (accepted) {
            EXPECT_EQ(seconds, row.Seconds) << row.Text;
        }
    }
    // The loop uses only EXPECT, which does not leave the function on failure, so a failed row
    // still gets here.
    QLocale::setDefault(before);
}

} // namespace
