#pragma once

#include "config/AppConfig.h"
#include "config/ResumeFile.h"
#include "core/StopWatchTypes.h"

class TStopWatchOptions;
class TStopWatchSnapshot;

// The stopwatch's configuration: the options file, the preset files and the
// resume file, and the command-line options
//   -id:NAME    ForceInstanceID (shown in the title in place of the default)
//   -start      StartTimerOnLaunch
//   -noresume   ForceNoAutoResume
//   -countdown:DURATION, -countup:DURATION
//               LaunchCount: a count to start at once from a typed duration
//               (the first of the two on the command line wins)
//   -routine:NAME
//               LaunchRoutine: a routine to run at once
// The program creates the one instance after its options object:
//   auto config = TAppConfig::Create<TStopWatchConfig>(true, options,
//                                                      TAppEnvironment{arguments});
class TStopWatchConfig : public TAppConfig
{
public:
    TStopWatchConfig(TConstructKey key, TStopWatchOptions &options, TAppEnvironment environment);

    QString ClassName() const override { return QStringLiteral("TStopWatchConfig"); }

    bool StartTimerOnLaunch() const { return FStartTimerOnLaunch; }
    bool ForceNoAutoResume() const { return FForceNoAutoResume; }
    const QString &ForceInstanceID() const { return FForceInstanceID; }

    // A count the command line asks to start at once: its direction and the
    // duration as typed (read with ParseDuration by whoever starts it, since
    // "until 14:30" needs the current time).
    bool HasLaunchCount() const { return FHasLaunchCount; }
    TStopWatchMode LaunchCountMode() const { return FLaunchCountMode; }
    const QString &LaunchCountText() const { return FLaunchCountText; }
    // A routine the command line asks to run at once, by its name.
    bool HasLaunchRoutine() const { return FHasLaunchRoutine; }
    const QString &LaunchRoutineName() const { return FLaunchRoutineName; }

    // <configuration folder>/VaziVazor.resume, shared by every instance that
    // uses the folder.
    QString AutoResumeFilename() const;
    bool AutoResumeFileExists() const;
    bool CanAutoResume() const;
    // The preset list shipped with the program: VaziVazor.presets beside the
    // program when it is there, else the installed one in
    // <prefix>/share/vazivazor/; when neither exists, the name beside the
    // program.
    QString DefaultPresetFilename() const;
    // The user's own preset list: <configuration folder>/VaziVazor.presets.
    QString UserPresetFilename() const;
    // The user's routines: <configuration folder>/VaziVazor.routines.
    QString UserRoutinesFilename() const;

    // Writes the resume file when CanWriteConfig. The new text goes to a
    // temporary file that then replaces the old file at once, so an
    // interrupted write leaves the previous file whole. Errors of the write
    // raise EInOutError.
    // startValue, when not 0, is the seconds the count began from (the F
    // line), so a resumed count-down still names and restarts its start;
    // routine, when set, the routine the count is a step of (the R line).
    void SaveTimerValues(TWatchState state, TStopWatchMode mode, TDateTime startTime,
                         TDateTime stopTime, quint32 SecondCount, const QString &ValueAsText,
                         quint32 startValue = 0, const TResumeRoutine &routine = {});
    // Reads the resume file into mySnapshot, and its routine into routine
    // when given (see TResumeFile::Parse); false when there is no file or it
    // holds no usable count. The file stays.
    bool LoadTimerValues(TStopWatchSnapshot &mySnapshot, TResumeRoutine *routine = nullptr) const;
    // Deletes the resume file; a missing file is no error.
    void EraseResumeFile() const;

protected:
    void SetDefaults() override;
    void ApplyCommandLine() override;
    // Loads the options file. When that fails, every option goes back to its
    // default and the error is raised again with the sentence
    // "Configuration settings have been reset to default." after a blank line;
    // the file is copied to <name>.bad (when configuration writing is
    // allowed), and a further paragraph says where the copy is.
    void LoadSettings() override;
    // Saves the options file, unless it failed to load and could not be
    // copied aside.
    void SaveSettings() override;

private:
    QString KeepUnreadableSettingsFile();

    TStopWatchOptions &FOptions;
    bool FStartTimerOnLaunch = false;
    bool FForceNoAutoResume = false;
    QString FForceInstanceID;
    bool FHasLaunchCount = false;
    TStopWatchMode FLaunchCountMode = tmCountUp;
    QString FLaunchCountText;
    bool FHasLaunchRoutine = false;
    QString FLaunchRoutineName;
    bool FKeepSettingsFile = false;
};
