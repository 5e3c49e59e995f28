#pragma once

#include <QString>
#include <QVariantMap>
#include <QtGlobal>

// What vazivazorctl watch knows of an instance: its properties as last
// told, from which the value of every later moment is worked out.
struct TWatchCount
{
    QString State;     // idle, running, paused, suspended; empty: none yet
    quint32 Value = 0; // exact at ValueTime
    qint64 ValueTime = 0;
    qint32 Rate = 0;   // +1, -1, 0; 0 as well for a program that does not tell it
    QString Name;
    QString Direction;
    double Fraction = -1;
    QString TitleId;

    // Takes the properties present in a GetAll answer or a change signal.
    void Take(const QVariantMap &properties);

    // The value at the wall-clock moment nowMs (milliseconds since the
    // epoch), and the moment it next changes (0: it does not).
    quint32 ValueAt(qint64 nowMs) const;
    qint64 NextChangeAfter(qint64 nowMs) const;
    // The part of a count-down left at nowMs; -1 for none.
    double FractionAt(qint64 nowMs) const;
};

// How a watch prints.
enum class TWatchFormat
{
    Plain,    // "running 0.00:04:59"
    Json,     // one object per line for waybar's custom modules
    Template, // the user's template with {value}, {state}, ...
};

// The line for a count at nowMs; count is nullptr while no instance runs.
QString WatchOutputLine(TWatchFormat format, const QString &templateText,
                        const TWatchCount *count, qint64 nowMs);

// The words a template may hold, for the help and for checking a template.
QString WatchTemplateFields();
