/*
 * Runs a modal dialog in which a time is typed as text, set in four spin edits or taken from a
 * preset, and hands it back to the caller. The spin edits hold the value: typed text and presets
 * are written into them, and the result is read from them. The preset box shows a sorted view of
 * FPresets and links its entries to the list through item data. Preset edits stay in memory until
 * the dialog closes; a failed write is kept and thrown again once the event loop has ended. File
 * names and permissions must be set before the presets are loaded and the dialog is run.
 */
#include "ui/TimerSetForm.h"

#include "core/DateTime.h"
#include "core/DurationText.h"
#include "core/TimeValue.h"
#include "ui/RoutinePicker.h"
#include "ui/ShippedPresetNames.h"
#include "ui/TaskDialog.h"
#include "ui/TimerSpinEdit.h"
#include "ui/TrayImages.h"

#include <QAction>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>
#include <limits>
#include <memory>

namespace {

// Client area at 96 dots per inch.
constexpr int FormWidth96 = 544;
constexpr int FormHeight96 = 232;
constexpr int VisiblePresetEntries = 12;

// Capped before the cast, so that a large value does not turn negative: 3000000000 becomes
// 2147483647.
int ToSpinValue(quint32 value)
{
    return static_cast<int>(qMin<quint32>(value, std::numeric_limits<int>::max()));
}

// A negative number counts as 0; cast directly, -1 would become 4294967295.
quint32 FromSpinValue(const QSpinBox *spin)
{
    return static_cast<quint32>(qMax(spin->value(), 0));
}

// An empty name, a missing path and a folder all give false, so LoadPresets passes over them
// without an error.
bool IsFile(const QString &filename)
{
    return !filename.isEmpty() && QFileInfo(filename).isFile();
}

// A push button that shows an action: its text, tooltip with the shortcut,
// its enabled state; a click triggers it.
void BindButtonToAction(QPushButton *button, QAction *action)
{
    // Used for the first fill and again whenever the action changes, so enabling or renaming the
    // action is enough and the button is not touched elsewhere.
    const auto show = [button, action] {
        button->setText(action->text());
        button->setEnabled(action->isEnabled());
        QString tip = action->text();
        // The ampersand marks the mnemonic and would show up in a tooltip: "&Load preset" with F4
        // becomes "Load preset (F4)".
        tip.remove(QLatin1Char('&'));
        if (!action->shortcut().isEmpty())
            tip +=
                QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
        button->setToolTip(tip);
    };
    show();
    // The button is the context of this connection, so the lambda is no longer called once the
    // button is destroyed.
    QObject::connect(action, &QAction::changed, button, show);
    QObject::connect(button, &QPushButton::clicked, action, &QAction::trigger);
}

} // namespace

TTimerSetForm::TTimerSetForm(QWidget *parent) : QDialog(parent)
{
    // Set before the box gets its first entry, since FillPresetBox and InsertPresetEntry must sort
    // by the same rule.
    FCaptionCollator.setCaseSensitivity(Qt::CaseInsensitive);
    BuildControls();
    SetMode(tmCountUp);
    UpdateActions();
}

TTimerSetForm::~TTimerSetForm() = default;

