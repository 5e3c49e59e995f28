/*
 * Gives command lines to ParseCtlArguments and checks the request it fills in or the message it
 * leaves. Most lines are rows of two tables, one of accepted and one of refused lines, each run by
 * its own parameterised test after being cut into words at the spaces. Single tests build the word
 * list by hand, for arguments that contain a space and for the option fields the tables do not
 * cover. Every call gets the same fixed time as the present, so results do not depend on the
 * clock.
 */
#include "ctl/CtlRequest.h"

#include "core/DateTime.h"
#include "platform/RemoteProtocol.h"

#include <gtest/gtest.h>

using namespace RemoteProtocol;

namespace {

// Wednesday 12 July 2023, 14:00 local time.
const TDateTime Afternoon = DateTimeFromDateAndTime(QDate(2023, 7, 12), QTime(14, 0));

// There is no quoting: an argument with a space in it cannot be written in a table row. An empty
// line gives an empty list, which is how the "Nothing" row passes no arguments at all.
QStringList Words(const char *line)
{
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}

struct TGoodCase
{
    const char *Name;
    const char *Line;
    TCtlAction Action;
    // A command code or a query code, depending on Action; 0 for actions that need neither.
    quint32 Number;
    // Unsigned, so a negative adjustment is stored as its 32-bit two's complement.
    quint32 Argument;
};

void PrintTo(const TGoodCase &c, std::ostream *out)
{
    *out << c.Name;
}

class CtlRequestGoodTest : public ::testing::TestWithParam<TGoodCase>
{
};

TEST_P(CtlRequestGoodTest, Reads)
{
    const TGoodCase &c = GetParam();
    TCtlRequest request;
    QString error;
    // A refused line stops the test here and shows the message, so the fields below are compared
    // only after a successful read.
    ASSERT_TRUE(ParseCtlArguments(Words(c.Line), request, error, Afternoon)) << error.toStdString();
    EXPECT_EQ(request.Action, c.Action);
    EXPECT_EQ(request.Number, c.Number);
    EXPECT_EQ(request.Argument, c.Argument);
}

// Durations end up as seconds: "1 h 30 min" is 3600 + 1800 = 5400, and "until 14:30" counts from
// the fixed 14:00, giving 1800. sub uses the same code as add with the sign reversed: 90 becomes
// 2^32 - 90, or 0xFFFFFFA6. The longest start, 2147385599, is one second less than 24854 days of
// 86400 seconds.
const TGoodCase GoodCases[] = {
    {"Start", "start", TCtlAction::Command, rcStart, 0},
    {"Pause", "pause", TCtlAction::Command, rcPause, 0},
    {"Resume", "resume", TCtlAction::Command, rcResume, 0},
    {"Stop", "stop", TCtlAction::Command, rcStop, 0},
    {"Exit", "exit", TCtlAction::Command, rcExit, 0},
    {"Toggle", "toggle", TCtlAction::Command, rcToggle, 0},
    {"StartFrom", "start-from 90", TCtlAction::Command, rcStartFrom, 90},
    {"StartFromZero", "start-from 0", TCtlAction::Command, rcStartFrom, 0},
    {"StartFromLongest", "start-from 2147385599", TCtlAction::Command, rcStartFrom, 2147385599u},
    {"StartFromDuration", "start-from 1m30s", TCtlAction::Command, rcStartFrom, 90},
    {"StartFromWords", "start-from 1 h 30 min", TCtlAction::Command, rcStartFrom, 5400},
    {"StartFromColon", "start-from 1:30", TCtlAction::Command, rcStartFrom, 90},
    {"StartFromUntil", "start-from until 14:30", TCtlAction::Command, rcStartFrom, 1800},
    {"AddSeconds", "add 90", TCtlAction::Command, rcAdjust, 90},
    {"AddDuration", "add 1m", TCtlAction::Command, rcAdjust, 60},
    {"SubDuration", "sub 1 min 30 s", TCtlAction::Command, rcAdjust, 0xFFFFFFA6u}, // -90
    {"SubLargest", "sub 2147483647", TCtlAction::Command, rcAdjust, 0x80000001u},
    {"Lap", "lap", TCtlAction::Command, rcLap, 0},
    {"DirectionUp", "direction up", TCtlAction::Command, rcSetDirection, rdUp},
    {"DirectionDownAnyCase", "direction DOWN", TCtlAction::Command, rcSetDirection, rdDown},
    {"DirectionQuery", "direction", TCtlAction::Query, rqDirection, 0},
    {"State", "state", TCtlAction::Query, rqState, 0},
    {"Value", "value", TCtlAction::Query, rqValue, 0},
    {"List", "list", TCtlAction::List, 0, 0},
    {"Watch", "watch", TCtlAction::Watch, 0, 0},
    {"HelpWins", "start --help", TCtlAction::Help, 0, 0},
    {"Version", "--version", TCtlAction::Version, 0, 0},
};

// Names become part of the test names, so they must be unique and may hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, CtlRequestGoodTest, ::testing::ValuesIn(GoodCases),
                         [](const auto &param) { return std::string(param.param.Name); });

