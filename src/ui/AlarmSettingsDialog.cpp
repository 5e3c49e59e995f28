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

TAlarmSettingsDialog::TAlarmSettingsDialog(TAlarmOptions &options, QWidget *parent)
    : QDialog(parent), FOptions(options)
{
    setObjectName(QStringLiteral("AlarmSettingsDialog"));
    setWindowTitle(tr("Alarm Settings"));

    edSoundFile = new QLineEdit(options.GetSoundFile(), this);
    edSoundFile->setObjectName(QStringLiteral("edSoundFile"));
    edSoundFile->setPlaceholderText(tr("The sound theme's alarm"));
    edSoundFile->setClearButtonEnabled(true);
    auto *browse = new QPushButton(tr("&Browse..."), this);
    connect(browse, &QPushButton::clicked, this, &TAlarmSettingsDialog::BrowseSoundFile);
    browse->setObjectName(QStringLiteral("btBrowseSoundFile"));
    browse->setAccessibleName(tr("Choose a sound file"));
    auto *soundRow = new QHBoxLayout;
    soundRow->addWidget(edSoundFile, 1);
    soundRow->addWidget(browse);
    // The row's label names the field for the keyboard and for screen
    // readers; the field's own clear button says what it does.
    auto *soundLabel = new QLabel(tr("Sound &file:"), this);
    soundLabel->setObjectName(QStringLiteral("lbSoundFile"));
    soundLabel->setBuddy(edSoundFile);
    edSoundFile->setAccessibleName(tr("Sound file"));
    if (auto *clear = edSoundFile->findChild<QAction *>(QStringLiteral("_q_qlineeditclearaction")))
        clear->setText(tr("Clear the sound file"));

    cbRepeat = new QCheckBox(tr("&Repeat the sound until dismissed (5 minutes at most)"), this);
    cbRepeat->setObjectName(QStringLiteral("cbRepeat"));
    cbRepeat->setChecked(options.GetRepeatSound());

    spinWarningSeconds = new QSpinBox(this);
    spinWarningSeconds->setObjectName(QStringLiteral("spinWarningSeconds"));
    spinWarningSeconds->setRange(1, MaxWarningSeconds);
    spinWarningSeconds->setSuffix(tr(" s before the end"));
    spinWarningSeconds->setValue(
        static_cast<int>(qMin<quint32>(options.GetWarningSeconds(), MaxWarningSeconds)));
    cbWarningSound = new QCheckBox(tr("Play the sound with the &warning"), this);
    cbWarningSound->setObjectName(QStringLiteral("cbWarningSound"));
    cbWarningSound->setChecked(options.GetWarningSound());

    auto *form = new QFormLayout;
    form->addRow(soundLabel, soundRow);
    form->addRow(QString(), cbRepeat);
    form->addRow(tr("W&arning:"), spinWarningSeconds);
    form->addRow(QString(), cbWarningSound);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

void TAlarmSettingsDialog::accept()
{
    FOptions.SetSoundFile(edSoundFile->text().trimmed());
    FOptions.SetRepeatSound(cbRepeat->isChecked());
    FOptions.SetWarningSeconds(static_cast<quint32>(spinWarningSeconds->value()));
    FOptions.SetWarningSound(cbWarningSound->isChecked());
    QDialog::accept();
}

void TAlarmSettingsDialog::BrowseSoundFile()
{
    const QString start =
        edSoundFile->text().isEmpty() ? QString() : QFileInfo(edSoundFile->text()).absolutePath();
    const QString file = QFileDialog::getOpenFileName(
        this, tr("Alarm Sound"), start, tr("Sounds (*.oga *.ogg *.wav);;All files (*)"));
    if (!file.isEmpty())
        edSoundFile->setText(file);
}
