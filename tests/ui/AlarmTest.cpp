// The alarm of a count-down that ends by itself, through the main window:
// the sound and the notification (fakes of both services), every way of
// dismissing it, the restart, the repetition and the warning ahead of the
// end.

#include "MainFormFixture.h"
#include "fakes/FakeAlertSound.h"
#include "fakes/FakeNotifier.h"
#include "options/AlarmOptions.h"
#include "platform/RemoteProtocol.h"
#include "ui/AlertController.h"

#include <QSystemTrayIcon>

using namespace RemoteProtocol;

// Runs the main window with a fake sound and a fake notifier, so that tests can read what was
// played or shown and act as the user or the desktop would.
class AlarmTest : public MainFormTest
{
public:
    void SetUp() override
    {
        // The base fixture goes first, as the lines below already reach through Form.
        MainFormTest::SetUp();
        auto sound = std::make_unique<FakeAlertSound>();
        auto notifier = std::make_unique<FakeNotifier>();
        // The plain pointers are taken before the move, which leaves both unique_ptrs empty. The
        // alert controller owns the fakes from then on, so these pointers must not be deleted
        // here.
        Sound = sound.get();
        Notifier = notifier.get();
        Form->Alert().UseDesktop(std::move(sound), std::move(notifier));
    }

    void CountDown(quint32 seconds)
    {
        Form->SetTimerMode(tmCountDown);
        Form->StopWatchStartFrom(seconds);
    }
    // A count-down of that many seconds, run to its end.
    void RingAfter(quint32 seconds)
    {
        // The count runs for exactly its own length, 5 seconds being 5000 ms. A failed assertion
        // leaves just this helper, not the test that called it, so tests that build on the alarm
        // check Ringing() themselves.
        CountDown(seconds);
        RunActiveFor(seconds * 1000);
        ASSERT_EQ(State(), wsIdle);
    }
    bool Ringing() const { return Form->Alert().Ringing(); }
    // Looked up by object name; null as long as the controller has no such child, so callers check
    // before using it.
    QTimer *RepeatTimer() const
    {
        return Form->Alert().findChild<QTimer *>(QStringLiteral("AlarmRepeatTimer"));
    }
    QString BalloonTitle() const { return Form->TrayIcon().BalloonTitle(); }

    FakeAlertSound *Sound = nullptr;
    FakeNotifier *Notifier = nullptr;
};

TEST_F(AlarmTest, ACountDownReachingZeroRingsAndNotifiesUntilDismissed)
{
    EXPECT_EQ(Form->Query(rqAlarm), 0u);
    RingAfter(5);
    EXPECT_TRUE(Ringing());
    EXPECT_EQ(Form->Query(rqAlarm), 1u);
    EXPECT_EQ(Sound->Played, QStringList{QString()}) << "the theme's sound";
    ASSERT_TRUE(Notifier->Current.has_value());
    EXPECT_TRUE(Notifier->Current->Urgent);
    EXPECT_EQ(Notifier->Current->Summary, QStringLiteral("Time is up"));
    // The body names the length the count started from, not the zero it has reached.
    EXPECT_TRUE(Notifier->Current->Body.contains(QStringLiteral("0.00:00:05")))
        << Notifier->Current->Body.toStdString();
    EXPECT_EQ(Notifier->Current->Actions,
              (QStringList{QStringLiteral("restart"), QStringLiteral("Restart"),
                           QStringLiteral("dismiss"), QStringLiteral("Dismiss")}));
    EXPECT_NE(BalloonTitle(), QStringLiteral("VaziVazor stopped"))
        << "the notification takes the balloon's place";

    // Another minute passes with nobody reacting; the alarm must outlast it.
    RunActiveFor(60000);
    EXPECT_TRUE(Ringing()) << "no time limit on the notification";
    EXPECT_TRUE(Notifier->Current.has_value());
}

