/*
 * Tests the configuration object through its files: where the settings, resume and preset files
 * lie, how command line options change what is done with them, and what is written, read back or
 * refused. The fixture gives each test a temporary home and one options object, and each call of
 * Make builds a new configuration over both, much as a new start of the program would. What one
 * configuration saves reaches the next through the files, while loaded settings land in the shared
 * options. Malformed values in a resume file raise EConvertError, and a resume file that cannot be
 * written raises EInOutError.
 */
#include "config/StopWatchConfig.h"

#include "ConfigTestEnvironment.h"
#include "core/Exceptions.h"
#include "core/StopWatchSnapshot.h"
#include "options/StopWatchOptions.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Counts days from 30 December 1899 and adds the time as a fraction of a day. That first day at
// midnight is 0, which is why a time of 0 appears in the resume file as 18991230T000000. For
// 14:25:30 the fraction is 51930 / 86400.
TDateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0)
{
    return static_cast<TDateTime>(QDate(1899, 12, 30).daysTo(QDate(year, month, day))) +
           (hour * 3600 + minute * 60 + second) / 86400.0;
}

class StopWatchConfigTest : public testing::Test
{
protected:
    // The defaults, no arguments and a fixed drive, put the files into ConfigDir. The arguments
    // are moved into the environment, so a caller that needs its list again passes a copy, as the
    // table tests do.
    std::unique_ptr<TStopWatchConfig> Make(QStringList arguments = {},
                                           TDriveKind kind = TDriveKind::dkFixed)
    {
        return TAppConfig::Create<TStopWatchConfig>(true, options,
                                                    home.Environment(std::move(arguments), kind));
    }

    QString ConfigDir() const
    {
        return home.ConfigHome() + QStringLiteral("Mirrowen/vazivazor/config/");
    }
    QString ResumePath() const { return ConfigDir() + QStringLiteral("VaziVazor.resume"); }

    // Loads a resume file with the given text.
    bool LoadText(const QByteArray &text, TStopWatchSnapshot &snapshot)
    {
        TTestHome::WriteFile(ResumePath(), text);
        return Make()->LoadTimerValues(snapshot);
    }

    // Both outlive the configurations that the tests make from them. The options keep their values
    // from one configuration to the next, so a test that wants to see a value come from the file
    // has to reset them before it loads.
    TTestHome home;
    TStopWatchOptions options;
};

// The default presets are searched for in an order: beside the program, in the share folder of the
// program's own prefix, then in the install folder, and when there are none the name beside the
// program is given. The test creates the files from the lower rank to the higher, so each new file
// has to take over from the answer before it.
TEST_F(StopWatchConfigTest, FileNames)
{
    const auto config = Make();
    EXPECT_EQ(config->ClassName(), QStringLiteral("TStopWatchConfig"));
    EXPECT_EQ(config->AutoResumeFilename(), ResumePath());
    EXPECT_EQ(config->UserPresetFilename(), ConfigDir() + QStringLiteral("VaziVazor.presets"));
    EXPECT_EQ(config->EffectiveConfigFilename(),
              ConfigDir() + QStringLiteral("vazivazor-config.ini"));
    // Neither beside the program nor installed: the name beside the program.
    const QString besideProgram = home.ProgramDir() + QStringLiteral("VaziVazor.presets");
    // This is a real folder of the machine and not one in the temporary home, so the expected name
    // depends on whether the program is installed there.
    const QString installed =
        QStringLiteral(VV_TEST_INSTALL_DATADIR "/vazivazor/VaziVazor.presets");
    EXPECT_EQ(config->DefaultPresetFilename(),
              QFileInfo::exists(installed) ? installed : besideProgram);
    // Installed under another prefix: the program's own share folder.
    const QString besidePrefix =
        home.Root() + QStringLiteral("opt/share/vazivazor/VaziVazor.presets");
    TTestHome::WriteFile(besidePrefix, "Tea;180\r\n");
    EXPECT_EQ(config->DefaultPresetFilename(), besidePrefix);
    TTestHome::WriteFile(besideProgram, "Short=0.00:05:00\r\n");
    EXPECT_EQ(config->DefaultPresetFilename(), besideProgram);

    const auto portable = Make({QStringLiteral("-portable")});
    EXPECT_EQ(portable->AutoResumeFilename(),
              home.ProgramDir() + QStringLiteral("config/VaziVazor.resume"));
    EXPECT_EQ(portable->UserPresetFilename(),
              home.ProgramDir() + QStringLiteral("config/VaziVazor.presets"));
}

