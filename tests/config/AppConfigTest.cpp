/*
 * Checks how TAppConfig settles its folders, switches and rights to read and write from the master
 * file, the command line, the drive kind and the environment. A test first puts files into its
 * home, then builds a configuration that picks them up during initialization, so the order of
 * these steps matters. A recording subclass replaces the settings hooks with counters, which tells
 * a load or save that was skipped from one that was carried out.
 */
#include "config/AppConfig.h"

#include "ConfigTestEnvironment.h"
#include "config/ConfigError.h"

#include <QDir>
#include <QFileInfo>
#include <gtest/gtest.h>

namespace {

// Counts the calls of the settings hooks.
class TRecordingConfig : public TAppConfig
{
public:
    // The key is handed over by TAppConfig::Create, through which the tests build their
    // configurations.
    TRecordingConfig(TConstructKey key, TAppEnvironment environment)
        : TAppConfig(key, std::move(environment))
    {}
    // SecondInitializeRaisesAndChangesNothing expects this name at the front of the error message.
    QString ClassName() const override { return QStringLiteral("TRecordingConfig"); }

    // The hooks only count. A save here writes no settings file, so a test that needs one writes
    // it itself.
    int Loads = 0;
    int Saves = 0;

protected:
    void LoadSettings() override { ++Loads; }
    void SaveSettings() override { ++Saves; }
};

// GoogleTest builds a new fixture for each test, so each starts with its own home object. Loops
// inside one test share that home, with the folders and files left by the rows before.
class AppConfigTest : public testing::Test
{
protected:
    // The true passed to Create initializes the object at once, so a master file has to be written
    // before this call. Without arguments it stands for a plain start from a fixed disk.
    std::unique_ptr<TRecordingConfig> Make(QStringList arguments = {},
                                           TDriveKind kind = TDriveKind::dkFixed)
    {
        return TAppConfig::Create<TRecordingConfig>(true,
                                                    home.Environment(std::move(arguments), kind));
    }

    // The table tests call this once per row and rely on the new text replacing the old.
    void WriteMaster(const QByteArray &text)
    {
        TTestHome::WriteFile(home.ProgramDir() + QStringLiteral("master.config"), text);
    }

    // Spelled out from the home folder and not asked of the configuration, so the expected path
    // stays independent of the code under test. The slash at the end is part of what is compared.
    QString UserConfigDir() const
    {
        return home.ConfigHome() + QStringLiteral("Mirrowen/vazivazor/config/");
    }

