/*
 * Decides where a program's settings, data and logs live and which switches apply, and creates the
 * folders for them. Construct builds the helper objects, sets the defaults and, when asked, goes
 * on to Initialize, which lays master.config and then the command line over those defaults. The
 * path methods store nothing: they combine the switches with FSysFolders on each call, so they
 * need CreateObjects to have run, and their answers can change until both sources are applied.
 * LoadConfig and SaveConfig wrap the loading and saving steps that a derived class supplies.
 */
#include "config/AppConfig.h"

#include "config/ConfigError.h"
#include "config/NormalizeDir.h"
#include "core/DateTime.h"
#include "options/IniFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <sys/stat.h>
#include <time.h>

#ifndef VV_DEV_TREE_PREFIX
#define VV_DEV_TREE_PREFIX ""
#endif

namespace {

// Milliseconds since boot, sleep included, wrapping at 2^32: the base of
// the program's tick counter.
quint32 TickCount()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    // The sum is made in 64 bits and then cut to 32, so the count starts again from 0 after
    // 4294967296 ms, about 49.7 days. Elapsed times stay right across that point only when
    // subtracted as unsigned 32-bit numbers.
    return static_cast<quint32>(static_cast<quint64>(now.tv_sec) * 1000u +
                                static_cast<quint64>(now.tv_nsec) / 1000000u);
}

// Creates one folder; 0 when it exists afterwards, else the error number.
int MakeOneDir(const QString &folder)
{
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) == 0)
        return 0;
    const int error = errno;
    // The name may be taken by a folder, which is as good as having made it, or by something else
    // such as a plain file, which gives ENOTDIR.
    if (error == EEXIST)
        return QFileInfo(folder).isDir() ? 0 : ENOTDIR;
    return error;
}

} // namespace

TAppConfig::TAppConfig(TConstructKey, TAppEnvironment environment)
    : FEnvironment(std::move(environment))
{}

TAppConfig::~TAppConfig()
{
    // A virtual call in a destructor reaches this class's version, not an override further down,
    // so a derived class has to release its own objects itself.
    FreeObjects();
}

void TAppConfig::Construct(bool AutoInitialize)
{
    FFlags = DefaultFlags();
    FIsInitialized = false;
    FAppStartTime = DateTimeFromQDateTime(QDateTime::currentDateTime());
    FAppStartTicks = TickCount();
    // Runs before CreateObjects, while FSysFolders is still null; the check therefore works from
    // FEnvironment and a static function alone.
    FRunningUnderDevEnvironment = IsDevEnvironmentPath();
    CreateObjects();
    // Must follow CreateObjects: the defaults read FSysFolders and write to FVersionInfo.
    SetDefaults();
    if (AutoInitialize)
        Initialize();
}

bool TAppConfig::IsDevEnvironmentPath() const
{
    const QString prefix =
        NormalizeDir(FEnvironment.DevTreePrefix.value_or(QStringLiteral(VV_DEV_TREE_PREFIX)));
    // Every path starts with an empty prefix, so without this test any program would count as run
    // from the development tree.
    if (prefix.isEmpty())
        return false;
    const QString program = FEnvironment.ExecutablePath.isEmpty()
                                ? TSysFolders::RunningExecutablePath()
                                : FEnvironment.ExecutablePath;
    return program.startsWith(prefix);
}

TConfigFlags TAppConfig::DefaultFlags() const
{
    return TConfigFlags(cfDoCommandLine) | cfDoEnsureFolders | cfDoMasterConfig;
}

void TAppConfig::CreateObjects()
{
    FSysFolders =
        std::make_unique<TSysFolders>(FEnvironment.ExecutablePath, FEnvironment.DriveProbe);
    FCmdLineReader = std::make_unique<TCmdLineReader>(FEnvironment.Arguments);
    FVersionInfo = std::make_unique<TFileVersionInfo>();
    FSpellDictionaryDirs.clear();
}

void TAppConfig::FreeObjects()
{
    FSpellDictionaryDirs.clear();
    FVersionInfo.reset();
    FCmdLineReader.reset();
    FSysFolders.reset();
}

