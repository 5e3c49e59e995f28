/*
 * Ties the stopwatch's options, launch arguments and resume file to the folders that TAppConfig
 * provides. SetDefaults clears the launch fields and ApplyCommandLine fills them, so it has to run
 * after SetDefaults. LoadSettings and SaveSettings move the same four groups of options between
 * FOptions and one settings file. A load that fails resets the options and may set
 * FKeepSettingsFile, which stops SaveSettings from writing. The resume file takes a path of its
 * own, with TResumeFile making and reading its text.
 */
#include "config/StopWatchConfig.h"

#include "config/ConfigError.h"
#include "config/FileCopyAside.h"
#include "config/ResumeFile.h"
#include "core/MessageText.h"
#include "core/StopWatchSnapshot.h"
#include "core/UserFile.h"
#include "options/IniFile.h"
#include "options/IniFileError.h"
#include "options/RTTIError.h"
#include "options/RTTIIniLoadEngine.h"
#include "options/RTTIIniStoreEngine.h"
#include "options/StopWatchOptions.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifndef VV_INSTALL_DATADIR
#define VV_INSTALL_DATADIR "/usr/local/share"
#endif

namespace {

const QString &ResumeFileName()
{
    static const QString name = QStringLiteral("VaziVazor.resume");
    return name;
}

const QString &PresetFileName()
{
    static const QString name = QStringLiteral("VaziVazor.presets");
    return name;
}

// Raises the error in flight again, of the same class, with message.
template <typename TError, typename... TOthers> [[noreturn]] void RethrowAs(const QString &message)
{
    // Works only inside a catch block, as a bare throw with no error in flight ends the program.
    // The first class that matches wins, so a base listed ahead of a class derived from it would
    // hide that class. An error of an unlisted derived class leaves as its listed base.
    try {
        throw;
    } catch (const TError &) {
        throw TError(message);
    } catch (...) {
        // Tries the next class in the list; when none is left, the error goes on unchanged, with
        // its old message.
        if constexpr (sizeof...(TOthers) > 0)
            RethrowAs<TOthers...>(message);
        else
            throw;
    }
}

} // namespace

TStopWatchConfig::TStopWatchConfig(TConstructKey key, TStopWatchOptions &options,
                                   TAppEnvironment environment)
    : TAppConfig(key, std::move(environment)), FOptions(options)
{}

// FKeepSettingsFile is not reset here, so a settings file once marked to be kept stays protected.
void TStopWatchConfig::SetDefaults()
{
    TAppConfig::SetDefaults();
    FStartTimerOnLaunch = false;
    FForceNoAutoResume = false;
    FForceInstanceID.clear();
    FHasLaunchCount = false;
    FLaunchCountMode = tmCountUp;
    FLaunchCountText.clear();
    FHasLaunchRoutine = false;
    FLaunchRoutineName.clear();
}

void TStopWatchConfig::ApplyCommandLine()
{
    TAppConfig::ApplyCommandLine();
    FForceInstanceID = CmdLineReader().ValueOfArg(QStringLiteral("id"));
    FStartTimerOnLaunch = CmdLineReader().HasArg(QStringLiteral("start"));
    FForceNoAutoResume = CmdLineReader().HasArg(QStringLiteral("noresume"));

    const int down = CmdLineReader().IndexOfArg(QStringLiteral("countdown"));
    const int up = CmdLineReader().IndexOfArg(QStringLiteral("countup"));
    // The option's presence alone sets this; its text is stored as typed and not checked here.
    FHasLaunchCount = down >= 0 || up >= 0;
    if (FHasLaunchCount) {
        // The option given first wins. For "-countup:5 -countdown:10" up is the smaller index, so
        // the mode is up and the text "5"; an index below 0 means the option is absent.
        FLaunchCountMode = (down >= 0 && (up < 0 || down < up)) ? tmCountDown : tmCountUp;
        FLaunchCountText = CmdLineReader().ValueOfArg(
            QLatin1String(FLaunchCountMode == tmCountDown ? "countdown" : "countup"));
    }
    // Kept apart from the name, so that "-routine" without a name can be told from no such option.
    FHasLaunchRoutine = CmdLineReader().HasArg(QStringLiteral("routine"));
    FLaunchRoutineName = CmdLineReader().ValueOfArg(QStringLiteral("routine")).trimmed();
}

