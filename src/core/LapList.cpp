/*
 * Keeps laps as pairs of split and difference, and turns them into clipboard text or into bare
 * split lines and back. The split lines carry no lap times; reading them goes through Record,
 * which derives the times again under the same cap.
 */
#include "core/LapList.h"

#include "core/StopWatchTypes.h"

#include <QCoreApplication>

bool TLapList::Record(quint32 split)
{
    if (Count() >= MaxLaps)
        return false;
    const quint32 previous = FLaps.empty() ? 0 : FLaps.back().Split;
    // The subtraction is unsigned, so a split of 50 after 80 must give 0 here or it would wrap to
    // a huge number.
    FLaps.push_back({split, split >= previous ? split - previous : 0});
    return true;
}

QString TLapList::ToTabSeparatedText() const
{
    QString text = QCoreApplication::translate("TLapList", "Lap") + u'\t' +
                   QCoreApplication::translate("TLapList", "Split") + u'\t' +
                   QCoreApplication::translate("TLapList", "Lap time") + u'\n';
    for (int i = 0; i < Count(); ++i) {
        text += QString::number(i + 1) + u'\t' + SecondsToText(At(i).Split) + u'\t' +
                SecondsToText(At(i).LapTime) + u'\n';
    }
    return text;
}

QStringList TLapList::SplitLines() const
{
    QStringList lines;
    lines.reserve(Count());
    for (const TLap &lap : FLaps)
        lines << QString::number(lap.Split);
    return lines;
}

bool TLapList::FromSplitLines(const QStringList &lines)
{
    Clear();
    for (const QString &line : lines) {
        const QString trimmed = line.trimmed();
        if (trimmed.isEmpty())
            continue;
        // Ten digits are enough for any quint32; the digit test refuses a sign, which toULongLong
        // would accept.
        bool ok = trimmed.size() <= 10;
        for (const QChar c : trimmed)
            ok = ok && c >= u'0' && c <= u'9';
        const qulonglong split = ok ? trimmed.toULongLong(&ok) : 0;
        // The range is tested before the cast, which would drop the high bits of a value such as
        // 9999999999.
        if (!ok || split > MaxStopWatchSeconds || !Record(static_cast<quint32>(split))) {
            Clear();
            return false;
        }
    }
    return true;
}
