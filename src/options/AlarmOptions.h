#pragma once

#include "core/Persistent.h"

#include <QString>

// What happens when a count-down ends by itself and shortly before: the
// sound, its repetition, the window coming to the front, a warning ahead of
// the end, and whether count-downs go on while the user is away. Values
// only, like the other options; stored by the property INI engine in the
// section "Alarm" of the options file, after the sections of the other
// options.
class TAlarmOptions : public TPersistent
{
public:
    static constexpr quint32 DefaultWarningSeconds = 60;

    TAlarmOptions();

    QString ClassName() const override { return QStringLiteral("TAlarmOptions"); }
    const TPropertyTable *PropertyTable() const override;

    void Initialize();

    static const QString &SectionName();

    // Repeat the sound until the alarm is dismissed (for a while at most).
    bool GetRepeatSound() const { return FRepeatSound; }
    void SetRepeatSound(bool value) { FRepeatSound = value; }
    bool GetBringToFront() const { return FBringToFront; }
    void SetBringToFront(bool value) { FBringToFront = value; }
    // Count-downs go on while the user is away; count-ups are still
    // suspended on idle.
    bool GetCountDownWhileAway() const { return FCountDownWhileAway; }
    void SetCountDownWhileAway(bool value) { FCountDownWhileAway = value; }
    bool GetPlaySound() const { return FPlaySound; }
    void SetPlaySound(bool value) { FPlaySound = value; }
    // A sound file of the user's own; empty: the desktop's sound theme.
    const QString &GetSoundFile() const { return FSoundFile; }
    void SetSoundFile(const QString &value) { FSoundFile = value; }
    // The sound file for the end of a whole routine (its last step); empty:
    // the sound theme's sound for a task complete, which differs from the
    // alarm's.
    const QString &GetRoutineEndSoundFile() const { return FRoutineEndSoundFile; }
    void SetRoutineEndSoundFile(const QString &value) { FRoutineEndSoundFile = value; }
    // At the end of a routine's step, the next waits for the notification's
    // button or the start key (otherwise it starts by itself).
    bool GetWaitForNextStep() const { return FWaitForNextStep; }
    void SetWaitForNextStep(bool value) { FWaitForNextStep = value; }
    bool GetWarnBeforeEnd() const { return FWarnBeforeEnd; }
    void SetWarnBeforeEnd(bool value) { FWarnBeforeEnd = value; }
    // Seconds before the end at which the warning comes; 0 is refused (the
    // old value stays).
    quint32 GetWarningSeconds() const { return FWarningSeconds; }
    void SetWarningSeconds(quint32 value);
    // The warning plays the sound once.
    bool GetWarningSound() const { return FWarningSound; }
    void SetWarningSound(bool value) { FWarningSound = value; }

private:
    bool FBringToFront;
    bool FCountDownWhileAway;
    bool FPlaySound;
    bool FRepeatSound;
    QString FRoutineEndSoundFile;
    QString FSoundFile;
    bool FWaitForNextStep;
    bool FWarnBeforeEnd;
    quint32 FWarningSeconds;
    bool FWarningSound;
};
