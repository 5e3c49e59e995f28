/*
 * Decides with the user what becomes of time spent away from a running count. Lock and sleep
 * signals go to the watch, whose state changes come back through StateChanged; CameBack then lets
 * the keeper apply the chosen option or ask. A question appears as a desktop notice, or as a box
 * in the window when notices are unavailable, and a timer bounds the wait. Every answer ends in
 * CountLast or LeaveOutLast, which take the question down before changing the count. Attach must
 * come first: without a watch and keeper these steps do nothing.
 */
#include "ui/TimeAwayController.h"

#include "core/Exceptions.h"
#include "core/ShortDurationText.h"
#include "core/StopWatch.h"
#include "options/AwayOptions.h"
#include "platform/NullAwaySignalSource.h"
#include "platform/NullNotifier.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QWidget>

namespace {

// The question waits a day at most, whatever the options say.
constexpr quint32 LongestQuestionSeconds = 24 * 3600;

} // namespace

TTimeAwayController::TTimeAwayController(TAwayOptions &options, const IClock &clock,
                                         QWidget *window)
    : QObject(window), FOptions(options), FClock(clock), FWindow(window),
      FQuestionTimer(new QTimer(this))
{
    FQuestionTimer->setObjectName(QStringLiteral("AwayQuestionTimer"));
    FQuestionTimer->setSingleShot(true);
    // No answer in time counts as leaving the time out.
    connect(FQuestionTimer, &QTimer::timeout, this, [this] { LeaveOutLast(); });
    // The null versions keep the three pointers filled until real ones are handed over, so Ask can
    // use the notifier without a test.
    UseDesktop(std::make_unique<NullNotifier>(), std::make_unique<NullAwaySignalSource>(),
               std::make_unique<NullAwaySignalSource>());
}

TTimeAwayController::~TTimeAwayController()
{
    // A notice lives outside this process's windows and would otherwise stay up with nobody left
    // to take its answer.
    if (FNoticeShown)
        FNotifier->Withdraw();
}

// Only the address of the watch is kept, so it must stay alive while this controller uses it.
// Attaching again replaces the keeper.
void TTimeAwayController::Attach(TStopWatch &watch)
{
    FWatch = &watch;
    FKeeper = std::make_unique<TTimeAwayKeeper>(watch, FClock);
}

void TTimeAwayController::UseDesktop(std::unique_ptr<INotifier> notifier,
                                     std::unique_ptr<IAwaySignalSource> lock,
                                     std::unique_ptr<IAwaySignalSource> sleep)
{
    // Must run before the notifier is replaced, as only the old one can withdraw its notice. The
    // question just disappears here: the keeper is told nothing and AwayDecided is not emitted.
    EndQuestion();
    FNotifier = std::move(notifier);
    FLock = std::move(lock);
    FSleep = std::move(sleep);
    connect(FNotifier.get(), &INotifier::ActionInvoked, this, &TTimeAwayController::NotifierAction);
    // Closing the question leaves the time out, as not answering does.
    connect(FNotifier.get(), &INotifier::ClosedByUser, this, [this] {
        // The notice is already gone; with the flag cleared, EndQuestion does not withdraw it
        // again.
        FNoticeShown = false;
        LeaveOutLast();
    });
    // Falls back to the box in the window, but only while a question is open. The timer is not
    // touched, so the box gets what is left of the waiting time.
    connect(FNotifier.get(), &INotifier::Unavailable, this, [this] {
        FNoticeShown = false;
        if (Asking())
            AskInWindow();
    });
    connect(FLock.get(), &IAwaySignalSource::AwayChanged, this, &TTimeAwayController::LockChanged);
    connect(FSleep.get(), &IAwaySignalSource::AwayChanged, this,
            &TTimeAwayController::SleepChanged);
}

// --- The engine's events --------------------------------------------------------

void TTimeAwayController::StateChanged(const TStopWatch &watch)
{
    // Read before the keeper hears of the new state, so the test below goes by how things stood
    // until now.
    const bool questionOpen = Asking();
    if (FKeeper)
        FKeeper->StateChanged();
    // A new time away, or the end of the count, ends the question: the
    // time stays left out.
    if (watch.GetState() == wsSuspended || watch.GetState() == wsIdle) {
        if (questionOpen) {
            if (FKeeper)
                FKeeper->LeaveOutLast();
            EndQuestion();
            emit AwayDecided(TTimeAwayKeeper::aoLeftOut);
        }
    }
    // Comes after the old question is settled, so listeners get AwayDecided for the last absence
    // before AwayBegan for the new one.
    if (watch.GetState() == wsSuspended)
        emit AwayBegan();
}

