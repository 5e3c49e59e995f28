#pragma once

#include <QSqlQuery>
#include <QString>

// Prepares and runs a query, raising EGFException with the database's
// message when it fails, so no caller reads a failed query as empty.
namespace JournalQuery {
void Prepare(QSqlQuery &query, const QString &sql);
void Execute(QSqlQuery &query);
void Run(QSqlQuery &query, const QString &sql); // an unprepared statement
} // namespace JournalQuery