TEST_F(StopWatchConfigTest, CommandLineOptions)
{
    struct TCase
    {
        QStringList Arguments;
        const char *Id;
        bool Start, NoResume;
    };
    // The name of an option is matched in any case and after a dash or a slash, while its value
    // keeps its case and runs from the first colon to the end: /id:Kitchen:2 gives "Kitchen:2". A
    // bare -id gives the same empty text as no option at all. Of two -id options the first one
    // counts.
    const TCase cases[] = {
        {{}, "", false, false},
        {{QStringLiteral("-ID:Desk")}, "Desk", false, false},
        {{QStringLiteral("/id:Kitchen:2")}, "Kitchen:2", false, false},
        {{QStringLiteral("-id")}, "", false, false},
        {{QStringLiteral("-START")}, "", true, false},
        {{QStringLiteral("/start")}, "", true, false},
        {{QStringLiteral("-noresume"), QStringLiteral("-id:a"), QStringLiteral("-id:b")},
         "a",
         false,
         true},
    };
    for (const TCase &row : cases) {
        const auto config = Make(row.Arguments);
        EXPECT_EQ(config->ForceInstanceID(), QString::fromUtf8(row.Id))
            << row.Arguments.join(u' ').toStdString();
        EXPECT_EQ(config->StartTimerOnLaunch(), row.Start);
        EXPECT_EQ(config->ForceNoAutoResume(), row.NoResume);
        // The generic options are applied as well.
        EXPECT_FALSE(config->OptNoConfigWrite());
    }
}

TEST_F(StopWatchConfigTest, LaunchCountFromTheCommandLine)
{
    struct TCase
    {
        QStringList Arguments;
        bool Has;
        TStopWatchMode Mode;
        const char *Text;
    };
    // The first of the two count options wins, whichever it is. Its text is handed on as typed, so
    // "until 14:30" keeps its blank and its colon. A bare -countdown is still a request, with an
    // empty text; HasLaunchCount therefore tells whether an option was given, and the text cannot.
    const TCase cases[] = {
        {{}, false, tmCountUp, ""},
        {{QStringLiteral("-countdown:1m30s")}, true, tmCountDown, "1m30s"},
        {{QStringLiteral("/CountUp:until 14:30")}, true, tmCountUp, "until 14:30"},
        {{QStringLiteral("-countdown:1:30"), QStringLiteral("-countup:5")},
         true,
         tmCountDown,
         "1:30"},
        {{QStringLiteral("-countup:5"), QStringLiteral("-countdown:1:30")}, true, tmCountUp, "5"},
        {{QStringLiteral("-countdown")}, true, tmCountDown, ""},
    };
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Arguments.join(u' ').toStdString());
        const auto config = Make(row.Arguments);
        EXPECT_EQ(config->HasLaunchCount(), row.Has);
        EXPECT_EQ(config->LaunchCountMode(), row.Mode);
        EXPECT_EQ(config->LaunchCountText(), QString::fromUtf8(row.Text));
        // A count given at launch does not start the timer by itself; that remains the business of
        // -start.
        EXPECT_FALSE(config->StartTimerOnLaunch());
    }
}