void TTimeAwayController::CameBack()
{
    if (!FKeeper || !FWatch)
        return;
    // Stays empty when the keeper throws; the absence is then announced as left out and no
    // question follows.
    std::optional<TTimeAwayKeeper::TOutcome> outcome;
    Guarded([this, &outcome] {
        // Keeps the conversion to milliseconds within 32 bits: at most 4294967 seconds, which give
        // 4294967000.
        const quint32 shortAbsence = qMin(FOptions.GetShortAbsenceSeconds(), 0xFFFFFFFFu / 1000u);
        outcome = FKeeper->CameBack(FOptions.GetReturnChoice(), shortAbsence * 1000u);
        return true;
    });
    const TTimeAwayKeeper::TAway away = FKeeper->LastAway().value_or(TTimeAwayKeeper::TAway{});
    // Sent before the question opens, also when the outcome is still aoAsking.
    emit CameBackAfter(away.Seconds, away.Asleep, outcome.value_or(TTimeAwayKeeper::aoLeftOut));
    if (outcome == TTimeAwayKeeper::aoAsking)
        Ask(away.Seconds);
}

// --- The question ---------------------------------------------------------------

void TTimeAwayController::Ask(quint32 seconds)
{
    // Clears away an earlier notice or box, so there is one question at a time.
    EndQuestion();
    //: %1: how long, as m:ss or h:mm:ss ("Away for 12:05")
    FQuestionTitle = tr("Away for %1").arg(ShortDurationText(seconds));
    FQuestionText = tr("The count stood still while you were away. Count the time away, or "
                       "leave it out?");
    INotifier::TNotice notice;
    notice.Summary = FQuestionTitle;
    notice.Body = FQuestionText;
    // Keys and captions alternate; the key is what NotifierAction gets back.
    notice.Actions = {QString::fromLatin1(CountAction), tr("Count it"),
                      QString::fromLatin1(LeaveOutAction), tr("Leave it out")};
    // Set before Show, so that a notifier reporting Unavailable from within the call finds the
    // flag set and its handler can clear it.
    FNoticeShown = true;
    FNotifier->Show(notice);
    // The cap also keeps the product within an int: a day is 86400000 ms.
    FQuestionTimer->start(
        static_cast<int>(qMin(FOptions.GetQuestionSeconds(), LongestQuestionSeconds) * 1000u));
}

void TTimeAwayController::AskInWindow()
{
    // An open box is kept as it is, so a second Unavailable does not stack another one.
    if (!FWindow || FBox)
        return;
    auto *box = new QMessageBox(QMessageBox::Question, FQuestionTitle, FQuestionText,
                                QMessageBox::NoButton, FWindow);
    box->setObjectName(QStringLiteral("AwayQuestionBox"));
    // Qt deletes the box later from the event loop, so EndQuestion may close it from inside its
    // own buttonClicked.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    QPushButton *count = box->addButton(tr("Count it"), QMessageBox::AcceptRole);
    count->setObjectName(QStringLiteral("btCountAway"));
    QPushButton *leave = box->addButton(tr("Leave it out"), QMessageBox::RejectRole);
    leave->setObjectName(QStringLiteral("btLeaveAwayOut"));
    // Enter and Escape both leave the time out; counting it takes a deliberate choice.
    box->setDefaultButton(leave);
    box->setEscapeButton(leave);
    connect(box, &QMessageBox::buttonClicked, this, [this, count](QAbstractButton *button) {
        if (button == count)
            CountLast();
        else
            LeaveOutLast();
    });
    FBox = box;
    box->show();
}

// Takes the question off the screen in either form without deciding anything. It may be called
// with no question open, as the constructor does through UseDesktop before there is a notifier.
void TTimeAwayController::EndQuestion()
{
    FQuestionTimer->stop();
    if (FNoticeShown && FNotifier)
        FNotifier->Withdraw();
    FNoticeShown = false;
    if (FBox) {
        // Closed without an answer of its own.
        QMessageBox *box = FBox;
        FBox = nullptr;
        // Cut off before closing, so the box cannot call back into CountLast or LeaveOutLast.
        box->disconnect(this);
        box->close();
    }
}

void TTimeAwayController::NotifierAction(const QString &key)
{
    FNoticeShown = false; // the service closes a notice whose action was chosen
    // Any key other than CountAction leaves the time out.
    if (key == QLatin1String(CountAction))
        CountLast();
    else
        LeaveOutLast();
}

// The question ends first, even if the keeper then throws or changes nothing. AwayDecided follows
// only a real change, so listeners do not hear of failed attempts.
bool TTimeAwayController::CountLast()
{
    if (!FKeeper)
        return false;
    EndQuestion();
    const bool changed = Guarded([this] { return FKeeper->CountLast(); });
    if (changed)
        emit AwayDecided(TTimeAwayKeeper::aoCounted);
    return changed;
}

