/*
 * Holds the stopwatch settings, sets their defaults and describes them to the INI engines. The
 * constructor runs Initialize, so LoadFromFile works on an object that already has valid values
 * and replaces those the file supplies. Both file methods pass this object to an engine, which
 * asks PropertyTable for names, kinds and accessors; the table thus decides what the file
 * contains. FAlarm, FAway and FEventCommands get defaults here but have no table entry, so the
 * walk does not reach them.
 */
#include "options/StopWatchOptions.h"

#include "options/RTTIIniLoadEngine.h"
#include "options/RTTIIniStoreEngine.h"

namespace {

using T = TStopWatchOptions;

// Both hotkey modifier properties use this list. The names themselves appear in the file, for
// example "mkShift,mkWin", so renaming one makes existing files fail to load with an invalid
// element error.
const QStringList &ModifierKeyNames()
{
    static const QStringList names{QStringLiteral("mkShift"), QStringLiteral("mkCtrl"),
                                   QStringLiteral("mkAlt"), QStringLiteral("mkWin")};
    return names;
}

} // namespace

// The fonts take the pixel density at construction, before Initialize gives them their sizes.
TStopWatchOptions::TStopWatchOptions(int pixelsPerInch)
    : FLabelFont(pixelsPerInch), FSmallLabelFont(pixelsPerInch)
{
    Initialize();
}

const QString &TStopWatchOptions::SectionName()
{
    // Nested sections are built on this name, so the label font is stored under it with
    // ".LabelFont" added. With a different name, a load would find none of the keys in existing
    // files and leave the current values in place.
    static const QString name = QStringLiteral("VaziVazor");
    return name;
}

const TPropertyTable *TStopWatchOptions::PropertyTable() const
{
    static const QString Boolean = QStringLiteral("Boolean");
    static const QString Integer = QStringLiteral("Integer");
    static const QString Cardinal = QStringLiteral("Cardinal");
    // The engines compare this type name to decide on colour text. Under another name the colours
    // would be written as plain integers.
    static const QString Color = QStringLiteral("TColor");
    static const QString String = QStringLiteral("string");
    static const QString ModifierKeys = QStringLiteral("TModifierKeys");
    static const QString Font = QStringLiteral("TFont");

    // Built on the first call and shared by all instances, since it holds accessors and no values.
    // It has to outlive each walk, because the engine keeps pointers to its entries. The order of
    // entries does not affect the file, as the engine sorts by name, but the names and enumeration
    // texts are the file format. Loaded values go through the setters named here, including those
    // that reject a value. The two fonts have only an accessor returning a reference, so a load
    // fills the existing font objects.
    static const TPropertyTable table =
        TPropertyTableBuilder<T>()
            .Boolean(QStringLiteral("AlwaysOnTop"), &T::GetAlwaysOnTop, &T::SetAlwaysOnTop)
            .Boolean(QStringLiteral("AutoTransparency"), &T::GetAutoTransparency,
                     &T::SetAutoTransparency)
            .Integer(QStringLiteral("AutoTransparencyBlendValue"), Integer,
                     &T::GetAutoTransparencyBlendValue, &T::SetAutoTransparencyBlendValue)
            .Boolean(QStringLiteral("BlinkWhenPaused"), &T::GetBlinkWhenPaused,
                     &T::SetBlinkWhenPaused)
            .Integer(QStringLiteral("DefaultStartValueCountDown"), Cardinal,
                     &T::GetDefaultStartValueCountDown, &T::SetDefaultStartValueCountDown)
            .Integer(QStringLiteral("DefaultStartValueCountUp"), Cardinal,
                     &T::GetDefaultStartValueCountUp, &T::SetDefaultStartValueCountUp)
            .Boolean(QStringLiteral("DimWhenPaused"), &T::GetDimWhenPaused, &T::SetDimWhenPaused)
            .Text(QStringLiteral("HotkeyActivateKey"), String, &T::GetHotkeyActivateKey,
                  &T::SetHotkeyActivateKey)
            .Set(QStringLiteral("HotkeyActivateModifier"), ModifierKeys, ModifierKeyNames(),
                 &T::GetHotkeyActivateModifier, &T::SetHotkeyActivateModifier)
            .Text(QStringLiteral("HotkeyPauseResumeKey"), String, &T::GetHotkeyPauseResumeKey,
                  &T::SetHotkeyPauseResumeKey)
            .Set(QStringLiteral("HotkeyPauseResumeModifier"), ModifierKeys, ModifierKeyNames(),
                 &T::GetHotkeyPauseResumeModifier, &T::SetHotkeyPauseResumeModifier)
            .Integer(QStringLiteral("LabelBGColor"), Color, &T::GetLabelBGColor,
                     &T::SetLabelBGColor)
            .Integer(QStringLiteral("LabelDimColor"), Color, &T::GetLabelDimColor,
                     &T::SetLabelDimColor)
            .Object(QStringLiteral("LabelFont"), Font,
                    [](T &options) -> TFont & { return options.GetLabelFont(); })
            .Integer(QStringLiteral("MaxSkippedTimerEvents"), Integer, &T::GetMaxSkippedTimerEvents,
                     &T::SetMaxSkippedTimerEvents)
            .Boolean(QStringLiteral("MinimizeOnStart"), &T::GetMinimizeOnStart,
                     &T::SetMinimizeOnStart)
            .Boolean(QStringLiteral("MinimizeToTray"), &T::GetMinimizeToTray, &T::SetMinimizeToTray)
            .Boolean(QStringLiteral("PromptToStop"), &T::GetPromptToStop, &T::SetPromptToStop)
            .Boolean(QStringLiteral("ShowTimeInTitle"), &T::GetShowTimeInTitle,
                     &T::SetShowTimeInTitle)
            .Boolean(QStringLiteral("ShowTrayBalloons"), &T::GetShowTrayBalloons,
                     &T::SetShowTrayBalloons)
            .Object(QStringLiteral("SmallLabelFont"), Font,
                    [](T &options) -> TFont & { return options.GetSmallLabelFont(); })
            .Integer(QStringLiteral("StartupResumeDataSaveFrequency"), Cardinal,
                     &T::GetStartupResumeDataSaveFrequency, &T::SetStartupResumeDataSaveFrequency)
            .Boolean(QStringLiteral("StartupResumeLast"), &T::GetStartupResumeLast,
                     &T::SetStartupResumeLast)
            .Boolean(QStringLiteral("StartupResumePeriodicallySaveData"),
                     &T::GetStartupResumePeriodicallySaveData,
                     &T::SetStartupResumePeriodicallySaveData)
            .Boolean(QStringLiteral("StartupResumePrompt"), &T::GetStartupResumePrompt,
                     &T::SetStartupResumePrompt)
            .Boolean(QStringLiteral("SuspendOnIdle"), &T::GetSuspendOnIdle, &T::SetSuspendOnIdle)
            .Boolean(QStringLiteral("SuspendOnIdleAutoResume"), &T::GetSuspendOnIdleAutoResume,
                     &T::SetSuspendOnIdleAutoResume)
            .Integer(QStringLiteral("SuspendOnIdleTimeout"), Cardinal, &T::GetSuspendOnIdleTimeout,
                     &T::SetSuspendOnIdleTimeout)
            .Enumeration(QStringLiteral("TimerMode"), QStringLiteral("TStopWatchMode"),
                         {QStringLiteral("tmCountUp"), QStringLiteral("tmCountDown")},
                         &T::GetTimerMode, &T::SetTimerMode)
            .Boolean(QStringLiteral("UseHotkeys"), &T::GetUseHotkeys, &T::SetUseHotkeys)
            .Build();
    return &table;
}

