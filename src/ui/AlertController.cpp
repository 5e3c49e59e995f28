/*
 * Rings when a count ends by itself and warns shortly before. The count's events come in through
 * StateChanged, CountChanged and CountStopped; Ring and Warn then start the sound and show a
 * notice, and the answers return through the slots connected in UseDesktop. FRinging ties the
 * parts together: Ring sets it along with the application's event filter, and Silence clears both.
 * FStartValue is taken as a count leaves wsIdle, since the texts, the warning test and the restart
 * need it later.
 */
#include "ui/AlertController.h"

#include "core/Clock.h"
#include "core/DateTime.h"
#include "core/ShortDurationText.h"
#include "core/StopWatch.h"
#include "core/TimeValue.h"
#include "options/AlarmOptions.h"
#include "platform/NullAlertSound.h"
#include "platform/NullNotifier.h"
#include "ui/AlarmSettingsDialog.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QLocale>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <functional>

namespace {

QString ValueText(quint32 seconds)
{
    TTimeValue value;
    value.SetValueInSeconds(seconds);
    return value.GetValueAsText();
}

// Gives the time of day alone, without a date, in the desktop's own locale.
QString ClockText(TDateTime when)
{
    return QLocale::system().toString(DateTimeToQDateTime(when).time(), QLocale::ShortFormat);
}

} // namespace

TAlertController::TAlertController(TAlarmOptions &options, const IClock &clock, QWidget *window)
    : QObject(window), FOptions(options), FClock(clock), FWindow(window)
{
    UseDesktop(std::make_unique<NullAlertSound>(), std::make_unique<NullNotifier>());
}

TAlertController::~TAlertController()
{
    // Silent: the window that hears the signal is already being destroyed.
    Silence();
    // Silence withdraws a notice only while ringing, so a warning still on show has to be taken
    // down here.
    if (FWarningShown)
        FNotifier->Withdraw();
}

void TAlertController::UseDesktop(std::unique_ptr<IAlertSound> sound,
                                  std::unique_ptr<INotifier> notifier)
{
    // Must come before the moves: it stops the old sound and withdraws the old notice while their
    // objects still exist.
    Dismiss();
    FSound = std::move(sound);
    FNotifier = std::move(notifier);
    connect(FSound.get(), &IAlertSound::Finished, this, &TAlertController::SoundFinished);
    connect(FNotifier.get(), &INotifier::ActionInvoked, this, &TAlertController::NotifierAction);
    // Closing an alarm's notice also stops its sound. Closing a warning changes nothing, as
    // Dismiss returns when nothing rings.
    connect(FNotifier.get(), &INotifier::ClosedByUser, this, &TAlertController::Dismiss);
    connect(FNotifier.get(), &INotifier::Unavailable, this, &TAlertController::NotifierUnavailable);
}

// --- Engine events ------------------------------------------------------------

void TAlertController::StateChanged(const TStopWatch &watch)
{
    const TWatchState state = watch.GetState();
    // Only leaving wsIdle counts as a start. Changes among the other states keep FWarned and
    // FStartValue, so one count is not warned of twice.
    if (FLastState == wsIdle && state != wsIdle) {
        // A new count: whatever the last one left on the desktop goes.
        if (!FKeepRinging)
            Dismiss();
        // Spent by the first start after it was set, whether or not an alarm was ringing.
        FKeepRinging = false;
        // Ring clears FWarningShown, so this takes down a leftover warning and not the notice of
        // an alarm that is kept ringing.
        if (FWarningShown)
            FNotifier->Withdraw();
        FWarningShown = false;
        FWarned = false;
        FStartValue = watch.GetStartValue();
    }
    FLastState = state;
}