// Creates the controls and connects them, once, from the constructor. Several connections lead to
// UpdateActions before btOK exists; the test at its start covers signals that arrive that early.
void TTimerSetForm::BuildControls()
{
    setObjectName(QStringLiteral("TimerSetForm"));
    setWindowTitle(tr("Set timer value"));
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowIcon(ApplicationIcon());

    QFont valueFont = font();
    valueFont.setBold(true);
    valueFont.setPointSizeF(valueFont.pointSizeF() * 1.2);

    // Value group: a typed duration above four labelled spin edits.
    //: Frame title; keep the blanks at both ends.
    auto *valueGroup = new QGroupBox(tr(" set initial timer value "), this);
    auto *valueGrid = new QGridLayout(valueGroup);
    edDuration = new QLineEdit(valueGroup);
    edDuration->setObjectName(QStringLiteral("edDuration"));
    edDuration->setFont(valueFont);
    edDuration->setPlaceholderText(tr("25, 1:30, 1h 5m, until 14:30 ..."));
    edDuration->setToolTip(DurationSyntaxHelp());
    edDuration->setClearButtonEnabled(true);
    // Screen readers name the field's clear button after its action.
    if (auto *clear = edDuration->findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(tr("Clear"));
    // textEdited reports only the user's editing. Text cleared by code, as in SpinValueChanged,
    // therefore does not come back to DurationTextEdited.
    connect(edDuration, &QLineEdit::textEdited, this, &TTimerSetForm::DurationTextEdited);
    auto *durationLabel = new QLabel(tr("&Type a duration:"), valueGroup);
    durationLabel->setBuddy(edDuration);
    lbDurationError = new QLabel(valueGroup);
    lbDurationError->setObjectName(QStringLiteral("lbDurationError"));
    lbDurationError->setWordWrap(true);
    lbDurationError->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // An empty message puts the syntax help into the label, so the dialog opens with it.
    ShowDurationMessage(QString());
    // Room for the longest message, so that the fixed-size dialog does not
    // squeeze its controls when one appears.
    lbDurationError->setMinimumHeight(lbDurationError->fontMetrics().lineSpacing() * 4);
    valueGrid->addWidget(durationLabel, 0, 0);
    valueGrid->addWidget(edDuration, 0, 1, 1, 3);
    valueGrid->addWidget(lbDurationError, 1, 0, 1, 4);
    constexpr int spinRow = 2;
    struct TPart
    {
        // Address of the member that receives the new spin edit, which lets one loop create and
        // assign all four.
        TTimerSpinEdit **Spin;
        const char *Name;
        const char *Label;
        // Highest value for the arrows, handed to SetArrowMaximum.
        int Maximum;
    };
    // The order here is the order of the columns. QT_TR_NOOP only marks the labels for
    // translation; tr in the loop looks them up.
    const TPart parts[] = {
        {&spinDays, "spinDays", QT_TR_NOOP("&Days"), static_cast<int>(MaxStopWatchDays - 1)},
        {&spinHours, "spinHours", QT_TR_NOOP("&Hours"), 23},
        {&spinMinutes, "spinMinutes", QT_TR_NOOP("&Minutes"), 59},
        {&spinSeconds, "spinSeconds", QT_TR_NOOP("&Seconds"), 59},
    };
    int column = 0;
    for (const TPart &part : parts) {
        auto *spin = new TTimerSpinEdit(valueGroup);
        spin->setObjectName(QLatin1String(part.Name));
        spin->SetArrowMaximum(part.Maximum);
        spin->setFont(valueFont);
        auto *label = new QLabel(tr(part.Label), valueGroup);
        label->setBuddy(spin);
        // text() returns a copy, so the label itself keeps the ampersand it needs for its
        // mnemonic.
        spin->setAccessibleName(label->text().remove(QLatin1Char('&')));
        valueGrid->addWidget(label, spinRow, column);
        valueGrid->addWidget(spin, spinRow + 1, column);
        valueGrid->setColumnStretch(column, 1);
        // SpinValueChanged reads all four spin edits, so no value may be set in this loop while
        // some of the pointers are still unfilled.
        connect(spin, &QSpinBox::valueChanged, this, &TTimerSetForm::SpinValueChanged);
        *part.Spin = spin;
        ++column;
    }

    // Preset group: the box and the three preset buttons.
    //: Frame title; keep the blanks at both ends.
    auto *presetGroup = new QGroupBox(tr(" ...or use a preset "), this);
    cmPresets = new QComboBox(presetGroup);
    cmPresets->setObjectName(QStringLiteral("cmPresets"));
    cmPresets->setEditable(true);
    // Pressing Enter in the box must not add an entry by itself: an entry needs a preset index as
    // its data, which FillPresetBox and InsertPresetEntry supply.
    cmPresets->setInsertPolicy(QComboBox::NoInsert);
    // Completion would select entries while a new name is typed.
    cmPresets->setCompleter(nullptr);
    cmPresets->setMaxVisibleItems(VisiblePresetEntries);
    cmPresets->setFont(valueFont);
    cmPresets->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    cmPresets->setMinimumContentsLength(20);
    cmPresets->lineEdit()->setPlaceholderText(tr("Select preset or enter a new name"));
    // Both signals are needed: the selection decides about Load and Delete, while the typed name
    // decides about Save.
    connect(cmPresets, &QComboBox::currentIndexChanged, this, &TTimerSetForm::UpdateActions);
    connect(cmPresets, &QComboBox::editTextChanged, this, &TTimerSetForm::UpdateActions);
    connect(cmPresets->lineEdit(), &QLineEdit::textEdited, this, &TTimerSetForm::PresetTextEdited);
    auto *presetLabel = new QLabel(tr("&Presets"), presetGroup);
    presetLabel->setBuddy(cmPresets);
    cmPresets->setAccessibleName(presetLabel->text().remove(QLatin1Char('&')));

    aPresetLoad = new QAction(tr("&Load preset"), this);
    aPresetLoad->setObjectName(QStringLiteral("aPresetLoad"));
    aPresetLoad->setShortcut(QKeySequence(Qt::Key_F4));
    aPresetSave = new QAction(tr("S&ave preset"), this);
    aPresetSave->setObjectName(QStringLiteral("aPresetSave"));
    aPresetSave->setShortcut(QKeySequence(Qt::Key_F5));
    aPresetDelete = new QAction(tr("D&elete preset"), this);
    aPresetDelete->setObjectName(QStringLiteral("aPresetDelete"));
    for (QAction *action : {aPresetLoad, aPresetSave, aPresetDelete}) {
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only when its action belongs to a widget. The buttons merely mirror the
        // actions, so the dialog has to hold them.
        addAction(action);
    }
    connect(aPresetLoad, &QAction::triggered, this, &TTimerSetForm::LoadSelectedPreset);
    connect(aPresetSave, &QAction::triggered, this, &TTimerSetForm::SaveCurrentPreset);
    connect(aPresetDelete, &QAction::triggered, this, &TTimerSetForm::DeleteSelectedPreset);

    btLoadPreset = new QPushButton(presetGroup);
    btLoadPreset->setObjectName(QStringLiteral("btLoadPreset"));
    btSavePreset = new QPushButton(presetGroup);
    btSavePreset->setObjectName(QStringLiteral("btSavePreset"));
    btDeletePreset = new QPushButton(presetGroup);
    btDeletePreset->setObjectName(QStringLiteral("btDeletePreset"));
    BindButtonToAction(btLoadPreset, aPresetLoad);
    BindButtonToAction(btSavePreset, aPresetSave);
    BindButtonToAction(btDeletePreset, aPresetDelete);
    // Push buttons in a dialog are auto-default. Without this, Enter on a focused preset button
    // would press it instead of OK.
    for (QPushButton *button : {btLoadPreset, btSavePreset, btDeletePreset})
        button->setAutoDefault(false);

    auto *presetRow = new QHBoxLayout;
    presetRow->addWidget(cmPresets, 1);
    auto *presetButtons = new QHBoxLayout;
    presetButtons->addStretch(1);
    presetButtons->addWidget(btLoadPreset);
    presetButtons->addWidget(btSavePreset);
    presetButtons->addWidget(btDeletePreset);
    auto *presetLayout = new QVBoxLayout(presetGroup);
    presetLayout->addWidget(presetLabel);
    presetLayout->addLayout(presetRow);
    presetLayout->addLayout(presetButtons);

    // OK and Cancel in the platform's order.
    auto *buttonBox = new QDialogButtonBox(this);
    btOK = new QPushButton(this);
    btOK->setObjectName(QStringLiteral("btOK"));
    btOK->setDefault(true);
    btCancel = new QPushButton(tr("Cancel"), this);
    btCancel->setObjectName(QStringLiteral("btCancel"));
    btCancel->setAutoDefault(false);
    buttonBox->addButton(btOK, QDialogButtonBox::AcceptRole);
    buttonBox->addButton(btCancel, QDialogButtonBox::RejectRole);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // OfferRoutines inserts its picker at position 2 of this layout, right after the two groups; a
    // widget added before the stretch would change where it lands.
    auto *root = new QVBoxLayout(this);
    root->addWidget(valueGroup);
    root->addWidget(presetGroup);
    root->addStretch(1);
    root->addWidget(buttonBox);

    setTabOrder(edDuration, spinDays);
    setTabOrder(spinDays, spinHours);
    setTabOrder(spinHours, spinMinutes);
    setTabOrder(spinMinutes, spinSeconds);
    setTabOrder(spinSeconds, cmPresets);
    setTabOrder(cmPresets, btLoadPreset);
    setTabOrder(btLoadPreset, btSavePreset);
    setTabOrder(btSavePreset, btDeletePreset);
    setTabOrder(btDeletePreset, btOK);
    setTabOrder(btOK, btCancel);
    // Typing a duration is the quickest way in: the dialog opens on the field.
    edDuration->setFocus();

    // 544 x 232 at 96 dpi, grown when the desktop's fonts need more room;
    // the size is fixed.
    const qreal scale = logicalDpiX() / 96.0;
    // At 120 dpi the scale is 1.25, which gives 680 x 290. Width and height are then each raised
    // to the size hint if that is larger.
    const QSize wanted(qRound(FormWidth96 * scale), qRound(FormHeight96 * scale));
    setFixedSize(wanted.expandedTo(sizeHint()));
}

quint32 TTimerSetForm::GetDays() const
{
    return FromSpinValue(spinDays);
}

quint32 TTimerSetForm::GetHours() const
{
    return FromSpinValue(spinHours);
}

quint32 TTimerSetForm::GetMinutes() const
{
    return FromSpinValue(spinMinutes);
}

quint32 TTimerSetForm::GetSeconds() const
{
    return FromSpinValue(spinSeconds);
}

// As with the other three setters, a changed number makes the spin edit call SpinValueChanged,
// which wipes a typed duration unless FApplyingTypedValue is set.
void TTimerSetForm::SetDays(quint32 value)
{
    spinDays->setValue(ToSpinValue(value));
}

void TTimerSetForm::SetHours(quint32 value)
{
    spinHours->setValue(ToSpinValue(value));
}

void TTimerSetForm::SetMinutes(quint32 value)
{
    spinMinutes->setValue(ToSpinValue(value));
}

void TTimerSetForm::SetSeconds(quint32 value)
{
    spinSeconds->setValue(ToSpinValue(value));
}

// Computed from the spin edits on each call, so it follows what they hold and there is no stored
// total to keep in step.
quint32 TTimerSetForm::GetValueInSeconds() const
{
    return TimePartsToSeconds(GetDays(), GetHours(), GetMinutes(), GetSeconds());
}

// The parts are set one after another, so SpinValueChanged can run with a mixture of old and new
// parts. Its run for the last part that changes sees the final value.
void TTimerSetForm::SetValueInSeconds(quint32 value)
{
    quint32 days = 0;
    quint32 hours = 0;
    quint32 minutes = 0;
    quint32 seconds = 0;
    SecondsToTimeParts(value, days, hours, minutes, seconds);
    SetDays(days);
    SetHours(hours);
    SetMinutes(minutes);
    SetSeconds(seconds);
}

// For a selected entry this is the name stored in FPresets, not the text shown, because the
// caption also carries the time and would otherwise be saved as part of the name. Without a
// selection it is the trimmed text, which may be empty.
QString TTimerSetForm::GetCurPresetName() const
{
    const int index = SelectedPresetIndex();
    if (index >= 0)
        return FPresets.GetItemName(index);
    return cmPresets->currentText().trimmed();
}

// The selection is dropped first; otherwise GetCurPresetName would go on returning the stored name
// of the selected preset instead of this text.
void TTimerSetForm::SetCurPresetName(const QString &value)
{
    {
        const QSignalBlocker blocker(cmPresets);
        cmPresets->setCurrentIndex(-1);
    }
    cmPresets->setEditText(value.trimmed());
    UpdateActions();
}

void TTimerSetForm::SetMode(TStopWatchMode value)
{
    FMode = value;
    if (FMode == tmCountDown) {
        btOK->setIcon(MainImage(miCountDown));
        //: The OK button: starts the count. Short: the button is about 110 pixels wide.
        btOK->setText(tr("Count D&OWN"));
    } else {
        btOK->setIcon(MainImage(miCountUp));
        btOK->setText(tr("Count &UP"));
    }
    // The mode also decides whether a value of zero may be started, so the state of OK has to be
    // worked out again.
    UpdateActions();
}

// When off, Save and Delete are disabled and SavePresets writes nothing; loading a preset still
// works.
void TTimerSetForm::SetSavingPresetsAllowed(bool value)
{
    FSavingPresetsAllowed = value;
    UpdateActions();
}

// Copied part by part and not through a total, so nothing is carried from one part to the next
// here. GetTimeValue goes back the same way.
void TTimerSetForm::SetTimeValue(const TTimeValue &aTimeValue)
{
    SetDays(aTimeValue.GetDays());
    SetHours(aTimeValue.GetHours());
    SetMinutes(aTimeValue.GetMinutes());
    SetSeconds(aTimeValue.GetSeconds());
}

void TTimerSetForm::GetTimeValue(TTimeValue &aTimeValue) const
{
    aTimeValue.SetDays(GetDays());
    aTimeValue.SetHours(GetHours());
    aTimeValue.SetMinutes(GetMinutes());
    aTimeValue.SetSeconds(GetSeconds());
}

QString TTimerSetForm::FormatPresetCaption(const QString &name, quint32 seconds)
{
    // Both arguments are replaced in a single pass, so a preset name that itself contains "%2" is
    // left as it is. The translated form of the name is for display only; FPresets keeps its own.
    return QStringLiteral("%1 (%2)").arg(ShippedPresetNames::Shown(name), SecondsToText(seconds));
}

// An empty name passes this test; SaveCurrentPreset turns it away beforehand.
bool TTimerSetForm::IsStorablePresetName(const QString &name)
{
    // The preset file separates name and count with ";" and presets with
    // line ends: a name holding either would not read back.
    for (const QChar c : name) {
        if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return false;
    }
    return true;
}

// Turns the selected position in the box into an index of FPresets. The two differ because the box
// is sorted: with Tea at 0 and Egg at 1 in FPresets, the box lists Egg first, and entry 0 gives
// index 1. The result is -1 when nothing is selected or the item data is no valid index, so
// callers need only test the sign.
int TTimerSetForm::SelectedPresetIndex() const
{
    const int entry = cmPresets->currentIndex();
    if (entry < 0)
        return -1;
    bool ok = false;
    const int index = cmPresets->itemData(entry).toInt(&ok);
    if (!ok || index < 0 || index >= FPresets.GetCount())
        return -1;
    return index;
}

// The scan stops at the first greater caption, so it finds the right place only in a box that is
// already sorted, as FillPresetBox leaves it. The position is returned for the caller to select
// the new entry.
int TTimerSetForm::InsertPresetEntry(const QString &caption, int presetIndex)
{
    // Sorted by caption, case-insensitively; after entries that compare equal.
    int position = 0;
    while (position < cmPresets->count() &&
           FCaptionCollator.compare(cmPresets->itemText(position), caption) <= 0)
        ++position;
    cmPresets->insertItem(position, caption, presetIndex);
    return position;
}

// Rebuilds the box from FPresets and selects the first entry. Selecting does not copy the preset's
// time into the spin edits; that takes LoadSelectedPreset.
void TTimerSetForm::FillPresetBox()
{
    {
        // While blocked, UpdateActions does not run for a half-filled box; it is called once after
        // the block ends.
        const QSignalBlocker blocker(cmPresets);
        cmPresets->setUpdatesEnabled(false);
        cmPresets->clear();
        struct TEntry
        {
            QString Caption;
            int Index;
        };
        std::vector<TEntry> entries;
        entries.reserve(static_cast<std::size_t>(FPresets.GetCount()));
        for (int i = 0; i < FPresets.GetCount(); ++i)
            entries.push_back(
                {FormatPresetCaption(FPresets.GetItemName(i), FPresets.GetItemSeconds(i)), i});
        // A stable sort keeps equal captions in list order, in line with InsertPresetEntry, which
        // places a new entry after its equals.
        std::stable_sort(entries.begin(), entries.end(), [this](const TEntry &a, const TEntry &b) {
            return FCaptionCollator.compare(a.Caption, b.Caption) < 0;
        });
        for (const TEntry &entry : entries)
            cmPresets->addItem(entry.Caption, entry.Index);
        cmPresets->setCurrentIndex(cmPresets->count() > 0 ? 0 : -1);
        if (cmPresets->count() == 0)
            cmPresets->setEditText(QString());
        cmPresets->setUpdatesEnabled(true);
    }
    UpdateActions();
}

// The default file is read only when there is no user file; an existing user file wins even if it
// holds no presets, and an error in it does not lead to the default. If neither file exists,
// FPresets stays as it is.
void TTimerSetForm::LoadPresets()
{
    try {
        if (IsFile(FUserPresetFilename)) {
            FPresets.LoadFromFile(FUserPresetFilename);
            FPresetListChanged = false;
        } else if (IsFile(FDefaultPresetFilename)) {
            // The list counts as unchanged here too, so merely opening the dialog does not copy
            // the default presets into a user file.
            FPresets.LoadFromFile(FDefaultPresetFilename);
            FPresetListChanged = false;
        }
    } catch (...) {
        // The box is brought in line with whatever FPresets holds after the failed load, before
        // the caller gets the error.
        FillPresetBox();
        throw;
    }
    FillPresetBox();
}

// Writes to the user file even when the presets came from the default one. The flag is cleared
// only after the write has succeeded, so after an error the list still counts as changed.
void TTimerSetForm::SavePresets()
{
    if (!FPresetListChanged || !FSavingPresetsAllowed)
        return;
    FPresets.SaveToFile(FUserPresetFilename);
    FPresetListChanged = false;
}

void TTimerSetForm::MarkPresetsChanged()
{
    FPresetListChanged = true;
    // Leaving the dialog no longer undoes everything, as done writes the changed presets whatever
    // the result; "Cancel" would promise too much.
    btCancel->setText(tr("Close"));
}

// The time arrives like one set by hand: as the numbers change, SpinValueChanged clears the typed
// text and remembers them as the value to fall back to.
void TTimerSetForm::LoadSelectedPreset()
{
    const int index = SelectedPresetIndex();
    if (index < 0)
        return;
    SetValueInSeconds(FPresets.GetItemSeconds(index));
}

// With an entry selected this overwrites that preset's time; with a typed name it adds a preset.
void TTimerSetForm::SaveCurrentPreset()
{
    const QString name = GetCurPresetName();
    if (name.isEmpty())
        return;
    if (!IsStorablePresetName(name)) {
        ShowTaskMessage(this, windowTitle(), tdiWarning, tr("This preset name cannot be used"),
                        tr("A preset name cannot contain a <b>;</b> (semicolon) or a "
                           "line break. Please enter another name."));
        cmPresets->lineEdit()->setFocus();
        return;
    }
    const quint32 seconds = GetValueInSeconds();
    // Taken before anything changes, and both are needed: the position to remove the entry from
    // the box, the index to update FPresets.
    const int selectedEntry = cmPresets->currentIndex();
    const int selectedIndex = SelectedPresetIndex();

    MarkPresetsChanged();
    int index = 0;
    {
        const QSignalBlocker blocker(cmPresets);
        if (selectedIndex < 0) {
            index = FPresets.Add(name, seconds);
        } else {
            index = selectedIndex;
            FPresets.SetItemName(index, name);
            FPresets.SetItemSeconds(index, seconds);
            // The time is part of the caption and so of the sort key. The entry is removed and
            // inserted again, since its place may change.
            cmPresets->removeItem(selectedEntry);
        }
        const int position =
            InsertPresetEntry(FormatPresetCaption(FPresets.GetItemName(index), seconds), index);
        cmPresets->setCurrentIndex(position);
    }
    UpdateActions();
}

// Deleting moves the later presets down by one: after removing 1 of 0, 1 and 2, the old 2 is now
// 1. The indexes stored in the box would be wrong, so it is refilled as a whole.
void TTimerSetForm::DeleteSelectedPreset()
{
    const int index = SelectedPresetIndex();
    if (index < 0)
        return;
    FPresets.DeleteItem(index);
    MarkPresetsChanged();
    FillPresetBox();
}

void TTimerSetForm::PresetTextEdited(const QString &text)
{
    // Typing leaves the selected entry: the text is now a new name.
    const int entry = cmPresets->currentIndex();
    if (entry < 0 || text == cmPresets->itemText(entry))
        return;
    // Dropping the selection and setting the text again puts the cursor at the end. It is restored
    // afterwards, so that typing in the middle of a name can go on there.
    const int cursor = cmPresets->lineEdit()->cursorPosition();
    {
        const QSignalBlocker blocker(cmPresets);
        cmPresets->setCurrentIndex(-1);
        cmPresets->setEditText(text);
    }
    cmPresets->lineEdit()->setCursorPosition(cursor);
    UpdateActions();
}

// Runs on each edit of the field, so half-typed text passes through here as well.
void TTimerSetForm::DurationTextEdited(const QString &text)
{
    // Text such as "until 14:30" depends on the current moment, so a clock given by the caller
    // takes precedence over the system's.
    const QDateTime now = FClock != nullptr ? FClock->NowMoment() : QDateTime::currentDateTime();
    quint32 seconds = 0;
    TDurationError error = TDurationError::deNone;
    const bool accepted = TryParseDuration(text, now, seconds, &error);
    // Text that is no duration changes nothing: the spin edits go back to
    // the value they had before typing began (which a part read on the way,
    // as "25" of "25:99", must not replace), and OK waits for a duration.
    FTypedTextInvalid = !accepted && error != TDurationError::deEmpty;
    {
        // While set, SpinValueChanged returns at once. Otherwise writing the parts would clear the
        // very field being typed in and overwrite FPartsBeforeTyping. The rollback restores the
        // flag on every way out of the block.
        const QScopedValueRollback<bool> typing(FApplyingTypedValue, true);
        if (accepted) {
            SetValueInSeconds(seconds);
        } else {
            // An emptied field gets here too, without counting as an error: wiping the typed text
            // brings back the earlier value.
            SetDays(FPartsBeforeTyping[0]);
            SetHours(FPartsBeforeTyping[1]);
            SetMinutes(FPartsBeforeTyping[2]);
            SetSeconds(FPartsBeforeTyping[3]);
        }
    }
    ShowDurationMessage(FTypedTextInvalid ? DurationErrorMessage(error) : QString());
    UpdateActions();
}

// Reached from the arrows, from numbers typed into a spin edit and from code that sets the parts,
// but it acts only when the change did not come from the duration field.
void TTimerSetForm::SpinValueChanged()
{
    if (FApplyingTypedValue)
        return;
    // A value set by hand or from a preset replaces a typed one.
    FPartsBeforeTyping = {GetDays(), GetHours(), GetMinutes(), GetSeconds()};
    if (!edDuration->text().isEmpty()) {
        edDuration->clear();
        FTypedTextInvalid = false;
        ShowDurationMessage(QString());
    }
    UpdateActions();
}

// An empty string means there is no error, so a caller reporting one must pass some text.
void TTimerSetForm::ShowDurationMessage(const QString &error)
{
    // The band under the field shows what can be typed, muted, until the
    // text typed there is no duration; then it says why, in red.
    const bool isError = !error.isEmpty();
    lbDurationError->setText(isError ? error : DurationSyntaxHelp());
    QPalette palette = lbDurationError->palette();
    palette.setColor(QPalette::WindowText,
                     isError ? QColor(0xB0, 0x00, 0x20) : palette.color(QPalette::PlaceholderText));
    lbDurationError->setPalette(palette);
    lbDurationError->setProperty("durationError", isError);
}

void TTimerSetForm::UpdateActions()
{
    // btOK is created after the spin edits, the box and the actions, so once it is set the other
    // controls used here exist too.
    if (btOK == nullptr)
        return;
    const bool selected = SelectedPresetIndex() >= 0;
    const quint32 seconds = GetValueInSeconds();
    aPresetLoad->setEnabled(FPresets.GetCount() > 0 && selected);
    // Either a selected preset or a typed name will do, but a time of zero is not offered for
    // saving.
    aPresetSave->setEnabled(FSavingPresetsAllowed && !GetCurPresetName().isEmpty() && seconds > 0);
    aPresetDelete->setEnabled(FSavingPresetsAllowed && selected);
    // Counting up may start from zero; counting down needs a value. Typed
    // text that is no duration starts nothing.
    btOK->setEnabled(!FTypedTextInvalid && (FMode != tmCountDown || seconds > 0));
}

void TTimerSetForm::done(int result)
{
    // However the dialog closes, the changed presets are written. An error
    // cannot pass through the event loop: it is kept for the caller.
    try {
        SavePresets();
    } catch (...) {
        FCloseError = std::current_exception();
    }
    // Also reached after a failed write, so the dialog closes and the caller gets the error
    // through RethrowCloseError.
    QDialog::done(result);
}

// To be called once exec has returned. The stored error is cleared before it is thrown, so a
// second call does nothing.
void TTimerSetForm::RethrowCloseError()
{
    if (FCloseError) {
        std::exception_ptr error = FCloseError;
        FCloseError = nullptr;
        std::rethrow_exception(error);
    }
}

void TTimerSetForm::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Centred over the window it was opened from while that one is on the
    // screen, else centred on the screen; kept inside the screen's work area.
    QScreen *screen = this->screen();
    if (screen != nullptr) {
        const QRect area = screen->availableGeometry();
        const QWindow *owner = windowHandle() ? windowHandle()->transientParent() : nullptr;
        const bool overOwner = owner != nullptr && owner->isExposed() &&
                               !(owner->windowStates() & Qt::WindowMinimized);
        // Before the window manager has framed the dialog its frame is not
        // known yet; it will be like the owner's.
        QMargins margins = windowHandle() ? windowHandle()->frameMargins() : QMargins();
        if (margins.isNull() && owner != nullptr)
            margins = owner->frameMargins();
        // Positions are worked out with the frame included, so that the title bar and borders stay
        // within the work area as well.
        QRect frame = geometry().marginsAdded(margins);
        frame.moveCenter(overOwner ? owner->frameGeometry().center() : area.center());
        // Right and bottom are limited before left and top, so that a dialog too big for the area
        // keeps its top left corner visible. A frame 1000 wide in an area from 0 to 799 is first
        // moved to -200 and then back to 0.
        frame.moveRight(qMin(frame.right(), area.right()));
        frame.moveBottom(qMin(frame.bottom(), area.bottom()));
        frame.moveLeft(qMax(frame.left(), area.left()));
        frame.moveTop(qMax(frame.top(), area.top()));
        // Placed by the client area, which the window manager keeps where it
        // is told and frames around it.
        setGeometry(QRect(frame.topLeft() + QPoint(margins.left(), margins.top()), size()));
    }
}

