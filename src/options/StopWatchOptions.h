#pragma once

#include "core/Persistent.h"
#include "core/StopWatchSettings.h"
#include "core/StopWatchTypes.h"
#include "options/AlarmOptions.h"
#include "options/AwayOptions.h"
#include "options/Color.h"
#include "options/EventCommandOptions.h"
#include "options/Font.h"
#include "options/ModifierKeys.h"

#include <QString>

// The user's settings: window behaviour, the look of the time read-outs,
// start-up resumption, idle suspension and global hot keys. It holds values
// only: changing an option notifies nobody, and whoever changes it applies
// its effect. All options are persistent properties, stored in the options
// file by the property INI engine (section "VaziVazor", the two fonts in
// sections of their own). The alarm's options are held here too but
// stored apart, in a section of their own (see TAlarmOptions), and so are
// the commands run at timer events (TEventCommandOptions).
class TStopWatchOptions : public TPersistent, public IStopWatchSettings
{
public:
    // pixelsPerInch: the screen's logical resolution, which relates the
    // fonts' sizes and heights.
    explicit TStopWatchOptions(int pixelsPerInch = 96);

    QString ClassName() const override { return QStringLiteral("TStopWatchOptions"); }
    const TPropertyTable *PropertyTable() const override;

    // Every option (the alarm's and the event commands' too) to its default, then
    // InitializeFontAndColor.
    void Initialize();

    // The label font to Verdana 32 pt bold in the colour 0x00956500 (its
    // character set, orientation, pitch and quality left as they are), the
    // small label font to a copy of it at 10 pt, LabelDimColor to cl3DLight
    // and LabelBGColor to clWindow.
    void InitializeFontAndColor();

    // Reads the options file; a missing file changes nothing. Errors (such
    // as "Invalid property element: %s") pass to the caller; the options
    // read before the error keep their new values.
    void LoadFromFile(const QString &optFilename);

    // Writes the options file. Errors ("Unable to write to %s") pass to the
    // caller; the file then stays as it was.
    void SaveToFile(const QString &optFilename);

    static const QString &SectionName();

    bool GetAlwaysOnTop() const { return FAlwaysOnTop; }
    void SetAlwaysOnTop(bool value) { FAlwaysOnTop = value; }
    bool GetAutoTransparency() const { return FAutoTransparency; }
    void SetAutoTransparency(bool value) { FAutoTransparency = value; }
    qint32 GetAutoTransparencyBlendValue() const { return FAutoTransparencyBlendValue; }
    void SetAutoTransparencyBlendValue(qint32 value) { FAutoTransparencyBlendValue = value; }
    bool GetBlinkWhenPaused() const { return FBlinkWhenPaused; }
    void SetBlinkWhenPaused(bool value) { FBlinkWhenPaused = value; }
    quint32 GetDefaultStartValueCountDown() const { return FDefaultStartValueCountDown; }
    void SetDefaultStartValueCountDown(quint32 value) { FDefaultStartValueCountDown = value; }
    quint32 GetDefaultStartValueCountUp() const { return FDefaultStartValueCountUp; }
    void SetDefaultStartValueCountUp(quint32 value) { FDefaultStartValueCountUp = value; }
    bool GetDimWhenPaused() const { return FDimWhenPaused; }
    void SetDimWhenPaused(bool value) { FDimWhenPaused = value; }
    const QString &GetHotkeyActivateKey() const { return FHotkeyActivateKey; }
    void SetHotkeyActivateKey(const QString &value) { FHotkeyActivateKey = value; }
    TModifierKeys GetHotkeyActivateModifier() const { return FHotkeyActivateModifier; }
    void SetHotkeyActivateModifier(TModifierKeys value) { FHotkeyActivateModifier = value; }
    const QString &GetHotkeyPauseResumeKey() const { return FHotkeyPauseResumeKey; }
    void SetHotkeyPauseResumeKey(const QString &value) { FHotkeyPauseResumeKey = value; }
    TModifierKeys GetHotkeyPauseResumeModifier() const { return FHotkeyPauseResumeModifier; }
    void SetHotkeyPauseResumeModifier(TModifierKeys value) { FHotkeyPauseResumeModifier = value; }
    TColor GetLabelBGColor() const { return FLabelBGColor; }
    void SetLabelBGColor(TColor value) { FLabelBGColor = value; }
    TColor GetLabelDimColor() const { return FLabelDimColor; }
    void SetLabelDimColor(TColor value) { FLabelDimColor = value; }

    // The fonts are owned by the options; the writers copy every attribute
    // of the given font, which stays the caller's.
    TFont &GetLabelFont() { return FLabelFont; }
    const TFont &GetLabelFont() const { return FLabelFont; }
    void SetLabelFont(const TFont &value) { FLabelFont.Assign(&value); }

