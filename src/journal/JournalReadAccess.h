#pragma once

#include <QSqlDatabase>
#include <QString>

// Opens the journal at path for reading only, under its own connection
// name (vazivazorctl reads while the program writes; SQLite's WAL lets
// them share the file). A missing file, one that is no journal, or one of
// a newer schema than this program knows raises EGFException saying so;
// nothing is created or changed. Close with QSqlDatabase::removeDatabase.
QSqlDatabase OpenJournalForReading(const QString &path, const QString &connectionName);
