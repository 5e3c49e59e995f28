#pragma once

#include "config/AppEnvironment.h"
#include "config/CmdLineReader.h"
#include "config/FileVersionInfo.h"
#include "config/SysFolders.h"
#include "core/Clock.h"

#include <QFlags>
#include <QStringList>
#include <memory>

class TCustomIniFile;

// The steps that Initialize performs.
enum TConfigFlag : quint8
{
    cfDoCommandLine = 0x1,   // read the command line and apply its options
    cfDoEnsureFolders = 0x2, // create the configuration, data and log folders
    cfDoMasterConfig = 0x4,  // read master.config beside the program
};
Q_DECLARE_FLAGS(TConfigFlags, TConfigFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TConfigFlags)

// Where an application keeps its configuration, and which generic switches
// apply. Normal mode keeps the files per user in
//   $XDG_CONFIG_HOME/Mirrowen/<program name>/config/   (~/.config/... by default)
// local mode (portable, removable or optical media, developer mode) beside
// the program in <program folder>/config/. Options come from master.config
// beside the program, then from the command line, which can only switch
// them on. An application fills in LoadSettings and SaveSettings.
//
// Create objects with Create<T>(AutoInitialize, ...): the construction
// steps call virtual operations, so they run once the whole object exists.
class TAppConfig
{
protected:
    // Only TAppConfig::Create can make one, so every configuration object is
    // built through Create.
    class TConstructKey
    {
        friend class TAppConfig;
        TConstructKey() = default;
    };

public:
    template <class TConfig, class... TArgs>
    static std::unique_ptr<TConfig> Create(bool AutoInitialize, TArgs &&...args)
    {
        std::unique_ptr<TConfig> config(new TConfig(TConstructKey(), std::forward<TArgs>(args)...));
        config->Construct(AutoInitialize);
        return config;
    }

    TAppConfig(TConstructKey, TAppEnvironment environment);
    virtual ~TAppConfig();
    TAppConfig(const TAppConfig &) = delete;
    TAppConfig &operator=(const TAppConfig &) = delete;

    virtual QString ClassName() const { return QStringLiteral("TAppConfig"); }

    // Reads the master file and the command line, then creates the folders
    // (as Flags say). A second call raises EConfigError "%s: already
    // initialized." with the class name and changes nothing.
    void Initialize();

    // Loads the settings when CanReadConfig; errors of LoadSettings pass on.
    void LoadConfig();
    // Saves the settings when CanWriteConfig. When writing is allowed but
    // the configuration folder cannot be made (a file of that name, no
    // permission), raises EInOutError instead of saving nothing unseen.
    void SaveConfig();
    // Raises that EInOutError when writing is allowed and the folder
    // cannot be made; else nothing.
    void RaiseIfConfigDirMissing() const;

    bool ConfigFileExists() const;
    bool ConfigDirExists() const;
    bool DataDirExists() const;
    QString SpellConfigFilename() const;
    bool SpellEnsureConfigDir() const;

    TConfigFlags Flags() const { return FFlags; }
    void SetFlags(TConfigFlags value) { FFlags = value; }
    bool IsInitialized() const { return FIsInitialized; }
    TDateTime AppStartTime() const { return FAppStartTime; }
    quint32 AppStartTicks() const { return FAppStartTicks; }
    bool RunningUnderDevEnvironment() const { return FRunningUnderDevEnvironment; }
    const TSysFolders &SysFolders() const { return *FSysFolders; }
    const TCmdLineReader &CmdLineReader() const { return *FCmdLineReader; }
    TFileVersionInfo &VersionInfo() const { return *FVersionInfo; }
    bool OptNoConfigRead() const { return FOptNoConfigRead; }
    bool OptNoConfigWrite() const { return FOptNoConfigWrite; }
    bool OptDevMode() const { return FOptDevMode; }
    bool OptPortableMode() const { return FOptPortableMode; }
    bool OptEnableLog() const { return FOptEnableLog; }
    bool OptDiagnosticLog() const { return FOptDiagnosticLog; }
    bool OptSessionLog() const { return FOptSessionLog; }
    bool ConfigFileFoundOnStartup() const { return FConfigFileFoundOnStartup; }
    const QStringList &SpellDictionaryDirs() const { return FSpellDictionaryDirs; }

    // Locations; every folder ends with "/". Computed afresh on each call.
    virtual bool UsingLocalConfigDir() const;
    virtual bool UsingDevEnvironment() const;
    virtual QString BaseConfigDir() const;
    virtual QString BaseDataDir() const;
    virtual QString EffectiveConfigDir() const;
    virtual QString EffectiveDataDir() const;
    virtual QString EffectiveLogDir() const;
    virtual QString EffectiveConfigFilename() const;
    virtual QString EffectiveLogFilename() const;
    virtual QString MasterConfigFilename() const;
    virtual QString FormStateFilename() const;
    // CanWriteConfig creates the configuration folder when it is missing; a
    // folder that cannot be created answers false.
    virtual bool CanReadConfig() const;
    virtual bool CanWriteConfig() const;
    virtual QString ConfigID() const;
    virtual QString ApplicationID() const;
    virtual QString VendorID() const;
    virtual QString SpellConfigDir() const;

    // Makes sure a folder exists, creating every missing parent first when
    // canCreate. 0 when the folder is there, -1 when it is missing and may
    // not be created, otherwise the system's error number.
    static int EnsureDir(const QString &folder, bool canCreate);

protected:
    virtual TConfigFlags DefaultFlags() const;
    virtual void SetDefaults();
    virtual void CreateObjects();
    virtual void FreeObjects();
    virtual void ApplyCommandLine();
    virtual void EnsureFolders();
    virtual void InitializeExtras();
    virtual void ApplyMasterConfig(const TCustomIniFile &ini);
    virtual QString ConfigFileExt() const;
    virtual void LoadSettings() {}
    virtual void SaveSettings() {}
    virtual void BeforeSaveSettings() {}
    virtual void AfterLoadSettings() {}
    virtual QString MasterConfigSection() const;
    virtual QString LogConfigSection() const;
    virtual QString SpellConfigSection() const;
    virtual void FindSpellDictionaryDirs();

    bool EnsureConfigDir() const;
    bool EnsureDataDir() const;
    bool EnsureLogDir() const;
    void ReadMasterConfig();

    const TAppEnvironment &Environment() const { return FEnvironment; }

    bool FOptNoConfigRead = false;
    bool FOptNoConfigWrite = false;
    bool FOptDevMode = false;
    bool FOptPortableMode = false;
    bool FOptEnableLog = false;
    bool FOptDiagnosticLog = false;
    bool FOptSessionLog = true;

private:
    void Construct(bool AutoInitialize);
    bool IsDevEnvironmentPath() const;

    TAppEnvironment FEnvironment;
    TConfigFlags FFlags;
    bool FIsInitialized = false;
    TDateTime FAppStartTime = 0;
    quint32 FAppStartTicks = 0;
    bool FRunningUnderDevEnvironment = false;
    std::unique_ptr<TSysFolders> FSysFolders;
    std::unique_ptr<TCmdLineReader> FCmdLineReader;
    std::unique_ptr<TFileVersionInfo> FVersionInfo;
    QStringList FSpellDictionaryDirs;
    bool FConfigFileFoundOnStartup = false;
};