void TStopWatchOptions::Initialize()
{
    // Defaults are assigned straight to the fields, bypassing the setters and their range checks,
    // so a new default has to respect those limits itself.
    FAlwaysOnTop = false;
    FAutoTransparency = false;
    FAutoTransparencyBlendValue = 100;
    FBlinkWhenPaused = true;
    FDefaultStartValueCountDown = 0;
    FDefaultStartValueCountUp = 3600;
    FDimWhenPaused = false;
    FHotkeyActivateKey = QStringLiteral("F9");
    FHotkeyActivateModifier = {mkWin};
    // The same key as the activate hotkey; only the modifiers tell the two apart, Win+F9 against
    // Shift+Win+F9.
    FHotkeyPauseResumeKey = QStringLiteral("F9");
    FHotkeyPauseResumeModifier = {mkShift, mkWin};
    FMaxSkippedTimerEvents = 10;
    FMinimizeOnStart = false;
    FMinimizeToTray = true;
    FPromptToStop = false;
    FShowTimeInTitle = false;
    FShowTrayBalloons = true;
    // Must not be 0, a value the setter refuses.
    FStartupResumeDataSaveFrequency = 60;
    FStartupResumeLast = true;
    FStartupResumePeriodicallySaveData = true;
    FStartupResumePrompt = true;
    FSuspendOnIdle = true;
    FSuspendOnIdleAutoResume = true;
    FSuspendOnIdleTimeout = 60;
    FTimerMode = tmCountUp;
    FUseHotkeys = true;
    FAlarm.Initialize();
    FAway.Initialize();
    FEventCommands.Initialize();
    InitializeFontAndColor();
}

void TStopWatchOptions::InitializeFontAndColor()
{
    FLabelFont.SetName(QStringLiteral("Verdana"));
    FLabelFont.SetStyle({fsBold});
    FLabelFont.SetSize(32);
    FLabelFont.SetColor(RGBToColor(0, 101, 149));
    // Copies the finished label font, so its name, style and colour need setting only once. The
    // size has to follow the copy: set earlier, the 10 would be overwritten by 32.
    FSmallLabelFont.Assign(&FLabelFont);
    FSmallLabelFont.SetSize(10);
    FLabelDimColor = cl3DLight;
    FLabelBGColor = clWindow;
}

void TStopWatchOptions::SetStartupResumeDataSaveFrequency(quint32 value)
{
    // Zero is dropped without an error and the previous value stays. A file that says 0 therefore
    // leaves a new object at its default of 60.
    if (value != 0)
        FStartupResumeDataSaveFrequency = value;
}

void TStopWatchOptions::SetSuspendOnIdleTimeout(quint32 value)
{
    // A value above the limit is ignored, not cut down to it; the limit itself and 0 are accepted.
    if (value <= MaxSuspendOnIdleTimeout)
        FSuspendOnIdleTimeout = value;
}

void TStopWatchOptions::LoadFromFile(const QString &optFilename)
{
    // Defaults are not restored first, so keys missing from the file keep whatever the object
    // holds now. An unknown element name throws out of this method with the load half done: a bad
    // TimerMode text stops the walk before UseHotkeys, while properties sorted ahead of it, such
    // as AlwaysOnTop, already have their new values.
    TRTTIIniLoadEngine engine;
    engine.IniLoad(this, optFilename, SectionName());
}

void TStopWatchOptions::SaveToFile(const QString &optFilename)
{
    // The engine keeps its initial settings: colours go out as text and strings without added
    // quotes, which matches the load engine above, where unquoting is off by default. A new engine
    // for each call also means no handler or section state carries over.
    TRTTIIniStoreEngine engine;
    engine.IniStore(this, optFilename, SectionName());
}
