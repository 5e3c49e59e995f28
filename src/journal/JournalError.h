#pragma once

#include "core/Exceptions.h"

// A journal that cannot be opened, read or written: the message says what
// failed, in SQLite's own words where it gave any; SqliteCode is SQLite's
// primary result code (0 when the failure was not SQLite's).
class EJournalError : public EGFException
{
public:
    explicit EJournalError(QString message, int sqliteCode = 0)
        : EGFException(std::move(message)), FSqliteCode(sqliteCode)
    {}

    int SqliteCode() const noexcept { return FSqliteCode; }

private:
    int FSqliteCode;
};
