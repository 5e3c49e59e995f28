#pragma once

#include "journal/JournalFilter.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <optional>

// What "vazivazorctl log" and "vazivazorctl total" were asked: read from
// the options after the command word.
struct TJournalRequest
{
    enum TFormat
    {
        jfTable,
        jfCsv,
        jfJson,
    };

    TJournalFilter Filter; // --since, --until, --name (the whole name, case ignored)
    TJournalGrouping Grouping = TJournalGrouping::ByName; // total --by
    TFormat Format = jfTable;
    QString JournalFile; // --journal; empty: where the program keeps it
};

// Reads the words after "log" (totals false) or "total" (totals true).
// now is the local time WHEN is measured from. Answers false with a message
// for an option that does not fit.
bool ParseJournalArguments(const QStringList &words, bool totals, const QDateTime &now,
                           TJournalRequest &request, QString &error);