TEST_F(AlarmTest, AStoppedCountAndACountUpDoNotRing)
{
    // The file is set before the silent part, so that the ring at the end shows the same options
    // do play a sound: the silence comes from how the counts ended.
    Options.Alarm().SetSoundFile(QStringLiteral("/nowhere/bell.ogg"));
    CountDown(5);
    RunActiveFor(2000);
    Form->StopWatchStop(false);
    Form->SetTimerMode(tmCountUp);
    Form->StopWatchStart();
    RunActiveFor(3000);
    Form->StopWatchStop(false);
    EXPECT_FALSE(Ringing());
    EXPECT_TRUE(Sound->Played.isEmpty());
    EXPECT_TRUE(Notifier->Shown.isEmpty());
    EXPECT_EQ(BalloonTitle(), QStringLiteral("VaziVazor stopped"));

    RingAfter(1);
    EXPECT_EQ(Sound->Played, QStringList{QStringLiteral("/nowhere/bell.ogg")});
}

// "-1 min" or the remote command taking a count-down to zero ends it as
// reaching zero does; the key that took it there does not silence it.
TEST_F(AlarmTest, ACountDownTakenToZeroRings)
{
    // Each row takes more than is left: after 2 of 45 seconds 43 remain, less than the minute of
    // the key or the 90 seconds of the command. The command's argument is unsigned, so -90 travels
    // as 4294967206.
    const struct
    {
        const char *Name;
        bool Paused;
        std::function<void(AlarmTest &)> Take;
    } rows[] = {
        {"-1 min key", false, [](AlarmTest &t) { t.Press(Qt::Key_Minus, Qt::ControlModifier); }},
        {"-1 min key while paused", true,
         [](AlarmTest &t) { t.Press(Qt::Key_Minus, Qt::ControlModifier); }},
        {"remote command", false,
         [](AlarmTest &t) { t.Form->Command(rcAdjust, static_cast<quint32>(-90)); }},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Name);
        Sound->Played.clear();
        CountDown(45);
        RunActiveFor(2000);
        if (row.Paused)
            Form->StopWatchPause();
        row.Take(*this);
        ASSERT_EQ(State(), wsIdle);
        EXPECT_TRUE(Ringing());
        EXPECT_EQ(Sound->Played.size(), 1);
        ASSERT_TRUE(Notifier->Current.has_value());
        EXPECT_TRUE(Notifier->Current->Body.contains(QStringLiteral("0.00:00:45")))
            << Notifier->Current->Body.toStdString();
        // Ends this row's alarm, else the next row could find Ringing() true without having rung
        // itself.
        Form->Alert().Dismiss();
    }
}

TEST_F(AlarmTest, EveryWayOfDismissingSilencesAndWithdraws)
{
    const struct
    {
        const char *Name;
        std::function<void(AlarmTest &)> Dismiss;
    } rows[] = {
        {"notification's Dismiss", [](AlarmTest &t) { t.Notifier->Invoke("dismiss"); }},
        {"notification closed", [](AlarmTest &t) { t.Notifier->CloseByUser(); }},
        {"remote dismiss", [](AlarmTest &t) { t.Form->Command(rcDismissAlarm, 0); }},
        {"another remote command", [](AlarmTest &t) { t.Form->Command(rcPause, 0); }},
        {"hot key", [](AlarmTest &t) { t.Form->HotkeyPressed(2); }},
        {"stop key", [](AlarmTest &t) { t.Press(Qt::Key_F9, Qt::ShiftModifier); }},
        {"click on the window", [](AlarmTest &t) { QTest::mouseClick(t.Main(), Qt::LeftButton); }},
        {"tray click", [](AlarmTest &t) { emit t.Form->TrayIcon().Clicked(); }},
        {"direction menu", [](AlarmTest &t) { t.Action("aModeUp")->trigger(); }},
    };
    // Every row rings afresh and first proves that alarm and sound are on, so the checks after the
    // dismissal cannot pass on an alarm that had not started. They cover the controller, the
    // sound, the notification and the remote query, which have to agree.
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Name);
        RingAfter(2);
        ASSERT_TRUE(Ringing());
        ASSERT_TRUE(Sound->Playing);
        row.Dismiss(*this);
        EXPECT_FALSE(Ringing());
        EXPECT_FALSE(Sound->Playing);
        EXPECT_FALSE(Notifier->Current.has_value());
        EXPECT_EQ(Form->Query(rqAlarm), 0u);
    }
}

