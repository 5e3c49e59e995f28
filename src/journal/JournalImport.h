#pragma once

#include <QByteArray>
#include <QSqlDatabase>

struct TJournalImportResult
{
    int Added = 0;
    int Skipped = 0; // already in the journal (the same id)
};

// Adds the entries of a JSON export (from this or another computer) to the
// journal. An entry whose id the journal holds already is left out, so an
// export imported twice adds nothing the second time. All or nothing: a
// document that is no journal export, or an entry that does not read,
// raises EJournalError naming it and adds nothing.
TJournalImportResult ImportJournalJson(QSqlDatabase database, const QByteArray &json);