void TAlertController::CountChanged(const TStopWatch &watch)
{
    if (!FOptions.GetWarnBeforeEnd() || FWarned || watch.GetMode() != tmCountDown ||
        watch.GetState() != wsRunning)
        return;
    // With a warning time of 60, a count from 300 warns at 60 left, or at 58 if the values between
    // were skipped. A count from 60 fails the test 60 > 60 and stays quiet. Zero left belongs to
    // the alarm.
    const quint32 left = watch.GetValueAsSeconds();
    // A count-down shorter than the warning time gets no warning.
    if (left > 0 && left <= FOptions.GetWarningSeconds() &&
        FStartValue > FOptions.GetWarningSeconds())
        Warn(watch);
}

bool TAlertController::CountStopped(const TStopWatch &watch)
{
    // Recorded here as well, so that the next StateChanged compares against the state at the stop
    // and recognises a new start.
    FLastState = watch.GetState();
    // Reaching zero rings in count-down mode only; srReachedEnd rings in whatever mode the watch
    // is.
    const bool byItself =
        (watch.GetStopReason() == TStopWatch::srReachedZero && watch.GetMode() == tmCountDown) ||
        watch.GetStopReason() == TStopWatch::srReachedEnd;
    if (!byItself) {
        // The notice was meant for the alarm of this count. Kept, it would put its words on the
        // alarm of a later one.
        FNextNotice.reset();
        if (FWarningShown)
            FNotifier->Withdraw();
        FWarningShown = false;
        return false;
    }
    Ring(watch);
    return true;
}

// --- Ringing ------------------------------------------------------------------

void TAlertController::Ring(const TStopWatch &watch)
{
    // Set before the sound and the notice start, because SoundFinished, eventFilter and
    // NotifierUnavailable all test it and may be called from then on.
    FRinging = true;
    FWarningShown = false; // the alarm's notice replaces the warning
    FRingStartTick = FClock.TickCount();
    // Kept in a field because the repeats need it after FNextNotice has been reset below.
    FRingKind = FNextNotice && FNextNotice->RoutineEnd ? IAlertSound::TKind::RoutineEnd
                                                       : IAlertSound::TKind::Alarm;
    // Qt moves a filter that is already installed instead of adding it twice, so an alarm that
    // begins while another still rings needs just the one removal in Silence.
    qApp->installEventFilter(this);
    emit RingingChanged(true);

    if (FOptions.GetPlaySound())
        PlaySound();
    INotifier::TNotice notice;
    notice.Summary =
        FInstanceName.isEmpty() ? tr("Time is up") : tr("%1: time is up").arg(FInstanceName);
    emit AlarmAnnounced(notice.Summary);
    notice.Body = tr("Counted down from %1, ended at %2.")
                      .arg(ValueText(FStartValue), ClockText(watch.GetStopTime()));
    notice.Urgent = true;
    // A flat list of pairs, key then caption. The key is what NotifierAction compares when a
    // button is pressed.
    notice.Actions = {QString::fromLatin1(RestartAction), tr("Restart"),
                      QString::fromLatin1(DismissAction), tr("Dismiss")};
    if (FNextNotice) {
        notice.Summary = FNextNotice->Summary;
        notice.Body = FNextNotice->Body;
        // Restart is dropped for a routine's step. With a NextCaption the list becomes next-step,
        // its caption, dismiss, "Dismiss", so the button for the next step comes first.
        notice.Actions = QStringList{QString::fromLatin1(DismissAction), tr("Dismiss")};
        if (!FNextNotice->NextCaption.isEmpty())
            notice.Actions =
                QStringList{QString::fromLatin1(NextStepAction), FNextNotice->NextCaption} +
                notice.Actions;
        FNextNotice.reset();
    }
    FNotifier->Show(notice);

    // A QPointer, so it is null when no window was given or the window is gone.
    if (FWindow) {
        QApplication::alert(FWindow); // the urgency hint, until the window is active
        if (FOptions.GetBringToFront())
            emit RestoreRequested();
    }
}