void TAppConfig::SetDefaults()
{
    FOptNoConfigRead = false;
    FOptNoConfigWrite = FSysFolders->RunningFromCDROMDrive();
    FOptDevMode = false;
    FOptPortableMode = false;
    FOptEnableLog = false;
    FOptDiagnosticLog = false;
    FOptSessionLog = true;
    FVersionInfo->SetFilePath(FSysFolders->ThisAppFullPath());
}

void TAppConfig::Initialize()
{
    if (FIsInitialized)
        throw EConfigError(QStringLiteral("%1: already initialized.").arg(ClassName()));
    // The master file comes first so that the command line has the last word. An exception in
    // either step leaves FIsInitialized false, and Initialize can then be called again.
    if (FFlags.testFlag(cfDoMasterConfig))
        ReadMasterConfig();
    if (FFlags.testFlag(cfDoCommandLine)) {
        FCmdLineReader->ReadCommandLine();
        ApplyCommandLine();
    }
    // Asked only now because portable or developer mode moves the file to another folder.
    FConfigFileFoundOnStartup = ConfigFileExists();
    InitializeExtras();
    FIsInitialized = true;
    // A folder that cannot be made goes unreported here; for the configuration folder, SaveConfig
    // raises the error later.
    if (FFlags.testFlag(cfDoEnsureFolders))
        EnsureFolders();
}

void TAppConfig::ReadMasterConfig()
{
    const QString fileName = MasterConfigFilename();
    if (!QFileInfo(fileName).isFile())
        return;
    TIniFile ini(fileName);
    // One read of the file for all keys; nothing is written.
    ini.BeginUpdate();
    try {
        ApplyMasterConfig(ini);
    } catch (...) {
        ini.CancelUpdate();
        throw;
    }
    ini.CancelUpdate();
}

void TAppConfig::ApplyMasterConfig(const TCustomIniFile &ini)
{
    const QString master = MasterConfigSection();
    const QString log = LogConfigSection();
    // Each switch hands its present value in as the default, so a key that the file lacks leaves
    // the switch as it was. Unlike the command line, the file can also turn a switch off, for
    // instance sessionlog, which starts as true.
    FOptPortableMode = ini.ReadBool(master, QStringLiteral("portable"), FOptPortableMode);
    FOptDevMode = ini.ReadBool(master, QStringLiteral("devmode"), FOptDevMode);
    FOptNoConfigRead = ini.ReadBool(master, QStringLiteral("noreadconfig"), FOptNoConfigRead);
    // Once on (running from optical media), writing stays off.
    if (!FOptNoConfigWrite)
        FOptNoConfigWrite = ini.ReadBool(master, QStringLiteral("nowriteconfig"), false);
    FOptEnableLog = ini.ReadBool(log, QStringLiteral("enablelog"), FOptEnableLog);
    FOptDiagnosticLog = ini.ReadBool(log, QStringLiteral("diagnosticlog"), FOptDiagnosticLog);
    FOptSessionLog = ini.ReadBool(log, QStringLiteral("sessionlog"), FOptSessionLog);
}

void TAppConfig::ApplyCommandLine()
{
    const TCmdLineReader &cmdLine = *FCmdLineReader;
    if (cmdLine.HasArg(QStringLiteral("log")))
        FOptEnableLog = true;
    // Diagnostic logging asked for here brings the ordinary log with it; the diagnosticlog key in
    // master.config sets its own switch only.
    if (cmdLine.HasArg(QStringLiteral("diag"))) {
        FOptEnableLog = true;
        FOptDiagnosticLog = true;
    }
    if (cmdLine.HasArg(QStringLiteral("nowriteconfig")) || cmdLine.HasArg(QStringLiteral("nwc")))
        FOptNoConfigWrite = true;
    if (cmdLine.HasArg(QStringLiteral("noreadconfig")) || cmdLine.HasArg(QStringLiteral("nrc")))
        FOptNoConfigRead = true;
    if (cmdLine.HasArg(QStringLiteral("portable")))
        FOptPortableMode = true;
    if (cmdLine.HasArg(QStringLiteral("dev")))
        FOptDevMode = true;
}

