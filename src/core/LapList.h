#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <vector>

// One lap of a count-up: the count when it was taken (the split) and the
// time since the lap before it.
struct TLap
{
    quint32 Split = 0;   // seconds
    quint32 LapTime = 0; // seconds
};

// The laps of the count in progress, oldest first. A lap's time is its
// split less the split before it; when the count was set back in between
// (time taken off), it is 0.
class TLapList
{
public:
    // At most this many laps are kept; Record refuses more.
    static constexpr int MaxLaps = 9999;

    // Records a lap at split; false (and nothing recorded) when the list is
    // full.
    bool Record(quint32 split);
    void Clear() { FLaps.clear(); }

    bool IsEmpty() const { return FLaps.empty(); }
    int Count() const { return static_cast<int>(FLaps.size()); }
    const TLap &At(int index) const { return FLaps.at(static_cast<std::size_t>(index)); }
    const std::vector<TLap> &Laps() const { return FLaps; }

    // The laps as tab-separated text for the clipboard: a heading line
    // ("Lap", "Split", "Lap time"), then one line per lap with its number
    // and both times as D.HH:MM:SS; lines end with "\n".
    QString ToTabSeparatedText() const;

    // The splits in seconds, one per line, as the lap file keeps them.
    QStringList SplitLines() const;
    // Rebuilds the list from split lines; a line that is not a whole number
    // of seconds (blank lines aside) makes it answer false and leaves the
    // list empty.
    bool FromSplitLines(const QStringList &lines);

private:
    std::vector<TLap> FLaps;
};
