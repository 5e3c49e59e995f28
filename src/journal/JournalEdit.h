#pragma once

#include <QList>
#include <QSqlDatabase>
#include <QString>

// The user's changes to recorded entries: a new name, a note, deleting
// entries, and counting an away (or asleep) interval or leaving it out
// again. Each change is one transaction; a failure raises EJournalError and
// leaves the journal as it was.
class TJournalEdit
{
public:
    explicit TJournalEdit(QSqlDatabase database);

    void Rename(qint64 entryId, const QString &name);
    void SetNote(qint64 entryId, const QString &note);
    void Delete(const QList<qint64> &entryIds);
    // counted: the gap moves from away to counted (the entry's counted
    // seconds grow by its length); false moves it back. Only a closed away
    // or asleep interval can change; answers whether it did.
    bool SetAwayCounted(qint64 intervalId, bool counted);

private:
    QSqlDatabase FDatabase;
};
