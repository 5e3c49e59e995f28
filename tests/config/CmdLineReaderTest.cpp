/*
 * Checks how program arguments are split into a name and a value and how the stored entries are
 * then looked up. A test builds a TCmdLineReader, calls ReadCommandLine and inspects the result by
 * position or by name; nothing is looked up before that call. The last test also installs a
 * filter, which reports what it saw through the file-level list seenParams.
 */
#include "config/CmdLineReader.h"

#include "ConfigTestEnvironment.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

// One argument and the two halves it must give. An empty Name or Value also states that HasArg or
// HasValue is false.
struct TSplitCase
{
    const char *Argument;
    const char *Name;
    const char *Value;
};

class CmdLineSplit : public testing::TestWithParam<TSplitCase>
{
};

TEST_P(CmdLineSplit, StoresNameAndValue)
{
    const TSplitCase &row = GetParam();
    TCmdLineReader reader({QString::fromUtf8(row.Argument)});
    reader.ReadCommandLine();
    ASSERT_EQ(reader.Count(), 1);
    EXPECT_EQ(reader.GetParamArg(0), QString::fromUtf8(row.Name));
    EXPECT_EQ(reader.GetParamValue(0), QString::fromUtf8(row.Value));
    EXPECT_EQ(reader.GetParameter(0).HasArg(), *row.Name != 0);
    EXPECT_EQ(reader.GetParameter(0).HasValue(), *row.Value != 0);
}

// One leading "-" or "/" marks a name, which is lower-cased and ends at the first colon, so
// "-Id:a:b" gives "id" and "a:b". Without that mark the whole text is a value, which keeps the
// colon in "C:\work". An equals sign separates nothing, and even an empty argument takes up an
// entry.
INSTANTIATE_TEST_SUITE_P(
    Arguments, CmdLineSplit,
    testing::Values(TSplitCase{"-portable", "portable", ""},
                    TSplitCase{"/ID:Kitchen", "id", "Kitchen"}, TSplitCase{"-Id:a:b", "id", "a:b"},
                    TSplitCase{"--start", "-start", ""}, TSplitCase{"-id=x", "id=x", ""},
                    TSplitCase{"notes.txt", "", "notes.txt"},
                    TSplitCase{"C:\\work", "", "C:\\work"}, TSplitCase{"-:abc", "", "abc"},
                    TSplitCase{"-id:", "id", ""}, TSplitCase{"/tmp/x", "tmp/x", ""},
                    TSplitCase{"", "", ""}, TSplitCase{"-", "", ""},
                    TSplitCase{"-ÄRGER:Ölig", "ärger", "Ölig"}));

TEST(CmdLineReader, NoArgumentsLeaveTheListEmpty)
{
    TCmdLineReader reader;
    reader.ReadCommandLine();
    EXPECT_TRUE(reader.DoneReading());
    EXPECT_EQ(reader.Count(), 0);
    EXPECT_FALSE(reader.HasArg(QStringLiteral("portable")));
    EXPECT_EQ(reader.ValueOfArg(QStringLiteral("id")), QString());
    EXPECT_EQ(reader.IndexOfArg(QStringLiteral("id")), -1);
}

TEST(CmdLineReader, NamesMatchWithoutRegardToCase)
{
    for (const char *argument : {"-DEV", "/dev", "-Dev"}) {
        TCmdLineReader reader({QString::fromLatin1(argument)});
        reader.ReadCommandLine();
        EXPECT_TRUE(reader.HasArg(QStringLiteral("dev"))) << argument;
        EXPECT_TRUE(reader.HasArg(QStringLiteral("DEV"))) << argument;
    }
}

TEST(CmdLineReader, NamesDoNotDependOnTheLocale)
{
    // In a Turkish locale a locale-aware lower-casing turns I into a dotless i.
    const QLocale previous;
    // The default locale belongs to the whole process, so it is put back straight after the
    // reading, before a check can end the test.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    TCmdLineReader reader({QStringLiteral("-ID:Desk")});
    reader.ReadCommandLine();
    QLocale::setDefault(previous);
    EXPECT_EQ(reader.ValueOfArg(QStringLiteral("id")), QStringLiteral("Desk"));
}

TEST(CmdLineReader, FirstOfRepeatedOptionsWinsAndAllAreKept)
{
    TCmdLineReader reader({QStringLiteral("-id:one"), QStringLiteral("report"),
                           QStringLiteral("-ID:two"), QStringLiteral("-start")});
    reader.ReadCommandLine();
    // Entries keep their argument positions: the second id stays reachable at index 2, although a
    // lookup by name stops at index 0. "report" has no mark, so it is no name.
    ASSERT_EQ(reader.Count(), 4);
    EXPECT_EQ(reader.ValueOfArg(QStringLiteral("id")), QStringLiteral("one"));
    EXPECT_EQ(reader.IndexOfArg(QStringLiteral("id")), 0);
    EXPECT_EQ(reader.GetParamValue(2), QStringLiteral("two"));
    EXPECT_FALSE(reader.HasArg(QStringLiteral("report")));
    EXPECT_TRUE(reader.HasArg(QStringLiteral("start")));
    EXPECT_EQ(reader.ValueOfArg(QStringLiteral("start")), QString());
}

TEST(CmdLineReader, SecondReadAddsNothing)
{
    TCmdLineReader reader({QStringLiteral("-a"), QStringLiteral("-b")});
    reader.ReadCommandLine();
    reader.ReadCommandLine();
    EXPECT_EQ(reader.Count(), 2);
}

struct TSeenParam
{
    int Index;
    QString Name;
    QString Value;
};
// Shared between the filter and its test, because the filter is a plain function that carries no
// state of its own. Clear it before reading.
std::vector<TSeenParam> seenParams;

// paramIdx counts from 1, so 2 means "-b:2". Leaving AcceptThisParam untouched accepts the
// argument.
void RejectSecond(TCmdLineReader *, int paramIdx, const QString &paramArg,
                  const QString &paramValue, bool &AcceptThisParam)
{
    seenParams.push_back({paramIdx, paramArg, paramValue});
    if (paramIdx == 2)
        AcceptThisParam = false;
}

TEST(CmdLineReader, FilterSeesEveryArgumentAndCanRejectOne)
{
    seenParams.clear();
    TCmdLineReader reader({QStringLiteral("-A:1"), QStringLiteral("-b:2"), QStringLiteral("c")});
    reader.SetOnCmdLineParam(&RejectSecond);
    reader.ReadCommandLine();
    ASSERT_EQ(seenParams.size(), 3u);
    EXPECT_EQ(seenParams[0].Index, 1);
    EXPECT_EQ(seenParams[0].Name, QStringLiteral("a"));
    EXPECT_EQ(seenParams[2].Index, 3);
    EXPECT_EQ(seenParams[2].Value, QStringLiteral("c"));
    // The rejected entry leaves no gap: "c" was third for the filter and is stored at index 1.
    ASSERT_EQ(reader.Count(), 2);
    EXPECT_EQ(reader.GetParamArg(0), QStringLiteral("a"));
    EXPECT_EQ(reader.GetParamValue(1), QStringLiteral("c"));
    EXPECT_FALSE(reader.HasArg(QStringLiteral("b")));
}

} // namespace