    qint32 GetMaxSkippedTimerEvents() const override { return FMaxSkippedTimerEvents; }
    void SetMaxSkippedTimerEvents(qint32 value) { FMaxSkippedTimerEvents = value; }
    bool GetMinimizeOnStart() const { return FMinimizeOnStart; }
    void SetMinimizeOnStart(bool value) { FMinimizeOnStart = value; }
    bool GetMinimizeToTray() const { return FMinimizeToTray; }
    void SetMinimizeToTray(bool value) { FMinimizeToTray = value; }
    bool GetPromptToStop() const { return FPromptToStop; }
    void SetPromptToStop(bool value) { FPromptToStop = value; }
    bool GetShowTimeInTitle() const { return FShowTimeInTitle; }
    void SetShowTimeInTitle(bool value) { FShowTimeInTitle = value; }
    bool GetShowTrayBalloons() const { return FShowTrayBalloons; }
    void SetShowTrayBalloons(bool value) { FShowTrayBalloons = value; }

    TFont &GetSmallLabelFont() { return FSmallLabelFont; }
    const TFont &GetSmallLabelFont() const { return FSmallLabelFont; }
    void SetSmallLabelFont(const TFont &value) { FSmallLabelFont.Assign(&value); }

    // Seconds between writes of the resume file; 0 is refused (the old
    // value stays).
    quint32 GetStartupResumeDataSaveFrequency() const { return FStartupResumeDataSaveFrequency; }
    void SetStartupResumeDataSaveFrequency(quint32 value);
    bool GetStartupResumeLast() const { return FStartupResumeLast; }
    void SetStartupResumeLast(bool value) { FStartupResumeLast = value; }
    bool GetStartupResumePeriodicallySaveData() const { return FStartupResumePeriodicallySaveData; }
    void SetStartupResumePeriodicallySaveData(bool value)
    {
        FStartupResumePeriodicallySaveData = value;
    }
    bool GetStartupResumePrompt() const { return FStartupResumePrompt; }
    void SetStartupResumePrompt(bool value) { FStartupResumePrompt = value; }
    bool GetSuspendOnIdle() const override { return FSuspendOnIdle; }
    void SetSuspendOnIdle(bool value) { FSuspendOnIdle = value; }
    bool GetSuspendOnIdleAutoResume() const override { return FSuspendOnIdleAutoResume; }
    void SetSuspendOnIdleAutoResume(bool value) { FSuspendOnIdleAutoResume = value; }
    // Seconds; beyond MaxSuspendOnIdleTimeout (49.7 days, whose milliseconds
    // would overflow 32 bits) is refused (the old value stays).
    quint32 GetSuspendOnIdleTimeout() const override { return FSuspendOnIdleTimeout; }
    void SetSuspendOnIdleTimeout(quint32 value);
    TStopWatchMode GetTimerMode() const { return FTimerMode; }
    void SetTimerMode(TStopWatchMode value) { FTimerMode = value; }
    bool GetUseHotkeys() const { return FUseHotkeys; }
    void SetUseHotkeys(bool value) { FUseHotkeys = value; }

    TAlarmOptions &Alarm() { return FAlarm; }
    const TAlarmOptions &Alarm() const { return FAlarm; }
    TEventCommandOptions &EventCommands() { return FEventCommands; }
    const TEventCommandOptions &EventCommands() const { return FEventCommands; }
    bool GetSuspendCountDownOnIdle() const override { return !FAlarm.GetCountDownWhileAway(); }
    // The time away (stored apart too, see TAwayOptions).
    TAwayOptions &Away() { return FAway; }
    const TAwayOptions &Away() const { return FAway; }

private:
    bool FAlwaysOnTop;
    bool FAutoTransparency;
    qint32 FAutoTransparencyBlendValue;
    bool FBlinkWhenPaused;
    TColor FLabelBGColor;
    TColor FLabelDimColor;
    TFont FLabelFont;
    bool FMinimizeOnStart;
    bool FMinimizeToTray;
    bool FShowTimeInTitle;
    bool FShowTrayBalloons;
    quint32 FStartupResumeDataSaveFrequency;
    bool FStartupResumeLast;
    bool FStartupResumePeriodicallySaveData;
    bool FStartupResumePrompt;
    bool FSuspendOnIdle;
    bool FSuspendOnIdleAutoResume;
    quint32 FSuspendOnIdleTimeout;
    bool FDimWhenPaused;
    TModifierKeys FHotkeyPauseResumeModifier;
    QString FHotkeyActivateKey;
    TModifierKeys FHotkeyActivateModifier;
    QString FHotkeyPauseResumeKey;
    TFont FSmallLabelFont;
    quint32 FDefaultStartValueCountDown;
    quint32 FDefaultStartValueCountUp;
    TStopWatchMode FTimerMode;
    bool FPromptToStop;
    qint32 FMaxSkippedTimerEvents;
    bool FUseHotkeys;
    TAlarmOptions FAlarm;
    TAwayOptions FAway;
    TEventCommandOptions FEventCommands;
};
