#pragma once

#include <QSqlDatabase>
#include <QString>

// How opening the journal went.
enum class TJournalOpenResult
{
    Opened,       // open, its schema current
    Damaged,      // the file is there but is no journal, or a damaged one
                  // (not a database, a truncated file, a folder in its place,
                  // a failed integrity check, tables missing)
    NewerVersion, // written by a newer program; left alone
    Unavailable,  // cannot be opened or created (no permission, no space, no
                  // such folder in read-only mode); the file, if any, is fine
};

// One named Qt SQL connection to a journal file, closed and removed with the
// object. Open sets the pragmas every connection uses (WAL, a busy time-out
// of five seconds, foreign keys, synchronous=NORMAL), checks the file with
// PRAGMA quick_check and creates or migrates the schema. A new file and its
// folder are made readable by their owner only (0600, 0700).
//
// A connection belongs to the thread that opened it.
class TJournalDatabase
{
public:
    enum TMode
    {
        ReadWrite, // creates the file and folder when missing, migrates
        ReadOnly,  // never creates or changes anything; an older schema is Damaged
    };
    enum TCheck
    {
        QuickCheck, // PRAGMA quick_check over the whole file (a third of a second
                    // on 100,000 counts) before the schema check
        SchemaOnly, // the schema check only: a damaged page shows as a failed query
    };

    // connectionName must be unique in the process.
    explicit TJournalDatabase(QString connectionName);
    ~TJournalDatabase();
    TJournalDatabase(const TJournalDatabase &) = delete;
    TJournalDatabase &operator=(const TJournalDatabase &) = delete;

    TJournalOpenResult Open(const QString &fileName, TMode mode = ReadWrite,
                            TCheck check = QuickCheck);
    void Close();

    bool IsOpen() const { return FOpen; }
    const QString &FileName() const { return FFileName; }
    // What went wrong at the last Open, in SQLite's or the system's words.
    const QString &ErrorText() const { return FErrorText; }
    QSqlDatabase &Database() { return FDb; }

    // Moves a damaged journal (file or folder) aside to <name>.bad, its WAL
    // and shared-memory files with it (<name>.bad-wal, <name>.bad-shm), over an
    // older copy. The connection must be closed. Answers the new name, or
    // empty with error set when the move failed.
    static QString MoveAside(const QString &fileName, QString &error);

    // PRAGMA quick_check over the whole file of an open connection: Opened
    // when it answers "ok", Damaged with why set to its first complaint, or
    // Unavailable when the check could not run (locked, interrupted).
    static TJournalOpenResult CheckWholeFile(QSqlDatabase &db, QString &why);

private:
    TJournalOpenResult Fail(TJournalOpenResult result, const QString &why);
    static bool PrepareFile(const QString &fileName, QString &error);

    QString FConnectionName;
    QSqlDatabase FDb;
    QString FFileName;
    QString FErrorText;
    bool FOpen = false;
};
