#pragma once

#include <QDialog>

class TAlarmOptions;
class QCheckBox;
class QLineEdit;
class QSpinBox;

// The alarm's settings that are more than a check item: the sound file,
// the repetition and the warning. OK writes them into the options.
class TAlarmSettingsDialog : public QDialog
{
    Q_OBJECT

public:
    static constexpr int MaxWarningSeconds = 24 * 3600;

    TAlarmSettingsDialog(TAlarmOptions &options, QWidget *parent = nullptr);

    void accept() override;

private:
    void BrowseSoundFile();

    TAlarmOptions &FOptions;
    QLineEdit *edSoundFile;
    QCheckBox *cbRepeat;
    QSpinBox *spinWarningSeconds;
    QCheckBox *cbWarningSound;
};