bool TTimeAwayController::LeaveOutLast()
{
    if (!FKeeper)
        return false;
    EndQuestion();
    const bool changed = Guarded([this] { return FKeeper->LeaveOutLast(); });
    if (changed)
        emit AwayDecided(TTimeAwayKeeper::aoLeftOut);
    return changed;
}

// Turns exceptions into the Problem signal, so none escapes into Qt's event loop from the slots
// that use it. A failure returns false, the same as work that changed nothing.
bool TTimeAwayController::Guarded(const std::function<bool()> &work)
{
    try {
        return work();
    } catch (const Exception &error) {
        emit Problem(error.Message());
    } catch (const std::exception &error) {
        emit Problem(QString::fromLocal8Bit(error.what()));
    }
    return false;
}

// While away this is the running time from the watch; afterwards it is the last absence in whole
// seconds, so 725 seconds give 725000. Zero when there is no watch or no absence yet.
quint32 TTimeAwayController::AwayMs() const
{
    if (!FWatch)
        return 0;
    if (FWatch->GetState() == wsSuspended)
        return FWatch->CurrentAwayMs();
    return FKeeper && FKeeper->LastAway() ? FKeeper->LastAway()->Seconds * 1000u : 0;
}

bool TTimeAwayController::Away() const
{
    return FWatch && FWatch->GetState() == wsSuspended;
}

// --- Desktop signals ------------------------------------------------------------

void TTimeAwayController::LockChanged(bool locked)
{
    // Remembered even when the option is off, so that switching it on from the menu while the
    // screen is locked takes effect at once.
    FLocked = locked;
    if (FOptions.GetAwayWhenLocked())
        SetSignal(TStopWatch::asScreenLocked, locked);
}

// Unlike the lock, sleep is passed on whatever the options say.
void TTimeAwayController::SleepChanged(bool asleep)
{
    SetSignal(TStopWatch::asAsleep, asleep);
}

void TTimeAwayController::SetSignal(int signal, bool on)
{
    if (!FWatch)
        return;
    Guarded([this, signal, on] {
        // The signal travels as an int and must hold a TAwaySignal value, since the cast does not
        // check it.
        FWatch->SetAwaySignal(static_cast<TStopWatch::TAwaySignal>(signal), on);
        return true;
    });
}

// --- Options --------------------------------------------------------------------

QMenu *TTimeAwayController::CreateOptionsMenu(QWidget *parent)
{
    auto *menu = new QMenu(tr("When I &Return"), parent);
    menu->setObjectName(QStringLiteral("menuWhenIReturn"));
    auto *group = new QActionGroup(menu);
    struct TChoiceItem
    {
        const char *Name;
        QString Caption;
        TAwayChoice Choice;
    };
    const TChoiceItem items[] = {
        {"aOptAwayLeaveOut", tr("&Leave the Time Away Out"), acLeaveOut},
        {"aOptAwayCount", tr("&Count the Time Away"), acCount},
        {"aOptAwayAsk", tr("&Ask"), acAsk},
    };
    for (const TChoiceItem &item : items) {
        QAction *action = menu->addAction(item.Caption);
        action->setObjectName(QString::fromLatin1(item.Name));
        action->setCheckable(true);
        // The group is exclusive: checking one choice unchecks the others.
        action->setActionGroup(group);
        action->setChecked(FOptions.GetReturnChoice() == item.Choice);
        // Listens to triggered, which setChecked does not emit, so bringing the check marks up to
        // date never writes back to the options.
        connect(action, &QAction::triggered, this,
                [this, choice = item.Choice] { FOptions.SetReturnChoice(choice); });
        // The options may change behind the menu (loading them).
        connect(menu, &QMenu::aboutToShow, action, [this, action, choice = item.Choice] {
            action->setChecked(FOptions.GetReturnChoice() == choice);
        });
    }
    menu->addSeparator();
    QAction *locked = menu->addAction(tr("Away as Soon as the &Screen Is Locked"));
    locked->setObjectName(QStringLiteral("aOptAwayWhenLocked"));
    locked->setCheckable(true);
    locked->setChecked(FOptions.GetAwayWhenLocked());
    connect(locked, &QAction::triggered, this, [this](bool on) {
        FOptions.SetAwayWhenLocked(on);
        // Applies the new setting to the present lock state: switching it on while locked raises
        // the signal, and switching it off clears it.
        SetSignal(TStopWatch::asScreenLocked, on && FLocked);
    });
    connect(menu, &QMenu::aboutToShow, locked,
            [this, locked] { locked->setChecked(FOptions.GetAwayWhenLocked()); });
    return menu;
}
