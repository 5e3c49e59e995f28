#pragma once

#include "JournalRequest.h"
#include "core/Clock.h"
#include "ctl/WatchCount.h"

#include <QString>
#include <QStringList>

// What the user asked vazivazorctl to do, read from its command line.
enum class TCtlAction
{
    Help,
    Version,
    List,
    Command, // a timer command: Number is the command, Argument its argument
    Query,   // a query: Number is the query
    Watch,   // print each change of state or value until the instance ends
    Log,     // print the journal's entries (read from its file, no instance needed)
    Total,   // print the journal's sums
    Routine, // run a routine: Text is its name
};

struct TCtlRequest
{
    TCtlAction Action = TCtlAction::Help;
    quint32 Number = 0;
    quint32 Argument = 0;
    QString Text;       // the routine's name
    QString InstanceId; // --id: the instance's title word; empty: not given
    bool HasInstanceId = false;
    bool NoWait = false;                            // --no-wait: send the command without waiting
    TWatchFormat WatchFormat = TWatchFormat::Plain; // --json, --format
    QString WatchTemplate;                          // --format TEMPLATE
    TJournalRequest Journal;                        // log and total
};

// Reads the arguments (without the program name). Sets error and answers
// false for a command line that makes no sense. now, the current local
// date and time, is what "until 14:30" is measured from.
bool ParseCtlArguments(const QStringList &arguments, TCtlRequest &request, QString &error,
                       TDateTime now);

QString CtlUsage();
// The part of the help about watch's output, printed after CtlUsage.
QString CtlWatchUsage();
// The part of the help about routines, printed after CtlWatchUsage.
QString CtlRoutineUsage();
