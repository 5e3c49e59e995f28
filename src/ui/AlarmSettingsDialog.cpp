/*
 * Builds a dialog that edits the alarm options. The constructor fills the fields from the options,
 * browsing changes only a field's text, and accept writes the fields back, so Cancel leaves the
 * options as they were. The dialog holds a reference to the options, which must outlive it.
 */
#include "ui/AlarmSettingsDialog.h"

#include "options/AlarmOptions.h"

#include <QAction>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

// A sound file's field beside its browse button, the label taking its
// accelerator to the field, and the field's clear button named.
QHBoxLayout *TAlarmSettingsDialog::SoundFileRow(QLineEdit *field, QPushButton *browse,
                                                QLabel *label, const QString &clearName)
{
    field->setClearButtonEnabled(true);
    // The clear action exists only once the clear button is enabled, so the order matters. It is
    // found by a name internal to Qt; if that is absent, the button just keeps no text of its own.
    if (auto *clear = field->findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(clearName);
    connect(browse, &QPushButton::clicked, this, [this, field] { BrowseSoundFile(field); });
    // The buddy is set by hand because the form row holds a layout, not the field itself.
    label->setBuddy(field);
    auto *row = new QHBoxLayout;
    row->addWidget(field, 1);
    row->addWidget(browse);
    return row;
}

TAlarmSettingsDialog::TAlarmSettingsDialog(TAlarmOptions &options, QWidget *parent)
    : QDialog(parent), FOptions(options)
{
    setObjectName(QStringLiteral("AlarmSettingsDialog"));
    setWindowTitle(tr("Alarm Settings"));

    // An empty field is a valid choice; the placeholder then tells which sound is meant.
    edSoundFile = new QLineEdit(options.GetSoundFile(), this);
    edSoundFile->setObjectName(QStringLiteral("edSoundFile"));
    edSoundFile->setPlaceholderText(tr("The sound theme's alarm"));
    edSoundFile->setAccessibleName(tr("Sound file"));
    auto *browse = new QPushButton(tr("&Browse..."), this);
    browse->setObjectName(QStringLiteral("btBrowseSoundFile"));
    browse->setAccessibleName(tr("Choose a sound file"));
    // The row's label names the field for the keyboard and for screen
    // readers; the field's own clear button says what it does.
    auto *soundLabel = new QLabel(tr("Sound &file:"), this);
    soundLabel->setObjectName(QStringLiteral("lbSoundFile"));
    QHBoxLayout *soundRow =
        SoundFileRow(edSoundFile, browse, soundLabel, tr("Clear the sound file"));

    edRoutineEndSoundFile = new QLineEdit(options.GetRoutineEndSoundFile(), this);
    edRoutineEndSoundFile->setObjectName(QStringLiteral("edRoutineEndSoundFile"));
    edRoutineEndSoundFile->setPlaceholderText(tr("The sound theme's sound for a finished task"));
    edRoutineEndSoundFile->setAccessibleName(tr("Sound file for the end of a routine"));
    // The accelerator is on another letter than in the first browse button, so each key leads to
    // one button.
    auto *browseRoutineEnd = new QPushButton(tr("Brow&se..."), this);
    browseRoutineEnd->setObjectName(QStringLiteral("btBrowseRoutineEndSoundFile"));
    browseRoutineEnd->setAccessibleName(tr("Choose a sound file for the end of a routine"));
    auto *routineEndLabel = new QLabel(tr("Sound at the &end of a routine:"), this);
    routineEndLabel->setObjectName(QStringLiteral("lbRoutineEndSoundFile"));
    QHBoxLayout *routineEndRow =
        SoundFileRow(edRoutineEndSoundFile, browseRoutineEnd, routineEndLabel,
                     tr("Clear the sound file for the end of a routine"));

    cbRepeat = new QCheckBox(tr("&Repeat the sound until dismissed (5 minutes at most)"), this);
    cbRepeat->setObjectName(QStringLiteral("cbRepeat"));
    cbRepeat->setChecked(options.GetRepeatSound());

    spinWarningSeconds = new QSpinBox(this);
    spinWarningSeconds->setObjectName(QStringLiteral("spinWarningSeconds"));
    // Set before the value: a spin box starts with a maximum of 99 and would cut a larger value
    // down to it.
    spinWarningSeconds->setRange(1, MaxWarningSeconds);
    spinWarningSeconds->setSuffix(tr(" s before the end"));
    // The smaller value is taken while still unsigned. 4000000000 becomes 86400 here; cast to int
    // first, it would be negative and end up as 1.
    spinWarningSeconds->setValue(
        static_cast<int>(qMin<quint32>(options.GetWarningSeconds(), MaxWarningSeconds)));
    cbWarningSound = new QCheckBox(tr("Play the sound with the &warning"), this);
    cbWarningSound->setObjectName(QStringLiteral("cbWarningSound"));
    cbWarningSound->setChecked(options.GetWarningSound());

    auto *form = new QFormLayout;
    form->addRow(soundLabel, soundRow);
    form->addRow(routineEndLabel, routineEndRow);
    // The empty label keeps the check box in the column of the fields.
    form->addRow(QString(), cbRepeat);
    // Given a text and a widget, the form makes the label and its buddy itself, so Alt+A reaches
    // the spin box.
    form->addRow(tr("W&arning:"), spinWarningSeconds);
    form->addRow(QString(), cbWarningSound);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    // accept is virtual, so OK runs the override below, which stores the options.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TAlarmSettingsDialog::accept()
{
    // Trimmed, so a field with only blanks is stored as an empty name.
    FOptions.SetSoundFile(edSoundFile->text().trimmed());
    FOptions.SetRoutineEndSoundFile(edRoutineEndSoundFile->text().trimmed());
    FOptions.SetRepeatSound(cbRepeat->isChecked());
    // The spin box keeps its value between 1 and 86400, so the cast cannot meet a negative number.
    FOptions.SetWarningSeconds(static_cast<quint32>(spinWarningSeconds->value()));
    FOptions.SetWarningSound(cbWarningSound->isChecked());
    QDialog::accept();
}

void TAlarmSettingsDialog::BrowseSoundFile(QLineEdit *field)
{
    // Opens in the folder of the present file: "/sounds/a.wav" starts in "/sounds". An empty field
    // leaves the starting folder to the file dialog.
    const QString start =
        field->text().isEmpty() ? QString() : QFileInfo(field->text()).absolutePath();
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Alarm Sound"), start, tr("Sounds (*.oga *.ogg *.wav);;All files (*)"));
    // The name is empty when the user cancels, and the field then keeps its text.
    if (!file.isEmpty())
        field->setText(file);
}
