/*
 * Checks how a key written as text becomes an X11 keysym and a set of modifiers. One table drives
 * the test of ParseKeyText, which reads prefixes, while a separate test covers HotkeyKeySym, which
 * refuses a text with any of the prefixes tried.
 */
#include "platform/KeyText.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

struct TKeyTextCase
{
    // Used as the name of the generated test, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char *Name;
    const char *Text;
    quint32 KeySym;
    // Empty in each row whose keysym is 0: "Ctrl+" alone must not leave hmCtrl behind.
    THotkeyModifiers Prefixes;
};

// Google Test finds this by its name and prints the case with it; otherwise a failure would show
// the bytes of the struct.
void PrintTo(const TKeyTextCase &c, std::ostream *out)
{
    *out << c.Name;
}

class KeyTextTest : public ::testing::TestWithParam<TKeyTextCase>
{
};

TEST_P(KeyTextTest, ReadsKeyAndPrefixes)
{
    const TKeyTextCase &c = GetParam();
    const TKeyText key = ParseKeyText(QString::fromUtf8(c.Text));
    EXPECT_EQ(key.KeySym, c.KeySym);
    EXPECT_EQ(key.Prefixes, c.Prefixes);
}

const TKeyTextCase KeyTextCases[] = {
    {"FunctionKey", "F9", XK_F9, {}},
    {"LowerCaseIsTheSame", "f9", XK_F9, {}},
    {"HighestFunctionKey", "F24", XK_F24, {}},
    {"NoF25", "F25", 0, {}},
    {"NoF0", "F0", 0, {}},
    {"NoLeadingZero", "F09", 0, {}},
    {"Letter", "a", XK_a, {}},
    {"UpperLetterGivesSameKey", "A", XK_a, {}},
    {"Digit", "7", XK_7, {}},
    {"NamedKey", "pgdn", XK_Next, {}},
    {"Space", "Space", XK_space, {}},
    {"KeyboardName", "Num 5", XK_KP_5, {}},
    {"Punctuation", ";", XK_semicolon, {}},
    {"CtrlPrefix", "Ctrl+F9", XK_F9, hmCtrl},
    {"CaretIsCtrl", "^A", XK_a, hmCtrl},
    {"PrefixesInAnyOrderAndCase", "alt+SHIFT+ctrl+Del", XK_Delete, hmAlt | hmShift | hmCtrl},
    {"PrefixAlone", "Ctrl+", 0, {}},
    {"UnknownName", "Hyperdrive", 0, {}},
    {"WinIsNoPrefix", "Win+F9", 0, {}},
    {"Empty", "", 0, {}},
    {"SpacesAreNotTrimmed", " F9", 0, {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, KeyTextTest, ::testing::ValuesIn(KeyTextCases),
                         [](const auto &param) { return std::string(param.param.Name); });

TEST(HotkeyKeySymTest, AcceptsOnlyBareKeyNames)
{
    EXPECT_EQ(HotkeyKeySym(QStringLiteral("F9")), quint32(XK_F9));
    EXPECT_EQ(HotkeyKeySym(QStringLiteral("f9")), quint32(XK_F9));
    // Modifiers belong in the modifier options: a prefixed text registers nothing.
    EXPECT_EQ(HotkeyKeySym(QStringLiteral("Ctrl+F9")), 0u);
    EXPECT_EQ(HotkeyKeySym(QStringLiteral("Shift+F9")), 0u);
    EXPECT_EQ(HotkeyKeySym(QString()), 0u);
}

} // namespace