// Meant to be called once, before the dialog is shown. The cast relies on BuildControls having
// made the main layout a QVBoxLayout.
void TTimerSetForm::OfferRoutines(const QStringList &names)
{
    auto *picker = new TRoutinePicker(names, this);
    auto *root = qobject_cast<QVBoxLayout *>(layout());
    // Below the presets, above the stretch and the buttons.
    root->insertWidget(2, picker);
    // Puts the list and its button between Delete and OK in the tab order, where BuildControls had
    // linked those two directly.
    setTabOrder(btDeletePreset, picker->List());
    setTabOrder(picker->List(), picker->RunButton());
    setTabOrder(picker->RunButton(), btOK);
    connect(picker, &TRoutinePicker::Chosen, this, [this](const QString &name) {
        FChosenRoutine = name;
        // A chosen routine closes the dialog through done, so changed presets are written here
        // too. Its own result code tells it apart from OK and Cancel.
        done(RunRoutineResult);
    });
    // BuildControls fixed the size by setting both limits. They are lifted before a new size is
    // fixed that has room for the picker and is never smaller than the old one.
    setMinimumSize(0, 0);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    setFixedSize(size().expandedTo(sizeHint()));
}

// Returns true only for OK, and aTimeValue is changed only then. A non-null chosenRoutine adds the
// picker; choosing a routine returns false with the name stored there, so a caller that offers
// routines must look at it after false as well. Errors from loading or saving presets are thrown
// to the caller.
bool ExecuteTimerSetForm(TTimeValue &aTimeValue, TStopWatchMode mode, const QString &caption,
                         const QString &userPresetFilename, const QString &defaultPresetFilename,
                         bool savingPresetsAllowed, QWidget *parent, const IClock *clock,
                         const QStringList &routineNames, QString *chosenRoutine)
{
    // The dialog has no owner: it lives for this call only.
    auto form = std::make_unique<TTimerSetForm>();
    // With a null clock, typed times are measured against the system clock.
    form->SetClock(clock);
    form->SetTimeValue(aTimeValue);
    if (!caption.isEmpty())
        form->setWindowTitle(caption);
    form->SetMode(mode);
    form->SetSavingPresetsAllowed(savingPresetsAllowed);
    form->SetUserPresetFilename(userPresetFilename);
    form->SetDefaultPresetFilename(defaultPresetFilename);
    // Needs both file names, which is why they are set above. An error here leaves the function
    // before the dialog is shown.
    form->LoadPresets();
    if (chosenRoutine != nullptr)
        form->OfferRoutines(routineNames);
    // A widget has no QWindow until its native window exists; winId forces its creation, so the
    // link to the caller's window is in place before exec shows the dialog. showEvent uses the
    // same link to centre it.
    if (parent != nullptr) {
        // Kept above the caller's window (which may stay on top).
        form->winId();
        if (QWindow *window = form->windowHandle())
            window->setTransientParent(parent->window()->windowHandle());
    }
    const int result = form->exec();
    // Comes before the result is used: if the presets could not be written, the error is thrown
    // even after OK, and aTimeValue stays as it was.
    form->RethrowCloseError();
    if (result == TTimerSetForm::RunRoutineResult && chosenRoutine != nullptr)
        *chosenRoutine = form->ChosenRoutine();
    if (result != QDialog::Accepted)
        return false;
    form->GetTimeValue(aTimeValue);
    return true;
}
