#pragma once

#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>

// Small helpers shared by every journal query.

// SQLite's own words for an error, with its error code when it gave one.
QString JournalErrorText(const QSqlError &error);

// Runs a statement without parameters; raises EJournalError when it fails.
void JournalExec(QSqlQuery &query, const QString &statement);

// Runs a prepared query (its values bound); raises EJournalError when it fails.
void JournalExec(QSqlQuery &query);

// SQLite's primary result code of an error (SQLITE_BUSY 5, SQLITE_CORRUPT 11,
// SQLITE_FULL 13, SQLITE_NOTADB 26, ...); 0 when it names none.
int JournalSqliteCode(const QSqlError &error);

// One transaction: begun at construction (BEGIN IMMEDIATE, so a writer waits
// for the write lock at the start, not half way through), rolled back at
// destruction unless Commit ran. Raises EJournalError when BEGIN or COMMIT fail.
class TJournalTransaction
{
public:
    explicit TJournalTransaction(QSqlDatabase &db);
    ~TJournalTransaction();
    TJournalTransaction(const TJournalTransaction &) = delete;
    TJournalTransaction &operator=(const TJournalTransaction &) = delete;

    void Commit();

private:
    QSqlDatabase &FDb;
    bool FOpen = false;
};