TEST_F(AlarmTest, RestartCountsDownAgainAndAClickBringsTheWindowBack)
{
    RingAfter(5);
    Notifier->Invoke(QStringLiteral("restart"));
    EXPECT_FALSE(Ringing());
    EXPECT_EQ(State(), wsRunning);
    EXPECT_EQ(Form->GetCurStopWatch().GetMode(), tmCountDown);
    // Read before the clock moves on, so the full 5 seconds are still there. Running those 5
    // seconds below shows that the restarted count rings again.
    EXPECT_EQ(Form->GetCurStopWatch().GetValueAsSeconds(), 5u);
    EXPECT_FALSE(Notifier->Current.has_value());

    RunActiveFor(5000);
    ASSERT_TRUE(Ringing());
    // The window is hidden first, so that its being visible afterwards is the work of the
    // notification's default action.
    Form->hide();
    Notifier->Invoke(QString::fromLatin1(INotifier::DefaultAction));
    EXPECT_TRUE(Form->isVisible());
    EXPECT_FALSE(Ringing());
}

TEST_F(AlarmTest, TheSoundRepeatsOnlyWhenAskedAndForFiveMinutesAtMost)
{
    RingAfter(1);
    Sound->Finish();
    // No timer at all and an idle one are both accepted: either way nothing plays again.
    EXPECT_TRUE(RepeatTimer() == nullptr || !RepeatTimer()->isActive()) << "played once";
    Form->Alert().Dismiss();

    Options.Alarm().SetRepeatSound(true);
    RingAfter(1);
    Sound->Finish();
    ASSERT_NE(RepeatTimer(), nullptr);
    EXPECT_TRUE(RepeatTimer()->isActive());
    // Played is not cleared in this test: one play from the first alarm, one from the second, and
    // the third is the repeat. The wait is in real time, unlike the count, which the test drives
    // itself.
    QTRY_COMPARE_WITH_TIMEOUT(Sound->Played.size(), 3, 10000);
    EXPECT_TRUE(Sound->Playing);

    // The test clock jumps over the whole limit, so the play that finishes next is past it and
    // must not schedule another.
    Clock.Advance(TAlertController::RepeatLimitMs);
    Sound->Finish();
    EXPECT_FALSE(RepeatTimer()->isActive()) << "no new play after five minutes";
    EXPECT_TRUE(Ringing()) << "the notification stays";

    Form->Alert().Dismiss();
    EXPECT_FALSE(RepeatTimer()->isActive());
}

// The end of a whole routine rings with the routine's end sound (the
// user's file for it, else the theme's own), repeats included; the alarm
// after it is the count's again.
TEST_F(AlarmTest, TheEndOfARoutineHasASoundOfItsOwn)
{
    using TKind = IAlertSound::TKind;
    // The alarm's own file is set as well, so that playing it at the routine's end, or the other
    // way round, would show up in Played.
    Options.Alarm().SetSoundFile(QStringLiteral("/nowhere/bell.ogg"));
    Options.Alarm().SetRepeatSound(true);
    const struct
    {
        const char *Name;
        QString RoutineEndFile;
    } rows[] = {{"the theme's sound", QString()},
                {"a file of the user's", QStringLiteral("/nowhere/gong.oga")}};
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Name);
        Options.Alarm().SetRoutineEndSoundFile(row.RoutineEndFile);
        Sound->Played.clear();
        Sound->Kinds.clear();
        TAlertController::TStepNotice notice;
        notice.Summary = QStringLiteral("Pomodoro is done");
        notice.RoutineEnd = true;
        // The notice is handed over before the count starts and holds for the next alarm. The
        // second RingAfter below sets none and gets the ordinary sound back.
        Form->Alert().SetNextNotice(notice);
        RingAfter(1);
        Sound->Finish();
        // Two plays, the first and its repeat, so the checks below cover the file and the kind of
        // both.
        QTRY_COMPARE_WITH_TIMEOUT(Sound->Played.size(), 2, 10000);
        EXPECT_EQ(Sound->Played, (QStringList{row.RoutineEndFile, row.RoutineEndFile}));
        EXPECT_EQ(Sound->Kinds, (QList<TKind>{TKind::RoutineEnd, TKind::RoutineEnd}));
        Form->Alert().Dismiss();

        RingAfter(1);
        EXPECT_EQ(Sound->Played.last(), QStringLiteral("/nowhere/bell.ogg"));
        EXPECT_EQ(Sound->Kinds.last(), TKind::Alarm);
        Form->Alert().Dismiss();
    }
}

