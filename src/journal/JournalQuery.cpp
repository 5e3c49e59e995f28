#include "journal/JournalQuery.h"

#include "core/Exceptions.h"

#include <QCoreApplication>
#include <QSqlError>

namespace JournalQuery {

namespace {
[[noreturn]] void Raise(const QSqlQuery &query)
{
    throw EGFException(QCoreApplication::translate("Journal", "The journal cannot be read or "
                                                              "written: %1")
                           .arg(query.lastError().text()));
}
} // namespace

void Prepare(QSqlQuery &query, const QString &sql)
{
    if (!query.prepare(sql))
        Raise(query);
}

void Execute(QSqlQuery &query)
{
    if (!query.exec())
        Raise(query);
}

void Run(QSqlQuery &query, const QString &sql)
{
    if (!query.exec(sql))
        Raise(query);
}

} // namespace JournalQuery
