#pragma once

#include "core/TimeAwayKeeper.h"
#include "platform/IAwaySignalSource.h"
#include "platform/INotifier.h"

#include <QObject>
#include <QPointer>
#include <memory>

class IClock;
class TAwayOptions;
class TStopWatch;
class QMenu;
class QMessageBox;
class QTimer;
class QWidget;

// The time the user is away from a count: a locked screen and a sleeping
// computer make the user away at once; on the return the options' choice
// says whether the time away counts, and with "Ask" a notification (or,
// without a notification service, a box in the window that blocks nothing)
// asks. An unanswered question, a closed one and a new time away all leave
// the time out.
//
// The window hands it the engine's events and its options menu; it tells
// the beginning and end of every time away (for the journal, the remote
// control and user commands), and its problems (an error of the engine)
// for the window to show.
class TTimeAwayController : public QObject
{
    Q_OBJECT

public:
    static constexpr char CountAction[] = "count-away";
    static constexpr char LeaveOutAction[] = "leave-away-out";

    // Options, clock and window must outlive the controller. Until Attach
    // and UseDesktop it does nothing.
    TTimeAwayController(TAwayOptions &options, const IClock &clock, QWidget *window);
    ~TTimeAwayController() override;

    // The engine, which must outlive the controller.
    void Attach(TStopWatch &watch);
    void UseDesktop(std::unique_ptr<INotifier> notifier, std::unique_ptr<IAwaySignalSource> lock,
                    std::unique_ptr<IAwaySignalSource> sleep);

    // The engine's events.
    void StateChanged(const TStopWatch &watch);
    void CameBack();

    // The user's later word on the last time away of this count (the
    // question's answers, remote commands). False when nothing changed.
    bool CountLast();
    bool LeaveOutLast();
    const TTimeAwayKeeper *Keeper() const { return FKeeper.get(); }
    bool Asking() const { return FKeeper && FKeeper->Asking(); }
    // Milliseconds of the time away under way, else of the last one of
    // this count; 0 when none.
    quint32 AwayMs() const;
    bool Away() const;

    // The "When I Return" submenu of the options menu, owned by parent.
    QMenu *CreateOptionsMenu(QWidget *parent);

signals:
    // A count stands because the user left (idle, locked, asleep).
    void AwayBegan();
    // The user is back after seconds away; outcome: what became of them.
    void CameBackAfter(quint32 seconds, bool asleep, TTimeAwayKeeper::TOutcome outcome);
    // The last time away was counted or left out afterwards.
    void AwayDecided(TTimeAwayKeeper::TOutcome outcome);
    // An error of the engine while counting the time away.
    void Problem(const QString &message);

private:
    void Ask(quint32 seconds);
    void EndQuestion();
    void AskInWindow();
    void NotifierAction(const QString &key);
    void LockChanged(bool locked);
    void SleepChanged(bool asleep);
    void SetSignal(int signal, bool on);
    bool Guarded(const std::function<bool()> &work);

    TAwayOptions &FOptions;
    const IClock &FClock;
    QPointer<QWidget> FWindow;
    TStopWatch *FWatch = nullptr;
    std::unique_ptr<TTimeAwayKeeper> FKeeper;
    std::unique_ptr<INotifier> FNotifier;
    std::unique_ptr<IAwaySignalSource> FLock;
    std::unique_ptr<IAwaySignalSource> FSleep;
    bool FLocked = false;
    QTimer *FQuestionTimer;
    bool FNoticeShown = false;
    QString FQuestionTitle;
    QString FQuestionText;
    QPointer<QMessageBox> FBox;
};
