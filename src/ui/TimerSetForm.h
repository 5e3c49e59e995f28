#pragma once

#include "core/StopWatchTypes.h"
#include "core/TimeValueList.h"

#include <QCollator>
#include <QDialog>
#include <array>
#include <exception>

class IClock;
class QAction;
class QComboBox;
class QLabel;
class QLineEdit;
class QDialogButtonBox;
class QPushButton;
class TTimerSpinEdit;
class TTimeValue;

// The modal dialog in which the user sets the value a count starts from:
// days, hours, minutes and seconds, or a named preset. The user also keeps
// the preset list here (load, save, delete); changes are written to the
// user's preset file when the dialog closes, by OK and by Cancel alike.
// The shipped default preset file is read when the user has none, and is
// never written.
//
// A text field above the spin edits (edDuration) reads a typed duration
// ("25", "1:30", "1h 5m", "until 14:30") as the user types and fills the
// spin edits with it; text it cannot read shows why under the field
// (lbDurationError, which otherwise lists what can be typed), puts the spin
// edits back to their value from before the typing and disables OK. The
// dialog opens with the focus on that field.
//
// Controls (object names): edDuration, lbDurationError, spinDays, spinHours, spinMinutes,
// spinSeconds, cmPresets, btLoadPreset, btSavePreset, btDeletePreset, btOK, btCancel; actions
// aPresetLoad (F4), aPresetSave (F5), aPresetDelete.
class TTimerSetForm : public QDialog
{
    Q_OBJECT

public:
    explicit TTimerSetForm(QWidget *parent = nullptr);
    ~TTimerSetForm() override;

    // The spin edits' values; writing sets the spin edit.
    quint32 GetDays() const;
    quint32 GetHours() const;
    quint32 GetMinutes() const;
    quint32 GetSeconds() const;
    void SetDays(quint32 value);
    void SetHours(quint32 value);
    void SetMinutes(quint32 value);
    void SetSeconds(quint32 value);

    // TimePartsToSeconds of the four spin edits; writing splits the count.
    quint32 GetValueInSeconds() const;
    void SetValueInSeconds(quint32 value);

    // With a preset selected in the box: that preset's name; otherwise the
    // box's text, trimmed. Writing sets the box's text (trimmed), which
    // leaves no preset selected.
    QString GetCurPresetName() const;
    void SetCurPresetName(const QString &value);

    TStopWatchMode GetMode() const { return FMode; }
    // Also labels the OK button "Count &UP" or "Count D&OWN" with its glyph.
    void SetMode(TStopWatchMode value);

    bool GetPresetListChanged() const { return FPresetListChanged; }

    QString GetUserPresetFilename() const { return FUserPresetFilename; }
    void SetUserPresetFilename(const QString &value) { FUserPresetFilename = value; }
    QString GetDefaultPresetFilename() const { return FDefaultPresetFilename; }
    void SetDefaultPresetFilename(const QString &value) { FDefaultPresetFilename = value; }
    bool GetSavingPresetsAllowed() const { return FSavingPresetsAllowed; }
    // The clock whose local time "until 14:30" is measured from; without
    // one, the system's. Not owned.
    void SetClock(const IClock *clock) { FClock = clock; }
    void SetSavingPresetsAllowed(bool value);

    // Copies the four numbers of aTimeValue into the spin edits.
    void SetTimeValue(const TTimeValue &aTimeValue);
    // Sets Days, Hours, Minutes and Seconds of aTimeValue, in that order,
    // through its setters: a value out of range raises EStopWatchError, a
    // day count of 24854 or more is ignored by the value.
    void GetTimeValue(TTimeValue &aTimeValue) const;

    // Reads the user's preset file, or the default one when the user has
    // none, and fills the box (EInOutError when a file cannot be read).
    void LoadPresets();
    // Writes the user's preset file when the list changed and saving is
    // allowed (EInOutError when it cannot be written).
    void SavePresets();

