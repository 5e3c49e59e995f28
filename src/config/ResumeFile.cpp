/*
 * Turns a stopwatch count into tagged text lines and back. Format builds the whole text in memory
 * and leaves the writing to the caller. Parse cuts a device's content into lines and hands each to
 * ApplyLine, which sets the matching value in the snapshot or the routine. Nothing is kept between
 * calls.
 */
#include "config/ResumeFile.h"

#include "config/CompactDateTime.h"
#include "core/StopWatchSnapshot.h"

#include <QIODevice>

namespace {

QChar UpperAscii(QChar c)
{
    return (c >= u'a' && c <= u'z') ? QChar(c.unicode() - 0x20) : c;
}

// "<place>:<name>": the place a count from 0, the name the rest of the
// line (it may hold colons). Unset when either is missing.
TResumeRoutine RoutineOfLine(const QString &value)
{
    const qsizetype colon = value.indexOf(u':');
    // Covers both a missing colon (-1) and an empty place (0). Only the first colon splits:
    // "2:Tea: green" gives place 2 and the name "Tea: green".
    if (colon <= 0)
        return {};
    bool ok = false;
    const int place = value.left(colon).toInt(&ok);
    TResumeRoutine routine;
    if (!ok || place < 0)
        return routine;
    routine.Name = value.mid(colon + 1);
    routine.Place = place;
    // With an empty name a fresh, unset routine goes back, not one with its place filled in.
    return routine.IsSet() ? routine : TResumeRoutine{};
}

// Applies one line; false when it names no known state.
bool ApplyLine(const QString &line, TStopWatchSnapshot &snapshot, TResumeRoutine &routine)
{
    // Also guarantees that value has at least one character, which the value.at(0) calls below
    // rely on.
    if (line.size() < 3)
        return true;
    const QChar tag = UpperAscii(line.at(0));
    const QString value = line.mid(2);
    switch (tag.unicode()) {
    case u'M':
        // Any letter other than D reads as counting up.
        snapshot.SetMode(UpperAscii(value.at(0)) == u'D' ? tmCountDown : tmCountUp);
        break;
    case u'S':
        // The whole unsigned range, so that every count written comes back.
        snapshot.SetValueInSeconds(StrToCountStrict(value));
        break;
    case u'T':
        snapshot.SetStartTime(CompactToDateTime(value));
        break;
    case u'F': {
        bool ok = false;
        const quint32 from = value.toUInt(&ok);
        // toUInt gives 0 on failure, which must not replace the start value.
        if (ok)
            snapshot.SetStartValue(from);
        break;
    }
    case u'R':
        routine = RoutineOfLine(value);
        break;
    case u'W':
        switch (UpperAscii(value.at(0)).unicode()) {
        case u'I':
            snapshot.SetState(wsIdle);
            break;
        case u'P':
            snapshot.SetState(wsPaused);
            break;
        case u'R':
        case u'S': // a suspended count resumes as running
            snapshot.SetState(wsRunning);
            break;
        default:
            return false;
        }
        break;
    default:
        break;
    }
    return true;
}

} // namespace

QByteArray TResumeFile::Format(TWatchState state, TStopWatchMode mode, TDateTime startTime,
                               TDateTime stopTime, quint32 secondCount, const QString &valueAsText,
                               quint32 startValue, const TResumeRoutine &routine)
{
    QString value = valueAsText;
    // A line break left in the text would start a line of its own: "a\nS:5" would come back as a
    // second S line.
    value.replace(u'\r', u' ').replace(u'\n', u' ');
    const QString text =
        QStringLiteral("W:") + WatchStateToChar(state) + QStringLiteral("\r\n") +
        QStringLiteral("M:") + StopWatchModeToChar(mode) + QStringLiteral("\r\n") +
        QStringLiteral("T:") + DateTimeToCompact(startTime) + QStringLiteral("\r\n") +
        QStringLiteral("O:") + DateTimeToCompact(stopTime) + QStringLiteral("\r\n") +
        QStringLiteral("S:") + QString::number(secondCount) + QStringLiteral("\r\n") +
        QStringLiteral("V:") + value + QStringLiteral("\r\n");
    QString extra;
    if (startValue != 0)
        extra += QStringLiteral("F:") + QString::number(startValue) + QStringLiteral("\r\n");
    if (routine.IsSet()) {
        QString name = routine.Name;
        name.replace(u'\r', u' ').replace(u'\n', u' ');
        extra += QStringLiteral("R:") + QString::number(routine.Place) + QStringLiteral(":") +
                 name + QStringLiteral("\r\n");
    }
    return (text + extra).toUtf8();
}

bool TResumeFile::Parse(QIODevice &device, TStopWatchSnapshot &snapshot, TResumeRoutine *routine)
{
    snapshot.Clear();
    // Filled apart from the caller's routine, which therefore stays untouched when a bad S or T
    // value raises an error midway.
    TResumeRoutine read;
    bool valid = true;
    while (!device.atEnd()) {
        const QByteArray raw = device.readLine();
        // Without this, a device that fails to read but is not at its end would keep the loop
        // running forever.
        if (raw.isEmpty())
            break;
        // CR LF, LF and a lone CR all end a line.
        for (const QByteArray &part : raw.split('\r')) {
            // "M:D" with CR LF splits into "M:D" and a lone LF; the latter is chopped to nothing
            // and skipped by ApplyLine.
            QByteArray line = part;
            if (line.endsWith('\n'))
                line.chop(1);
            // A bad state only marks the result; the remaining lines are still applied.
            if (!ApplyLine(QString::fromUtf8(line), snapshot, read))
                valid = false;
        }
    }
    if (routine)
        *routine = read;
    return valid && snapshot.GetStartTime() != 0 && snapshot.GetValueInSeconds() > 0;
}
