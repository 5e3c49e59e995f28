/*
 * Brings a journal's SQLite file up to the current schema and tells whether the tables it needs
 * are there. Migrate reads user_version, refuses a number above CurrentVersion or below zero, and
 * runs the missing steps, each in its own transaction. Check looks at the columns themselves
 * rather than the number, so it also catches a file whose number is right but whose tables are
 * not. A new version needs its step, a higher CurrentVersion and an updated column list together.
 */
#include "journal/JournalSchema.h"

#include "journal/JournalError.h"
#include "journal/JournalSql.h"

#include <QSqlQuery>
#include <QStringList>
#include <array>
#include <vector>

namespace {

// Version 1: entries, the intervals that make them up, and their laps.
const char *const Version1[] = {
    "CREATE TABLE entry ("
    " id           INTEGER PRIMARY KEY,"
    " uid          TEXT NOT NULL UNIQUE,"
    " name         TEXT NOT NULL DEFAULT '',"
    " preset       TEXT NOT NULL DEFAULT '',"
    " routine      TEXT NOT NULL DEFAULT '',"
    " note         TEXT NOT NULL DEFAULT '',"
    " direction    TEXT NOT NULL CHECK (direction IN ('up','down')),"
    " start_value  INTEGER NOT NULL,"
    " started_at   INTEGER NOT NULL,"
    " start_offset INTEGER NOT NULL,"
    " ended_at     INTEGER,"
    " end_offset   INTEGER,"
    " counted      INTEGER NOT NULL DEFAULT 0,"
    " ending       TEXT CHECK (ending IN ('stopped','zero','closed')),"
    " resumed      INTEGER NOT NULL DEFAULT 0)",
    "CREATE INDEX entry_started ON entry(started_at)",
    "CREATE TABLE interval ("
    " id        INTEGER PRIMARY KEY,"
    " entry_id  INTEGER NOT NULL REFERENCES entry(id) ON DELETE CASCADE,"
    " kind      TEXT NOT NULL CHECK (kind IN ('counted','paused','away','asleep')),"
    " from_at   INTEGER NOT NULL,"
    " to_at     INTEGER,"
    " choice    TEXT CHECK (choice IN ('left-out','counted')))",
    "CREATE INDEX interval_entry ON interval(entry_id)",
    "CREATE TABLE lap ("
    " entry_id INTEGER NOT NULL REFERENCES entry(id) ON DELETE CASCADE,"
    " number   INTEGER NOT NULL,"
    " split    INTEGER NOT NULL,"
    " at       INTEGER NOT NULL,"
    " PRIMARY KEY (entry_id, number))",
};

struct TMigrationStep
{
    const char *const *Statements;
    // Travels with the pointer, which no longer knows the size of its array.
    std::size_t Count;
};

// Step i brings a file from version i to version i + 1.
const std::array<TMigrationStep, TJournalSchema::CurrentVersion> MigrationSteps = {{
    {Version1, std::size(Version1)},
}};

struct TTableColumns
{
    const char *Table;
    QStringList Columns;
};

const std::vector<TTableColumns> &CurrentTables()
{
    // Built once, on the first call. The names must match what the steps create: Check fails for a
    // column listed here that no step adds, and does not notice one that is added but not listed.
    static const std::vector<TTableColumns> tables = {
        {"entry",
         {"id", "uid", "name", "preset", "routine", "note", "direction", "start_value",
          "started_at", "start_offset", "ended_at", "end_offset", "counted", "ending", "resumed"}},
        {"interval", {"id", "entry_id", "kind", "from_at", "to_at", "choice"}},
        {"lap", {"entry_id", "number", "split", "at"}},
    };
    return tables;
}

} // namespace

int TJournalSchema::Version(QSqlDatabase &db)
{
    QSqlQuery query(db);
    JournalExec(query, QStringLiteral("PRAGMA user_version"));
    if (!query.next())
        throw EJournalError(QStringLiteral("The journal's schema version cannot be read."));
    return query.value(0).toInt();
}

void TJournalSchema::Migrate(QSqlDatabase &db)
{
    int version = Version(db);
    if (version > CurrentVersion)
        throw EJournalError(
            QStringLiteral("The journal was written by a newer version of the program (schema "
                           "%1; this one knows %2).")
                .arg(version)
                .arg(CurrentVersion));
    if (version < 0)
        throw EJournalError(
            QStringLiteral("The journal's schema version %1 is not valid.").arg(version));
    while (version < CurrentVersion) {
        // Takes the write lock before the schema is touched. A statement that throws leaves the
        // transaction uncommitted, and its destructor undoes the tables made so far.
        TJournalTransaction transaction(db);
        // Another program may have made or moved the schema on since the
        // version was read: under the write lock it is read again.
        version = Version(db);
        if (version >= CurrentVersion)
            break;
        // For a new file version is 0: step 0 runs, user_version becomes 1, and the loop ends once
        // the local version is 1 too.
        const TMigrationStep &step = MigrationSteps[static_cast<std::size_t>(version)];
        QSqlQuery query(db);
        for (std::size_t i = 0; i < step.Count; ++i)
            JournalExec(query, QString::fromLatin1(step.Statements[i]));
        // PRAGMA takes no bound parameters; the number is ours.
        JournalExec(query, QStringLiteral("PRAGMA user_version = %1").arg(version + 1));
        transaction.Commit();
        ++version;
    }
}

// Stops at the first gap and sets why only then. Types, constraints and extra columns are not
// compared.
bool TJournalSchema::Check(QSqlDatabase &db, QString &why)
{
    QSqlQuery query(db);
    for (const TTableColumns &table : CurrentTables()) {
        const QString name = QString::fromLatin1(table.Table);
        query.prepare(QStringLiteral("SELECT name FROM pragma_table_info(?)"));
        query.addBindValue(name);
        if (!query.exec()) {
            why = JournalErrorText(query.lastError());
            return false;
        }
        QStringList present;
        while (query.next())
            present << query.value(0).toString();
        for (const QString &column : table.Columns) {
            if (!present.contains(column)) {
                why = present.isEmpty()
                          ? QStringLiteral("table %1 is missing").arg(name)
                          : QStringLiteral("column %1.%2 is missing").arg(name, column);
                return false;
            }
        }
    }
    return true;
}
