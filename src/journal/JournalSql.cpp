/*
 * Turns failed SQLite calls into EJournalError, carrying a readable text and the primary result
 * code, and wraps BEGIN IMMEDIATE, COMMIT and ROLLBACK in an object's lifetime.
 */
#include "journal/JournalSql.h"

#include "journal/JournalError.h"

QString JournalErrorText(const QSqlError &error)
{
    QString text = error.databaseText().isEmpty() ? error.text() : error.databaseText();
    if (text.isEmpty())
        text = error.driverText();
    if (!error.nativeErrorCode().isEmpty())
        text += QStringLiteral(" (%1)").arg(error.nativeErrorCode());
    return text;
}

int JournalSqliteCode(const QSqlError &error)
{
    bool ok = false;
    // An extended code such as 266 gives 266 & 0xff = 10, the input/output error; a text that is
    // not a number gives 0.
    const int code = error.nativeErrorCode().toInt(&ok);
    // Extended codes carry the primary code in their low byte.
    return ok ? (code & 0xff) : 0;
}

void JournalExec(QSqlQuery &query, const QString &statement)
{
    if (!query.exec(statement))
        throw EJournalError(JournalErrorText(query.lastError()),
                            JournalSqliteCode(query.lastError()));
}

void JournalExec(QSqlQuery &query)
{
    if (!query.exec())
        throw EJournalError(JournalErrorText(query.lastError()),
                            JournalSqliteCode(query.lastError()));
}

TJournalTransaction::TJournalTransaction(QSqlDatabase &db) : FDb(db)
{
    QSqlQuery query(FDb);
    JournalExec(query, QStringLiteral("BEGIN IMMEDIATE"));
    FOpen = true;
}

TJournalTransaction::~TJournalTransaction()
{
    if (FOpen) {
        QSqlQuery query(FDb);
        query.exec(QStringLiteral("ROLLBACK")); // nothing more to do when it fails
    }
}

void TJournalTransaction::Commit()
{
    QSqlQuery query(FDb);
    JournalExec(query, QStringLiteral("COMMIT"));
    // Cleared only once COMMIT has succeeded: when it throws, the destructor still rolls back.
    FOpen = false;
}
