/*
 * Reads a JSON journal export and adds the entries whose uid the database does not hold yet.
 * ImportJournalJson checks the root object before it begins a transaction, then hands each new
 * entry to InsertEntry, which writes the entry row first and its intervals and laps under the new
 * row id. Text, Number, Time and OneOf check values as they are read and call Refuse on a bad one;
 * its exception leaves before Commit, so one bad value turns down the whole file.
 */
#include "journal/JournalImport.h"

#include "journal/JournalError.h"
#include "journal/JournalQuery.h"
#include "journal/JournalSql.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlQuery>
#include <QVariant>
#include <optional>

namespace {

// SqliteCode stays 0, which tells a refused file from a failure in SQLite. As this never returns,
// OneOf needs no return value after calling it.
[[noreturn]] void Refuse(const QString &reason)
{
    throw EJournalError(QCoreApplication::translate(
                            "Journal", "This file is no journal export that can be read: %1")
                            .arg(reason));
}

// A missing key and null both read as an empty text; a caller that needs a value has to check for
// that itself.
QString Text(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isUndefined() && !value.isNull() && !value.isString())
        Refuse(
            QCoreApplication::translate("Journal", "\"%1\" is not a text").arg(QLatin1String(key)));
    return value.toString();
}

qint64 Number(const QJsonObject &object, const char *key, qint64 fallback = 0)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return fallback;
    // A whole number comes back from qint64 unchanged; 90.5 comes back as 90 and is refused, as is
    // a negative number. The upper bound lies below 2^53, so a double holds each accepted number
    // exactly.
    if (!value.isDouble() || value.toDouble() != double(qint64(value.toDouble())) ||
        value.toDouble() < 0 || value.toDouble() > 9.0e15)
        Refuse(QCoreApplication::translate("Journal", "\"%1\" is not a whole number")
                   .arg(QLatin1String(key)));
    return qint64(value.toDouble());
}

// An instant in milliseconds since the epoch, UTC, with the offset in seconds it was written with:
// the pair that JournalExport::IsoTime takes.
struct TMoment
{
    qint64 Ms = 0;
    int Offset = 0;
};

// With required set, the result always holds a value, since the empty case throws; callers
// dereference it on that ground.
std::optional<TMoment> Time(const QJsonObject &object, const char *key, bool required)
{
    const QString text = Text(object, key);
    if (text.isEmpty()) {
        if (required)
            Refuse(QCoreApplication::translate("Journal", "\"%1\" is missing")
                       .arg(QLatin1String(key)));
        return std::nullopt;
    }
    const QDateTime time = QDateTime::fromString(text, Qt::ISODateWithMs);
    // A text without an offset parses as local time and could mean another instant on another
    // machine, so it is refused. One ending in Z passes with offset 0.
    if (!time.isValid() || time.timeSpec() == Qt::LocalTime)
        Refuse(QCoreApplication::translate("Journal", "\"%1\" is no time with an offset: %2")
                   .arg(QLatin1String(key), text));
    return TMoment{time.toMSecsSinceEpoch(), time.offsetFromUtc()};
}

QString OneOf(const QString &value, std::initializer_list<const char *> allowed, const char *key,
              bool emptyAllowed)
{
    if (value.isEmpty() && emptyAllowed)
        return value;
    for (const char *word : allowed)
        if (value == QLatin1String(word))
            return value;
    Refuse(QCoreApplication::translate("Journal", "\"%1\" has the value \"%2\"")
               .arg(QLatin1String(key), value));
}

bool Known(QSqlQuery &query, const QString &uid)
{
    query.bindValue(QStringLiteral(":uid"), uid);
    JournalQuery::Execute(query);
    const bool found = query.next();
    // Ends the read, so the prepared SELECT can be bound again for the next uid and stays open
    // across no INSERT.
    query.finish();
    return found;
}