void TStopWatchConfig::LoadSettings()
{
    try {
        // The store reads a file it cannot read as empty; here that is an
        // error the user hears of, and the file is not written over.
        const UserFile::TReadResult read = UserFile::Read(EffectiveConfigFilename());
        // A missing file is not among these cases: a first start goes on to the loaders without an
        // error.
        if (read.Status == UserFile::TReadStatus::Refused ||
            read.Status == UserFile::TReadStatus::Failed)
            throw EInOutError(QCoreApplication::translate("Files", "Cannot open file \"%1\". %2")
                                  .arg(QuotedExcerpt(EffectiveConfigFilename()), read.Error));
        FOptions.LoadFromFile(EffectiveConfigFilename());
        TRTTIIniLoadEngine().IniLoad(&FOptions.Alarm(), EffectiveConfigFilename(),
                                     TAlarmOptions::SectionName());
        TRTTIIniLoadEngine().IniLoad(&FOptions.Away(), EffectiveConfigFilename(),
                                     TAwayOptions::SectionName());
        TRTTIIniLoadEngine().IniLoad(&FOptions.EventCommands(), EffectiveConfigFilename(),
                                     TEventCommandOptions::SectionName());
    } catch (const Exception &error) {
        // The failure may come after some groups were already loaded; resetting all of them avoids
        // a mix of read and default values.
        FOptions.Initialize();
        const QString message =
            error.Message() + QStringLiteral("\r\n\r\n") +
            QCoreApplication::translate("TStopWatchConfig",
                                        "Configuration settings have been reset to default.") +
            KeepUnreadableSettingsFile();
        // Most derived classes first.
        RethrowAs<ERTTIError, EConfigError, EIniFileError, EStopWatchError, EGFException,
                  EInOutError, EConvertError, Exception>(message);
    } catch (...) {
        // Errors not derived from Exception also leave default options behind, but pass on with no
        // added message and no copy of the file.
        FOptions.Initialize();
        throw;
    }
}

// The close writes the default options over a file that failed to load, so
// the user's file is copied aside first; one that cannot be copied is not
// written over at all. Answers what the user is told about it.
QString TStopWatchConfig::KeepUnreadableSettingsFile()
{
    if (OptNoConfigWrite())
        return {}; // nothing will be written over it
    QString error;
    // An empty name is the sign that the copy failed, and error then holds the reason shown to the
    // user.
    const QString copyName = CopyFileAside(EffectiveConfigFilename(), error);
    if (copyName.isEmpty()) {
        FKeepSettingsFile = true;
        return QStringLiteral("\r\n\r\n") +
               QCoreApplication::translate("TStopWatchConfig",
                                           "Your file could not be kept as a copy (%1), so it "
                                           "will not be written over.")
                   .arg(error);
    }
    return QStringLiteral("\r\n\r\n") +
           QCoreApplication::translate("TStopWatchConfig", "Your file was kept as %1.")
               .arg(copyName);
}

void TStopWatchConfig::SaveSettings()
{
    if (!CanWriteConfig() || FKeepSettingsFile)
        return;
    // One replacement of the file: the options' sections, then the alarm's,
    // the time away's and the event commands'.
    TIniFile iniFile(EffectiveConfigFilename());
    // Holds the changes of all four sections together until EndUpdate; every way out below must
    // close the update by either EndUpdate or CancelUpdate.
    iniFile.BeginUpdate();
    try {
        TRTTIIniStoreEngine engine;
        engine.IniStore(&FOptions, &iniFile, TStopWatchOptions::SectionName());
        engine.IniStore(&FOptions.Alarm(), &iniFile, TAlarmOptions::SectionName());
        engine.IniStore(&FOptions.Away(), &iniFile, TAwayOptions::SectionName());
        engine.IniStore(&FOptions.EventCommands(), &iniFile, TEventCommandOptions::SectionName());
    } catch (...) {
        // Drops the sections stored before the failure, so the file does not end up with only some
        // of the groups renewed.
        iniFile.CancelUpdate();
        throw;
    }
    iniFile.EndUpdate();
}

