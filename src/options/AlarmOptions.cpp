/*
 * Supplies the defaults of the alarm options and the table through which the property engine reads
 * and writes them. The constructor fills the fields with defaults; values set through the table
 * pass the same setters as those of other callers, so a setter's check holds for them too.
 */
#include "options/AlarmOptions.h"

#include "core/PropInfo.h"

namespace {
using T = TAlarmOptions;
} // namespace

TAlarmOptions::TAlarmOptions()
{
    // The Boolean and integer fields have no initialisers of their own, so without this call they
    // would start with indeterminate values.
    Initialize();
}

const QString &TAlarmOptions::SectionName()
{
    static const QString name = QStringLiteral("Alarm");
    return name;
}

const TPropertyTable *TAlarmOptions::PropertyTable() const
{
    // Built on the first call and shared by all objects: it holds member pointers, not values, so
    // it fits whichever object it is used with.
    static const TPropertyTable table =
        TPropertyTableBuilder<T>()
            .Boolean(QStringLiteral("BringToFront"), &T::GetBringToFront, &T::SetBringToFront)
            .Boolean(QStringLiteral("CountDownWhileAway"), &T::GetCountDownWhileAway,
                     &T::SetCountDownWhileAway)
            .Boolean(QStringLiteral("PlaySound"), &T::GetPlaySound, &T::SetPlaySound)
            .Boolean(QStringLiteral("RepeatSound"), &T::GetRepeatSound, &T::SetRepeatSound)
            .Text(QStringLiteral("RoutineEndSoundFile"), QStringLiteral("string"),
                  &T::GetRoutineEndSoundFile, &T::SetRoutineEndSoundFile)
            .Text(QStringLiteral("SoundFile"), QStringLiteral("string"), &T::GetSoundFile,
                  &T::SetSoundFile)
            .Boolean(QStringLiteral("WaitForNextStep"), &T::GetWaitForNextStep,
                     &T::SetWaitForNextStep)
            .Boolean(QStringLiteral("WarnBeforeEnd"), &T::GetWarnBeforeEnd, &T::SetWarnBeforeEnd)
            .Integer(QStringLiteral("WarningSeconds"), QStringLiteral("Cardinal"),
                     &T::GetWarningSeconds, &T::SetWarningSeconds)
            .Boolean(QStringLiteral("WarningSound"), &T::GetWarningSound, &T::SetWarningSound)
            .Build();
    return &table;
}

void TAlarmOptions::Initialize()
{
    FBringToFront = false;
    FCountDownWhileAway = false;
    FPlaySound = true;
    FRepeatSound = false;
    FRoutineEndSoundFile.clear();
    FSoundFile.clear();
    FWaitForNextStep = false;
    FWarnBeforeEnd = false;
    FWarningSeconds = DefaultWarningSeconds;
    FWarningSound = false;
}

void TAlarmOptions::SetWarningSeconds(quint32 value)
{
    // With 60 in the field, setting 0 leaves 60.
    if (value != 0)
        FWarningSeconds = value;
}