// The entry's own paused and away sums in the file are not read: the INSERT names no column for
// them.
void InsertEntry(QSqlDatabase database, const QJsonObject &object, const QString &uid)
{
    const TMoment start = *Time(object, "start", true);
    const std::optional<TMoment> end = Time(object, "end", false);
    QSqlQuery query(database);
    JournalQuery::Prepare(
        query, QStringLiteral(
                   "INSERT INTO entry (uid, name, preset, routine, note, direction, start_value,"
                   " started_at, start_offset, ended_at, end_offset, counted, ending, resumed)"
                   " VALUES (:uid, :name, :preset, :routine, :note, :direction, :start_value,"
                   " :started_at, :start_offset, :ended_at, :end_offset, :counted, :ending,"
                   " :resumed)"));
    query.bindValue(QStringLiteral(":uid"), uid);
    query.bindValue(QStringLiteral(":name"), Text(object, "name"));
    query.bindValue(QStringLiteral(":preset"), Text(object, "preset"));
    query.bindValue(QStringLiteral(":routine"), Text(object, "routine"));
    query.bindValue(QStringLiteral(":note"), Text(object, "note"));
    query.bindValue(QStringLiteral(":direction"),
                    OneOf(Text(object, "direction"), {"up", "down"}, "direction", false));
    query.bindValue(QStringLiteral(":start_value"), Number(object, "start_value"));
    query.bindValue(QStringLiteral(":started_at"), start.Ms);
    query.bindValue(QStringLiteral(":start_offset"), start.Offset);
    query.bindValue(QStringLiteral(":ended_at"), end ? QVariant(end->Ms) : QVariant());
    query.bindValue(QStringLiteral(":end_offset"), end ? QVariant(end->Offset) : QVariant());
    query.bindValue(QStringLiteral(":counted"), Number(object, "counted"));
    const QString ending =
        OneOf(Text(object, "ending"), {"stopped", "zero", "closed"}, "ending", true);
    query.bindValue(QStringLiteral(":ending"), ending.isEmpty() ? QVariant() : QVariant(ending));
    query.bindValue(QStringLiteral(":resumed"), Number(object, "resumed"));
    JournalQuery::Execute(query);
    // Taken before the query is prepared again, as the rows below need the id of this INSERT.
    const qint64 entryId = query.lastInsertId().toLongLong();

    JournalQuery::Prepare(query, QStringLiteral("INSERT INTO interval (entry_id, kind, from_at,"
                                                " to_at, choice) VALUES (:entry, :kind, :from,"
                                                " :to, :choice)"));
    // A missing or non-array value gives an empty array and so no rows. An element that is no
    // object reads as an empty one and is refused for its empty kind.
    for (const QJsonValue &value : object.value(QLatin1String("intervals")).toArray()) {
        const QJsonObject interval = value.toObject();
        const QString kind =
            OneOf(Text(interval, "kind"), {"counted", "paused", "away", "asleep"}, "kind", false);
        const std::optional<TMoment> to = Time(interval, "to", false);
        QString choice = OneOf(Text(interval, "choice"), {"left-out", "counted"}, "choice", true);
        // A gap needs one of the two words, because TJournalEdit::SetAwayCounted looks for the
        // exact choice and would find no row for NULL. For counted and paused, a valid choice in
        // the file is dropped and NULL is stored.
        if (kind == u"away" || kind == u"asleep") {
            if (choice.isEmpty())
                choice = QStringLiteral("left-out");
        } else {
            choice.clear();
        }
        query.bindValue(QStringLiteral(":entry"), entryId);
        query.bindValue(QStringLiteral(":kind"), kind);
        query.bindValue(QStringLiteral(":from"), Time(interval, "from", true)->Ms);
        query.bindValue(QStringLiteral(":to"), to ? QVariant(to->Ms) : QVariant());
        query.bindValue(QStringLiteral(":choice"),
                        choice.isEmpty() ? QVariant() : QVariant(choice));
        JournalQuery::Execute(query);
    }

    JournalQuery::Prepare(query, QStringLiteral("INSERT INTO lap (entry_id, number, split, at)"
                                                " VALUES (:entry, :number, :split, :at)"));
    for (const QJsonValue &value : object.value(QLatin1String("laps")).toArray()) {
        const QJsonObject lap = value.toObject();
        query.bindValue(QStringLiteral(":entry"), entryId);
        // A lap without a number or split gets 0 there; one without "at" is refused.
        query.bindValue(QStringLiteral(":number"), Number(lap, "number"));
        query.bindValue(QStringLiteral(":split"), Number(lap, "split"));
        query.bindValue(QStringLiteral(":at"), Time(lap, "at", true)->Ms);
        JournalQuery::Execute(query);
    }
}

} // namespace

TJournalImportResult ImportJournalJson(QSqlDatabase database, const QByteArray &json)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
    if (document.isNull())
        Refuse(parseError.errorString());
    // A root that is an array gives an empty object here and so fails the format check.
    const QJsonObject root = document.object();
    if (root.value(QLatin1String("format")).toString() != u"vazivazor-journal")
        Refuse(QCoreApplication::translate("Journal", "\"format\" is not \"vazivazor-journal\""));
    // toInt gives 0 for a missing version or one written as a text, so both are refused.
    if (root.value(QLatin1String("version")).toInt() != 1)
        Refuse(QCoreApplication::translate("Journal", "version %1 is not known")
                   .arg(root.value(QLatin1String("version")).toVariant().toString()));
    if (!root.value(QLatin1String("entries")).isArray())
        Refuse(QCoreApplication::translate("Journal", "\"entries\" is missing"));

    TJournalImportResult result;
    TJournalTransaction transaction(database);
    QSqlQuery known(database);
    JournalQuery::Prepare(known, QStringLiteral("SELECT 1 FROM entry WHERE uid = :uid"));
    for (const QJsonValue &value : root.value(QLatin1String("entries")).toArray()) {
        if (!value.isObject())
            Refuse(QCoreApplication::translate("Journal", "an entry is not an object"));
        const QJsonObject entry = value.toObject();
        const QString uid = Text(entry, "id");
        if (uid.isEmpty())
            Refuse(QCoreApplication::translate("Journal", "an entry has no \"id\""));
        // The SELECT runs on the connection that inserts, so it also sees entries added earlier in
        // this run. With B already in the journal, a file listing A, B, A adds one entry and skips
        // two.
        if (Known(known, uid)) {
            ++result.Skipped;
            continue;
        }
        InsertEntry(database, entry, uid);
        ++result.Added;
    }
    transaction.Commit();
    return result;
}
