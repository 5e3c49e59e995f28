#pragma once

#include "core/Persistent.h"

#include <QString>
#include <QtGlobal>

// A duration in whole seconds, kept as days, hours, minutes and seconds,
// together with a name. This is what the stopwatch counts on, what presets
// hold and what the set-value dialog edits.
//
// Errors: the Hours, Minutes and Seconds setters raise EStopWatchError for
// values out of range; counting up past 24854.23:59:59 clears the value and
// raises a general Exception ("Stopwatch cannot count beyond 24854 days and
// will be reset."); Assign from a foreign class raises EConvertError.
class TTimeValue : public TPersistent
{
public:
    TTimeValue();

    // Copies the four numbers and the name from another TTimeValue (or a
    // class derived from it) as they are, without range checks.
    void Assign(const TPersistent *source) override;

    // Sets the four numbers to 0; the name stays.
    virtual void Clear();

    QString ClassName() const override { return QStringLiteral("TTimeValue"); }

    // Persistent properties: Name, ValueInSeconds.
    const TPropertyTable *PropertyTable() const override;

    // Calls SetDays, SetHours, SetMinutes and SetSeconds in this order; a
    // setter that raises ends the call with the fields before it set.
    void SetValues(quint32 aDays, quint32 aHours, quint32 aMinutes, quint32 aSeconds);

    quint32 GetDays() const { return FDays; }
    quint32 GetHours() const { return FHours; }
    quint32 GetMinutes() const { return FMinutes; }
    quint32 GetSeconds() const { return FSeconds; }
    const QString &GetName() const { return FName; }

    void SetDays(quint32 value);    // values of 24854 and above are ignored, no error
    void SetHours(quint32 value);   // above 23: EStopWatchError
    void SetMinutes(quint32 value); // above 59: EStopWatchError
    void SetSeconds(quint32 value); // above 59: EStopWatchError
    void SetName(const QString &value) { FName = value; }

    // The whole value in seconds (wrapping modulo 2^32). Writing splits the
    // count into the four fields with no day limit; the name stays.
    quint32 GetValueInSeconds() const;
    void SetValueInSeconds(quint32 value);

    // Days * 1440 + Hours * 60 + Minutes; the seconds are dropped.
    quint32 GetValueInMinutes() const;

    // D.HH:MM:SS
    QString GetValueAsText() const;

    // Count up or down by deltaSeconds; 0 or less changes nothing. Counting
    // down stops at zero without error. Counting up past 24854.23:59:59
    // clears the value and raises Exception; the rest of the steps are not
    // made.
    void Increment(qint32 deltaSeconds);
    void Decrement(qint32 deltaSeconds);

private:
    [[noreturn]] void ResetAtDayLimit();

    quint32 FDays = 0;
    quint32 FHours = 0;
    quint32 FMinutes = 0;
    quint32 FSeconds = 0;
    QString FName;
};
