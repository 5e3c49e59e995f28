#pragma once

#include <QSqlQuery>
#include <QString>

// Prepares and runs a query, raising EJournalError with SQLite's message
// when it fails, so no caller reads a failed query as empty.
namespace JournalQuery {
void Prepare(QSqlQuery &query, const QString &sql);
void Execute(QSqlQuery &query);
} // namespace JournalQuery
