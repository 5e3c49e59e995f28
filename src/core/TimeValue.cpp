#include "core/TimeValue.h"

#include "core/Exceptions.h"
#include "core/PropInfo.h"
#include "core/StopWatchTypes.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

constexpr quint32 SecondsPerDay = 86400;
constexpr quint32 LastHour = 23;
constexpr quint32 LastMinute = 59;
constexpr quint32 LastSecond = 59;

// message: "Cannot set <field> value to %1", translated here.
[[noreturn]] void RaiseRangeError(const char *message, quint32 value)
{
    // The rejected value is shown as a signed number, as it was passed.
    throw EStopWatchError(
        QCoreApplication::translate("TTimeValue", message).arg(static_cast<qint32>(value)));
}

} // namespace

TTimeValue::TTimeValue()
{
    TTimeValue::Clear();
}

void TTimeValue::Assign(const TPersistent *source)
{
    if (const auto *other = dynamic_cast<const TTimeValue *>(source)) {
        FDays = other->FDays;
        FHours = other->FHours;
        FMinutes = other->FMinutes;
        FSeconds = other->FSeconds;
        FName = other->FName;
        return;
    }
    TPersistent::Assign(source);
}

const TPropertyTable *TTimeValue::PropertyTable() const
{
    using T = TTimeValue;
    static const TPropertyTable table =
        TPropertyTableBuilder<T>()
            .Text(QStringLiteral("Name"), QStringLiteral("string"), &T::GetName, &T::SetName)
            .Integer(QStringLiteral("ValueInSeconds"), QStringLiteral("Cardinal"),
                     &T::GetValueInSeconds, &T::SetValueInSeconds)
            .Build();
    return &table;
}

void TTimeValue::Clear()
{
    FDays = 0;
    FHours = 0;
    FMinutes = 0;
    FSeconds = 0;
}

void TTimeValue::SetValues(quint32 aDays, quint32 aHours, quint32 aMinutes, quint32 aSeconds)
{
    SetDays(aDays);
    SetHours(aHours);
    SetMinutes(aMinutes);
    SetSeconds(aSeconds);
}

void TTimeValue::SetDays(quint32 value)
{
    if (value < MaxStopWatchDays)
        FDays = value;
}

void TTimeValue::SetHours(quint32 value)
{
    if (value > LastHour)
        RaiseRangeError(QT_TRANSLATE_NOOP("TTimeValue", "Cannot set hours value to %1"), value);
    FHours = value;
}

void TTimeValue::SetMinutes(quint32 value)
{
    if (value > LastMinute)
        RaiseRangeError(QT_TRANSLATE_NOOP("TTimeValue", "Cannot set minutes value to %1"), value);
    FMinutes = value;
}

void TTimeValue::SetSeconds(quint32 value)
{
    if (value > LastSecond)
        RaiseRangeError(QT_TRANSLATE_NOOP("TTimeValue", "Cannot set seconds value to %1"), value);
    FSeconds = value;
}

quint32 TTimeValue::GetValueInSeconds() const
{
    return TimePartsToSeconds(FDays, FHours, FMinutes, FSeconds);
}

void TTimeValue::SetValueInSeconds(quint32 value)
{
    SecondsToTimeParts(value, FDays, FHours, FMinutes, FSeconds);
}

quint32 TTimeValue::GetValueInMinutes() const
{
    return FDays * 1440u + FHours * 60u + FMinutes;
}

QString TTimeValue::GetValueAsText() const
{
    return TimePartsToText(FDays, FHours, FMinutes, FSeconds);
}

void TTimeValue::Increment(qint32 deltaSeconds)
{
    if (deltaSeconds <= 0)
        return;
    const auto steps = static_cast<quint32>(deltaSeconds);
    // The same as counting second by second: each step carries into the
    // next field, and a day carry beyond the day limit fails. A value that
    // already stands beyond the limit (written as a second count) fails at
    // its next day. The fields are always in range here: only the setters,
    // ValueInSeconds and counting write them, and Assign copies them.
    const quint64 lastDay = std::max(FDays, MaxStopWatchDays);
    const quint64 secondOfDay =
        static_cast<quint64>(FHours) * 3600 + FMinutes * 60 + FSeconds + steps;
    const quint64 newDays = FDays + secondOfDay / SecondsPerDay;
    if (newDays > lastDay)
        ResetAtDayLimit();
    quint32 unusedDays = 0;
    SecondsToTimeParts(static_cast<quint32>(secondOfDay % SecondsPerDay), unusedDays, FHours,
                       FMinutes, FSeconds);
    FDays = static_cast<quint32>(newDays);
}

void TTimeValue::ResetAtDayLimit()
{
    Clear();
    const int days = MaxStopWatchDays;
    throw Exception(QCoreApplication::translate(
        "TTimeValue", "Stopwatch cannot count beyond %n days and will be reset.", nullptr, days));
}

void TTimeValue::Decrement(qint32 deltaSeconds)
{
    if (deltaSeconds <= 0)
        return;
    // Second by second this reads the count, takes one off while above
    // zero and writes it back; the first write re-splits the fields.
    const quint32 value = GetValueInSeconds();
    const auto steps = static_cast<quint32>(deltaSeconds);
    SetValueInSeconds(value > steps ? value - steps : 0);
}