    TTestHome home;
};

TEST_F(AppConfigTest, NormalModeKeepsTheConfigurationPerUser)
{
    const auto config = Make();
    EXPECT_TRUE(config->IsInitialized());
    EXPECT_FALSE(config->UsingLocalConfigDir());
    EXPECT_EQ(config->BaseConfigDir(), home.ConfigHome() + QStringLiteral("Mirrowen/vazivazor/"));
    EXPECT_EQ(config->EffectiveConfigDir(), UserConfigDir());
    EXPECT_EQ(config->EffectiveConfigFilename(),
              UserConfigDir() + QStringLiteral("vazivazor-config.ini"));
    EXPECT_EQ(config->FormStateFilename(),
              UserConfigDir() + QStringLiteral("vazivazor-formstate.ini"));
    EXPECT_EQ(config->EffectiveLogDir(),
              home.ConfigHome() + QStringLiteral("Mirrowen/vazivazor/log/"));
    EXPECT_EQ(config->EffectiveLogFilename(),
              home.ConfigHome() + QStringLiteral("Mirrowen/vazivazor/log/vazivazor.log"));
    EXPECT_EQ(config->EffectiveDataDir(), home.Home());
    EXPECT_EQ(config->MasterConfigFilename(), home.ProgramDir() + QStringLiteral("master.config"));
    EXPECT_EQ(config->SpellConfigDir(),
              home.ConfigHome() + QStringLiteral("Mirrowen/Common/spell/"));
    EXPECT_EQ(config->SpellConfigFilename(),
              home.ConfigHome() + QStringLiteral("Mirrowen/Common/spell/vazivazor-spell.ini"));
    // Start-up creates the configuration and log folders, with every parent.
    EXPECT_TRUE(config->ConfigDirExists());
    EXPECT_TRUE(QFileInfo(config->EffectiveLogDir()).isDir());
    EXPECT_TRUE(config->DataDirExists());
    // Reading and writing have different conditions: on a first start the folder exists but the
    // settings file does not, so writing is possible and reading is not.
    EXPECT_FALSE(config->ConfigFileExists());
    EXPECT_FALSE(config->ConfigFileFoundOnStartup());
    EXPECT_TRUE(config->CanWriteConfig());
    EXPECT_FALSE(config->CanReadConfig());
    // Defaults of the switches.
    EXPECT_FALSE(config->OptNoConfigRead());
    EXPECT_FALSE(config->OptNoConfigWrite());
    EXPECT_FALSE(config->OptPortableMode());
    EXPECT_FALSE(config->OptDevMode());
    EXPECT_FALSE(config->OptEnableLog());
    EXPECT_FALSE(config->OptDiagnosticLog());
    EXPECT_TRUE(config->OptSessionLog());
    EXPECT_EQ(config->VersionInfo().FilePath(), home.ProgramPath());
    // The start time differs from run to run, so only a lower bound can be checked.
    EXPECT_GT(config->AppStartTime(), 40000.0);
}

// The master file wins over the command line. Of the two switches only -noportable asks for the
// opposite; -portable:0 turns the mode on as well, as PortableModeFromTheCommandLine shows.
TEST_F(AppConfigTest, PortableModeFromTheMasterFileCannotBeUndone)
{
    WriteMaster("[MasterConfig]\r\nportable=1\r\n");
    const auto config = Make({QStringLiteral("-noportable"), QStringLiteral("-portable:0")});
    EXPECT_TRUE(config->OptPortableMode());
    EXPECT_TRUE(config->UsingLocalConfigDir());
    EXPECT_EQ(config->EffectiveConfigDir(), home.ProgramDir() + QStringLiteral("config/"));
    EXPECT_EQ(config->EffectiveLogDir(), home.ProgramDir() + QStringLiteral("log/"));
    EXPECT_EQ(config->EffectiveConfigFilename(),
              home.ProgramDir() + QStringLiteral("config/vazivazor-config.ini"));
    EXPECT_EQ(config->EffectiveDataDir(), home.Home());
    EXPECT_TRUE(QFileInfo(home.ProgramDir() + QStringLiteral("config")).isDir());
    // The per-user tree is not even created. The spell folder below is only named, not made.
    EXPECT_FALSE(QFileInfo::exists(home.ConfigHome() + QStringLiteral("Mirrowen")));
    // Portable mode on a fixed disk keeps the spell folder per user.
    EXPECT_EQ(config->SpellConfigDir(),
              home.ConfigHome() + QStringLiteral("Mirrowen/Common/spell/"));
}

// Dash and slash both introduce the switch, letter case does not count, and neither does a value
// after the colon: -Portable:0 still means portable.
TEST_F(AppConfigTest, PortableModeFromTheCommandLine)
{
    for (const char *argument : {"-portable", "/PORTABLE", "-Portable:0"}) {
        const auto config = Make({QString::fromLatin1(argument)});
        EXPECT_TRUE(config->OptPortableMode()) << argument;
        EXPECT_EQ(config->EffectiveConfigDir(), home.ProgramDir() + QStringLiteral("config/"))
            << argument;
    }
}

// A switch is on when its value reads as an integer other than zero, so 0x1, $10 and -1 all count
// as on. Text that is no integer, such as "yes" or nothing at all, leaves the default, which is
// off for portable and on for the session log.
TEST_F(AppConfigTest, MasterFileValues)
{
    struct TCase
    {
        const char *Name;
        const char *Text;
        bool Portable;
        bool SessionLog;
    };
    // Section and key names match in any letter case, but a key counts only in its own section:
    // portable=1 under [Log] has no effect.
    const TCase cases[] = {
        {"One", "[MasterConfig]\nportable=1\n", true, true},
        {"Hex0x", "[MasterConfig]\nportable=0x1\n", true, true},
        {"HexDollar", "[MasterConfig]\nportable=$10\n", true, true},
        {"Negative", "[MasterConfig]\nportable=-1\n", true, true},
        {"WordIsNotAnInteger", "[MasterConfig]\nportable=yes\n", false, true},
        {"Empty", "[MasterConfig]\nportable=\n", false, true},
        {"Zero", "[MasterConfig]\nportable=0\n[Log]\nsessionlog=0\n", false, false},
        {"NamesIgnoreCase", "[masterconfig]\nPORTABLE=1\n[LOG]\nSessionLog=0\n", true, false},
        {"WrongSection", "[Log]\nportable=1\n", false, true},
        {"BlanksAroundValue", "[MasterConfig]\nportable =  1 \n", true, true},
    };
    for (const TCase &row : cases) {
        WriteMaster(row.Text);
        const auto config = Make();
        EXPECT_EQ(config->OptPortableMode(), row.Portable) << row.Name;
        EXPECT_EQ(config->OptSessionLog(), row.SessionLog) << row.Name;
    }
}

// Each value is the opposite of its default, hence sessionlog=0 among the ones, so a key that was
// not read would show.
TEST_F(AppConfigTest, EveryMasterKey)
{
    WriteMaster("[MasterConfig]\ndevmode=1\nnoreadconfig=1\nnowriteconfig=1\n"
                "[Log]\nenablelog=1\ndiagnosticlog=1\nsessionlog=0\n");
    const auto config = Make();
    EXPECT_TRUE(config->OptDevMode());
    EXPECT_TRUE(config->UsingDevEnvironment());
    EXPECT_TRUE(config->OptNoConfigRead());
    EXPECT_TRUE(config->OptNoConfigWrite());
    EXPECT_TRUE(config->OptEnableLog());
    EXPECT_TRUE(config->OptDiagnosticLog());
    EXPECT_FALSE(config->OptSessionLog());
    EXPECT_FALSE(config->OptPortableMode());
    // Development mode alone moves the configuration beside the program, although portable mode is
    // off.
    EXPECT_EQ(config->EffectiveConfigDir(), home.ProgramDir() + QStringLiteral("config/"));
}

TEST_F(AppConfigTest, MalformedMasterFilesChangeNothing)
{
    // The junk is the same in every run. 7919 is odd, so each stretch of 256 bytes holds every
    // byte value once, nul and line ends included; 4096 bytes make 16 such stretches.
    QByteArray junk;
    for (int i = 0; i < 4096; ++i)
        junk.append(static_cast<char>((i * 7919) & 0xFF));
    const QByteArray hugeLine = QByteArray(8 * 1024 * 1024, 'x');
    const struct
    {
        const char *Name;
        // A QByteArray, because the Nuls row needs its length of 28 given: taken as a plain C
        // string it would end at the first nul, after 14 bytes.
        QByteArray Text;
    } cases[] = {
        {"BinaryJunk", junk},
        {"HugeLineWithoutSection", hugeLine},
        {"HugeValue", "[MasterConfig]\nportable=" + hugeLine + "\n"},
        {"HugeSectionName", "[" + hugeLine + "]\nportable=1\n"},
        {"KeysWithoutSection", "portable=1\nnowriteconfig=1\n"},
        {"Nuls", QByteArray("[MasterConfig]\0\nportable=1\0\n", 28)},
        {"InvalidUtf8", "[MasterConfig]\n\xff\xfe=1\nportable=\xc3\x28\n"},
        {"Empty", ""},
    };
    // Reaching the checks is half the test, since no row may make start-up raise. The row without
    // a section also carries nowriteconfig=1, which is why that switch is checked too.
    for (const auto &row : cases) {
        WriteMaster(row.Text);
        const auto config = Make();
        EXPECT_FALSE(config->OptPortableMode()) << row.Name;
        EXPECT_FALSE(config->OptNoConfigWrite()) << row.Name;
        EXPECT_TRUE(config->OptSessionLog()) << row.Name;
        EXPECT_EQ(config->EffectiveConfigDir(), UserConfigDir()) << row.Name;
    }
}

// All five switches are checked for each argument, so one that sets a second switch by accident
// fails. The one intended pair is -diag, which turns on the log as well. A double dash or no dash
// makes the argument no switch at all.
TEST_F(AppConfigTest, CommandLineSwitches)
{
    struct TCase
    {
        const char *Argument;
        bool NoRead, NoWrite, Log, Diag, Dev;
    };
    const TCase cases[] = {
        {"-nwc", false, true, false, false, false},
        {"-nowriteconfig", false, true, false, false, false},
        {"-nrc", true, false, false, false, false},
        {"/NoReadConfig", true, false, false, false, false},
        {"-log", false, false, true, false, false},
        {"-diag", false, false, true, true, false},
        {"-dev", false, false, false, false, true},
        {"--dev", false, false, false, false, false},
        {"dev", false, false, false, false, false},
    };
    for (const TCase &row : cases) {
        const auto config = Make({QString::fromLatin1(row.Argument)});
        EXPECT_EQ(config->OptNoConfigRead(), row.NoRead) << row.Argument;
        EXPECT_EQ(config->OptNoConfigWrite(), row.NoWrite) << row.Argument;
        EXPECT_EQ(config->OptEnableLog(), row.Log) << row.Argument;
        EXPECT_EQ(config->OptDiagnosticLog(), row.Diag) << row.Argument;
        EXPECT_EQ(config->OptDevMode(), row.Dev) << row.Argument;
        EXPECT_TRUE(config->OptSessionLog()) << row.Argument;
    }
}

// The drive kind overrules the master file: nowriteconfig=0 does not bring writing back on an
// optical disc. The local folder is still the one reported, but it is not created.
TEST_F(AppConfigTest, OpticalMediaWriteNothing)
{
    WriteMaster("[MasterConfig]\nnowriteconfig=0\n");
    const auto config = Make({}, TDriveKind::dkCDROM);
    EXPECT_TRUE(config->SysFolders().RunningFromCDROMDrive());
    EXPECT_TRUE(config->OptNoConfigWrite());
    EXPECT_TRUE(config->UsingLocalConfigDir());
    EXPECT_EQ(config->EffectiveConfigDir(), home.ProgramDir() + QStringLiteral("config/"));
    EXPECT_FALSE(config->CanWriteConfig());
    // A save that is not allowed returns without an error and without reaching the hook.
    config->SaveConfig();
    EXPECT_EQ(config->Saves, 0);
    EXPECT_FALSE(QFileInfo::exists(home.ProgramDir() + QStringLiteral("config")));
    EXPECT_FALSE(QFileInfo::exists(home.ProgramDir() + QStringLiteral("log")));
    EXPECT_FALSE(QFileInfo::exists(home.ConfigHome() + QStringLiteral("Mirrowen")));
    // Removable media keep the configuration beside the program and write it.
    const auto stick = Make({}, TDriveKind::dkRemovable);
    EXPECT_FALSE(stick->OptNoConfigWrite());
    EXPECT_EQ(stick->EffectiveConfigDir(), home.ProgramDir() + QStringLiteral("config/"));
    // On a removable drive the spell folder moves in with the configuration, whereas portable mode
    // on a fixed disk leaves it per user.
    EXPECT_EQ(stick->SpellConfigDir(), stick->EffectiveConfigDir());
    EXPECT_TRUE(stick->ConfigDirExists());
}

// The configuration home itself must stay absent, which covers the log folder too, not just the
// configuration folder.
TEST_F(AppConfigTest, NoWriteConfigSavesNothingAndCreatesNoFolder)
{
    const auto config = Make({QStringLiteral("-nwc")});
    EXPECT_FALSE(config->CanWriteConfig());
    config->SaveConfig();
    EXPECT_EQ(config->Saves, 0);
    EXPECT_FALSE(config->SpellEnsureConfigDir());
    EXPECT_FALSE(QFileInfo::exists(home.ConfigHome()));
}

TEST_F(AppConfigTest, CanWriteConfigCreatesTheMissingFolder)
{
    auto config = TAppConfig::Create<TRecordingConfig>(false, home.Environment());
    // The flags take effect in Initialize, so the object is created with false and changed first.
    // Without cfDoEnsureFolders start-up makes no folder, which leaves that to CanWriteConfig.
    config->SetFlags(config->Flags() & ~TConfigFlags(cfDoEnsureFolders));
    config->Initialize();
    EXPECT_FALSE(QFileInfo::exists(home.ConfigHome()));
    // This question has a side effect: it creates the missing folder. The check that nothing
    // exists yet must therefore stay above it.
    EXPECT_TRUE(config->CanWriteConfig());
    EXPECT_TRUE(config->ConfigDirExists());
    config->SaveConfig();
    EXPECT_EQ(config->Saves, 1);
    // A folder removed while the program runs comes back at the next save.
    QDir(home.ConfigHome()).removeRecursively();
    config->SaveConfig();
    // The hook only counts, so the folder found below was made by SaveConfig itself.
    EXPECT_EQ(config->Saves, 2);
    EXPECT_TRUE(config->ConfigDirExists());
}

// Start-up goes on; the save says why it cannot write, once, instead of
// writing nothing unseen.
TEST_F(AppConfigTest, AFolderThatCannotBeCreatedStopsWritingAndSaysSo)
{
    // The configuration home is a file, so nothing can be created under it.
    TTestHome::WriteFile(home.Root() + QStringLiteral("blocker"), "a file");
    // Set before Make, which works out the folders. The path leads through a regular file, so
    // creating a folder there fails with ENOTDIR.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.Root() + QStringLiteral("blocker/config")));
    std::unique_ptr<TRecordingConfig> config;
    // An ASSERT and not an EXPECT: after an exception the pointer would be null and the lines
    // below would dereference it.
    ASSERT_NO_THROW(config = Make());
    EXPECT_FALSE(config->ConfigDirExists());
    EXPECT_FALSE(config->CanWriteConfig());
    EXPECT_THROW(config->SaveConfig(), EInOutError);
    EXPECT_EQ(config->Saves, 0);
    // With true EnsureDir tries to create the folder and returns the system's error code. With
    // false it only looks: -1 for a missing folder, 0 for one that exists.
    EXPECT_EQ(TAppConfig::EnsureDir(config->EffectiveConfigDir(), true), ENOTDIR);
    EXPECT_EQ(TAppConfig::EnsureDir(config->EffectiveConfigDir(), false), -1);
    EXPECT_EQ(TAppConfig::EnsureDir(home.Home(), false), 0);
}

TEST_F(AppConfigTest, LoadConfigRunsOnlyWithAReadableSettingsFile)
{
    {
        const auto config = Make();
        config->LoadConfig();
        EXPECT_EQ(config->Loads, 0);
    }
    // Written between two configurations, because ConfigFileFoundOnStartup reflects what was there
    // when the object was initialized.
    TTestHome::WriteFile(UserConfigDir() + QStringLiteral("vazivazor-config.ini"), "[VaziVazor]\n");
    {
        const auto config = Make();
        EXPECT_TRUE(config->ConfigFileFoundOnStartup());
        EXPECT_TRUE(config->CanReadConfig());
        config->LoadConfig();
        EXPECT_EQ(config->Loads, 1);
    }
    {
        // The file is still there, so only the switch can be what prevents the load.
        const auto config = Make({QStringLiteral("-nrc")});
        EXPECT_FALSE(config->CanReadConfig());
        config->LoadConfig();
        EXPECT_EQ(config->Loads, 0);
    }
}

TEST_F(AppConfigTest, SecondInitializeRaisesAndChangesNothing)
{
    const auto config = Make({QStringLiteral("-portable")});
    // Changed after the first initialization on purpose: if the second call read the master file
    // again, OptNoConfigWrite would turn on.
    WriteMaster("[MasterConfig]\nnowriteconfig=1\n");
    try {
        config->Initialize();
        FAIL() << "no error";
    } catch (const EConfigError &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("TRecordingConfig: already initialized."));
    }
    EXPECT_TRUE(config->IsInitialized());
    EXPECT_TRUE(config->OptPortableMode());
    EXPECT_FALSE(config->OptNoConfigWrite());
    // Still the single -portable argument; a second reading has not added it again.
    EXPECT_EQ(config->CmdLineReader().Count(), 1);

