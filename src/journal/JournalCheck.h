#pragma once

#include <QObject>
#include <QString>
#include <memory>
#include <mutex>

class QThread;
struct sqlite3;

// Checks a whole journal file (PRAGMA quick_check) on a thread of its own,
// over a read-only connection of its own, while the file is being written
// on the thread that started it. The answer comes back to that thread
// through its event loop, so Start always returns before it.
//
// A check of a large file takes a while (about 0.6 s on 100,000 counts on
// a busy machine); Stop interrupts it through SQLite and waits for its
// thread, so closing the program never waits for the check.
class TJournalCheck : public QObject
{
    Q_OBJECT

public:
    enum TVerdict
    {
        Healthy,    // the check answered "ok"
        Damaged,    // the file is damaged; why says how
        NotChecked, // the check could not run (the file locked past the busy
                    // time-out, no driver, ...); why says why
    };
    Q_ENUM(TVerdict)

    explicit TJournalCheck(QObject *parent = nullptr);
    ~TJournalCheck() override;
    TJournalCheck(const TJournalCheck &) = delete;
    TJournalCheck &operator=(const TJournalCheck &) = delete;

    // Starts checking fileName; a check under way is stopped first.
    void Start(const QString &fileName);
    // Interrupts a check under way and waits for its thread to end; no
    // answer comes for it.
    void Stop();
    // From Start until Finished is emitted or Stop returns.
    bool IsRunning() const { return FThread != nullptr; }

signals:
    // On the thread that called Start, once the check's thread has ended.
    void Finished(TJournalCheck::TVerdict verdict, const QString &why);

private:
    struct TShared;
    void Deliver(quint64 run, TVerdict verdict, const QString &why);

    QThread *FThread = nullptr;
    std::shared_ptr<TShared> FShared;
    quint64 FRun = 0;
};