// The name is appended without a separator, so EffectiveConfigDir has to end in "/".
QString TStopWatchConfig::AutoResumeFilename() const
{
    return EffectiveConfigDir() + ResumeFileName();
}

// A folder of that name does not count as a resume file.
bool TStopWatchConfig::AutoResumeFileExists() const
{
    return QFileInfo(AutoResumeFilename()).isFile();
}

bool TStopWatchConfig::CanAutoResume() const
{
    return !FForceNoAutoResume && AutoResumeFileExists();
}

// Looks beside the program, then in its own prefix, then in the configured one. For a program in
// /opt/vv/bin/ the second place is /opt/vv/share/vazivazor/.
QString TStopWatchConfig::DefaultPresetFilename() const
{
    const QString besideProgram = SysFolders().ThisAppExeDir() + PresetFileName();
    if (QFileInfo(besideProgram).isFile())
        return besideProgram;
    // An installed program: its own prefix first (also when installed with a
    // prefix other than the configured one), then the configured prefix.
    const QString besidePrefix = QDir::cleanPath(
        SysFolders().ThisAppExeDir() + QStringLiteral("../share/vazivazor/") + PresetFileName());
    if (QFileInfo(besidePrefix).isFile())
        return besidePrefix;
    // The compiler joins the two literals, so VV_INSTALL_DATADIR has to be defined as a quoted
    // string.
    const QString installed = QStringLiteral(VV_INSTALL_DATADIR "/vazivazor/") + PresetFileName();
    // When no place has the file, the path beside the program is returned all the same; the caller
    // must expect that nothing is there.
    return QFileInfo(installed).isFile() ? installed : besideProgram;
}

QString TStopWatchConfig::UserPresetFilename() const
{
    return EffectiveConfigDir() + PresetFileName();
}

QString TStopWatchConfig::UserRoutinesFilename() const
{
    return EffectiveConfigDir() + QStringLiteral("VaziVazor.routines");
}

void TStopWatchConfig::SaveTimerValues(TWatchState state, TStopWatchMode mode, TDateTime startTime,
                                       TDateTime stopTime, quint32 SecondCount,
                                       const QString &ValueAsText, quint32 startValue,
                                       const TResumeRoutine &routine)
{
    // When writing is not allowed the count is dropped silently, unless RaiseIfConfigDirMissing
    // raises an error.
    if (!CanWriteConfig()) {
        RaiseIfConfigDirMissing();
        return;
    }
    const QByteArray text = TResumeFile::Format(state, mode, startTime, stopTime, SecondCount,
                                                ValueAsText, startValue, routine);
    // The old file stays until the new one is complete.
    QString error;
    if (!UserFile::Replace(AutoResumeFilename(), text, error))
        throw EInOutError(QCoreApplication::translate("Files", "Cannot write file \"%1\". %2")
                              .arg(QuotedExcerpt(AutoResumeFilename()), error));
}

bool TStopWatchConfig::LoadTimerValues(TStopWatchSnapshot &mySnapshot,
                                       TResumeRoutine *routine) const
{
    // Cleared ahead of every return, so a false result never leaves the values of an earlier count
    // behind.
    mySnapshot.Clear();
    if (routine)
        *routine = {};
    if (!AutoResumeFileExists())
        return false;
    UserFile::TReadResult read = UserFile::Read(AutoResumeFilename());
    // The file can vanish between the check above and the read; that counts as no file, not as an
    // error.
    if (read.Status == UserFile::TReadStatus::Missing)
        return false;
    if (read.Status != UserFile::TReadStatus::Read)
        throw EInOutError(QCoreApplication::translate("Files", "Cannot open file \"%1\". %2")
                              .arg(QuotedExcerpt(AutoResumeFilename()), read.Error));
    // QBuffer works on read.Bytes itself through the pointer, so read must outlive the buffer and
    // cannot be const.
    QBuffer buffer(&read.Bytes);
    buffer.open(QIODevice::ReadOnly);
    // On false the snapshot may still hold some values, so callers must go by the result. A bad S
    // or T value leaves as an EConvertError.
    return TResumeFile::Parse(buffer, mySnapshot, routine);
}

void TStopWatchConfig::EraseResumeFile() const
{
    // The result is ignored: neither a missing file nor a failed removal is reported.
    QFile::remove(AutoResumeFilename());
}