TEST_F(StopWatchConfigTest, NoResumeKeepsTheFileButDoesNotOfferIt)
{
    TTestHome::WriteFile(ResumePath(), "W:R\r\nT:20120315T142530\r\nS:5\r\n");
    // The same file is offered without the option, so the refusal further down comes from
    // -noresume and not from the content of the file.
    EXPECT_TRUE(Make()->CanAutoResume());
    const auto config = Make({QStringLiteral("-noresume")});
    EXPECT_TRUE(config->AutoResumeFileExists());
    EXPECT_FALSE(config->CanAutoResume());
    EXPECT_TRUE(QFileInfo::exists(ResumePath()));
}

TEST_F(StopWatchConfigTest, SettingsRoundTrip)
{
    options.SetAlwaysOnTop(true);
    options.SetSuspendOnIdleTimeout(90);
    const auto config = Make();
    config->SaveConfig();
    ASSERT_TRUE(QFileInfo::exists(config->EffectiveConfigFilename()));
    // Puts the defaults back, so the values checked after the load can have come only from the
    // file.
    options.Initialize();
    EXPECT_FALSE(options.GetAlwaysOnTop());
    Make()->LoadConfig();
    EXPECT_TRUE(options.GetAlwaysOnTop());
    EXPECT_EQ(options.GetSuspendOnIdleTimeout(), 90u);
}

TEST_F(StopWatchConfigTest, AFailedLoadResetsTheOptionsAndSaysSo)
{
    const QString optionsFile = ConfigDir() + QStringLiteral("vazivazor-config.ini");
    const QString copyFile = optionsFile + QStringLiteral(".bad");
    // AlwaysOnTop is valid and stands before the bad UseHotkeys value, so the load fails after it
    // has already met a good setting.
    const QByteArray broken = "[VaziVazor]\r\nAlwaysOnTop=True\r\nUseHotkeys=yes\r\n";
    const QString reset = QStringLiteral("Invalid property element: yes\r\n\r\n"
                                         "Configuration settings have been reset to default.");
    struct TCase
    {
        const char *Case;
        QStringList Arguments;
        bool CopyImpossible;
        QString Message;
        QByteArray SavedFile; // empty: the defaults are written at close
    };
    const TCase cases[] = {
        {"the file is copied aside before the close writes the defaults",
         {},
         false,
         reset + QStringLiteral("\r\n\r\nYour file was kept as ") + copyFile + u'.',
         {}},
        {"nothing is written, so nothing is copied",
         {QStringLiteral("-nwc")},
         false,
         reset,
         broken},
        {"a file that cannot be copied is not written over",
         {},
         true,
         reset + QStringLiteral("\r\n\r\nYour file could not be kept as a copy ("),
         broken},
    };
    // The rows share one home and one options object, so each round has to set up its files
    // afresh.
    for (const TCase &row : cases) {
        SCOPED_TRACE(row.Case);
        // An earlier round may have left a file or a folder under this name. The first call
        // removes a folder and the second a file, and each does nothing in the other case.
        QDir(copyFile).removeRecursively();
        QFile::remove(copyFile);
        if (row.CopyImpossible) {
            ASSERT_TRUE(QDir().mkpath(copyFile)); // a folder in the copy's place
        }
        TTestHome::WriteFile(optionsFile, broken);
        const auto config = Make(row.Arguments);
        try {
            config->LoadConfig();
            ADD_FAILURE() << "no error";
        } catch (const EConvertError &error) {
            // Only the beginning is compared, because the message of the third row is listed just
            // up to its opening bracket.
            EXPECT_TRUE(error.Message().startsWith(row.Message)) << error.Message().toStdString();
        }
        // The file says True for this option, so False shows that settings read before the error
        // are taken back as well.
        EXPECT_FALSE(options.GetAlwaysOnTop());
        EXPECT_TRUE(options.GetUseHotkeys());
        if (!row.CopyImpossible) {
            // The row with -nwc writes nothing to the folder, so an empty text is expected there
            // in place of the broken one.
            EXPECT_EQ(TTestHome::ReadFile(copyFile), row.Arguments.isEmpty() ? broken : "");
        }

        // The save goes through the same object whose load failed, because the outcome of that
        // load decides what may be written. After a copy was made the defaults replace the broken
        // file; when the copy failed, the user's file is the only one left and has to stay as it
        // is.
        config->SaveConfig();
        const QByteArray saved = TTestHome::ReadFile(optionsFile);
        if (row.SavedFile.isEmpty()) {
            EXPECT_TRUE(saved.startsWith("[VaziVazor]\r\nAlwaysOnTop=False\r\n")) << saved.data();
        } else {
            EXPECT_EQ(saved, row.SavedFile);
        }
    }
}

