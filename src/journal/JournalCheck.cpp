#include "journal/JournalCheck.h"

#include "journal/JournalDatabase.h"
#include "journal/JournalSql.h"

#include <QSqlDatabase>
#include <QSqlDriver>
#include <QThread>
#include <QVariant>
#include <dlfcn.h>
#include <sqlite3.h>

// What the check's thread and Stop share: the connection's SQLite handle
// while the check runs, to interrupt it.
struct TJournalCheck::TShared
{
    std::mutex Lock;
    sqlite3 *Handle = nullptr;
    bool Stopped = false;
};

namespace {

// sqlite3_interrupt from the SQLite library that Qt's SQLite driver
// loaded: linking SQLite into the program would load it at every start,
// also when no count opens the journal.
void Interrupt(sqlite3 *handle)
{
    using TInterrupt = void (*)(sqlite3 *);
    static const TInterrupt interrupt = [] {
        void *library = dlopen("libsqlite3.so.0", RTLD_NOW | RTLD_NOLOAD);
        return library ? reinterpret_cast<TInterrupt>(dlsym(library, "sqlite3_interrupt"))
                       : nullptr;
    }();
    if (interrupt)
        interrupt(handle);
}

sqlite3 *HandleOf(const QSqlDatabase &db)
{
    const QVariant handle = db.driver()->handle();
    if (!handle.isValid() || qstrcmp(handle.typeName(), "sqlite3*") != 0)
        return nullptr;
    return *static_cast<sqlite3 *const *>(handle.constData());
}

TJournalCheck::TVerdict VerdictOf(TJournalOpenResult result)
{
    switch (result) {
    case TJournalOpenResult::Opened:
        return TJournalCheck::Healthy;
    case TJournalOpenResult::Damaged:
        return TJournalCheck::Damaged;
    default:
        return TJournalCheck::NotChecked;
    }
}

} // namespace

TJournalCheck::TJournalCheck(QObject *parent) : QObject(parent) {}

TJournalCheck::~TJournalCheck()
{
    Stop();
}

void TJournalCheck::Start(const QString &fileName)
{
    Stop();
    const quint64 run = ++FRun;
    auto shared = std::make_shared<TShared>();
    FShared = shared;
    const QString connection = QStringLiteral("vazivazor-journal-check-%1-%2")
                                   .arg(reinterpret_cast<quintptr>(this))
                                   .arg(run);
    FThread = QThread::create([this, run, shared, fileName, connection] {
        TVerdict verdict = NotChecked;
        QString why;
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection);
            db.setDatabaseName(fileName);
            db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY;QSQLITE_BUSY_TIMEOUT=5000"));
            if (!db.isValid()) {
                why = QStringLiteral("The Qt SQLite driver (QSQLITE) is not installed.");
            } else if (!db.open()) {
                why = JournalErrorText(db.lastError());
                const int code = JournalSqliteCode(db.lastError());
                verdict = code == SQLITE_CORRUPT || code == SQLITE_NOTADB ? Damaged : NotChecked;
            } else {
                bool stopped = false;
                {
                    const std::lock_guard<std::mutex> lock(shared->Lock);
                    stopped = shared->Stopped;
                    shared->Handle = HandleOf(db);
                }
                if (!stopped)
                    verdict = VerdictOf(TJournalDatabase::CheckWholeFile(db, why));
                {
                    const std::lock_guard<std::mutex> lock(shared->Lock);
                    shared->Handle = nullptr;
                }
                db.close();
            }
        }
        QSqlDatabase::removeDatabase(connection);
        // Posted to this object's thread; dropped if it is gone by then.
        QMetaObject::invokeMethod(
            this, [this, run, verdict, why] { Deliver(run, verdict, why); }, Qt::QueuedConnection);
    });
    FThread->setObjectName(QStringLiteral("journal check"));
    FThread->start(QThread::LowPriority);
}

void TJournalCheck::Stop()
{
    if (!FThread)
        return;
    ++FRun; // an answer already posted is not for anyone any more
    // The interrupt works on a statement under way: repeated until the
    // thread ends, it also catches a check that was just about to begin.
    do {
        const std::lock_guard<std::mutex> lock(FShared->Lock);
        FShared->Stopped = true;
        if (FShared->Handle)
            Interrupt(FShared->Handle);
    } while (!FThread->wait(50));
    delete FThread;
    FThread = nullptr;
    FShared.reset();
}

void TJournalCheck::Deliver(quint64 run, TVerdict verdict, const QString &why)
{
    if (run != FRun || !FThread)
        return;
    FThread->wait(); // it posted this as its last step
    delete FThread;
    FThread = nullptr;
    FShared.reset();
    emit Finished(verdict, why);
}
