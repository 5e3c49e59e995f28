/*
 * Ties a transaction of Qt's SQL driver to an object's lifetime and raises EGFException, with the
 * driver's text, when it cannot begin or commit.
 */
#include "journal/JournalTransaction.h"

#include "core/Exceptions.h"

#include <QCoreApplication>
#include <QSqlError>

namespace {
[[noreturn]] void Raise(const QSqlDatabase &database)
{
    throw EGFException(
        QCoreApplication::translate("Journal", "The journal cannot be read or written: %1")
            .arg(database.lastError().text()));
}
} // namespace

TJournalTransaction::TJournalTransaction(QSqlDatabase database) : FDatabase(std::move(database))
{
    if (!FDatabase.transaction())
        Raise(FDatabase);
    FOpen = true;
}

TJournalTransaction::~TJournalTransaction()
{
    if (FOpen)
        FDatabase.rollback();
}

void TJournalTransaction::Commit()
{
    if (!FDatabase.commit())
        Raise(FDatabase);
    // Reached only after a successful commit; otherwise the destructor rolls back.
    FOpen = false;
}
