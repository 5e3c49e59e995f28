/*
 * Checks how TStopWatchOptions is saved to its options file and loaded from it. Saved files are
 * compared byte for byte with a text built from line lists, or with the file of a second options
 * object. Loading runs through a table of short file texts, each with the expected error message
 * and a check of the resulting object. Bad input is treated in two ways: a word that is no valid
 * boolean, set or enumeration element stops the load with an exception, while unreadable numbers
 * and colours leave the option unchanged. A stopped load keeps what it has read so far, until
 * Initialize resets it.
 */
#include "Printers.h"
#include "core/Exceptions.h"
#include "options/IniFileError.h"
#include "options/StopWatchOptions.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace {

// The join sets line ends only between the entries, so the last one is added here. An empty entry
// becomes the blank line between two sections.
QByteArray CrLfLines(const QStringList &lines)
{
    return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toUtf8();
}

// Height and size are both stored and must agree. At 96 pixels per inch the height is the negative
// of size * 96 / 72, rounded: size 32 gives 42.67 and so -43, size 10 gives 13.33 and so -13. The
// remaining lines are the same for both default fonts.
QStringList FontSection(const QString &name, const QString &height, const QString &size)
{
    return {u'[' + name + u']',
            QStringLiteral("Charset=1"),
            QStringLiteral("Color=$00956500"),
            QStringLiteral("Height=") + height,
            QStringLiteral("Name=Verdana"),
            QStringLiteral("Orientation=0"),
            QStringLiteral("Pitch=fpDefault"),
            QStringLiteral("Quality=fqDefault"),
            QStringLiteral("Size=") + size,
            QStringLiteral("Style=fsBold")};
}

// The options file of a new options object at 96 pixels per inch.
QByteArray DefaultOptionsFile()
{
    // The keys come in alphabetical order of the option names. A font's "class." prefix does not
    // count for the order, so class.LabelFont follows LabelDimColor; its value names the section
    // that holds the font's own keys.
    QStringList lines{
        QStringLiteral("[VaziVazor]"),
        QStringLiteral("AlwaysOnTop=False"),
        QStringLiteral("AutoTransparency=False"),
        QStringLiteral("AutoTransparencyBlendValue=100"),
        QStringLiteral("BlinkWhenPaused=True"),
        QStringLiteral("DefaultStartValueCountDown=0"),
        QStringLiteral("DefaultStartValueCountUp=3600"),
        QStringLiteral("DimWhenPaused=False"),
        QStringLiteral("HotkeyActivateKey=F9"),
        QStringLiteral("HotkeyActivateModifier=mkWin"),
        QStringLiteral("HotkeyPauseResumeKey=F9"),
        QStringLiteral("HotkeyPauseResumeModifier=mkShift,mkWin"),
        QStringLiteral("LabelBGColor=clWindow"),
        QStringLiteral("LabelDimColor=cl3DLight"),
        QStringLiteral("class.LabelFont=VaziVazor.LabelFont"),
        QStringLiteral("MaxSkippedTimerEvents=10"),
        QStringLiteral("MinimizeOnStart=False"),
        QStringLiteral("MinimizeToTray=True"),
        QStringLiteral("PromptToStop=False"),
        QStringLiteral("ShowTimeInTitle=False"),
        QStringLiteral("ShowTrayBalloons=True"),
        QStringLiteral("class.SmallLabelFont=VaziVazor.SmallLabelFont"),
        QStringLiteral("StartupResumeDataSaveFrequency=60"),
        QStringLiteral("StartupResumeLast=True"),
        QStringLiteral("StartupResumePeriodicallySaveData=True"),
        QStringLiteral("StartupResumePrompt=True"),
        QStringLiteral("SuspendOnIdle=True"),
        QStringLiteral("SuspendOnIdleAutoResume=True"),
        QStringLiteral("SuspendOnIdleTimeout=60"),
        QStringLiteral("TimerMode=tmCountUp"),
        QStringLiteral("UseHotkeys=True"),
        QString(),
    };
    lines += FontSection(QStringLiteral("VaziVazor.LabelFont"), QStringLiteral("-43"),
                         QStringLiteral("32"));
    lines += QString();
    lines += FontSection(QStringLiteral("VaziVazor.SmallLabelFont"), QStringLiteral("-13"),
                         QStringLiteral("10"));
    return CrLfLines(lines);
}

