/*
 * Prints the journal's entries or sums straight from its SQLite file, without a running timer.
 * RunJournalCommand finds the file, Read opens it through OpenForReading, queries it and picks
 * CSV, JSON or a padded table, and the exit status comes back up the same way. The steps share one
 * named database connection, which is opened once per run and taken down at the end. No handle or
 * reader may outlive Read or the closing block, because Qt wants a connection unused when it is
 * removed.
 */
#include "JournalCommand.h"

#include "core/StopWatchTypes.h"
#include "journal/JournalError.h"
#include "journal/JournalExport.h"
#include "journal/JournalLocation.h"
#include "journal/JournalReader.h"
#include "journal/JournalSchema.h"
#include "journal/JournalSql.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>

namespace {

// Scripts see these values and the usage text names them, so they have to stay as they are.
constexpr int ExitDone = 0;
constexpr int ExitUnreadable = 1;
constexpr int ExitNoJournal = 5;

// Clamps to what SecondsToText takes: -5 becomes 0 and 5000000000 becomes 4294967295, where a bare
// cast would wrap around.
QString Duration(qint64 seconds)
{
    return SecondsToText(quint32(qBound<qint64>(0, seconds, 0xFFFFFFFF)));
}

// The entry's own local time: what its user saw on the clock.
QDateTime LocalTime(qint64 ms, int offset)
{
    // offset is in seconds east of UTC: ms 0 with 3600 gives 01:00 on 1970-01-01, whatever zone
    // this computer is in now.
    return QDateTime::fromMSecsSinceEpoch(ms, Qt::OffsetFromUTC, offset);
}

// Columns padded to their widest cell; the last one is left as it is.
void PrintTable(const QList<QStringList> &rows, QTextStream &out)
{
    // A first pass finds the widths, as no line can be padded before every row has been measured.
    // The heading is a row like the others and counts too.
    QList<qsizetype> widths;
    for (const QStringList &row : rows)
        for (qsizetype i = 0; i < row.size(); ++i) {
            // i grows by one from 0, so one append is enough to make room, even when a later row
            // has more cells than those before.
            if (widths.size() <= i)
                widths.append(0);
            widths[i] = qMax(widths[i], row.at(i).size());
        }
    for (const QStringList &row : rows) {
        QString line;
        // Two blanks part the columns: with a widest cell of 5, "ab" is filled up to 7 characters.
        // The last cell gets no padding, so lines do not end in blanks.
        for (qsizetype i = 0; i < row.size(); ++i)
            line += i + 1 < row.size() ? row.at(i).leftJustified(widths.at(i) + 2) : row.at(i);
        out << line << '\n';
    }
}

void PrintEntries(const QList<TJournalEntry> &entries, QTextStream &out)
{
    QList<QStringList> rows{{QStringLiteral("DATE"), QStringLiteral("START"), QStringLiteral("END"),
                             QStringLiteral("COUNTED"), QStringLiteral("PAUSED"),
                             QStringLiteral("AWAY"), QStringLiteral("ENDING"),
                             QStringLiteral("NAME")}};
    for (const TJournalEntry &entry : entries) {
        // Start and end each use their own offset, since the clock may have changed in between.
        // The date shown is that of the start, so a count that runs past midnight can show an END
        // earlier than its START.
        const QDateTime start = LocalTime(entry.StartedAt, entry.StartOffset);
        rows.append(
            {start.toString(QStringLiteral("yyyy-MM-dd")), start.toString(QStringLiteral("HH:mm")),
             entry.EndedAt
                 ? LocalTime(*entry.EndedAt, entry.EndOffset).toString(QStringLiteral("HH:mm"))
                 : QStringLiteral("-"),
             Duration(entry.Counted), Duration(entry.Paused), Duration(entry.Away),
             entry.IsOpen() ? QStringLiteral("open") : entry.Ending, entry.Name});
    }
    PrintTable(rows, out);
}

void PrintTotals(const QList<TJournalTotal> &totals, TJournalGrouping grouping, QTextStream &out)
{
    QList<QStringList> rows{{JournalExport::GroupingName(grouping).toUpper(),
                             QStringLiteral("COUNTED"), QStringLiteral("PAUSED"),
                             QStringLiteral("AWAY"), QStringLiteral("ENTRIES")}};
    // Adds up the raw seconds; Duration clamps only the printed result, so a clamped row does not
    // distort the sum. With no totals, the table is the heading and the "all" row.
    TJournalTotal sum;
    for (const TJournalTotal &total : totals) {
        rows.append({total.Key, Duration(total.Counted), Duration(total.Paused),
                     Duration(total.Away), QString::number(total.Entries)});
        sum.Counted += total.Counted;
        sum.Paused += total.Paused;
        sum.Away += total.Away;
        sum.Entries += total.Entries;
    }
    rows.append({QStringLiteral("all"), Duration(sum.Counted), Duration(sum.Paused),
                 Duration(sum.Away), QString::number(sum.Entries)});
    PrintTable(rows, out);
}

// The key by which the functions below find the same connection in Qt's global list.
const char *const Connection = "vazivazorctl";

// Opens the journal read-only. Unlike the program's own opening, it runs no
// integrity check over the whole file (a third of a second on 100,000
// counts): a damaged page shows as a failed query. Answers false with why.
bool OpenForReading(const QString &path, QString &why)
{
    // Stays registered under its name after this function returns, on failure too;
    // RunJournalCommand removes it.
    QSqlDatabase database =
        QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QLatin1String(Connection));
    database.setDatabaseName(path);
    // Read-only also means SQLite does not create a missing file. The timeout lets a query wait up
    // to 5000 ms for a lock held by a program that is writing.
    database.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
    if (!database.open()) {
        why = JournalErrorText(database.lastError());
        return false;
    }
    try {
        const int version = TJournalSchema::Version(database);
        // Refuses older and newer schemas alike, as nothing is converted here.
        if (version != TJournalSchema::CurrentVersion) {
            why = QStringLiteral("schema version %1, this program reads %2")
                      .arg(version)
                      .arg(TJournalSchema::CurrentVersion);
            return false;
        }
        return TJournalSchema::Check(database, why);
    } catch (const EJournalError &error) {
        why = error.Message();
        return false;
    }
}