TEST_F(StopWatchConfigTest, AnOlderCopyOfABrokenFileIsReplaced)
{
    const QString optionsFile = ConfigDir() + QStringLiteral("vazivazor-config.ini");
    // The second round finds the .bad file of the first in place, and the copy has to end up with
    // the newer text.
    for (const QByteArray &broken : {QByteArray("[VaziVazor]\nAlwaysOnTop=maybe\n"),
                                     QByteArray("[VaziVazor]\nUseHotkeys=perhaps\n")}) {
        TTestHome::WriteFile(optionsFile, broken);
        EXPECT_THROW(Make()->LoadConfig(), EConvertError);
        EXPECT_EQ(TTestHome::ReadFile(optionsFile + QStringLiteral(".bad")), broken);
    }
    EXPECT_EQ(QDir(ConfigDir()).entryList(QDir::Files),
              (QStringList{QStringLiteral("vazivazor-config.ini"),
                           QStringLiteral("vazivazor-config.ini.bad")}))
        << "no temporary file is left behind";
}

TEST_F(StopWatchConfigTest, NoWriteConfigWritesNeitherOptionsNorResumeFile)
{
    TTestHome::WriteFile(ResumePath(), "W:P\r\n");
    const auto config = Make({QStringLiteral("-nwc")});
    config->SaveConfig();
    EXPECT_FALSE(QFileInfo::exists(config->EffectiveConfigFilename()));
    config->SaveTimerValues(wsRunning, tmCountUp, At(2012, 3, 15), 0, 10,
                            QStringLiteral("0.00:00:10"));
    EXPECT_EQ(TTestHome::ReadFile(ResumePath()), QByteArray("W:P\r\n"));
    // The option -nwc holds back writing but not removing, so the file goes in spite of it.
    config->EraseResumeFile();
    EXPECT_FALSE(QFileInfo::exists(ResumePath()));
    config->EraseResumeFile(); // no file: no error
    EXPECT_EQ(QDir(ConfigDir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

TEST_F(StopWatchConfigTest, TheResumeFileHasSixLines)
{
    const auto config = Make();
    // The stop time of 0 still gets its line, as the zero date 18991230T000000, so the file has
    // the same six lines whether or not there is a stop time.
    config->SaveTimerValues(wsPaused, tmCountDown, At(2012, 3, 15, 14, 25, 30), 0, 90,
                            QStringLiteral("0.00:01:30"));
    EXPECT_EQ(
        TTestHome::ReadFile(ResumePath()),
        QByteArray(
            "W:P\r\nM:D\r\nT:20120315T142530\r\nO:18991230T000000\r\nS:90\r\nV:0.00:01:30\r\n"));
    // The shown text contains a line break followed by W:X, which on a line of its own would be
    // read as a state. CR and LF each become a blank, hence the two blanks in "Zeit  W:X". The
    // count of 4000000000 is above the signed 32-bit range and has to be written unsigned.
    config->SaveTimerValues(wsRunning, tmCountUp, At(2024, 1, 2, 3, 4, 5), At(2024, 1, 2, 4, 0, 0),
                            4000000000u, QStringLiteral("Zeit\r\nW:X"));
    EXPECT_EQ(TTestHome::ReadFile(ResumePath()),
              QByteArray("W:R\r\nM:U\r\nT:20240102T030405\r\nO:20240102T040000\r\nS:4000000000\r\n"
                         "V:Zeit  W:X\r\n"));
    // Nothing but the resume file is left in the folder.
    EXPECT_EQ(QDir(ConfigDir()).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("VaziVazor.resume")});
}

TEST_F(StopWatchConfigTest, ResumeRoundTrip)
{
    struct TCase
    {
        const char *Name;
        TWatchState State;
        TStopWatchMode Mode;
        quint32 Seconds;
        TWatchState Expected;
    };
    // A suspended count comes back as running, while a paused one stays paused. The last row lies
    // above 2147483647, so a signed 32-bit step on the way out or back would spoil it.
    const TCase cases[] = {
        {"Running", wsRunning, tmCountUp, 3725, wsRunning},
        {"Paused", wsPaused, tmCountDown, 90, wsPaused},
        {"SuspendedResumesRunning", wsSuspended, tmCountUp, 86399, wsRunning},
        {"Largest", wsRunning, tmCountUp, 2147471999u, wsRunning},
        {"BeyondTheSignedRange", wsPaused, tmCountDown, 3000000000u, wsPaused},
    };
    const TDateTime start = At(2012, 3, 15, 14, 25, 30);
    for (const TCase &row : cases) {
        const auto config = Make();
        config->SaveTimerValues(row.State, row.Mode, start, At(2013, 1, 1), row.Seconds,
                                QStringLiteral("shown"));
        TStopWatchSnapshot snapshot;
        // The file holds no name, so the empty name checked below shows that a load clears the
        // snapshot first and does not just fill in the fields it finds.
        snapshot.SetName(QStringLiteral("old"));
        ASSERT_TRUE(config->LoadTimerValues(snapshot)) << row.Name;
        EXPECT_EQ(snapshot.GetState(), row.Expected) << row.Name;
        EXPECT_EQ(snapshot.GetMode(), row.Mode) << row.Name;
        EXPECT_EQ(snapshot.GetValueInSeconds(), row.Seconds) << row.Name;
        // The file keeps the start as a date and a time in whole seconds, and the fraction of a
        // day is worked out again on reading, so the last bits may differ. The margin of 1e-9 days
        // is less than a tenth of a millisecond.
        EXPECT_NEAR(snapshot.GetStartTime(), start, 1e-9) << row.Name;
        EXPECT_EQ(snapshot.GetStopTime(), 0) << row.Name; // never read back
        EXPECT_EQ(snapshot.GetName(), QString()) << row.Name;
        // Reading leaves the file; erasing removes it.
        EXPECT_TRUE(config->AutoResumeFileExists());
        config->EraseResumeFile();
        EXPECT_FALSE(config->AutoResumeFileExists());
    }
}

// The rows show that a line is read by position: the first character is the tag, in either case,
// the second is skipped whatever it is, and the rest is the value. So "Tx20120315T142530" works
// like the form with a colon. Lines too short to hold a value are passed over, the order of the
// lines is free, and CR LF, LF and a lone CR all end a line.
TEST_F(StopWatchConfigTest, ResumeFileContents)
{
    struct TCase
    {
        const char *Name;
        QByteArray Text;
        bool Usable;
        TWatchState State;
        TStopWatchMode Mode;
        // The count is an unsigned 32-bit number: S:-1 wraps round to 4294967295, and a leading $
        // marks hexadecimal, so $10 gives 16.
        quint32 Seconds;
    };
    // A file judged unusable still leaves what was read in the snapshot, which is why the rows
    // with false list values too. An unknown state letter rules the file out for good: W:X
    // followed by W:R ends in the running state and yet gives false. A count of 0 rules it out as
    // well. A missing W line does not; the state then stays idle.
    const TCase cases[] = {
        {"IdleWithZeroStart",
         "W:I\r\nM:U\r\nT:18991230T000000\r\nO:18991230T000000\r\nS:5\r\nV:x\r\n", false, wsIdle,
         tmCountUp, 5},
        {"OtherOrderLowerCase", "s:90\r\nm:d\r\nt:20120315T142530\r\nw:p\r\n", true, wsPaused,
         tmCountDown, 90},
        {"NoStateLine", "M:D\r\nT:20120315T142530\r\nS:7\r\n", true, wsIdle, tmCountDown, 7},
        {"SuspendedAsRunning", "W:S\nT:20120315T142530\nS:7\n", true, wsRunning, tmCountUp, 7},
        {"UnknownState", "W:X\r\nT:20120315T142530\r\nS:7\r\n", false, wsIdle, tmCountUp, 7},
        {"UnknownStateThenKnown", "W:X\r\nW:R\r\nT:20120315T142530\r\nS:7\r\n", false, wsRunning,
         tmCountUp, 7},
        {"ZeroCount", "W:R\r\nT:20120315T142530\r\nS:0\r\n", false, wsRunning, tmCountUp, 0},
        {"DateOnly", "W:R\r\nT:20120315\r\nS:1\r\n", true, wsRunning, tmCountUp, 1},
        {"ShortAndBlankLines", "\r\nW:\r\nS\r\n\r\nW:R\r\nT:20120315T142530\r\nS:3\r\n", true,
         wsRunning, tmCountUp, 3},
        {"SecondCharacterNotRead", "W=R\r\nTx20120315T142530\r\nS 3\r\n", true, wsRunning,
         tmCountUp, 3},
        {"OtherModeLetterCountsUp", "W:R\r\nM:x\r\nT:20120315T142530\r\nS:3\r\n", true, wsRunning,
         tmCountUp, 3},
        {"LoneCarriageReturns", "W:P\rM:D\rT:20120315T142530\rS:3\r", true, wsPaused, tmCountDown,
         3},
        {"NegativeCountWraps", "W:R\r\nT:20120315T142530\r\nS:-1\r\n", true, wsRunning, tmCountUp,
         4294967295u},
        {"LargestCount", "W:R\r\nT:20120315T142530\r\nS:4294967295\r\n", true, wsRunning, tmCountUp,
         4294967295u},
        {"UnknownTagsAndValueIgnored",
         "Q:zzz\r\nV:\xff\xfe\r\nO:garbage\r\nW:R\r\nT:20120315T142530\r\nS:$10\r\n", true,
         wsRunning, tmCountUp, 16},
        {"Empty", "", false, wsIdle, tmCountUp, 0},
    };
    for (const TCase &row : cases) {
        TStopWatchSnapshot snapshot;
        EXPECT_EQ(LoadText(row.Text, snapshot), row.Usable) << row.Name;
        EXPECT_EQ(snapshot.GetState(), row.State) << row.Name;
        EXPECT_EQ(snapshot.GetMode(), row.Mode) << row.Name;
        EXPECT_EQ(snapshot.GetValueInSeconds(), row.Seconds) << row.Name;
        // Loading does not remove the file even when it is unusable; that takes a call of
        // EraseResumeFile.
        EXPECT_TRUE(QFileInfo::exists(ResumePath())) << row.Name;
    }
}

TEST_F(StopWatchConfigTest, MalformedValuesRaise)
{
    struct TCase
    {
        const char *Name;
        QByteArray Text;
        // A message quotes at most 200 characters of the bad value and then an ellipsis (U+2026),
        // so a damaged file with two million digits on a line still gives a message that can be
        // shown.
        QString Message;
    };
    // 4294967296 is one more than the largest count that loads. 2012031 has seven digits where a
    // date needs eight. 20120230 has the right length and fails only when the date is put
    // together, as February has no 30th day, so its message is a different one.
    const TCase cases[] = {
        {"CountNotANumber", "W:R\r\nS:abc\r\n", "'abc' is not a valid integer value"},
        {"CountTooLarge", "S:4294967296\r\n", "'4294967296' is not a valid integer value"},
        {"TimeTooShort", "T:20120315T1425\r\n", "\"1425\" is not a valid time"},
        {"DateTooShort", "T:2012031\r\n", "\"2012031\" is not a valid date"},
        {"ImpossibleDate", "T:20120230T000000\r\n", "Invalid argument to date encode"},
        // Long values are cut in the message.
        {"VeryLongCount", "S:" + QByteArray(5000, '9') + "\r\n",
         "'" + QString(200, u'9') + QChar(0x2026) + "' is not a valid integer value"},
        {"VeryLongTime", "T:20120315T" + QByteArray(2000000, '1') + "\r\n",
         "\"" + QString(200, u'1') + QChar(0x2026) + "\" is not a valid time"},
    };
    for (const TCase &row : cases) {
        TStopWatchSnapshot snapshot;
        try {
            LoadText(row.Text, snapshot);
            ADD_FAILURE() << "no error: " << row.Name;
        } catch (const EConvertError &error) {
            EXPECT_EQ(error.Message(), row.Message) << row.Name;
        }
    }
}

TEST_F(StopWatchConfigTest, NoResumeFileLoadsNothing)
{
    TStopWatchSnapshot snapshot;
    // Values set beforehand show that a load without a file resets the snapshot and does not
    // merely return false.
    snapshot.SetValueInSeconds(50);
    snapshot.SetState(wsPaused);
    EXPECT_FALSE(Make()->LoadTimerValues(snapshot));
    EXPECT_EQ(snapshot.GetValueInSeconds(), 0u);
    EXPECT_EQ(snapshot.GetState(), wsIdle);
}

TEST_F(StopWatchConfigTest, AResumeFileThatCannotBeWrittenRaises)
{
    const auto config = Make();
    // A folder where the file should be: it cannot be replaced.
    QDir().mkpath(ResumePath());
    EXPECT_THROW(config->SaveTimerValues(wsRunning, tmCountUp, At(2012, 3, 15), 0, 10, QString()),
                 EInOutError);
}

} // namespace

// The further sections come after the options' own text, each behind an empty line, with their
// keys in alphabetical order and with defaults written out. A new key or a changed default
// therefore changes the expected text below.
TEST_F(StopWatchConfigTest, FurtherSectionsFollowTheOptionsSectionsAndReadBack)
{
    const auto config = Make();
    config->SaveConfig();
    // The options' own sections, exactly as the options alone write them.
    const QString alone = ConfigDir() + QStringLiteral("alone.ini");
    options.SaveToFile(alone);
    QFile aloneFile(alone);
    ASSERT_TRUE(aloneFile.open(QIODevice::ReadOnly));
    const QByteArray optionsText = aloneFile.readAll();

    QFile saved(config->EffectiveConfigFilename());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), optionsText + "\r\n[Alarm]\r\nBringToFront=False\r\n"
                                             "CountDownWhileAway=False\r\nPlaySound=True\r\n"
                                             "RepeatSound=False\r\nRoutineEndSoundFile=\r\n"
                                             "SoundFile=\r\n"
                                             "WaitForNextStep=False\r\n"
                                             "WarnBeforeEnd=False\r\nWarningSeconds=60\r\n"
                                             "WarningSound=False\r\n"
                                             "\r\n[Away]\r\nAwayWhenLocked=True\r\n"
                                             "QuestionSeconds=600\r\nReturnChoice=acLeaveOut\r\n"
                                             "ShortAbsenceSeconds=60\r\n"
                                             "\r\n[EventCommands]\r\nAway=\r\nBack=\r\n"
                                             "Pause=\r\nReachedZero=\r\nResume=\r\n"
                                             "RoutineStep=\r\nStart=\r\nStop=\r\n"
                                             "TimeoutSeconds=30\r\nWarning=\r\n");

    // Each value set from here on differs from the default seen in the text above, for example 90
    // seconds against 60 and acAsk against acLeaveOut, so a key that is not written or not read
    // back shows up after Initialize.
    options.Away().SetReturnChoice(acAsk);
    options.Away().SetAwayWhenLocked(false);
    options.Alarm().SetSoundFile(QStringLiteral("/home/me/bell.ogg"));
    options.Alarm().SetRoutineEndSoundFile(QStringLiteral("/home/me/gong.oga"));
    options.Alarm().SetWarningSeconds(90);
    options.Alarm().SetCountDownWhileAway(true);
    // Quotes, semicolons and = are kept as they are; a line break cannot be.
    const QString command =
        QStringLiteral("notify-send \"$VAZIVAZOR_NAME\" 'a=b'; playerctl pause");
    options.EventCommands().SetCommand(teStop, command);
    // Written as it is, the line break would put TimeoutSeconds=1 on a line of its own, where it
    // would read as a setting. It comes back as a blank, the blanks at both ends are gone, and the
    // timeout checked at the end is the 5 set on the next line and not 1.
    options.EventCommands().SetCommand(teStart, QStringLiteral(" echo a\nTimeoutSeconds=1 "));
    options.EventCommands().SetTimeoutSeconds(5);
    config->SaveConfig();
    options.Initialize();
    Make()->LoadConfig();
    EXPECT_EQ(options.Alarm().GetSoundFile(), QStringLiteral("/home/me/bell.ogg"));
    EXPECT_EQ(options.Alarm().GetRoutineEndSoundFile(), QStringLiteral("/home/me/gong.oga"));
    EXPECT_EQ(options.Alarm().GetWarningSeconds(), 90u);
    // CountDownWhileAway was saved as true, and this getter shows the same choice from the other
    // side: the count down is then not suspended on idle.
    EXPECT_FALSE(options.GetSuspendCountDownOnIdle());
    EXPECT_EQ(options.Away().GetReturnChoice(), acAsk);
    EXPECT_FALSE(options.Away().GetAwayWhenLocked());
    EXPECT_EQ(options.EventCommands().GetCommand(teStop), command);
    EXPECT_EQ(options.EventCommands().GetCommand(teStart),
              QStringLiteral("echo a TimeoutSeconds=1"));
    EXPECT_EQ(options.EventCommands().GetTimeoutSeconds(), 5u);
}

