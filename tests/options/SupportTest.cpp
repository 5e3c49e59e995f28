/*
 * Checks small helpers for the program's options against fixed values: a stack of strings, a text
 * lookup, and conversions between text and colours, shortcuts or integers. The tests share no
 * state, so they can run in any order. The colour and integer readers return success and write
 * through a reference, so their tests give the variable a known value first and check that a
 * refused text leaves it alone. The shortcut reader has no such flag and answers 0 instead.
 */
#include "Printers.h"
#include "core/Exceptions.h"
#include "options/Color.h"
#include "options/IntegerText.h"
#include "options/LocalizeMessage.h"
#include "options/ShortCut.h"
#include "options/StringStack.h"

#include <gtest/gtest.h>

namespace {

TEST(StringStack, LastInFirstOut)
{
    TStringStack stack;
    EXPECT_TRUE(stack.IsEmpty());
    stack.Push(QStringLiteral("a"));
    // A null string is an entry like the others: it counts towards the 3 and comes back from the
    // second Pop. QString treats null and empty as equal, so comparing with "" fits both.
    stack.Push(QString());
    stack.Push(QStringLiteral("c"));
    EXPECT_EQ(stack.Count(), 3);
    EXPECT_EQ(stack.Peek(), "c");
    EXPECT_EQ(stack.Pop(), "c");
    EXPECT_EQ(stack.Pop(), "");
    EXPECT_EQ(stack.Count(), 1);
    EXPECT_FALSE(stack.IsEmpty());
    stack.Clear();
    EXPECT_TRUE(stack.IsEmpty());
    EXPECT_EQ(stack.Count(), 0);
}

TEST(StringStack, EmptyStackRaises)
{
    TStringStack stack;
    // The first pass tries Peek and the second Pop, on the same stack, so the error from Peek must
    // not change what Pop does. ADD_FAILURE is reached only when the call returns without
    // throwing.
    for (int i = 0; i < 2; ++i) {
        try {
            if (i == 0)
                stack.Peek();
            else
                stack.Pop();
            ADD_FAILURE() << "no error";
        } catch (const EGFException &error) {
            EXPECT_EQ(error.Message(), "Stack is empty.");
        }
    }
}

TEST(LocalizeMessage, ReturnsTheTextUnchanged)
{
    // The texts cover a null string, plain ASCII, and a letter outside ASCII beside a "%s" that
    // must stay as it is, for the caller to fill.
    for (const QString &text : {QString(), QStringLiteral("Null instance"), QStringLiteral("ä %s")})
        EXPECT_EQ(LocalizeMessage(text), text);
}

TEST(ColorText, EveryIdentifierBothWays)
{
    // Red sits in the lowest byte and blue in the third: clRed is 0x000000FF, clBlue 0x00FF0000.
    // From clScrollBar on, the top byte is 0xFF and the low byte is the index of a system colour.
    // The indexes skip 0x19, which the next test covers.
    const struct
    {
        const char *Ident;
        TColor Value;
    } rows[] = {
        {"clBlack", 0x00000000},
        {"clMaroon", 0x00000080},
        {"clGreen", 0x00008000},
        {"clOlive", 0x00008080},
        {"clNavy", 0x00800000},
        {"clPurple", 0x00800080},
        {"clTeal", 0x00808000},
        {"clGray", 0x00808080},
        {"clSilver", 0x00C0C0C0},
        {"clRed", 0x000000FF},
        {"clLime", 0x0000FF00},
        {"clYellow", 0x0000FFFF},
        {"clBlue", 0x00FF0000},
        {"clFuchsia", 0x00FF00FF},
        {"clAqua", 0x00FFFF00},
        {"clWhite", 0x00FFFFFF},
        {"clMoneyGreen", 0x00C0DCC0},
        {"clSkyBlue", 0x00F0CAA6},
        {"clCream", 0x00F0FBFF},
        {"clMedGray", 0x00A4A0A0},
        {"clNone", 0x1FFFFFFF},
        {"clDefault", 0x20000000},
        {"clScrollBar", 0xFF000000},
        {"clBackground", 0xFF000001},
        {"clActiveCaption", 0xFF000002},
        {"clInactiveCaption", 0xFF000003},
        {"clMenu", 0xFF000004},
        {"clWindow", 0xFF000005},
        {"clWindowFrame", 0xFF000006},
        {"clMenuText", 0xFF000007},
        {"clWindowText", 0xFF000008},
        {"clCaptionText", 0xFF000009},
        {"clActiveBorder", 0xFF00000A},
        {"clInactiveBorder", 0xFF00000B},
        {"clAppWorkSpace", 0xFF00000C},
        {"clHighlight", 0xFF00000D},
        {"clHighlightText", 0xFF00000E},
        {"clBtnFace", 0xFF00000F},
        {"clBtnShadow", 0xFF000010},
        {"clGrayText", 0xFF000011},
        {"clBtnText", 0xFF000012},
        {"clInactiveCaptionText", 0xFF000013},
        {"clBtnHighlight", 0xFF000014},
        {"cl3DDkShadow", 0xFF000015},
        {"cl3DLight", 0xFF000016},
        {"clInfoText", 0xFF000017},
        {"clInfoBk", 0xFF000018},
        {"clHotLight", 0xFF00001A},
        {"clGradientActiveCaption", 0xFF00001B},
        {"clGradientInactiveCaption", 0xFF00001C},
        {"clMenuHighlight", 0xFF00001D},
        {"clMenuBar", 0xFF00001E},
    };
    for (const auto &row : rows) {
        const QString ident = QString::fromLatin1(row.Ident);
        EXPECT_EQ(ColorToString(row.Value), ident);
        // A value that no row has, so a reader that returns true without writing the colour is
        // caught.
        TColor color = 0x12345678;
        // Names are written in mixed case but read in any case, hence the lower-case form here.
        EXPECT_TRUE(TryStringToColor(ident.toLower(), color)) << row.Ident;
        EXPECT_EQ(color, row.Value) << row.Ident;
    }
}

TEST(ColorText, OtherColoursAsHexAndReadingNumbers)
{
    // 149 is 0x95 and 101 is 0x65, and blue comes before green and red, which gives 00 95 65 00.
    // The text keeps its leading zeros and has eight digits.
    EXPECT_EQ(ColorToString(RGBToColor(0, 101, 149)), "$00956500");
    EXPECT_EQ(ColorToString(0xFF000019), "$FF000019"); // system colour 25 has no name
    EXPECT_EQ(ColorToString(0xABCDEF01), "$ABCDEF01");

    // Decimal text is read as a signed 32-bit number: -16777211 plus 2^32 is 0xFF000005, which is
    // clWindow, while 4294967295 is too large. Hexadecimal text may use all 32 bits, so $FF000005
    // is accepted.
    const struct
    {
        const char *Text;
        bool Ok;
        TColor Value;
    } rows[] = {
        {"$00FF0000", true, clBlue},
        {"16711680", true, clBlue},
        {"0xff0000", true, clBlue},
        {"-16777211", true, clWindow},
        {"$FF000005", true, clWindow},
        {"clblue", true, clBlue},
        {"blue", false, 0},
        {"", false, 0},
        {"$", false, 0},
        {"4294967295", false, 0},
        {"clBlue ", false, 0},
        {"#0000FF", false, 0},
    };
    for (const auto &row : rows) {
        TColor color = 0x01020304;
        EXPECT_EQ(TryStringToColor(QString::fromLatin1(row.Text), color), row.Ok) << row.Text;
        // After a refusal the variable must still hold the value from before the call.
        EXPECT_EQ(color, row.Ok ? row.Value : 0x01020304u) << row.Text;
    }
}

TEST(ShortCutText, BothWays)
{
    // The low byte is the key code and the modifiers are added as bits. F1 is 0x70, so 0x78 is F9
    // and 0x87 is F24. The text names the modifiers in the fixed order Shift, Ctrl, Alt.
    const struct
    {
        TShortCut ShortCut;
        const char *Text;
    } rows[] = {
        {0x78, "F9"},
        {scCtrl | 0x2E, "Ctrl+Del"},
        {scShift | scCtrl | scAlt | 0x41, "Shift+Ctrl+Alt+A"},
        {0x87, "F24"},
        {0x30, "0"},
        {0x65, "Num 5"},
        {0x21, "PgUp"},
        {scAlt | 0xBA, "Alt+;"},
        {0, ""},
        {0x07, ""}, // no key name
    };
    for (const auto &row : rows)
        EXPECT_EQ(ShortCutToText(row.ShortCut), QString::fromLatin1(row.Text)) << row.Text;

    // Reading is more lenient than writing: letter case and the order of modifiers do not matter,
    // and "^" stands for Ctrl.
    EXPECT_EQ(TextToShortCut(QStringLiteral("f9")), TShortCut(0x78));
    EXPECT_EQ(TextToShortCut(QStringLiteral("alt+SHIFT+pgdn")), TShortCut(scAlt | scShift | 0x22));
    EXPECT_EQ(TextToShortCut(QStringLiteral("^A")), TShortCut(scCtrl | 0x41));
    // The key's own name holds a plus sign, so the text cannot simply be cut at each plus.
    EXPECT_EQ(TextToShortCut(QStringLiteral("Ctrl+Num +")), TShortCut(scCtrl | 0x6B));
    // An unknown modifier, a modifier without a key and an empty text each give 0, the same value
    // that is written as an empty text.
    EXPECT_EQ(TextToShortCut(QStringLiteral("Hyper+Q")), 0);
    EXPECT_EQ(TextToShortCut(QStringLiteral("Ctrl+")), 0);
    EXPECT_EQ(TextToShortCut(QString()), 0);
}

TEST(IntegerText, SignsPrefixesAndLimits)
{
    qint32 value = 0;
    // The sign comes before the prefix: $10 is 16, so the result is -16.
    EXPECT_TRUE(TryStrToInt(QStringLiteral("-$10"), value));
    EXPECT_EQ(value, -16);
    EXPECT_TRUE(TryStrToInt(QStringLiteral("  42"), value));
    EXPECT_EQ(value, 42);
    // Spaces are accepted before the number but not after it.
    EXPECT_FALSE(TryStrToInt(QStringLiteral("42 "), value));
    // One below the smallest 32-bit value, -2147483648.
    EXPECT_FALSE(TryStrToInt(QStringLiteral("-2147483649"), value));
    EXPECT_FALSE(TryStrToInt(QStringLiteral("--1"), value));
    EXPECT_FALSE(TryStrToInt(QStringLiteral("٣"), value)); // digits of other scripts are no digits
    // The 42 read above has outlived the four refused texts.
    EXPECT_EQ(value, 42);
}

} // namespace