void TAlertController::Warn(const TStopWatch &watch)
{
    FWarned = true;
    const quint32 left = watch.GetValueAsSeconds();
    const QString leftText = ShortDurationText(left);
    FWarningTitle = FInstanceName.isEmpty() ? tr("%1 left").arg(leftText)
                                            : tr("%1: %2 left").arg(FInstanceName, leftText);
    // A TDateTime counts in days, so the seconds are divided by 86400: 300 seconds add about
    // 0.00347. The divisor must stay a floating-point number, as whole-number division would give
    // 0 for less than a day.
    FWarningText = tr("The count-down from %1 ends at %2.")
                       .arg(ValueText(FStartValue), ClockText(FClock.Now() + left / 86400.0));
    // Set, like the two texts, before Show: if the notifier reports itself unavailable,
    // NotifierUnavailable passes them on to the balloon.
    FWarningShown = true;
    // This option alone decides; GetPlaySound is not asked. The sound is not repeated, as
    // SoundFinished returns while nothing rings.
    if (FOptions.GetWarningSound())
        FSound->Play(FOptions.GetSoundFile(), IAlertSound::TKind::Alarm);
    FNotifier->Show({FWarningTitle, FWarningText, false, {}});
    emit WarningGiven();
}

void TAlertController::PlaySound()
{
    // The file name is read from the options at each play, so a newly chosen sound is heard from
    // the next repeat on.
    if (FRingKind == IAlertSound::TKind::RoutineEnd)
        FSound->Play(FOptions.GetRoutineEndSoundFile(), FRingKind);
    else
        FSound->Play(FOptions.GetSoundFile(), FRingKind);
}

void TAlertController::SoundFinished()
{
    // The limit runs from the start of ringing and is tested when a play ends: at 299000 ms
    // another repeat is scheduled, at 300000 ms none is.
    if (!FRinging || !FOptions.GetRepeatSound() ||
        FClock.TickCount() - FRingStartTick >= RepeatLimitMs)
        return;
    if (!FRepeatTimer) {
        FRepeatTimer = new QTimer(this);
        FRepeatTimer->setObjectName(QStringLiteral("AlarmRepeatTimer"));
        FRepeatTimer->setSingleShot(true);
        connect(FRepeatTimer, &QTimer::timeout, this, [this] {
            if (FRinging)
                PlaySound();
        });
    }
    // Started only once a play has ended, so the pause lies between the plays however long the
    // sound is.
    FRepeatTimer->start(RepeatPauseMs);
}

void TAlertController::Dismiss()
{
    // Callers need not ask first, and RingingChanged(false) is sent only if something was ringing.
    if (!FRinging)
        return;
    // Comes before the signal, so that whoever hears it finds Ringing() false.
    Silence();
    emit RingingChanged(false);
}

void TAlertController::Silence()
{
    if (!FRinging)
        return;
    // Cleared before the sound is stopped: should stopping report Finished, SoundFinished returns
    // and starts no new repeat.
    FRinging = false;
    qApp->removeEventFilter(this);
    if (FRepeatTimer)
        FRepeatTimer->stop();
    FSound->Stop();
    FNotifier->Withdraw();
}

void TAlertController::DismissOnTrigger(std::initializer_list<QAction *> actions)
{
    // Needed beside eventFilter, since an open menu is a window of its own and clicks in it do not
    // count as clicks in FWindow.
    for (QAction *action : actions)
        connect(action, &QAction::triggered, this, &TAlertController::Dismiss);
}

// --- The notifier's answers -----------------------------------------------------

void TAlertController::NotifierAction(const QString &key)
{
    // Read before Dismiss clears it. A Restart that arrives when the alarm is already silent does
    // nothing, nor does one with no start value.
    const bool ringing = FRinging;
    Dismiss();
    if (key == QLatin1String(RestartAction) && ringing && FStartValue > 0)
        emit RestartRequested(FStartValue);
    else if (key == QLatin1String(NextStepAction))
        emit NextStepRequested();
    else if (key == QLatin1String(INotifier::DefaultAction))
        emit RestoreRequested();
}

void TAlertController::NotifierUnavailable()
{
    // A ringing alarm goes before a warning. The flag is cleared afterwards because no warning is
    // left on the desktop to withdraw.
    if (FRinging)
        emit StoppedBalloonWanted();
    else if (FWarningShown)
        emit BalloonWanted(FWarningTitle, FWarningText);
    FWarningShown = false;
}

