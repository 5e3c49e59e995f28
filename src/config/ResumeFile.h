#pragma once

#include "core/Clock.h"
#include "core/StopWatchTypes.h"

#include <QByteArray>
#include <QString>

class QIODevice;
class TStopWatchSnapshot;

// The text of the resume file, which holds a running or paused count so
// that the next start of the program can continue it. Six lines, each a
// one-letter tag, a colon and the value, ending with CR LF, in UTF-8:
//   W:<state letter I/R/P/S>   M:<mode letter U/D>
//   T:<start time, compact>    O:<stop time, compact>
//   S:<count in seconds>       V:<the count as displayed>
// and, when known, a seventh line with the seconds the count began from
//   F:<seconds>
// which older readers skip (an unknown tag); a file without it reads as a
// count that began from its S value. While a routine runs, a further line
// names it and the count's place in its run (0 for the first step of the
// first round, see TRoutine::StepOfRun):
//   R:<place>:<routine name>
// skipped by older readers in the same way; a file without it reads as a
// count of its own.
// (compact date-times: see CompactDateTime.h).

// The routine a count belongs to: its name and the count's place in the
// routine's run. Unset: a count of its own.
struct TResumeRoutine
{
    QString Name;
    int Place = -1;

    bool IsSet() const { return Place >= 0 && !Name.isEmpty(); }
};

class TResumeFile
{
public:
    // The six lines, the F line when startValue is not 0 and the R line
    // when routine is set. Line breaks inside valueAsText and the routine's
    // name become blanks, so the file always has its lines.
    static QByteArray Format(TWatchState state, TStopWatchMode mode, TDateTime startTime,
                             TDateTime stopTime, quint32 secondCount, const QString &valueAsText,
                             quint32 startValue = 0, const TResumeRoutine &routine = {});

    // Reads the lines of device into snapshot, which is cleared first. Lines
    // may come in any order and in either letter case; lines shorter than
    // three characters and unknown tags are skipped; O and V are not read
    // back. W:S reads as running. An F value that is not a count is
    // skipped like an unknown line. True when the text holds a usable count:
    // a known state, a start time and a count above zero. A bad S or T value
    // raises EConvertError (see CompactToDateTime). The snapshot keeps
    // whatever the lines set, even when the result is false.
    // routine, when given, is cleared and then takes the R line; an R line
    // without a place that is a count, or without a name, is skipped.
    static bool Parse(QIODevice &device, TStopWatchSnapshot &snapshot,
                      TResumeRoutine *routine = nullptr);
};