TEST_F(AlarmTest, TheWarningComesOnceAheadOfTheEnd)
{
    // Pins the default that the "default time" row spells out as 60.
    EXPECT_EQ(TAlarmOptions().GetWarningSeconds(), 60u);
    const struct
    {
        const char *Name;
        bool Warn;
        quint32 WarningSeconds;
        quint32 CountDown;
        int Warnings;
        quint32 WarnedWithLeft; // seconds left at the warning
    } rows[] = {
        {"off by default", false, 60, 65, 0, 0},
        {"default time", true, 60, 65, 1, 60},
        {"short count", true, 3, 5, 1, 3},
        {"count shorter than the warning", true, 60, 30, 0, 0},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Name);
        Options.Alarm().SetWarnBeforeEnd(row.Warn);
        Options.Alarm().SetWarningSeconds(row.WarningSeconds);
        Notifier->Shown.clear();
        Sound->Played.clear();
        CountDown(row.CountDown);
        quint32 leftAtWarning = 0;
        // Steps a second at a time and stops at the first notification, to catch the time left at
        // that moment. For the short count, 5 seconds with a warning at 3, that is after two
        // steps. In rows without a warning the loop runs on to the end of the count.
        while (State() == wsRunning && Notifier->Shown.isEmpty()) {
            RunActiveFor(1000);
            leftAtWarning = Form->GetCurStopWatch().GetValueAsSeconds();
        }
        // Running for the full length again is more than enough to finish whatever the loop left
        // over.
        RunActiveFor(row.CountDown * 1000);
        ASSERT_EQ(State(), wsIdle);
        ASSERT_TRUE(Ringing());
        const int warnings = int(Notifier->Shown.size()) - 1; // the last is the alarm
        EXPECT_EQ(warnings, row.Warnings);
        if (row.Warnings > 0) {
            // leftAtWarning means something just in these rows; in the others no warning stopped
            // the loop.
            EXPECT_EQ(leftAtWarning, row.WarnedWithLeft);
            EXPECT_FALSE(Notifier->Shown.first().Urgent);
            EXPECT_EQ(Sound->Played.size(), 1) << "only the alarm plays a sound";
        }
        Form->Alert().Dismiss();
    }
}

TEST_F(AlarmTest, WithoutANotificationServiceTheBalloonsShow)
{
    // With the fake service unavailable, both the warning and the alarm have to go through the
    // tray balloon.
    Notifier->Available = false;
    Options.Alarm().SetWarnBeforeEnd(true);
    Options.Alarm().SetWarningSeconds(3);
    CountDown(5);
    RunActiveFor(2000);
    // 2 of 5 seconds have run, so 3 are left, which is the warning time set above.
    EXPECT_EQ(BalloonTitle(), QStringLiteral("0:03 left"));
    RunActiveFor(3000);
    EXPECT_TRUE(Ringing()) << "the sound still rings";
    EXPECT_EQ(BalloonTitle(), QStringLiteral("VaziVazor stopped"));
}

TEST_F(AlarmTest, TheAlarmMenuSetsTheOptions)
{
    Action("aOptCountDownWhileAway")->trigger();
    EXPECT_TRUE(Options.Alarm().GetCountDownWhileAway());
    // One menu entry is seen from two sides: counting down while the user is away means not
    // suspending the count-down on idle.
    EXPECT_FALSE(Options.GetSuspendCountDownOnIdle());
    // Sound is on by default, so one trigger turns it off. The alarm below then plays nothing but
    // still notifies, as the two are independent.
    Action("aOptAlarmSound")->trigger();
    EXPECT_FALSE(Options.Alarm().GetPlaySound());
    RingAfter(1);
    EXPECT_TRUE(Sound->Played.isEmpty());
    EXPECT_TRUE(Notifier->Current.has_value());
}