TEST(CtlRequestTest, ReadsInstanceIdAndNoWaitAnywhere)
{
    TCtlRequest request;
    QString error;
    // "Kitchen timer" is one argument, as a shell would pass it after quoting.
    ASSERT_TRUE(ParseCtlArguments({QStringLiteral("stop"), QStringLiteral("--id"),
                                   QStringLiteral("Kitchen timer"), QStringLiteral("--no-wait")},
                                  request, error, Afternoon));
    EXPECT_TRUE(request.HasInstanceId);
    EXPECT_EQ(request.InstanceId, QStringLiteral("Kitchen timer"));
    EXPECT_TRUE(request.NoWait);

    // The same request object is used again: its NoWait is still true from the first call, so the
    // parser has to reset what is not given. This also covers the "=" form and an option placed
    // before the command.
    ASSERT_TRUE(ParseCtlArguments({QStringLiteral("--id=tea"), QStringLiteral("state")}, request,
                                  error, Afternoon));
    EXPECT_EQ(request.InstanceId, QStringLiteral("tea"));
    EXPECT_FALSE(request.NoWait);
}

TEST(CtlRequestTest, ReadsTheWatchFormats)
{
    TCtlRequest request;
    QString error;
    ASSERT_TRUE(ParseCtlArguments({QStringLiteral("watch"), QStringLiteral("--json")}, request,
                                  error, Afternoon));
    EXPECT_EQ(request.WatchFormat, TWatchFormat::Json);
    // The format is still Json from the call before and must change to Template. The template
    // contains a space and is kept as one piece.
    ASSERT_TRUE(ParseCtlArguments({QStringLiteral("--format"), QStringLiteral("{state} {short}"),
                                   QStringLiteral("watch")},
                                  request, error, Afternoon));
    EXPECT_EQ(request.WatchFormat, TWatchFormat::Template);
    EXPECT_EQ(request.WatchTemplate, QStringLiteral("{state} {short}"));
    ASSERT_TRUE(ParseCtlArguments({QStringLiteral("watch"), QStringLiteral("--format={value}")},
                                  request, error, Afternoon));
    EXPECT_EQ(request.WatchTemplate, QStringLiteral("{value}"));
}

TEST(CtlRequestTest, AStartPastTheLongestDurationIsRefusedAsATypedOneIs)
{
    TCtlRequest request;
    QString error;
    // The number fits into 32 bits but is past the longest duration. The message has to name that
    // limit as days, hours, minutes and seconds: 24853.23:59:59 is 2147385599 seconds.
    ASSERT_FALSE(ParseCtlArguments({QStringLiteral("start-from"), QStringLiteral("4294967295")},
                                   request, error, Afternoon));
    EXPECT_TRUE(error.contains(QStringLiteral("24853.23:59:59"))) << error.toStdString();
}

struct TBadCase
{
    const char *Name;
    const char *Line;
};

void PrintTo(const TBadCase &c, std::ostream *out)
{
    *out << c.Name;
}

class CtlRequestBadTest : public ::testing::TestWithParam<TBadCase>
{
};

TEST_P(CtlRequestBadTest, IsRefusedWithAMessage)
{
    TCtlRequest request;
    // Starts empty, so any text found afterwards comes from this call. The request is not looked
    // at after a refusal.
    QString error;
    EXPECT_FALSE(ParseCtlArguments(Words(GetParam().Line), request, error, Afternoon));
    EXPECT_FALSE(error.isEmpty());
}

// Several rows sit just past a limit: 2147385600 is one second over the longest start, 2147483648
// is one over the largest signed 32-bit adjustment, and 4294967296 no longer fits into 32 bits.
// The twenty nines do not fit into 64 bits either, so they must be refused and not wrap round to a
// small number. In "--format {value} value" the option takes the next word, which leaves the query
// "value" as the command, and a format is accepted only with watch.
const TBadCase BadCases[] = {
    {"Nothing", ""},
    {"UnknownCommand", "launch"},
    {"CommandsAreCaseSensitive", "START"},
    {"StartFromWithoutValue", "start-from"},
    {"StartFromNegative", "start-from -1"},
    {"StartFromPastTheLongestDuration", "start-from 2147385600"},
    {"StartFromLargest32Bits", "start-from 4294967295"},
    {"StartFromTooLarge", "start-from 4294967296"},
    {"StartFromHuge", "start-from 99999999999999999999"},
    {"StartFromNotADuration", "start-from 1 minute thirty"},
    {"StartFromBadColon", "start-from 25:99"},
    {"StartFromRepeatedUnit", "start-from 1h 1h"},
    {"StartFromSigned", "start-from +5"},
    {"StartFromHex", "start-from 0x10"},
    {"StartFromTwoValues", "start-from 1 2"},
    {"AddNothing", "add"},
    {"AddTooMuch", "add 2147483648"},
    {"SubNegative", "sub -5"},
    {"DirectionSideways", "direction sideways"},
    {"DirectionTwoValues", "direction up down"},
    {"ValueAfterQuery", "state now"},
    {"ValueAfterWatch", "watch 5"},
    {"ValueAfterCommand", "pause 5"},
    {"IdWithoutValue", "state --id"},
    {"UnknownOption", "--force stop"},
    {"JsonWithoutWatch", "--json state"},
    {"FormatWithoutWatch", "--format {value} value"},
    {"FormatWithoutTemplate", "watch --format"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CtlRequestBadTest, ::testing::ValuesIn(BadCases),
                         [](const auto &param) { return std::string(param.param.Name); });

} // namespace
