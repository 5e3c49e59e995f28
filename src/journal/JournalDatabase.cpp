#include "journal/JournalDatabase.h"

#include "journal/JournalError.h"
#include "journal/JournalSchema.h"
#include "journal/JournalSql.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlQuery>
#include <QThread>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr int SqliteBusy = 5;
constexpr int SqliteCorrupt = 11;
constexpr int SqliteNotADatabase = 26;

bool IsDamage(int sqliteCode)
{
    return sqliteCode == SqliteCorrupt || sqliteCode == SqliteNotADatabase;
}

QString SystemError(int number)
{
    return QString::fromLocal8Bit(std::strerror(number));
}

// Makes the folder and its missing parents, the new ones for the owner only.
bool MakeFolder(const QString &folder, QString &error)
{
    if (QFileInfo(folder).isDir())
        return true;
    const QString parent = QFileInfo(folder).path();
    if (parent != folder && !MakeFolder(parent, error))
        return false;
    const QByteArray path = QFile::encodeName(folder);
    if (::mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        error = QStringLiteral("%1: %2").arg(folder, SystemError(errno));
        return false;
    }
    return true;
}

// Switching a new file to write-ahead logging needs the file to itself, and
// SQLite answers "database is locked" at once, without its busy wait, when
// another connection is switching the same new file (two instances starting
// their first count together). Tried again for up to the busy time-out;
// once the file is in WAL mode, the switch is a no-op that never waits.
void SetWriteAheadLog(QSqlQuery &query)
{
    constexpr int PauseMs = 10, Attempts = 500; // 5 s, as the busy time-out
    for (int attempt = 1;; ++attempt) {
        try {
            JournalExec(query, QStringLiteral("PRAGMA journal_mode = WAL"));
            return;
        } catch (const EJournalError &error) {
            if (error.SqliteCode() != SqliteBusy || attempt == Attempts)
                throw;
        }
        QThread::msleep(PauseMs);
    }
}

} // namespace

TJournalDatabase::TJournalDatabase(QString connectionName)
    : FConnectionName(std::move(connectionName))
{}

TJournalDatabase::~TJournalDatabase()
{
    Close();
}

void TJournalDatabase::Close()
{
    if (FDb.isValid()) {
        FDb.close();
        FDb = QSqlDatabase();
        QSqlDatabase::removeDatabase(FConnectionName);
    }
    FOpen = false;
}

TJournalOpenResult TJournalDatabase::Fail(TJournalOpenResult result, const QString &why)
{
    FErrorText = why;
    Close();
    return result;
}

bool TJournalDatabase::PrepareFile(const QString &fileName, QString &error)
{
    if (!MakeFolder(QFileInfo(fileName).path(), error))
        return false;
    const QByteArray path = QFile::encodeName(fileName);
    // A new file is created empty, for its owner only; SQLite gives its WAL
    // and shared-memory files the same mode. An empty file is a new database.
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) {
        error = QStringLiteral("%1: %2").arg(fileName, SystemError(errno));
        return false;
    }
    struct stat status = {};
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && (status.st_mode & 077) != 0)
        ::fchmod(fd, status.st_mode & 0700);
    ::close(fd);
    return true;
}

