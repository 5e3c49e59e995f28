#pragma once

#include <QSqlDatabase>

// Begins a transaction and rolls it back unless Commit is reached, so a
// raised error leaves the journal as it was.
class TJournalTransaction
{
public:
    explicit TJournalTransaction(QSqlDatabase database);
    ~TJournalTransaction();
    TJournalTransaction(const TJournalTransaction &) = delete;
    TJournalTransaction &operator=(const TJournalTransaction &) = delete;

    void Commit();

private:
    QSqlDatabase FDatabase;
    bool FOpen = false;
};