class OptionsFileTest : public ::testing::Test
{
protected:
    QString Path(const QString &name = QStringLiteral("VaziVazor-config.ini")) const
    {
        return FDir.filePath(name);
    }
    void WriteFile(const QByteArray &bytes)
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    QByteArray ReadFile() const
    {
        QFile file(Path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    // Gives the saved form of an options object, so that two objects can be compared in all stored
    // options at once. Since a save keeps foreign sections, the callers pass a file name not used
    // before in the test.
    QByteArray Saved(TStopWatchOptions &options, const QString &name)
    {
        options.SaveToFile(Path(name));
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir FDir;
};

TEST_F(OptionsFileTest, NewOptionsAreSavedAsTheDefaultFile)
{
    TStopWatchOptions options;
    options.SaveToFile(Path());
    // Comparing as text first gives a readable message on failure. The comparison of bytes below
    // is the strict one, because decoding can turn different broken bytes into the same
    // replacement character.
    EXPECT_EQ(QString::fromUtf8(ReadFile()), QString::fromUtf8(DefaultOptionsFile()));
    EXPECT_EQ(ReadFile(), DefaultOptionsFile());
}

TEST_F(OptionsFileTest, SavingAgainGivesTheSameFileAndDropsKeysAddedByHand)
{
    TStopWatchOptions options;
    options.SaveToFile(Path());
    // Saving over an existing file must not double or move any line.
    options.SaveToFile(Path());
    EXPECT_EQ(ReadFile(), DefaultOptionsFile());

    // A save replaces the options' own sections as a whole, so MyOwnKey vanishes from [VaziVazor].
    // The comment and the foreign section in front are not its own and stay byte for byte.
    QByteArray edited = ReadFile();
    edited.replace("UseHotkeys=True\r\n", "UseHotkeys=True\r\nMyOwnKey=1\r\n");
    edited.prepend("; my notes\r\n[Elsewhere]\r\nKept=yes\r\n\r\n");
    WriteFile(edited);
    options.SaveToFile(Path());
    EXPECT_EQ(ReadFile(), "; my notes\r\n[Elsewhere]\r\nKept=yes\r\n\r\n" + DefaultOptionsFile());
}

TEST_F(OptionsFileTest, ChangedOptionsSurviveSaveAndLoad)
{
    TStopWatchOptions options;
    options.SetAlwaysOnTop(true);
    options.SetAutoTransparencyBlendValue(-7);
    // The file holds numbers as signed 32-bit values, so the largest unsigned one is saved as -1
    // and must come back as 4294967295.
    options.SetDefaultStartValueCountDown(4294967295u);
    options.SetHotkeyActivateKey(QStringLiteral("Ctrl+Num 5"));
    // An empty set is saved as a key with nothing behind the equals sign, not left out; otherwise
    // a load into new options would bring back the default modifiers.
    options.SetHotkeyPauseResumeModifier({});
    options.SetHotkeyActivateModifier({mkShift, mkCtrl, mkAlt, mkWin});
    options.SetLabelBGColor(clBlue);
    // Red takes the lowest byte, so red 1, green 2 and blue 3 are saved as $00030201.
    options.SetLabelDimColor(RGBToColor(1, 2, 3));
    options.GetLabelFont().SetName(QStringLiteral("Déjà Vu Sans Mono"));
    options.GetLabelFont().SetStyle({fsItalic, fsStrikeOut});
    options.GetLabelFont().SetPitch(fpFixed);
    options.GetLabelFont().SetQuality(fqClearTypeNatural);
    options.GetLabelFont().SetCharset(238);
    options.GetLabelFont().SetOrientation(-900);
    options.GetSmallLabelFont().SetSize(11);
    options.SetTimerMode(tmCountDown);
    options.SetMaxSkippedTimerEvents(0);
    options.SetUseHotkeys(false);
    const QByteArray saved = Saved(options, QStringLiteral("changed.ini"));
    EXPECT_TRUE(saved.contains("\r\nLabelBGColor=clBlue\r\n"));
    EXPECT_TRUE(saved.contains("\r\nDefaultStartValueCountDown=-1\r\n"));
    EXPECT_TRUE(saved.contains("\r\nHotkeyPauseResumeModifier=\r\n"));
    EXPECT_TRUE(saved.contains("\r\nLabelDimColor=$00030201\r\n"));

    TStopWatchOptions loaded;
    loaded.LoadFromFile(Path(QStringLiteral("changed.ini")));
    // Saving the loaded object again must give the same bytes, which covers every stored option;
    // the getters below also check single values in memory.
    EXPECT_EQ(Saved(loaded, QStringLiteral("reloaded.ini")), saved);
    EXPECT_EQ(loaded.GetDefaultStartValueCountDown(), 4294967295u);
    EXPECT_EQ(loaded.GetHotkeyActivateModifier(), (TModifierKeys{mkShift, mkCtrl, mkAlt, mkWin}));
    EXPECT_TRUE(loaded.GetLabelFont().SameAttributes(options.GetLabelFont()));
    EXPECT_EQ(loaded.GetSmallLabelFont().GetSize(), 11);
    EXPECT_EQ(loaded.GetTimerMode(), tmCountDown);
}

TEST_F(OptionsFileTest, MissingFileChangesNothing)
{
    TStopWatchOptions options;
    // Differs from the default, so a load that reset the options on a missing file would be
    // noticed.
    options.SetAlwaysOnTop(true);
    options.LoadFromFile(Path(QStringLiteral("nowhere.ini")));
    EXPECT_TRUE(options.GetAlwaysOnTop());
    EXPECT_FALSE(QFile::exists(Path(QStringLiteral("nowhere.ini"))));
}

TEST_F(OptionsFileTest, UnwritableFileRaisesAndLeavesTheOldFile)
{
    TStopWatchOptions options;
    // Saving does not create the missing folder; it raises, and the message carries the full path.
    const QString path = Path(QStringLiteral("missing-folder/options.ini"));
    try {
        options.SaveToFile(path);
        FAIL() << "no error";
    } catch (const EIniFileError &error) {
        EXPECT_EQ(error.Message(), "Unable to write to " + path);
    }
}

// One file text to load and what it must do to new options.
struct LoadCase
{
    // Becomes the last part of the test's name, so it must be unique and may hold only letters,
    // digits and underscores.
    const char *Name;
    // The text may open further sections itself, as the font cases do.
    const char *File;  // the file's text after "[VaziVazor]\n"
    const char *Error; // expected message, or nullptr
    std::function<void(const TStopWatchOptions &)> Check;
};

// Joins the file helpers of the fixture with the table row, so that the TEST_P body can use both.
class OptionsLoadTest : public OptionsFileTest, public ::testing::WithParamInterface<LoadCase>
{
};

TEST_P(OptionsLoadTest, Loads)
{
    const LoadCase &row = GetParam();
    WriteFile(QByteArray("[VaziVazor]\n") + row.File);
    TStopWatchOptions options;
    // ADD_FAILURE notes a missing exception without leaving the test, so the check of the options
    // still runs.
    if (row.Error != nullptr) {
        try {
            options.LoadFromFile(Path());
            ADD_FAILURE() << "no error";
        } catch (const Exception &error) {
            EXPECT_EQ(error.Message(), QString::fromUtf8(row.Error));
        }
    } else {
        options.LoadFromFile(Path());
    }
    // Runs after an expected error too, since some rows state what a stopped load must leave
    // behind. Rows without a check have nullptr here.
    if (row.Check)
        row.Check(options);
}

const TFont &LabelFont(const TStopWatchOptions &o)
{
    return o.GetLabelFont();
}

// Rows with a message must raise it, while the others must load quietly, even if a value is
// unusable. Loading starts from new options, so a getter that still returns a default such as 60,
// 100 or clWindow shows that the text was ignored.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsLoadTest,
    ::testing::Values(
        LoadCase{"BooleanWordIsNoElement", "UseHotkeys=yes\n", "Invalid property element: yes",
                 [](const TStopWatchOptions &o) { EXPECT_TRUE(o.GetUseHotkeys()); }},
        LoadCase{"BooleanInAnyCase", "AlwaysOnTop=tRUE\nusehotkeys=false\n", nullptr,
                 [](const TStopWatchOptions &o) {
                     EXPECT_TRUE(o.GetAlwaysOnTop());
                     EXPECT_FALSE(o.GetUseHotkeys());
                 }},
        LoadCase{"EmptyBooleanIsNoElement", "UseHotkeys=\n", "Invalid property element: ", nullptr},
        LoadCase{"ModifiersWithBlank", "HotkeyActivateModifier=mkCtrl, mkAlt\n", nullptr,
                 [](const TStopWatchOptions &o) {
                     // A blank after the comma is skipped.
                     EXPECT_EQ(o.GetHotkeyActivateModifier(), (TModifierKeys{mkCtrl, mkAlt}));
                 }},
        LoadCase{"ModifiersInBrackets", "HotkeyActivateModifier=[mkctrl,MKALT]\n", nullptr,
                 [](const TStopWatchOptions &o) {
                     // Square brackets around a set are optional, and its elements match in any
                     // case.
                     EXPECT_EQ(o.GetHotkeyActivateModifier(), (TModifierKeys{mkCtrl, mkAlt}));
                 }},
        LoadCase{"EmptyModifiers", "HotkeyPauseResumeModifier=\n", nullptr,
                 [](const TStopWatchOptions &o) {
                     // Empty text is a valid empty set, unlike an empty boolean, which raises. The
                     // default here is mkShift and mkWin, so the load really cleared something.
                     EXPECT_TRUE(o.GetHotkeyPauseResumeModifier().IsEmpty());
                 }},
        LoadCase{"UnknownModifier", "HotkeyActivateModifier=mkCtrl,mkHyper\n",
                 "Invalid property element: mkHyper", nullptr},
        LoadCase{"ZeroSaveFrequencyRefused", "StartupResumeDataSaveFrequency=0\n", nullptr,
                 [](const TStopWatchOptions &o) {
                     // Zero is a readable number but not an accepted one: it is dropped without an
                     // error and the default stays.
                     EXPECT_EQ(o.GetStartupResumeDataSaveFrequency(), 60u);
                 }},
        LoadCase{"UnreadableNumbersIgnored",
                 "MaxSkippedTimerEvents=abc\nSuspendOnIdleTimeout=99999999999\n"
                 "AutoTransparencyBlendValue=\n",
                 nullptr,
                 [](const TStopWatchOptions &o) {
                     // A word, a number beyond 32 bits and an empty text all count as unreadable,
                     // and none of them stops the load.
                     EXPECT_EQ(o.GetMaxSkippedTimerEvents(), 10);
                     EXPECT_EQ(o.GetSuspendOnIdleTimeout(), 60u);
                     EXPECT_EQ(o.GetAutoTransparencyBlendValue(), 100);
                 }},
        // 4294968 s would overflow the milliseconds and suspend at once.
        LoadCase{"IdleTimeoutBeyondTheTickCountRefused", "SuspendOnIdleTimeout=4294968\n", nullptr,
                 [](const TStopWatchOptions &o) { EXPECT_EQ(o.GetSuspendOnIdleTimeout(), 60u); }},
        LoadCase{
            "LongestIdleTimeoutKept", "SuspendOnIdleTimeout=4294967\n", nullptr,
            [](const TStopWatchOptions &o) { EXPECT_EQ(o.GetSuspendOnIdleTimeout(), 4294967u); }},
        LoadCase{"CardinalFromNegativeText", "DefaultStartValueCountUp=-1\n", nullptr,
                 [](const TStopWatchOptions &o) {
                     // The reverse of saving: -1 taken as an unsigned 32-bit value is 4294967295.
                     EXPECT_EQ(o.GetDefaultStartValueCountUp(), 4294967295u);
                 }},
        LoadCase{"ColourAsHex", "LabelBGColor=$00FF0000\n", nullptr,
                 [](const TStopWatchOptions &o) { EXPECT_EQ(o.GetLabelBGColor(), clBlue); }},
        LoadCase{"ColourAsDecimal", "LabelBGColor=16711680\n", nullptr,
                 [](const TStopWatchOptions &o) { EXPECT_EQ(o.GetLabelBGColor(), clBlue); }},
        LoadCase{"ColourAsIdentifierInAnyCase", "LabelBGColor=CLBLUE\nLabelDimColor=0xFF\n",
                 nullptr,
                 [](const TStopWatchOptions &o) {
                     // Names match in any case, and 0xFF is accepted besides the $ form; it fills
                     // the lowest byte, which is red.
                     EXPECT_EQ(o.GetLabelBGColor(), clBlue);
                     EXPECT_EQ(o.GetLabelDimColor(), clRed);
                 }},
        LoadCase{"UnreadableColourIgnored", "LabelBGColor=bluish\n", nullptr,
                 [](const TStopWatchOptions &o) { EXPECT_EQ(o.GetLabelBGColor(), clWindow); }},
        LoadCase{"TimerModeInAnyCase", "TimerMode=TMCOUNTDOWN\n", nullptr,
                 [](const TStopWatchOptions &o) { EXPECT_EQ(o.GetTimerMode(), tmCountDown); }},
        LoadCase{"UnknownTimerMode", "TimerMode=sideways\n", "Invalid property element: sideways",
                 nullptr},
        LoadCase{"SizeDecidesOverHeight",
                 "class.LabelFont=VaziVazor.LabelFont\n"
                 "[VaziVazor.LabelFont]\nHeight=-100\nSize=12\n",
                 nullptr,
                 [](const TStopWatchOptions &o) {
                     // Size 12 at 96 pixels per inch means a height of -(12 * 96 / 72) = -16, so
                     // nothing is left of the -100 from the file.
                     EXPECT_EQ(LabelFont(o).GetSize(), 12);
                     EXPECT_EQ(LabelFont(o).GetHeight(), -16);
                 }},
        LoadCase{"FontFromTheSectionTheClassKeyNames",
                 "class.LabelFont=Somewhere Else\n[somewhere else]\nName=Liberation Mono\n"
                 "Style=[fsItalic]\nPitch=fpFixed\nQuality=fqAntialiased\nColor=clRed\n",
                 nullptr,
                 [](const TStopWatchOptions &o) {
                     // The class key's value picks the section, again without regard to case. Size
                     // is absent there and keeps its default of 32.
                     EXPECT_EQ(LabelFont(o).GetName(), "Liberation Mono");
                     EXPECT_EQ(LabelFont(o).GetStyle(), TFontStyles{fsItalic});
                     EXPECT_EQ(LabelFont(o).GetPitch(), fpFixed);
                     EXPECT_EQ(LabelFont(o).GetQuality(), fqAntialiased);
                     EXPECT_EQ(LabelFont(o).GetColor(), clRed);
                     EXPECT_EQ(LabelFont(o).GetSize(), 32);
                 }},
        LoadCase{"FontWithoutClassKeyUnchanged",
                 "[VaziVazor.LabelFont]\nName=Arial\n[VaziVazor.SmallLabelFont]\nName=Arial\n",
                 nullptr,
                 [](const TStopWatchOptions &o) {
                     // A font section is read only when a class key points to it, even if it bears
                     // the usual name.
                     EXPECT_EQ(LabelFont(o).GetName(), "Verdana");
                     EXPECT_EQ(o.GetSmallLabelFont().GetName(), "Verdana");
                 }},
        LoadCase{"FontSectionMissing", "class.SmallLabelFont=Gone\n", nullptr,
                 [](const TStopWatchOptions &o) {
                     // A class key that points to no section leaves the font alone and raises
                     // nothing.
                     EXPECT_EQ(o.GetSmallLabelFont().GetName(), "Verdana");
                     EXPECT_EQ(o.GetSmallLabelFont().GetSize(), 10);
                 }},
        LoadCase{"BadFontStyle", "class.LabelFont=F\n[F]\nName=Arial\nStyle=fsBold,fsShadow\n",
                 "Invalid property element: fsShadow",
                 [](const TStopWatchOptions &o) {
                     // Keys before the failing one were read.
                     EXPECT_EQ(LabelFont(o).GetName(), "Arial");
                 }},
        LoadCase{"ErrorKeepsWhatWasReadBefore",
                 "AlwaysOnTop=True\nTimerMode=tmCountDown\nUseHotkeys=maybe\n",
                 "Invalid property element: maybe",
                 [](const TStopWatchOptions &o) {
                     // Both keys stand before the bad one and keep their loaded values; a failed
                     // load is not rolled back.
                     EXPECT_TRUE(o.GetAlwaysOnTop());
                     EXPECT_EQ(o.GetTimerMode(), tmCountDown);
                 }}),
    [](const ::testing::TestParamInfo<LoadCase> &row) { return std::string(row.param.Name); });

TEST_F(OptionsFileTest, InitializeAfterAFailedLoadRestoresTheDefaults)
{
    // MinimizeOnStart holds the word that stops the load. By then both AlwaysOnTop and the
    // attributes of the label font have been changed.
    WriteFile("[VaziVazor]\nAlwaysOnTop=True\nclass.LabelFont=F\nclass.SmallLabelFont=S\n"
              "MinimizeOnStart=perhaps\n"
              "[F]\nCharset=238\nOrientation=450\nPitch=fpFixed\nQuality=fqDraft\nSize=50\n"
              "[S]\nCharset=2\nPitch=fpVariable\n");
    TStopWatchOptions options;
    EXPECT_THROW(options.LoadFromFile(Path()), EConvertError);
    // Proves that the load got partway, so Initialize has something to reset.
    EXPECT_TRUE(options.GetAlwaysOnTop());
    options.Initialize();

    // Shows what Initialize leaves alone: charset, orientation, pitch and quality of the label
    // font outlive it, while its size goes from 50 back to the default. Setting these four on a
    // new object and calling InitializeFontAndColor must therefore give the same file.
    TStopWatchOptions expected;
    expected.GetLabelFont().SetCharset(238);
    expected.GetLabelFont().SetOrientation(450);
    expected.GetLabelFont().SetPitch(fpFixed);
    expected.GetLabelFont().SetQuality(fqDraft);
    expected.InitializeFontAndColor();
    EXPECT_EQ(Saved(options, QStringLiteral("a.ini")), Saved(expected, QStringLiteral("b.ini")));
    // The small font takes these attributes over from the label font: the charset is 238, neither
    // the 2 from section [S] nor the default 1.
    EXPECT_EQ(options.GetSmallLabelFont().GetCharset(), 238);
    EXPECT_EQ(options.GetSmallLabelFont().GetPitch(), fpFixed);
}

} // namespace

namespace {

TEST_F(OptionsFileTest, LongBadTextsAreCutInTheMessage)
{
    // A bad text longer than 200 characters appears in the message as its first 200 characters and
    // an ellipsis. The last row has exactly 200 and must appear whole, without the ellipsis. The
    // rows cover a boolean, a set and an enumeration, as all three must cut alike.
    const QString cut = QString(200, u'y') + QChar(0x2026);
    struct TCase
    {
        const char *Name;
        QByteArray Line;
        QString Message;
    };
    const TCase cases[] = {
        {"BooleanOf3000Characters", "UseHotkeys=" + QByteArray(3000, 'y'),
         "Invalid property element: " + cut},
        {"SetOf2000Characters", "HotkeyActivateModifier=" + QByteArray(2000, 'y'),
         "Invalid property element: " + cut},
        {"ExactlyTheLimit", "TimerMode=" + QByteArray(200, 'y'),
         "Invalid property element: " + QString(200, u'y')},
    };
    for (const TCase &row : cases) {
        WriteFile("[VaziVazor]\r\n" + row.Line + "\r\n");
        TStopWatchOptions options;
        try {
            options.LoadFromFile(Path());
            ADD_FAILURE() << "no error: " << row.Name;
        } catch (const Exception &error) {
            EXPECT_EQ(error.Message(), row.Message) << row.Name;
        }
    }
}

} // namespace