    // The preset commands behind aPresetLoad, aPresetSave, aPresetDelete.
    void LoadSelectedPreset();
    void SaveCurrentPreset();
    void DeleteSelectedPreset();

    // Offers these routines beside the presets (TRoutinePicker). Running one
    // closes the dialog with RunRoutineResult; ChosenRoutine names it.
    static constexpr int RunRoutineResult = 2;
    void OfferRoutines(const QStringList &names);
    const QString &ChosenRoutine() const { return FChosenRoutine; }

    // Brings the enabled state of the actions and of OK up to date.
    void UpdateActions();

    // Index in the preset list of the selected box entry, or -1.
    int SelectedPresetIndex() const;
    const TTimeValueList &Presets() const { return FPresets; }

    // A preset-file error met while closing; ExecuteTimerSetForm raises it
    // to its caller once the dialog is closed.
    void RethrowCloseError();

    // "Name (D.HH:MM:SS)", the caption of a preset in the box.
    static QString FormatPresetCaption(const QString &name, quint32 seconds);
    // Whether a preset of that name can be stored in the preset file.
    static bool IsStorablePresetName(const QString &name);

protected:
    void done(int result) override;
    void showEvent(QShowEvent *event) override;

private:
    void BuildControls();
    void FillPresetBox();
    int InsertPresetEntry(const QString &caption, int presetIndex);
    void MarkPresetsChanged();
    void PresetTextEdited(const QString &text);
    void DurationTextEdited(const QString &text);
    void SpinValueChanged();
    void ShowDurationMessage(const QString &error);

    QString FDefaultPresetFilename;
    QString FUserPresetFilename;
    TTimeValueList FPresets;
    bool FSavingPresetsAllowed = false;
    bool FPresetListChanged = false;
    TStopWatchMode FMode = tmCountUp;

    QCollator FCaptionCollator;
    std::exception_ptr FCloseError;
    const IClock *FClock = nullptr;
    QString FChosenRoutine;

    // The spin edits' parts before the duration field began to drive them.
    std::array<quint32, 4> FPartsBeforeTyping = {};
    bool FApplyingTypedValue = false;
    bool FTypedTextInvalid = false;

    QLineEdit *edDuration = nullptr;
    QLabel *lbDurationError = nullptr;

    TTimerSpinEdit *spinDays = nullptr;
    TTimerSpinEdit *spinHours = nullptr;
    TTimerSpinEdit *spinMinutes = nullptr;
    TTimerSpinEdit *spinSeconds = nullptr;
    QComboBox *cmPresets = nullptr;
    QPushButton *btLoadPreset = nullptr;
    QPushButton *btSavePreset = nullptr;
    QPushButton *btDeletePreset = nullptr;
    QPushButton *btOK = nullptr;
    QPushButton *btCancel = nullptr;
    QAction *aPresetLoad = nullptr;
    QAction *aPresetSave = nullptr;
    QAction *aPresetDelete = nullptr;
};

// Shows the set-value dialog modally for aTimeValue. caption, when not
// empty, replaces "Set timer value". Answers true when the user pressed OK;
// then the four numbers of aTimeValue (not its name) hold the chosen value.
// Otherwise aTimeValue is left unchanged. Errors reach the caller after the
// dialog is gone: EInOutError when a preset file cannot be read (before the
// dialog shows) or written (at closing), EStopWatchError when a typed value
// is out of range. parent, when given, keeps the dialog above that window,
// and the dialog opens centred over it while it is on the screen; otherwise
// the dialog is centred on the screen. clock, when given, is the one typed
// clock times are measured from. With routineNames, the dialog offers them
// too; a routine chosen there is put into *chosenRoutine, and the answer is
// false (no value was chosen).
bool ExecuteTimerSetForm(TTimeValue &aTimeValue, TStopWatchMode mode, const QString &caption,
                         const QString &userPresetFilename, const QString &defaultPresetFilename,
                         bool savingPresetsAllowed, QWidget *parent = nullptr,
                         const IClock *clock = nullptr, const QStringList &routineNames = {},
                         QString *chosenRoutine = nullptr);
