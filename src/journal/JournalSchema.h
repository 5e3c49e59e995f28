#pragma once

#include <QSqlDatabase>
#include <QString>

// The journal's tables, created and brought up to date. The version of the
// schema a file holds is its PRAGMA user_version (0: a new, empty file).
// Each version has one migration step, run in its own transaction together
// with the new user_version, so a file is always at one whole version.
class TJournalSchema
{
public:
    static constexpr int CurrentVersion = 1;

    // The file's schema version. Raises EJournalError when it cannot be read.
    static int Version(QSqlDatabase &db);

    // Runs the steps from the file's version up to CurrentVersion. Raises
    // EJournalError when a step fails (that step leaves nothing behind) or
    // when the file is newer than this program knows.
    static void Migrate(QSqlDatabase &db);

    // Whether the tables and columns of CurrentVersion are all there; why
    // tells what is missing when not.
    static bool Check(QSqlDatabase &db, QString &why);
};