void TAppConfig::EnsureFolders()
{
    EnsureConfigDir();
    EnsureDataDir();
    EnsureLogDir();
}

void TAppConfig::InitializeExtras()
{
    FindSpellDictionaryDirs();
}

void TAppConfig::FindSpellDictionaryDirs()
{
    // There is no machine-wide registry of dictionary folders on Linux.
    const QString registered;
    const QString programFiles =
        FSysFolders->ProgramFilesDir() + QStringLiteral("Mirrowen/Common/Spell");
    const QString local = NormalizeDir(FSysFolders->ThisAppExeDir()) + QStringLiteral("spell/");
    // The order is the search order: in local mode the folder beside the program leads, otherwise
    // the shared ones come before it.
    QStringList candidates = UsingLocalConfigDir() ? QStringList{local, registered, programFiles}
                                                   : QStringList{registered, programFiles, local};
    candidates.append(FSysFolders->ThisAppExeDir());
    for (const QString &folder : std::as_const(candidates)) {
        // Only folders that exist now are kept, each once; one created later is not noticed until
        // this runs again.
        if (!folder.isEmpty() && QFileInfo(folder).isDir() &&
            !FSpellDictionaryDirs.contains(folder, Qt::CaseInsensitive))
            FSpellDictionaryDirs.append(folder);
    }
}

QString TAppConfig::ConfigFileExt() const
{
    return QStringLiteral(".ini");
}

QString TAppConfig::MasterConfigSection() const
{
    return QStringLiteral("MasterConfig");
}

QString TAppConfig::LogConfigSection() const
{
    return QStringLiteral("Log");
}

QString TAppConfig::SpellConfigSection() const
{
    return QStringLiteral("Spell");
}

bool TAppConfig::UsingDevEnvironment() const
{
    return FOptDevMode || FRunningUnderDevEnvironment;
}

bool TAppConfig::UsingLocalConfigDir() const
{
    // One reason is enough. This choice moves the configuration and log folders together, as both
    // hang from BaseConfigDir, while the data folder stays where it is.
    return FOptPortableMode || FSysFolders->RunningFromRemovableDrive() || UsingDevEnvironment();
}

QString TAppConfig::BaseConfigDir() const
{
    const QString base =
        UsingLocalConfigDir()
            ? FSysFolders->ThisAppExeDir()
            : NormalizeDir(FSysFolders->UserAppDataDir() + VendorID()) + ApplicationID();
    return NormalizeDir(base);
}

QString TAppConfig::BaseDataDir() const
{
    return FSysFolders->UserMyDocumentsDir();
}

QString TAppConfig::EffectiveConfigDir() const
{
    return BaseConfigDir() + QStringLiteral("config/");
}

QString TAppConfig::EffectiveDataDir() const
{
    return BaseDataDir();
}

QString TAppConfig::EffectiveLogDir() const
{
    return BaseConfigDir() + QStringLiteral("log/");
}

QString TAppConfig::EffectiveConfigFilename() const
{
    return EffectiveConfigDir() + ConfigID() + QStringLiteral("-config") + ConfigFileExt();
}

QString TAppConfig::FormStateFilename() const
{
    return EffectiveConfigDir() + ConfigID() + QStringLiteral("-formstate") + ConfigFileExt();
}

QString TAppConfig::EffectiveLogFilename() const
{
    return EffectiveLogDir() + ConfigID() + QStringLiteral(".log");
}

QString TAppConfig::MasterConfigFilename() const
{
    return FSysFolders->ThisAppExeDir() + QStringLiteral("master.config");
}

QString TAppConfig::SpellConfigDir() const
{
    // Portable mode is not among the conditions, so with that switch alone the spelling settings
    // stay in the per-user folder that the vendor's programs share.
    if (UsingDevEnvironment() || FSysFolders->RunningFromRemovableDrive())
        return EffectiveConfigDir();
    return NormalizeDir(FSysFolders->UserAppDataDir() + VendorID()) + QStringLiteral("Common/") +
           QStringLiteral("spell/");
}

QString TAppConfig::SpellConfigFilename() const
{
    return SpellConfigDir() + ConfigID() + QStringLiteral("-spell") + ConfigFileExt();
}