// Each result is fetched in full before it is printed, so a failed query leaves no half-written
// table on out.
int Read(const TJournalRequest &request, bool totals, const QString &path, QTextStream &out,
         QTextStream &err)
{
    QString why;
    if (!OpenForReading(path, why)) {
        err << "vazivazorctl: "
            << QCoreApplication::translate("vazivazorctl", "the journal \"%1\" cannot be read: %2")
                   .arg(path, why)
            << Qt::endl;
        return ExitUnreadable;
    }
    try {
        // Lives inside the try block, so the reader and its handle are gone before the connection
        // is removed.
        const TJournalReader reader(QSqlDatabase::database(QLatin1String(Connection)));
        if (totals) {
            const QList<TJournalTotal> sums = reader.Totals(request.Filter, request.Grouping);
            if (request.Format == TJournalRequest::jfCsv)
                out << JournalExport::TotalsCsv(sums, request.Grouping);
            else if (request.Format == TJournalRequest::jfJson)
                out << JournalExport::TotalsJson(sums, request.Grouping);
            else
                PrintTotals(sums, request.Grouping, out);
        } else if (request.Format == TJournalRequest::jfJson) {
            // JSON is built from Details, whereas CSV and the table share the plain entries below.
            out << JournalExport::Json(reader.Details(request.Filter));
        } else {
            const QList<TJournalEntry> entries = reader.Entries(request.Filter);
            if (request.Format == TJournalRequest::jfCsv)
                out << JournalExport::Csv(entries);
            else
                PrintEntries(entries, out);
        }
    } catch (const EJournalError &error) {
        // Sends out what is buffered first, so the message on err does not overtake it.
        out.flush();
        err << "vazivazorctl: "
            << QCoreApplication::translate("vazivazorctl", "the journal \"%1\" cannot be read: %2")
                   .arg(path, error.Message())
            << Qt::endl;
        return ExitUnreadable;
    }
    out.flush();
    return ExitDone;
}

} // namespace

int RunJournalCommand(const TJournalRequest &request, bool totals, QTextStream &out,
                      QTextStream &err)
{
    const QString path = !request.JournalFile.isEmpty()
                             ? request.JournalFile
                             : JournalFileLocation(JournalDataHome(), false, QString(), true);
    // Tested before opening, so that a journal not yet kept gives status 5 and its own message,
    // and not the 1 of an unreadable file.
    if (!QFileInfo::exists(path)) {
        err << "vazivazorctl: "
            << QCoreApplication::translate("vazivazorctl",
                                           "there is no journal at \"%1\": nothing has been "
                                           "recorded yet")
                   .arg(path)
            << Qt::endl;
        return ExitNoJournal;
    }
    const int status = Read(request, totals, path, out, err);
    {
        // The braces end the handle's life before removeDatabase, which warns about a connection
        // still in use. The false keeps this lookup from opening the database again when opening
        // it has failed.
        QSqlDatabase database = QSqlDatabase::database(QLatin1String(Connection), false);
        database.close();
    }
    QSqlDatabase::removeDatabase(QLatin1String(Connection));
    return status;
}
