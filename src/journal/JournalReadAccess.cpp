/*
 * Looks at the path first, then opens a read-only SQLite connection and hands it out only if its
 * schema version and its entry table fit. Failures found before the connection is registered throw
 * at once; later ones go through Refuse.
 */
#include "journal/JournalReadAccess.h"

#include "core/Exceptions.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

namespace {
// The schema version this reader knows.
constexpr int KnownVersion = 1;

// Closes without removing the name, because the caller's QSqlDatabase and its query may still be
// alive here and removeDatabase expects neither in use.
[[noreturn]] void Refuse(const QString &connectionName, const QString &message)
{
    QSqlDatabase::database(connectionName, false).close();
    throw EGFException(message);
}
} // namespace

QSqlDatabase OpenJournalForReading(const QString &path, const QString &connectionName)
{
    const QFileInfo file(path);
    if (!file.exists())
        throw EGFException(QCoreApplication::translate("Journal",
                                                       "There is no journal at \"%1\": nothing has "
                                                       "been recorded yet.")
                               .arg(path));
    if (!file.isFile() || !file.isReadable())
        throw EGFException(
            QCoreApplication::translate("Journal", "The journal \"%1\" cannot be read.").arg(path));

    QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connectionName);
    database.setDatabaseName(path);
    // A lock held by a writer is waited for up to 5000 ms before a statement fails.
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!database.open())
        Refuse(connectionName,
               QCoreApplication::translate("Journal", "The journal \"%1\" cannot be read: %2")
                   .arg(path, database.lastError().text()));
    QSqlQuery query(database);
    // SQLite reads a file lazily, so one that is no database may pass open() and fail only here.
    if (!query.exec(QStringLiteral("PRAGMA user_version")) || !query.next())
        Refuse(connectionName,
               QCoreApplication::translate("Journal", "The journal \"%1\" cannot be read: %2")
                   .arg(path, query.lastError().text()));
    const int version = query.value(0).toInt();
    query.finish();
    // A database that never set user_version reports 0 and is refused.
    if (version < 1 || version > KnownVersion ||
        !database.tables().contains(QStringLiteral("entry")))
        Refuse(connectionName,
               QCoreApplication::translate("Journal", "\"%1\" is no journal this version can read "
                                                      "(schema version %2).")
                   .arg(path)
                   .arg(version));
    return database;
}
