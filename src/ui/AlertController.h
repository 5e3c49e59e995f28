#pragma once

#include "core/StopWatchTypes.h"
#include "platform/IAlertSound.h"
#include "platform/INotifier.h"

#include <QObject>
#include <QPointer>
#include <initializer_list>
#include <memory>
#include <optional>

class IClock;
class TAlarmOptions;
class TStopWatch;
class QAction;
class QMenu;
class QTimer;
class QWidget;

// The alarm of a count-down that reaches zero by itself: the sound
// (repeated on request), a notification that stays until dismissed, the
// window asking for attention, and a warning ahead of the end. The window
// hands it the engine's events and the commands that dismiss it; it hands
// back what only the window can do (restart, restore, a tray balloon when
// there is no notification service).
//
// Nothing runs while nothing rings: the repeat timer and the application
// event filter exist only during an alarm.
class TAlertController : public QObject
{
    Q_OBJECT

public:
    static constexpr int RepeatPauseMs = 2000;              // between two plays of the sound
    static constexpr quint32 RepeatLimitMs = 5 * 60 * 1000; // no new play after this
    static constexpr char RestartAction[] = "restart";
    static constexpr char DismissAction[] = "dismiss";
    static constexpr char NextStepAction[] = "next-step";

    // What the next alarm says in place of the count-down's words: the end
    // of a routine's step. A NextCaption adds a button that asks for the
    // next step (NextStepRequested) in place of "Restart". The end of the
    // whole routine (RoutineEnd) plays the routine's end sound.
    struct TStepNotice
    {
        QString Summary;
        QString Body;
        QString NextCaption;
        bool RoutineEnd = false;
    };

    // window: the main window, whose clicks and keys dismiss the alarm and
    // which asks for attention. Options, clock and window must outlive the
    // controller. Until UseDesktop, the sound and the notifier do nothing.
    TAlertController(TAlarmOptions &options, const IClock &clock, QWidget *window);
    ~TAlertController() override;

    void UseDesktop(std::unique_ptr<IAlertSound> sound, std::unique_ptr<INotifier> notifier);
    // The -id of the instance, named in the notifications; empty: none.
    void SetInstanceName(const QString &name) { FInstanceName = name; }

    // The next alarm (only that one) tells of a routine's step.
    void SetNextNotice(const TStepNotice &notice) { FNextNotice = notice; }
    // The next count that starts leaves a ringing alarm ringing: it is the
    // next step of a routine, and the alarm tells of the one that ended.
    void KeepRingingIntoNextCount() { FKeepRinging = true; }

    // The engine's events.
    void StateChanged(const TStopWatch &watch);
    void CountChanged(const TStopWatch &watch);
    // Rings when the count-down reached zero by itself (or a count-up its
    // length). Answers whether it
    // rings; then a missing notification service is made up for by
    // StoppedBalloonWanted.
    bool CountStopped(const TStopWatch &watch);

    bool Ringing() const { return FRinging; }
    // Stops the sound, withdraws the notification; nothing when silent.
    void Dismiss();
    // These actions dismiss the alarm whenever they are triggered.
    void DismissOnTrigger(std::initializer_list<QAction *> actions);

    // The "Alarm" submenu of the options menu, owned by parent.
    QMenu *CreateOptionsMenu(QWidget *parent);

    IAlertSound &Sound() const { return *FSound; }
    INotifier &Notifier() const { return *FNotifier; }

signals:
    // The notification's "Restart": count down again from that value.
    void RestartRequested(quint32 seconds);
    // The notification's button for the next step of a routine.
    void NextStepRequested();
    // The notification was clicked, or the options bring the window up.
    void RestoreRequested();
    // The ended count's notification could not be shown.
    void StoppedBalloonWanted();
    // A warning could not be shown as a notification.
    void BalloonWanted(const QString &title, const QString &text);
    // The alarm began or stopped ringing.
    void RingingChanged(bool ringing);
    // The warning ahead of the end of a count-down was given.
    void WarningGiven();
    // What the alarm says when it starts ringing ("Tea: time is up"), for
    // screen readers.
    void AlarmAnnounced(const QString &summary);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void ConnectDesktop();
    void Ring(const TStopWatch &watch);
    void Warn(const TStopWatch &watch);
    void PlaySound();
    void Silence(); // Dismiss without telling anyone
    void SoundFinished();
    void NotifierAction(const QString &key);
    void NotifierUnavailable();
    QString Titled(const QString &text) const;
    void EditSettings(QWidget *parent);

    TAlarmOptions &FOptions;
    const IClock &FClock;
    QPointer<QWidget> FWindow;
    std::unique_ptr<IAlertSound> FSound;
    std::unique_ptr<INotifier> FNotifier;
    QString FInstanceName;
    std::optional<TStepNotice> FNextNotice;
    bool FKeepRinging = false;

    TWatchState FLastState = wsIdle;
    quint32 FStartValue = 0; // seconds the count-down in progress began from
    bool FWarned = false;    // the warning of this count has been given
    bool FWarningShown = false;
    QString FWarningTitle;
    QString FWarningText;

    bool FRinging = false;
    IAlertSound::TKind FRingKind = IAlertSound::TKind::Alarm; // what the ringing tells
    quint32 FRingStartTick = 0;
    QTimer *FRepeatTimer = nullptr; // made at the first repeat
};
