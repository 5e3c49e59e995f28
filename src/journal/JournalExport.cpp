/*
 * Turns journal entries and totals into UTF-8 CSV or indented JSON, in memory and without touching
 * the database. FieldNames and EntryValues are parallel lists: Csv writes them as header and rows,
 * and Json pairs them by index, so a new field must go into both at the same position. Json then
 * adds the intervals and laps. ImportJournalJson reads that JSON back, so a changed key or format
 * word must change there too.
 */
#include "journal/JournalExport.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace JournalExport {

namespace {

// Gives each value as text, in the order of FieldNames. An entry without EndedAt gets an empty
// end.
QStringList EntryValues(const TJournalEntry &entry)
{
    return {entry.Uid,
            entry.Name,
            entry.Preset,
            entry.Routine,
            entry.Note,
            entry.Direction,
            QString::number(entry.StartValue),
            IsoTime(entry.StartedAt, entry.StartOffset),
            entry.EndedAt ? IsoTime(*entry.EndedAt, entry.EndOffset) : QString(),
            QString::number(entry.Counted),
            QString::number(entry.Paused),
            QString::number(entry.Away),
            entry.Ending,
            QString::number(entry.Resumed)};
}

// A comma, quote, CR or LF would otherwise break the field or the row, so such a value is put in
// quotes and its inner quotes are doubled: 5" plank, easy becomes "5"" plank, easy".
QString CsvField(const QString &value)
{
    if (!value.contains(u',') && !value.contains(u'"') && !value.contains(u'\n') &&
        !value.contains(u'\r'))
        return value;
    QString quoted = value;
    quoted.replace(u'"', QLatin1String("\"\""));
    return u'"' + quoted + u'"';
}

QString CsvLine(const QStringList &values)
{
    QStringList fields;
    fields.reserve(values.size());
    for (const QString &value : values)
        fields += CsvField(value);
    return fields.join(u',') + QLatin1String("\r\n");
}

} // namespace

QStringList FieldNames()
{
    return {QStringLiteral("id"),          QStringLiteral("name"),   QStringLiteral("preset"),
            QStringLiteral("routine"),     QStringLiteral("note"),   QStringLiteral("direction"),
            QStringLiteral("start_value"), QStringLiteral("start"),  QStringLiteral("end"),
            QStringLiteral("counted"),     QStringLiteral("paused"), QStringLiteral("away"),
            QStringLiteral("ending"),      QStringLiteral("resumed")};
}

