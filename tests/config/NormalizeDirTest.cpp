/*
 * Runs the folder name rule over a table of inputs, one named test for each row. Blanks and
 * control characters at the ends go, a matching pair of quotes goes, and the result ends in one
 * slash, which also takes the place of a final backslash.
 */
#include "config/NormalizeDir.h"

#include "ConfigTestEnvironment.h"

#include <gtest/gtest.h>

namespace {

struct TNormalizeCase
{
    // Becomes part of the test's name, so it has to be unique among the rows and hold only letters
    // and digits.
    const char *Name;
    const char *Input;
    const char *Expected;
};

class NormalizeDirRule : public testing::TestWithParam<TNormalizeCase>
{
};

TEST_P(NormalizeDirRule, GivesTheFolderWithOneTrailingSeparator)
{
    EXPECT_EQ(NormalizeDir(QString::fromUtf8(GetParam().Input)),
              QString::fromUtf8(GetParam().Expected));
}

// Quotes are removed once, so ""/x"" keeps its inner pair. A lone quote leaves nothing, and where
// nothing is left the result is empty and not "/", which would be the root folder.
INSTANTIATE_TEST_SUITE_P(
    Cases, NormalizeDirRule,
    testing::Values(TNormalizeCase{"NoSeparator", "/home/u", "/home/u/"},
                    TNormalizeCase{"TrailingSlash", "/home/u/", "/home/u/"},
                    TNormalizeCase{"TrailingBackslash", "/home/u\\", "/home/u/"},
                    TNormalizeCase{"DoubleQuotes", "\"/my dir\"", "/my dir/"},
                    TNormalizeCase{"SingleQuotes", "'/my dir/'", "/my dir/"},
                    TNormalizeCase{"QuoteAtOneEnd", "\"/my dir", "\"/my dir/"},
                    TNormalizeCase{"MixedQuotes", "\"/x'", "\"/x'/"},
                    TNormalizeCase{"OnlyOnePairRemoved", "\"\"/x\"\"", "\"/x\"/"},
                    TNormalizeCase{"LoneQuote", "\"", ""}, TNormalizeCase{"EmptyQuotes", "''", ""},
                    TNormalizeCase{"Empty", "", ""}, TNormalizeCase{"Blanks", "  \t ", ""},
                    TNormalizeCase{"BlanksAndControls", " \x01/opt/x\r\n", "/opt/x/"},
                    TNormalizeCase{"Root", "/", "/"}),
    [](const testing::TestParamInfo<TNormalizeCase> &row) { return row.param.Name; });

} // namespace
