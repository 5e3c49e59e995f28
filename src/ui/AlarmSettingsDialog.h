#pragma once

#include <QDialog>

class TAlarmOptions;
class QCheckBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;

// The alarm's settings that are more than a check item: the sound file,
// the sound file for the end of a routine, the repetition and the warning.
// OK writes them into the options.
class TAlarmSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxWarningSeconds = 24 * 3600;

    TAlarmSettingsDialog(TAlarmOptions &options, QWidget *parent = nullptr);

    void accept() override;

private:
    QHBoxLayout *SoundFileRow(QLineEdit *field, QPushButton *browse, QLabel *label,
                              const QString &clearName);
    void BrowseSoundFile(QLineEdit *field);

    TAlarmOptions &FOptions;
    QLineEdit *edSoundFile;
    QLineEdit *edRoutineEndSoundFile;
    QCheckBox *cbRepeat;
    QSpinBox *spinWarningSeconds;
    QCheckBox *cbWarningSound;
};