QString TAppConfig::ConfigID() const
{
    return FSysFolders->ThisAppBareName();
}

QString TAppConfig::ApplicationID() const
{
    return FSysFolders->ThisAppBareName();
}

QString TAppConfig::VendorID() const
{
    return QStringLiteral("Mirrowen");
}

bool TAppConfig::ConfigFileExists() const
{
    return QFileInfo(EffectiveConfigFilename()).isFile();
}

bool TAppConfig::ConfigDirExists() const
{
    return QFileInfo(EffectiveConfigDir()).isDir();
}

bool TAppConfig::DataDirExists() const
{
    return QFileInfo(EffectiveDataDir()).isDir();
}

// An existing folder gives 0 even when canCreate is false, so read-only use still succeeds where
// the folders are already in place.
int TAppConfig::EnsureDir(const QString &folder, bool canCreate)
{
    if (QFileInfo(folder).isDir())
        return 0;
    if (!canCreate)
        return -1;
    if (folder.isEmpty())
        return ENOENT;
    // Enough when only the last folder is missing. Any failure leads to the walk below, which
    // finds the error number to return.
    if (MakeOneDir(folder) == 0)
        return 0;
    // Create the whole missing path, parent folders first.
    const QString path = QDir::cleanPath(folder);
    // Starting at 1 steps over the root slash, which would otherwise give an empty first part. For
    // "/a/b/c/" the cleaned path is "/a/b/c", and the loop tries "/a", "/a/b" and "/a/b/c" in
    // turn.
    qsizetype from = path.startsWith(u'/') ? 1 : 0;
    for (;;) {
        const qsizetype slash = path.indexOf(u'/', from);
        const QString partial = slash < 0 ? path : path.left(slash);
        if (!QFileInfo(partial).isDir()) {
            // Parents made before the failure are left in place.
            if (const int error = MakeOneDir(partial); error != 0)
                return error;
        }
        if (slash < 0)
            return 0;
        from = slash + 1;
    }
}

bool TAppConfig::EnsureConfigDir() const
{
    return EnsureDir(EffectiveConfigDir(), !FOptNoConfigWrite) == 0;
}

bool TAppConfig::EnsureDataDir() const
{
    return EnsureDir(EffectiveDataDir(), !FOptNoConfigWrite) == 0;
}

bool TAppConfig::EnsureLogDir() const
{
    return EnsureDir(EffectiveLogDir(), !FOptNoConfigWrite) == 0;
}

bool TAppConfig::SpellEnsureConfigDir() const
{
    return EnsureDir(SpellConfigDir(), !FOptNoConfigWrite) == 0;
}

bool TAppConfig::CanReadConfig() const
{
    return !FOptNoConfigRead && ConfigFileExists();
}

bool TAppConfig::CanWriteConfig() const
{
    // The order matters: with writing off, the test stops here and no folder is created by merely
    // asking.
    return !FOptNoConfigWrite && EnsureConfigDir();
}

void TAppConfig::LoadConfig()
{
    // Without a readable file nothing is called, AfterLoadSettings included, and the settings keep
    // the values they had.
    if (CanReadConfig()) {
        LoadSettings();
        AfterLoadSettings();
    }
}

void TAppConfig::SaveConfig()
{
    if (CanWriteConfig()) {
        EnsureConfigDir();
        BeforeSaveSettings();
        SaveSettings();
    } else {
        // Reached for two different reasons: writing switched off, which passes silently, or a
        // folder that cannot be made, which raises.
        RaiseIfConfigDirMissing();
    }
}

void TAppConfig::RaiseIfConfigDirMissing() const
{
    if (FOptNoConfigWrite)
        return;
    // Tries the creation once more, because CanWriteConfig answers only yes or no and the message
    // needs the error number. If the folder can be made by now, nothing is raised.
    const int error = EnsureDir(EffectiveConfigDir(), true);
    if (error == 0)
        return;
    throw EInOutError(QCoreApplication::translate("Files", "Cannot create folder \"%1\". %2")
                          .arg(QDir::toNativeSeparators(EffectiveConfigDir()),
                               error > 0 ? qt_error_string(error) : QString()));
}
