/*
 * Turns a false return from QSqlQuery::prepare into an exception with the error's text and code,
 * and leaves running to JournalExec.
 */
#include "journal/JournalQuery.h"

#include "journal/JournalError.h"
#include "journal/JournalSql.h"

#include <QSqlError>

namespace JournalQuery {

void Prepare(QSqlQuery &query, const QString &sql)
{
    if (!query.prepare(sql))
        throw EJournalError(JournalErrorText(query.lastError()),
                            JournalSqliteCode(query.lastError()));
}

void Execute(QSqlQuery &query)
{
    JournalExec(query);
}

} // namespace JournalQuery
