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
// count that began from its S value.
// (compact date-times: see CompactDateTime.h).
class TResumeFile
{
public:
    // The six lines, and the F line when startValue is not 0. Line breaks
    // inside valueAsText become blanks, so the file always has its lines.
    static QByteArray Format(TWatchState state, TStopWatchMode mode, TDateTime startTime,
                             TDateTime stopTime, quint32 secondCount, const QString &valueAsText,
                             quint32 startValue = 0);

    // Reads the lines of device into snapshot, which is cleared first. Lines
    // may come in any order and in either letter case; lines shorter than
    // three characters and unknown tags are skipped; O and V are not read
    // back. W:S reads as running. An F value that is not a count is
    // skipped like an unknown line. True when the text holds a usable count:
    // a known state, a start time and a count above zero. A bad S or T value
    // raises EConvertError (see CompactToDateTime). The snapshot keeps
    // whatever the lines set, even when the result is false.
    static bool Parse(QIODevice &device, TStopWatchSnapshot &snapshot);
};
