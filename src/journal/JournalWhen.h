#pragma once

#include <QDateTime>
#include <QString>

// The moments that vazivazorctl's --since and --until take (WHEN):
// "today", "yesterday", a weekday name ("monday" or "mon": the last one,
// today included), "7d" (seven days before now) and a date ("2026-12-01").
// A day as --since is its first moment; as --until its end, so
// "--since yesterday --until yesterday" is all of yesterday. Days are those
// of the local time zone of now.
enum class TWhenEdge
{
    weSince,
    weUntil,
};

// Answers false with a message for a text it does not know.
bool ParseJournalWhen(const QString &text, const QDateTime &now, TWhenEdge edge, QDateTime &moment,
                      QString &error);

// The first moment of a local day and the first of the day after it.
QDateTime LocalDayStart(QDate day, const QDateTime &like);
