/*
 * Pins down the default values of the stopwatch options and the rules their setters follow, then
 * the behaviour of the TFont class they hold. Most option tests compare a changed object with
 * literal defaults or with a new TStopWatchOptions. The font tests work through the conversion
 * between point size and pixel height, which depends on the resolution of the font.
 */
#include "options/StopWatchOptions.h"

#include "Printers.h"
#include "core/Exceptions.h"

#include <gtest/gtest.h>

namespace {

TEST(StopWatchOptions, NewOptionsHoldTheDefaults)
{
    const TStopWatchOptions o;
    EXPECT_FALSE(o.GetAlwaysOnTop());
    EXPECT_FALSE(o.GetAutoTransparency());
    EXPECT_EQ(o.GetAutoTransparencyBlendValue(), 100);
    EXPECT_TRUE(o.GetBlinkWhenPaused());
    EXPECT_EQ(o.GetDefaultStartValueCountDown(), 0u);
    EXPECT_EQ(o.GetDefaultStartValueCountUp(), 3600u);
    EXPECT_FALSE(o.GetDimWhenPaused());
    EXPECT_EQ(o.GetHotkeyActivateKey(), "F9");
    EXPECT_EQ(o.GetHotkeyActivateModifier(), TModifierKeys{mkWin});
    EXPECT_EQ(o.GetHotkeyPauseResumeKey(), "F9");
    EXPECT_EQ(o.GetHotkeyPauseResumeModifier(), (TModifierKeys{mkShift, mkWin}));
    EXPECT_EQ(o.GetLabelBGColor(), clWindow);
    EXPECT_EQ(o.GetLabelDimColor(), cl3DLight);
    EXPECT_EQ(o.GetMaxSkippedTimerEvents(), 10);
    EXPECT_FALSE(o.GetMinimizeOnStart());
    EXPECT_TRUE(o.GetMinimizeToTray());
    EXPECT_FALSE(o.GetPromptToStop());
    EXPECT_FALSE(o.GetShowTimeInTitle());
    EXPECT_TRUE(o.GetShowTrayBalloons());
    EXPECT_EQ(o.GetStartupResumeDataSaveFrequency(), 60u);
    EXPECT_TRUE(o.GetStartupResumeLast());
    EXPECT_TRUE(o.GetStartupResumePeriodicallySaveData());
    EXPECT_TRUE(o.GetStartupResumePrompt());
    EXPECT_TRUE(o.GetSuspendOnIdle());
    EXPECT_TRUE(o.GetSuspendOnIdleAutoResume());
    EXPECT_EQ(o.GetSuspendOnIdleTimeout(), 60u);
    EXPECT_EQ(o.GetTimerMode(), tmCountUp);
    EXPECT_TRUE(o.GetUseHotkeys());

    for (const TFont *font : {&o.GetLabelFont(), &o.GetSmallLabelFont()}) {
        EXPECT_EQ(font->GetName(), "Verdana");
        EXPECT_EQ(font->GetStyle(), TFontStyles{fsBold});
        EXPECT_EQ(font->GetColor(), 0x00956500u);
        EXPECT_EQ(font->GetCharset(), 1);
        EXPECT_EQ(font->GetOrientation(), 0);
        EXPECT_EQ(font->GetPitch(), fpDefault);
        EXPECT_EQ(font->GetQuality(), fqDefault);
    }
    EXPECT_EQ(o.GetLabelFont().GetSize(), 32);
    EXPECT_EQ(o.GetSmallLabelFont().GetSize(), 10);
    // The 28 values checked one by one above and the two fonts make 30, so publishing another
    // property fails here until its default is covered too.
    EXPECT_EQ(o.PropertyTable()->Count(), 30);
}

TEST(StopWatchOptions, EngineReadsItsFourOptionsThroughTheSettingsInterface)
{
    TStopWatchOptions options;
    options.SetSuspendOnIdle(false);
    options.SetSuspendOnIdleAutoResume(false);
    options.SetSuspendOnIdleTimeout(300);
    // The limit is signed, and -1 has to come through the interface unchanged.
    options.SetMaxSkippedTimerEvents(-1);
    const IStopWatchSettings &settings = options;
    EXPECT_FALSE(settings.GetSuspendOnIdle());
    EXPECT_FALSE(settings.GetSuspendOnIdleAutoResume());
    EXPECT_EQ(settings.GetSuspendOnIdleTimeout(), 300u);
    EXPECT_EQ(settings.GetMaxSkippedTimerEvents(), -1);
}

TEST(StopWatchOptions, SaveFrequencyRefusesZero)
{
    TStopWatchOptions options;
    // Zero is ignored, not raised to some minimum: the value stays at the default 60.
    options.SetStartupResumeDataSaveFrequency(0);
    EXPECT_EQ(options.GetStartupResumeDataSaveFrequency(), 60u);
    options.SetStartupResumeDataSaveFrequency(30);
    EXPECT_EQ(options.GetStartupResumeDataSaveFrequency(), 30u);
}

TEST(StopWatchOptions, InitializeFontAndColorTouchesOnlyFontsAndColours)
{
    TStopWatchOptions options;
    // These two are neither fonts nor colours and must survive the reset; everything changed after
    // them has to go back to its default.
    options.SetAlwaysOnTop(true);
    options.SetTimerMode(tmCountDown);
    options.GetLabelFont().SetName(QStringLiteral("Courier"));
    options.GetLabelFont().SetSize(48);
    options.GetLabelFont().SetStyle({fsItalic});
    options.GetLabelFont().SetColor(clRed);
    options.GetSmallLabelFont().SetName(QStringLiteral("Arial"));
    options.SetLabelDimColor(clBlack);
    options.SetLabelBGColor(clYellow);

    options.InitializeFontAndColor();
    const TStopWatchOptions defaults;
    EXPECT_TRUE(options.GetLabelFont().SameAttributes(defaults.GetLabelFont()));
    EXPECT_TRUE(options.GetSmallLabelFont().SameAttributes(defaults.GetSmallLabelFont()));
    EXPECT_EQ(options.GetLabelDimColor(), cl3DLight);
    EXPECT_EQ(options.GetLabelBGColor(), clWindow);
    EXPECT_TRUE(options.GetAlwaysOnTop());
    EXPECT_EQ(options.GetTimerMode(), tmCountDown);
}

TEST(StopWatchOptions, FontWritersCopyTheAttributesAndKeepTheirOwnObjects)
{
    TStopWatchOptions options;
    // Kept to show that the setter copies into the existing font. The address must stay the same,
    // and neither renaming nor destroying the caller's font may affect the options.
    const TFont *own = &options.GetSmallLabelFont();
    {
        TFont other;
        other.SetName(QStringLiteral("Liberation Serif"));
        other.SetSize(14);
        other.SetStyle({fsUnderline});
        other.SetColor(clNavy);
        options.SetSmallLabelFont(other);
        EXPECT_TRUE(options.GetSmallLabelFont().SameAttributes(other));
        other.SetName(QStringLiteral("changed later"));
    } // the caller's font goes; the options keep theirs
    EXPECT_EQ(&options.GetSmallLabelFont(), own);
    EXPECT_EQ(options.GetSmallLabelFont().GetName(), "Liberation Serif");
    EXPECT_EQ(options.GetSmallLabelFont().GetSize(), 14);
}

TEST(StopWatchOptions, HotkeyModifierMask)
{
    // Each key adds its own bit: Alt 1, Ctrl 2, Shift 4, Win 8, as in the Win32 hotkey flags.
    // Shift and Win together give 4 + 8 = 12.
    const struct
    {
        const char *Case;
        TModifierKeys Keys;
        quint16 Mask;
    } rows[] = {
        {"none", {}, 0},
        {"all four", {mkShift, mkCtrl, mkAlt, mkWin}, 15},
        {"default activate keys", {mkWin}, 8},
        {"default pause-resume keys", {mkShift, mkWin}, 12},
        {"alt", {mkAlt}, 1},
        {"ctrl", {mkCtrl}, 2},
        {"shift", {mkShift}, 4},
    };
    for (const auto &row : rows)
        EXPECT_EQ(ModifierKeysToHotkeyModifiers(row.Keys), row.Mask) << row.Case;
}

TEST(Font, SizeAndHeightAtAGivenResolution)
{
    // The height is the size times the resolution over 72, rounded and with the sign turned: 32 *
    // 96 / 72 = 42.67 gives -43, and 43 * 72 / 96 = 32.25 reads back as 32. The row with 84 falls
    // on a half, 3.5, which becomes -4. A negative size gives a positive height.
    const struct
    {
        int PixelsPerInch;
        qint32 Size;
        qint32 Height;
        qint32 SizeReadBack;
    } rows[] = {
        {96, 32, -43, 32}, {96, 10, -13, 10}, {96, 8, -11, 8},    {120, 10, -17, 10},
        {144, 9, -18, 9},  {84, 3, -4, 3},    {96, -12, 16, -12}, {96, 0, 0, 0},
    };
    for (const auto &row : rows) {
        TFont font(row.PixelsPerInch);
        font.SetSize(row.Size);
        EXPECT_EQ(font.GetHeight(), row.Height) << row.PixelsPerInch << "/" << row.Size;
        EXPECT_EQ(font.GetSize(), row.SizeReadBack) << row.PixelsPerInch << "/" << row.Size;
    }

    TFont font(144);
    font.SetHeight(-3); // 1.5 points: halves go away from zero
    EXPECT_EQ(font.GetSize(), 2);
    font.SetHeight(3);
    EXPECT_EQ(font.GetSize(), -2);

    TFont extreme;
    // At 96 pixels per inch this size would need a height of about -2863311529, so the result is
    // held at -2147483647. The lowest 32-bit height is converted without overflow: 2147483648 * 72
    // / 96 = 1610612736.
    extreme.SetSize(2147483647);
    EXPECT_EQ(extreme.GetHeight(), -2147483647);
    extreme.SetHeight(-2147483647 - 1);
    EXPECT_EQ(extreme.GetSize(), 1610612736);

    // A resolution of 0 cannot be used for the conversion and is replaced by 96.
    EXPECT_EQ(TFont(0).GetPixelsPerInch(), 96);
    EXPECT_EQ(TFont().GetSize(), 8);
}

TEST(Font, AssignCopiesEveryAttributeButNotTheResolution)
{
    TFont source(96);
    source.SetCharset(238);
    source.SetColor(clTeal);
    source.SetHeight(-20);
    source.SetName(QStringLiteral("Noto Sans"));
    source.SetOrientation(900);
    source.SetPitch(fpVariable);
    source.SetStyle({fsBold, fsUnderline});
    source.SetQuality(fqProof);
    // A different resolution from the source shows that Assign leaves it alone, and that
    // SameAttributes does not count it as a difference.
    TFont copy(192);
    copy.Assign(&source);
    EXPECT_TRUE(copy.SameAttributes(source));
    EXPECT_EQ(copy.GetPixelsPerInch(), 192);
    EXPECT_THROW(copy.Assign(nullptr), EConvertError);
}

} // namespace