QString IsoTime(qint64 msUtc, int offsetSeconds)
{
    // Milliseconds only where the time has them, and always a numeric
    // offset (never "Z"), so an import gives back the same instant.
    const QDateTime time = QDateTime::fromMSecsSinceEpoch(msUtc, Qt::OffsetFromUTC, offsetSeconds);
    // The sign is taken off first and written once, since dividing a negative offset would put a
    // minus in both parts. An offset of -12600 gives 12600 / 3600 = 3 and 210 % 60 = 30, so the
    // text ends in -03:30.
    const int offset = offsetSeconds < 0 ? -offsetSeconds : offsetSeconds;
    return time.toString(time.time().msec() == 0 ? QStringLiteral("yyyy-MM-ddTHH:mm:ss")
                                                 : QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz")) +
           (offsetSeconds < 0 ? u'-' : u'+') +
           QStringLiteral("%1:%2")
               .arg(offset / 3600, 2, 10, QLatin1Char('0'))
               .arg(offset / 60 % 60, 2, 10, QLatin1Char('0'));
}

QByteArray Csv(const QList<TJournalEntry> &entries)
{
    // An empty list still gives the header row.
    QString text = CsvLine(FieldNames());
    for (const TJournalEntry &entry : entries)
        text += CsvLine(EntryValues(entry));
    return text.toUtf8();
}

QByteArray Json(const QList<TJournalEntryDetail> &entries)
{
    const QStringList names = FieldNames();
    QJsonArray list;
    for (const TJournalEntryDetail &detail : entries) {
        const TJournalEntry &entry = detail.Entry;
        const QStringList values = EntryValues(entry);
        QJsonObject object;
        // Each field goes in as text first; the inserts after the loop replace the numeric ones
        // under the same keys. The import refuses a start_value, counted or resumed given as a
        // string.
        for (int i = 0; i < names.size(); ++i)
            object.insert(names.at(i), values.at(i));
        // Numbers as numbers.
        object.insert(QStringLiteral("start_value"), entry.StartValue);
        object.insert(QStringLiteral("counted"), entry.Counted);
        object.insert(QStringLiteral("paused"), entry.Paused);
        object.insert(QStringLiteral("away"), entry.Away);
        object.insert(QStringLiteral("resumed"), entry.Resumed);

        // Interval and lap times are written with the entry's start offset, even if the local
        // offset changed during the count: the instant stays right, only its local reading
        // differs. An interval still open gets an empty "to", which the import stores as NULL.
        QJsonArray intervals;
        for (const TJournalInterval &interval : detail.Intervals)
            intervals.append(
                QJsonObject{{QStringLiteral("kind"), interval.Kind},
                            {QStringLiteral("from"), IsoTime(interval.From, entry.StartOffset)},
                            {QStringLiteral("to"),
                             interval.To ? IsoTime(*interval.To, entry.StartOffset) : QString()},
                            {QStringLiteral("choice"), interval.Choice}});
        object.insert(QStringLiteral("intervals"), intervals);
        QJsonArray laps;
        for (const TJournalLap &lap : detail.Laps)
            laps.append(QJsonObject{{QStringLiteral("number"), lap.Number},
                                    {QStringLiteral("split"), lap.Split},
                                    {QStringLiteral("at"), IsoTime(lap.At, entry.StartOffset)}});
        object.insert(QStringLiteral("laps"), laps);
        list.append(object);
    }
    const QJsonObject document{{QStringLiteral("format"), QStringLiteral("vazivazor-journal")},
                               {QStringLiteral("version"), 1},
                               {QStringLiteral("entries"), list}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

QString GroupingName(TJournalGrouping grouping)
{
    switch (grouping) {
    case TJournalGrouping::ByName:
        return QStringLiteral("name");
    case TJournalGrouping::ByDay:
        return QStringLiteral("day");
    case TJournalGrouping::ByWeek:
        return QStringLiteral("week");
    case TJournalGrouping::ByMonth:
        return QStringLiteral("month");
    }
    // Reached only by a value outside the enumeration; with no default label above, a compiler can
    // warn about an enumerator that has no case.
    return QString();
}

// The first heading comes from the grouping, so totals by day begin with
// day,counted,paused,away,entries. The values in the loop must keep that order.
QByteArray TotalsCsv(const QList<TJournalTotal> &totals, TJournalGrouping grouping)
{
    QString text =
        CsvLine({GroupingName(grouping), QStringLiteral("counted"), QStringLiteral("paused"),
                 QStringLiteral("away"), QStringLiteral("entries")});
    for (const TJournalTotal &total : totals)
        text += CsvLine({total.Key, QString::number(total.Counted), QString::number(total.Paused),
                         QString::number(total.Away), QString::number(total.Entries)});
    return text.toUtf8();
}

QByteArray TotalsJson(const QList<TJournalTotal> &totals, TJournalGrouping grouping)
{
    QJsonArray list;
    // Each total has its key under the grouping's name, and "by" at the top tells a reader which
    // name to look for: with "by" set to day, an element holds "day": "2026-12-01".
    for (const TJournalTotal &total : totals)
        list.append(QJsonObject{{GroupingName(grouping), total.Key},
                                {QStringLiteral("counted"), total.Counted},
                                {QStringLiteral("paused"), total.Paused},
                                {QStringLiteral("away"), total.Away},
                                {QStringLiteral("entries"), total.Entries}});
    const QJsonObject document{{QStringLiteral("format"), QStringLiteral("vazivazor-totals")},
                               {QStringLiteral("version"), 1},
                               {QStringLiteral("by"), GroupingName(grouping)},
                               {QStringLiteral("totals"), list}};
    return QJsonDocument(document).toJson(QJsonDocument::Indented);
}

} // namespace JournalExport