TEST_F(StopWatchConfigTest, AnUnknownAwayChoiceResetsTheOptionsAndSaysWhy)
{
    TTestHome::WriteFile(
        ConfigDir() + QStringLiteral("vazivazor-config.ini"),
        "[VaziVazor]\r\nAlwaysOnTop=True\r\n\r\n[Away]\r\nReturnChoice=acMaybe\r\n");
    try {
        Make()->LoadConfig();
        FAIL() << "loaded";
    } catch (const Exception &error) {
        // The message has to name the value that was refused, so that the user can find it in the
        // file.
        EXPECT_TRUE(error.Message().contains(QStringLiteral("acMaybe")))
            << error.Message().toStdString();
    }
    // The first section was valid and came before the bad one, yet it is reset too: a failed load
    // leaves the defaults and no mixture of both.
    EXPECT_FALSE(options.GetAlwaysOnTop());
    EXPECT_EQ(options.Away().GetReturnChoice(), acLeaveOut);
}

TEST_F(StopWatchConfigTest, MissingAlarmKeysKeepTheirDefaults)
{
    TTestHome::WriteFile(ConfigDir() + QStringLiteral("vazivazor-config.ini"),
                         "[VaziVazor]\r\nAlwaysOnTop=True\r\n\r\n[Alarm]\r\nRepeatSound=True\r\n");
    Make()->LoadConfig();
    EXPECT_TRUE(options.GetAlwaysOnTop());
    // RepeatSound is the only key in the section. The two checks after it show that a missing key
    // leaves its default, which is true for PlaySound and not 0 for WarningSeconds, and is not
    // read as false or zero.
    EXPECT_TRUE(options.Alarm().GetRepeatSound());
    EXPECT_TRUE(options.Alarm().GetPlaySound());
    EXPECT_EQ(options.Alarm().GetWarningSeconds(), TAlarmOptions::DefaultWarningSeconds);
}
