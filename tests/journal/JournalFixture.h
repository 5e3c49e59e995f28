#pragma once

#include "journal/JournalDatabase.h"

#include <QSqlDatabase>
#include <QString>
#include <QTemporaryDir>
#include <optional>

// A journal file of its own in a temporary folder, opened as the program
// opens it, and helpers that write entries the way the recording does.
class TJournalFixture
{
public:
    TJournalFixture();
    ~TJournalFixture();

    QSqlDatabase Database() const;
    QString Path() const { return FPath; }
    QString Folder() const { return FDir.path(); }

    // An entry as the recording leaves it; an empty end: still counting.
    qint64 AddEntry(const QString &name, qint64 startedAt, int offset,
                    std::optional<qint64> endedAt, qint64 counted,
                    const QString &ending = QStringLiteral("stopped"),
                    const QString &direction = QStringLiteral("up"));
    qint64 AddInterval(qint64 entryId, const QString &kind, qint64 from, std::optional<qint64> to,
                       const QString &choice = QString());
    void AddLap(qint64 entryId, int number, qint64 split, qint64 at);
    int Count(const QString &table) const;

private:
    QTemporaryDir FDir;
    QString FPath;
    mutable TJournalDatabase FJournal;
};

// Adds count finished counts to an open journal in one transaction, one
// every half hour, each with a counted, a paused and an away interval (as a
// long-used journal holds them: about 3 MB per 10,000 counts).
void AddManyCounts(QSqlDatabase db, int count);

// 2026-12-01 00:00 UTC in ms, the day the fixtures start from.
constexpr qint64 Dec1Utc = 1796083200000;
constexpr qint64 HourMs = 3600 * 1000;
constexpr qint64 DayMs = 24 * HourMs;