    auto plain = TAppConfig::Create<TAppConfig>(true, home.Environment());
    EXPECT_THROW(plain->Initialize(), EConfigError);
}

// The master file and the command line each ask for something, portable mode and no writing, so
// both switches staying off shows that neither source was read.
TEST_F(AppConfigTest, WithoutFlagsInitializeReadsNothing)
{
    WriteMaster("[MasterConfig]\nportable=1\n");
    auto config =
        TAppConfig::Create<TRecordingConfig>(false, home.Environment({QStringLiteral("-nwc")}));
    EXPECT_FALSE(config->IsInitialized());
    // These three are the flags a new object starts with; clearing them below also leaves the
    // folders uncreated.
    EXPECT_EQ(config->Flags(),
              TConfigFlags(cfDoCommandLine) | cfDoEnsureFolders | cfDoMasterConfig);
    config->SetFlags({});
    config->Initialize();
    EXPECT_TRUE(config->IsInitialized());
    EXPECT_FALSE(config->OptPortableMode());
    EXPECT_FALSE(config->OptNoConfigWrite());
    EXPECT_FALSE(config->CmdLineReader().DoneReading());
    EXPECT_FALSE(QFileInfo::exists(home.ConfigHome()));
}

// The prefix is compared by whole folders and with letter case. The program lies under opt/vvtest,
// so "opt" and "opt/vvtest/" match, while "opt/vv" shares only its characters and does not. A
// slash at the end makes no difference.
TEST_F(AppConfigTest, DevelopmentTree)
{
    struct TCase
    {
        const char *Name;
        QString Prefix;
        bool Dev;
    };
    const TCase cases[] = {
        {"ProgramInsideTheTree", home.Root() + QStringLiteral("opt"), true},
        {"TreeWithSlash", home.Root() + QStringLiteral("opt/vvtest/"), true},
        {"OnlyANamePrefix", home.Root() + QStringLiteral("opt/vv"), false},
        {"OtherLetterCase", home.Root() + QStringLiteral("OPT"), false},
        {"NoPrefix", QString(), false},
    };
    for (const TCase &row : cases) {
        TAppEnvironment environment = home.Environment();
        environment.DevTreePrefix = row.Prefix;
        const auto config = TAppConfig::Create<TAppConfig>(true, environment);
        EXPECT_EQ(config->RunningUnderDevEnvironment(), row.Dev) << row.Name;
        EXPECT_EQ(config->UsingLocalConfigDir(), row.Dev) << row.Name;
        // Inside the tree the spell folder joins the configuration folder, as it does on a
        // removable drive.
        if (row.Dev) {
            EXPECT_EQ(config->SpellConfigDir(), config->EffectiveConfigDir()) << row.Name;
        }
    }
}

TEST_F(AppConfigTest, SpellDictionaryFolders)
{
    QDir().mkpath(home.ProgramDir() + QStringLiteral("spell"));
    const auto config = Make();
    // The lists are compared in order: the spell folder beside the program comes before the
    // program folder itself.
    EXPECT_EQ(config->SpellDictionaryDirs(),
              QStringList({home.ProgramDir() + QStringLiteral("spell/"), home.ProgramDir()}));
}

} // namespace