// A click or a key anywhere in the window dismisses the alarm (and then
// does what it does).
bool TAlertController::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (FRinging && (type == QEvent::MouseButtonPress || type == QEvent::KeyPress)) {
        // The filter sits on the application and sees events for all its objects. Those that are
        // not widgets, and widgets of other windows such as dialogs, leave the alarm ringing.
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (widget && FWindow && widget->window() == FWindow)
            Dismiss();
    }
    return QObject::eventFilter(watched, event);
}

// --- Options --------------------------------------------------------------------

QMenu *TAlertController::CreateOptionsMenu(QWidget *parent)
{
    auto *menu = new QMenu(tr("&Alarm"), parent);
    menu->setObjectName(QStringLiteral("menuAlarm"));
    // Each check item mirrors one boolean of the alarm options.
    struct TToggle
    {
        const char *Name;
        QString Caption;
        std::function<bool(const TAlarmOptions &)> Get;
        std::function<void(TAlarmOptions &, bool)> Set;
    };
    const TToggle toggles[] = {
        {"aOptAlarmSound", tr("&Play a Sound"),
         [](const TAlarmOptions &o) { return o.GetPlaySound(); },
         [](TAlarmOptions &o, bool on) { o.SetPlaySound(on); }},
        {"aOptAlarmRepeat", tr("&Repeat the Sound Until Dismissed"),
         [](const TAlarmOptions &o) { return o.GetRepeatSound(); },
         [](TAlarmOptions &o, bool on) { o.SetRepeatSound(on); }},
        {"aOptAlarmToFront", tr("Bring the Window to the &Front"),
         [](const TAlarmOptions &o) { return o.GetBringToFront(); },
         [](TAlarmOptions &o, bool on) { o.SetBringToFront(on); }},
        {"aOptAlarmWarn", tr("&Warn Before the End"),
         [](const TAlarmOptions &o) { return o.GetWarnBeforeEnd(); },
         [](TAlarmOptions &o, bool on) { o.SetWarnBeforeEnd(on); }},
        {"aOptWaitForNextStep", tr("Wait Before the &Next Step of a Routine"),
         [](const TAlarmOptions &o) { return o.GetWaitForNextStep(); },
         [](TAlarmOptions &o, bool on) { o.SetWaitForNextStep(on); }},
        {"aOptCountDownWhileAway", tr("&Count Down While I Am Away"),
         [](const TAlarmOptions &o) { return o.GetCountDownWhileAway(); },
         [](TAlarmOptions &o, bool on) { o.SetCountDownWhileAway(on); }},
    };
    for (const TToggle &toggle : toggles) {
        QAction *action = menu->addAction(toggle.Caption);
        action->setObjectName(QString::fromLatin1(toggle.Name));
        action->setCheckable(true);
        action->setChecked(toggle.Get(FOptions));
        // Flips the stored option and then shows what was really stored. The two functions are
        // copied into the lambda because the toggles array ends with this method. setChecked does
        // not emit triggered, so there is no loop.
        connect(action, &QAction::triggered, this,
                [this, action, get = toggle.Get, set = toggle.Set] {
                    set(FOptions, !get(FOptions));
                    action->setChecked(get(FOptions));
                });
        // The options may change behind the menu (loading, the dialog).
        connect(menu, &QMenu::aboutToShow, action,
                [this, action, get = toggle.Get] { action->setChecked(get(FOptions)); });
    }
    menu->addSeparator();
    QAction *settings = menu->addAction(tr("Alarm &Settings..."));
    settings->setObjectName(QStringLiteral("aOptAlarmSettings"));
    connect(settings, &QAction::triggered, this, [this, parent] { EditSettings(parent); });
    return menu;
}

void TAlertController::EditSettings(QWidget *parent)
{
    // exec waits for the dialog to close but runs an event loop of its own, so timers and signals
    // still arrive here meanwhile.
    TAlarmSettingsDialog dialog(FOptions, parent);
    dialog.exec();
}