TJournalOpenResult TJournalDatabase::Open(const QString &fileName, TMode mode, TCheck check)
{
    Close();
    FFileName = fileName;
    FErrorText.clear();

    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        return Fail(TJournalOpenResult::Damaged, QStringLiteral("%1 is not a file").arg(fileName));
    if (mode == ReadWrite) {
        QString error;
        if (!PrepareFile(fileName, error))
            return Fail(TJournalOpenResult::Unavailable, error);
    } else if (!info.exists()) {
        return Fail(TJournalOpenResult::Unavailable,
                    QStringLiteral("%1: %2").arg(fileName, SystemError(ENOENT)));
    }

    FDb = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), FConnectionName);
    if (!FDb.isValid())
        return Fail(TJournalOpenResult::Unavailable,
                    QStringLiteral("The Qt SQLite driver (QSQLITE) is not installed."));
    FDb.setDatabaseName(fileName);
    FDb.setConnectOptions(mode == ReadOnly ? QStringLiteral("QSQLITE_OPEN_READONLY;"
                                                            "QSQLITE_BUSY_TIMEOUT=5000")
                                           : QStringLiteral("QSQLITE_BUSY_TIMEOUT=5000"));
    if (!FDb.open()) {
        const QSqlError error = FDb.lastError();
        return Fail(IsDamage(JournalSqliteCode(error)) ? TJournalOpenResult::Damaged
                                                       : TJournalOpenResult::Unavailable,
                    JournalErrorText(error));
    }

    try {
        QSqlQuery query(FDb);
        JournalExec(query, QStringLiteral("PRAGMA busy_timeout = 5000"));
        JournalExec(query, QStringLiteral("PRAGMA foreign_keys = ON"));
        if (mode == ReadWrite) {
            SetWriteAheadLog(query);
            JournalExec(query, QStringLiteral("PRAGMA synchronous = NORMAL"));
        }
        if (check == QuickCheck) {
            QString why;
            const TJournalOpenResult verdict = CheckWholeFile(FDb, why);
            if (verdict != TJournalOpenResult::Opened)
                return Fail(verdict, why);
        }

        const int version = TJournalSchema::Version(FDb);
        if (version > TJournalSchema::CurrentVersion)
            return Fail(TJournalOpenResult::NewerVersion,
                        QStringLiteral("schema version %1, newer than %2")
                            .arg(version)
                            .arg(TJournalSchema::CurrentVersion));
        if (mode == ReadWrite)
            TJournalSchema::Migrate(FDb);
        else if (version < TJournalSchema::CurrentVersion)
            return Fail(TJournalOpenResult::Damaged,
                        QStringLiteral("schema version %1, expected %2")
                            .arg(version)
                            .arg(TJournalSchema::CurrentVersion));
        QString why;
        if (!TJournalSchema::Check(FDb, why))
            return Fail(TJournalOpenResult::Damaged, why);
    } catch (const EJournalError &error) {
        return Fail(IsDamage(error.SqliteCode()) ? TJournalOpenResult::Damaged
                                                 : TJournalOpenResult::Unavailable,
                    error.Message());
    }
    FOpen = true;
    return TJournalOpenResult::Opened;
}

QString TJournalDatabase::MoveAside(const QString &fileName, QString &error)
{
    const QString badName = fileName + QStringLiteral(".bad");
    const auto move = [&error](const QString &from, const QString &to) {
        const QByteArray fromPath = QFile::encodeName(from);
        const QByteArray toPath = QFile::encodeName(to);
        if (::rename(fromPath.constData(), toPath.constData()) == 0 || errno == ENOENT)
            return true;
        // An older copy that is a folder (or a folder over a file) stays in
        // the way of rename: take the older copy away first.
        if (errno == EISDIR || errno == ENOTDIR || errno == ENOTEMPTY || errno == EEXIST) {
            QFileInfo older(to);
            const bool removed = older.isDir() && !older.isSymLink() ? QDir(to).removeRecursively()
                                                                     : QFile::remove(to);
            if (removed && ::rename(fromPath.constData(), toPath.constData()) == 0)
                return true;
        }
        error = QStringLiteral("%1: %2").arg(from, SystemError(errno));
        return false;
    };
    if (!move(fileName, badName))
        return {};
    // The WAL belongs to the copy now: left here it would be read into the
    // new journal. A failure here is told but the copy stays made.
    for (const char *suffix : {"-wal", "-shm"}) {
        const QString from = fileName + QLatin1String(suffix);
        const QString to = badName + QLatin1String(suffix);
        if (QFileInfo::exists(to))
            QFile::remove(to);
        if (QFileInfo::exists(from) && !move(from, to) && !QFile::remove(from))
            return {};
    }
    return badName;
}

TJournalOpenResult TJournalDatabase::CheckWholeFile(QSqlDatabase &db, QString &why)
{
    QSqlQuery query(db);
    if (!query.exec(QStringLiteral("PRAGMA quick_check"))) {
        why = JournalErrorText(query.lastError());
        return IsDamage(JournalSqliteCode(query.lastError())) ? TJournalOpenResult::Damaged
                                                              : TJournalOpenResult::Unavailable;
    }
    if (!query.next()) {
        why = QStringLiteral("quick_check answered nothing");
        return TJournalOpenResult::Damaged;
    }
    const QString verdict = query.value(0).toString();
    if (verdict != QLatin1String("ok")) {
        why = verdict;
        return TJournalOpenResult::Damaged;
    }
    return TJournalOpenResult::Opened;
}
