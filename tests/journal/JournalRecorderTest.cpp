/*
 * Drives a stopwatch on a fake clock and checks what its recorder leaves in the journal, read back
 * through the sqlite3 command-line tool. State changes and stops reach the recorder through
 * callbacks, while laps, away decisions, resume marks and closing are passed on by the tests
 * themselves. The recorder holds events back while the journal is shut or its whole file is being
 * checked, and writes them afterwards. Expected durations follow from the steps by which a test
 * advances the clock.
 */
#include "journal/JournalRecorder.h"

#include "JournalFixture.h"
#include "JournalTestFile.h"
#include "core/LapList.h"
#include "core/StopWatch.h"
#include "core/StopWatchSnapshot.h"
#include "fakes/FakeClock.h"
#include "fakes/FakeStopWatchSettings.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFileInfo>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The engine with a recorder wired to it as the window wires it, on a fake
// clock, writing into a real journal file.
class TRecordedWatch
{
public:
    TRecordedWatch(FakeClock &clock, FakeStopWatchSettings &settings, const QString &fileName)
        : Watch(clock, settings), Recorder(clock, fileName), FClock(clock)
    {
        // Both callbacks capture this object, so it has to stay where it was built; the tests hold
        // it as a local variable or behind a pointer and do not copy it.
        Watch.SetOnStateChange([this](TStopWatch &sender) { Recorder.StateChanged(sender); });
        Watch.SetOnStopped([this](TStopWatch &sender) { Recorder.Stopped(sender); });
    }

    // Opens the journal and waits for the answer of the check of the whole
    // file, as the window's event loop would.
    void Open()
    {
        Recorder.Open();
        // Events are queued while the check runs, so a test that skips this wait would find no
        // entry id yet. A failed assertion leaves this method only, not the test that called it.
        ASSERT_TRUE(WaitUntil([this] { return !Recorder.IsChecking(); }, 60000));
    }

    // Lets whole seconds pass with the user present. The input in each step keeps the idle time
    // short, so a count longer than the idle timeout is not suspended; tests of away time advance
    // the clock themselves.
    void Count(int seconds)
    {
        for (int i = 0; i < seconds; ++i) {
            FClock.Advance(1000);
            FClock.UserInput();
            Watch.TimerEvent();
        }
    }

    TStopWatch Watch;
    TJournalRecorder Recorder;
    TLapList Laps;

private:
    FakeClock &FClock;
};

class JournalRecorderTest : public ::testing::Test
{
protected:
    // The folder "share" does not exist at first, so opening the journal has to create it, and a
    // test can tell from the missing file that nothing was opened.
    QString Journal() const { return FDir.filePath(QStringLiteral("share/journal.sqlite")); }
    QString Query(const QString &sql) const { return SqliteQuery(Journal(), sql); }

    // A journal used for years: its whole-file check takes a while.
    void MakeLargeJournal(int counts)
    {
        // The database object is local, so it is gone before a recorder opens the same file.
        TJournalDatabase db(QStringLiteral("large"));
        ASSERT_EQ(db.Open(Journal()), TJournalOpenResult::Opened) << db.ErrorText().toStdString();
        AddManyCounts(db.Database(), counts);
    }

    // Pages three quarters into the file (the intervals' tree, far from the
    // schema) written over with nonsense: only a check of the whole file
    // finds it. Answers the damaged file's bytes.
    QByteArray DamageDeepInside()
    {
        QFile file(Journal());
        if (!file.open(QIODevice::ReadWrite))
            return {};
        // The integer division rounds down to a multiple of 4096, so whole blocks are overwritten:
        // for 900,000 bytes, 675,000 becomes 164 * 4096 = 671,744. The write stays inside the last
        // quarter and leaves the file's length as it was.
        file.seek(file.size() * 3 / 4 / 4096 * 4096);
        file.write(QByteArray(3 * 4096, '\x5a'));
        file.seek(0);
        return file.readAll();
    }

    QTemporaryDir FDir;
    FakeClock FClock;
    FakeStopWatchSettings FSettings;
};

TEST_F(JournalRecorderTest, CountIsOneEntryWithItsIntervalsLapsAndEnding)
{
    TRecordedWatch recorded(FClock, FSettings, Journal());
    recorded.Open();
    // Expected to fire twice: when the entry gets its id at the start and when the id returns to 0
    // at the stop.
    QSignalSpy ids(&recorded.Recorder, &TJournalRecorder::EntryIdChanged);
    recorded.Recorder.SetEntryName(QStringLiteral("Work"));
    QSignalSpy problems(&recorded.Recorder, &TJournalRecorder::Problem);
    ASSERT_TRUE(recorded.Recorder.IsOpen());
    recorded.Watch.Start();
    EXPECT_EQ(recorded.Recorder.EntryId(), 1);
    recorded.Count(5);
    // Laps are not wired to the watch, so the test records each one and hands the whole list to
    // the recorder. The second call passes lap 1 again, and the table must still hold it once.
    recorded.Laps.Record(recorded.Watch.GetValueAsSeconds());
    recorded.Recorder.LapsChanged(recorded.Laps);
    recorded.Watch.Pause();
    FClock.Advance(2000);
    recorded.Watch.Resume();
    recorded.Count(3);
    recorded.Laps.Record(recorded.Watch.GetValueAsSeconds());
    recorded.Recorder.LapsChanged(recorded.Laps);
    recorded.Watch.Stop();
    EXPECT_EQ(recorded.Recorder.EntryId(), 0);
    EXPECT_EQ(ids.count(), 2);
    EXPECT_EQ(problems.count(), 0)
        << (problems.isEmpty() ? std::string() : problems.at(0).at(0).toString().toStdString());

    // The count is 5 + 3 = 8 seconds, while the entry spans 10,000 ms because the two paused
    // seconds lie between its start and its end.
    EXPECT_EQ(Query(QStringLiteral("SELECT name, direction, start_value, counted, ending, "
                                   "ended_at - started_at, start_offset = end_offset FROM entry")),
              QStringLiteral("Work|up|0|8|stopped|10000|1"));
    EXPECT_EQ(Query(QStringLiteral("SELECT kind, to_at - from_at, coalesce(choice, '-') "
                                   "FROM interval ORDER BY id")),
              QStringLiteral("counted|5000|-\npaused|2000|-\ncounted|3000|-"));
    EXPECT_EQ(Query(QStringLiteral("SELECT number, split FROM lap ORDER BY number")),
              QStringLiteral("1|5\n2|8"));
}

// The program asks for the journal once its window shows; the database is
// opened with the first count, so a start that counts nothing loads none.
TEST_F(JournalRecorderTest, OpensWithTheFirstCountAndNotBefore)
{
    TRecordedWatch recorded(FClock, FSettings, Journal());
    recorded.Recorder.OpenWhenNeeded();
    EXPECT_FALSE(recorded.Recorder.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(Journal()));
    // The database opens within this call, but the entry gets its id after the check of the file,
    // hence the wait before the id is read.
    recorded.Watch.Start();
    EXPECT_TRUE(recorded.Recorder.IsOpen());
    ASSERT_TRUE(WaitUntil([&] { return !recorded.Recorder.IsChecking(); }, 60000));
    EXPECT_EQ(recorded.Recorder.EntryId(), 1);
    recorded.Count(2);
    recorded.Watch.Stop();
    EXPECT_EQ(Query(QStringLiteral("SELECT counted, ending FROM entry")),
              QStringLiteral("2|stopped"));

    // A count that began before the window showed is written at once.
    const QString other = FDir.filePath(QStringLiteral("other/journal.sqlite"));
    TRecordedWatch early(FClock, FSettings, other);
    early.Watch.Start();
    EXPECT_FALSE(early.Recorder.IsOpen());
    early.Recorder.OpenWhenNeeded();
    EXPECT_TRUE(early.Recorder.IsOpen());
    ASSERT_TRUE(WaitUntil([&] { return !early.Recorder.IsChecking(); }, 60000));
    EXPECT_EQ(SqliteQuery(other, QStringLiteral("SELECT count(*) FROM entry")),
              QStringLiteral("1"));

    // A run that counted nothing neither opens nor makes the journal when
    // the program closes.
    const QString unused = FDir.filePath(QStringLiteral("unused/journal.sqlite"));
    TRecordedWatch idle(FClock, FSettings, unused);
    idle.Recorder.OpenWhenNeeded();
    // Closing must not open the journal just to record that there was nothing to record.
    idle.Recorder.Closing(idle.Watch);
    EXPECT_FALSE(idle.Recorder.IsOpen());
    EXPECT_FALSE(QFileInfo::exists(unused));
}

TEST_F(JournalRecorderTest, EndingsAndAwayTimeAreRecorded)
{
    // Low enough for the six seconds without input below to suspend the watch. The countdown of
    // four seconds still runs through, because Count reports input at every step.
    FSettings.SuspendOnIdleTimeout = 3;
    TRecordedWatch recorded(FClock, FSettings, Journal());
    recorded.Open();
    TStopWatchSnapshot down;
    down.SetMode(tmCountDown);
    down.SetValueInSeconds(4);
    recorded.Watch.Start(&down);
    recorded.Count(4);
    // The countdown ends by itself on reaching zero, with no call to Stop, and its entry is
    // expected to carry the ending "zero".
    ASSERT_EQ(recorded.Watch.GetState(), wsIdle);

    recorded.Watch.Start(); // count-up; the user goes away
    recorded.Count(2);
    // The clock advances without any input, which the watch takes as the user being away.
    for (int i = 0; i < 6; ++i) {
        FClock.Advance(1000);
        recorded.Watch.TimerEvent();
    }
    ASSERT_EQ(recorded.Watch.GetState(), wsSuspended);
    // The return is noticed at the next timer event, not at the input itself, so both calls are
    // needed before the state is checked.
    FClock.UserInput();
    recorded.Watch.TimerEvent();
    ASSERT_EQ(recorded.Watch.GetState(), wsRunning);
    recorded.Recorder.Closing(recorded.Watch);

    // The counted value is taken from the watch, so this test checks that the journal agrees with
    // it and does not fix how many of the idle seconds count.
    EXPECT_EQ(
        Query(QStringLiteral("SELECT direction, start_value, counted, ending FROM entry "
                             "ORDER BY id")),
        QStringLiteral("down|4|4|zero\nup|0|%1|closed").arg(recorded.Watch.GetValueAsSeconds()));
    // Without a word from the user the time away is stored as left out. Intervals still open are
    // skipped, so the last one listed shows that closing has ended it.
    EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(kind || ':' || coalesce(choice, '-'), ' ') "
                                   "FROM interval WHERE entry_id = 2 AND to_at IS NOT NULL")),
              QStringLiteral("counted:- away:left-out counted:-"));
}

// What became of a time away, told on the return and changed afterwards,
// lands on the count's latest one; a sleep is kept as such.
TEST_F(JournalRecorderTest, TheChoiceOfTheLastTimeAwayIsKept)
{
    FSettings.SuspendOnIdleTimeout = 3;
    TRecordedWatch recorded(FClock, FSettings, Journal());
    recorded.Open();
    recorded.Watch.Start();
    const auto awayAndBack = [&] {
        for (int i = 0; i < 6; ++i) {
            FClock.Advance(1000);
            recorded.Watch.TimerEvent();
        }
        ASSERT_EQ(recorded.Watch.GetState(), wsSuspended);
        FClock.UserInput();
        recorded.Watch.TimerEvent();
        ASSERT_EQ(recorded.Watch.GetState(), wsRunning);
    };
    const auto kinds = [&] {
        return Query(QStringLiteral("SELECT group_concat(kind || ':' || choice, ' ') FROM interval "
                                    "WHERE entry_id = 1 AND choice IS NOT NULL"));
    };
    awayAndBack();
    // The first argument tells sleep from being away, the second whether the time is counted.
    recorded.Recorder.AwayEnded(false, true);
    EXPECT_EQ(kinds(), QStringLiteral("away:counted"));
    awayAndBack();
    recorded.Recorder.AwayEnded(true, false);
    EXPECT_EQ(kinds(), QStringLiteral("away:counted asleep:left-out"));
    // A later decision changes the most recent time away, here the sleep, and leaves the earlier
    // one as it was.
    recorded.Recorder.AwayDecided(true);
    EXPECT_EQ(kinds(), QStringLiteral("away:counted asleep:counted"));
    recorded.Watch.Stop();
    recorded.Recorder.AwayDecided(false); // no count: nothing to change
    EXPECT_EQ(kinds(), QStringLiteral("away:counted asleep:counted"));
}

TEST_F(JournalRecorderTest, APresetNamesTheEntryUnlessTheInstanceHasAnId)
{
    TRecordedWatch recorded(FClock, FSettings, Journal());
    recorded.Open();
    TStopWatchSnapshot tea;
    tea.SetMode(tmCountDown);
    tea.SetValueInSeconds(180);
    tea.SetName(QStringLiteral("Tea"));
    recorded.Watch.Start(&tea);
    recorded.Watch.Stop();
    // A name set on the recorder goes before the preset's name, but the preset is still stored in
    // its own column: "Kitchen/Tea".
    recorded.Recorder.SetEntryName(QStringLiteral("Kitchen"));
    recorded.Watch.Start(&tea);
    recorded.Watch.Stop();
    // An empty name lifts the override. In SQL, joining with NULL gives NULL, so the lone "/"
    // expected for the last entry shows that both columns hold empty text.
    recorded.Recorder.SetEntryName(QString());
    TStopWatchSnapshot plain; // as the window starts a count without a preset
    recorded.Watch.Start(&plain);
    recorded.Watch.Stop();

    EXPECT_EQ(Query(QStringLiteral("SELECT name || '/' || preset FROM entry ORDER BY id")),
              QStringLiteral("Tea/Tea\nKitchen/Tea\n/"));
}

TEST_F(JournalRecorderTest, EventsBeforeTheJournalOpensAreWrittenWhenItDoes)
{
    TRecordedWatch recorded(FClock, FSettings, Journal());
    recorded.Watch.Start();
    recorded.Count(2);
    recorded.Watch.Pause();
    // An id of 0 stands for no entry yet; the start and the pause are held in memory until the
    // journal opens.
    EXPECT_EQ(recorded.Recorder.EntryId(), 0);
    EXPECT_FALSE(QFileInfo::exists(Journal()));
    recorded.Open();
    EXPECT_EQ(recorded.Recorder.EntryId(), 1);
    EXPECT_EQ(recorded.Recorder.Pending(), 0u);
    EXPECT_EQ(Query(QStringLiteral("SELECT count(*), max(counted) FROM entry")),
              QStringLiteral("1|2"));
    EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(kind, ' ') FROM interval")),
              QStringLiteral("counted paused"));
}

TEST_F(JournalRecorderTest, CountResumedAfterAKillContinuesItsEntry)
{
    TStopWatchSnapshot saved;
    {
        TRecordedWatch killed(FClock, FSettings, Journal());
        killed.Open();
        killed.Watch.Start();
        killed.Count(2);
        killed.Watch.Pause();
        killed.Watch.Resume();
        killed.Count(3);
        // Taken at 5 counted seconds (2 + 3), the value from which the resumed watch goes on.
        killed.Watch.GetSnapshot(&saved); // the resume file's last save
        // Killed: no stop, no close.
    }
    FClock.Advance(60000);
    TRecordedWatch resumed(FClock, FSettings, Journal());
    resumed.Open();
    // Must come before Start, as it marks the next start as a continuation; the entry keeps its id
    // 1.
    resumed.Recorder.NextStartIsResume(true);
    resumed.Watch.Start(&saved);
    EXPECT_EQ(resumed.Recorder.EntryId(), 1);
    resumed.Count(4);
    resumed.Watch.Stop();

    // One entry holds the whole count, 2 + 3 + 4 = 9 seconds. The 60 seconds between the two runs
    // are in no interval, and the pause lasts 0 ms because the clock stood still between Pause and
    // Resume.
    EXPECT_EQ(Query(QStringLiteral("SELECT count(*), max(resumed), max(counted), max(ending) "
                                   "FROM entry")),
              QStringLiteral("1|1|9|stopped"));
    EXPECT_EQ(Query(QStringLiteral("SELECT kind, to_at - from_at FROM interval ORDER BY id")),
              QStringLiteral("counted|2000\npaused|0\ncounted|3000\ncounted|4000"));
}

TEST_F(JournalRecorderTest, DamagedJournalIsMovedAsideToldOnceAndANewOneRecords)
{
    QDir().mkpath(QFileInfo(Journal()).path());
    // No part of these bytes is a valid database, so the damage shows as soon as the file is
    // opened.
    WriteBytes(Journal(), QByteArray(5000, '\x7f'));
    TRecordedWatch recorded(FClock, FSettings, Journal());
    // Attached before the journal opens, or a message sent during the opening would be missed.
    QSignalSpy problems(&recorded.Recorder, &TJournalRecorder::Problem);
    recorded.Watch.Start();
    recorded.Recorder.Open();
    recorded.Count(1);
    recorded.Watch.Stop();
    recorded.Watch.Start();
    recorded.Watch.Stop();

    ASSERT_EQ(problems.count(), 1);
    const QString message = problems.at(0).at(0).toString();
    EXPECT_TRUE(message.contains(Journal() + QStringLiteral(".bad"))) << message.toStdString();
    QFile bad(Journal() + QStringLiteral(".bad"));
    ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
    EXPECT_EQ(bad.readAll(), QByteArray(5000, '\x7f'));
    // Both counts are in the new file, including the one begun before the damaged journal was
    // opened.
    EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM entry WHERE ending = 'stopped'")),
              QStringLiteral("2"));
}

TEST_F(JournalRecorderTest, UnreachableJournalLeavesTheCountGoingAndIsToldOnce)
{
    QDir().mkpath(FDir.filePath(QStringLiteral("share")));
    // An ordinary file stands where the journal's path needs a folder, so the journal can be
    // neither opened nor created there.
    WriteBytes(FDir.filePath(QStringLiteral("share/file")), "x");
    TRecordedWatch recorded(FClock, FSettings,
                            FDir.filePath(QStringLiteral("share/file/j.sqlite")));
    QSignalSpy problems(&recorded.Recorder, &TJournalRecorder::Problem);
    recorded.Recorder.Open();
    recorded.Watch.Start();
    recorded.Count(2);
    // A second attempt fails in the same way, and the user must not be told again.
    recorded.Recorder.Open();
    recorded.Watch.Stop();
    EXPECT_EQ(recorded.Watch.GetValueAsSeconds(), 2u);
    EXPECT_EQ(problems.count(), 1);
    EXPECT_EQ(recorded.Recorder.EntryId(), 0);
}

// The window's thread opens the journal with the schema check only; the
// whole file is checked on another thread, whose answer comes through the
// event loop: until then the count's events wait, queued, and nothing of
// them is lost.
TEST_F(JournalRecorderTest, OpeningReturnsBeforeTheWholeFileIsCheckedAndEventsWaitForTheAnswer)
{
    // About 6 MB by the measure given for AddManyCounts, so that the check takes long enough to be
    // seen running.
    MakeLargeJournal(20000);
    TRecordedWatch recorded(FClock, FSettings, Journal());
    QSignalSpy problems(&recorded.Recorder, &TJournalRecorder::Problem);
    recorded.Watch.Start();
    recorded.Recorder.Open();
    EXPECT_TRUE(recorded.Recorder.IsOpen());
    ASSERT_TRUE(recorded.Recorder.IsChecking());
    recorded.Count(2);
    recorded.Watch.Pause();
    EXPECT_EQ(recorded.Recorder.EntryId(), 0);
    // The start and the pause wait; the two timer steps between them add nothing to the queue.
    EXPECT_EQ(recorded.Recorder.Pending(), 2u);
    EXPECT_EQ(Query(QStringLiteral("SELECT count(*) FROM entry")), QStringLiteral("20000"));

    ASSERT_TRUE(WaitUntil([&] { return !recorded.Recorder.IsChecking(); }, 60000));
    EXPECT_EQ(recorded.Recorder.Pending(), 0u);
    EXPECT_EQ(recorded.Recorder.EntryId(), 20001);
    recorded.Watch.Stop();
    EXPECT_EQ(problems.count(), 0)
        << (problems.isEmpty() ? std::string() : problems.at(0).at(0).toString().toStdString());
    EXPECT_EQ(Query(QStringLiteral("SELECT counted, ending FROM entry WHERE id = 20001")),
              QStringLiteral("2|stopped"));
    EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(kind, ' ') FROM interval "
                                   "WHERE entry_id = 20001")),
              QStringLiteral("counted paused"));
}

// Damage that only the check of the whole file finds: the file is moved
// aside as it was, the user is told once, and the count goes on in a new
// journal, whole. A count continued from the resume file starts again there
// (its entry stays in the damaged copy).
TEST_F(JournalRecorderTest, DamageFoundByTheWholeFileCheckMovesTheJournalAsideOnce)
{
    for (const bool resumed : {false, true}) {
        SCOPED_TRACE(resumed ? "a resumed count" : "a new count");
        // The second round needs the same file names, so what the first one left behind is
        // removed.
        QFile::remove(Journal() + QStringLiteral(".bad"));
        QFile::remove(Journal());
        MakeLargeJournal(3000);
        TStopWatchSnapshot saved;
        if (resumed) {
            TRecordedWatch killed(FClock, FSettings, Journal());
            killed.Open();
            killed.Watch.Start();
            killed.Count(3);
            killed.Watch.GetSnapshot(&saved);
        }
        // The recorder of the interrupted count is already destroyed here. The bytes are kept to
        // compare them with the copy moved aside.
        const QByteArray damaged = DamageDeepInside();
        ASSERT_FALSE(damaged.isEmpty());

        TRecordedWatch recorded(FClock, FSettings, Journal());
        QSignalSpy problems(&recorded.Recorder, &TJournalRecorder::Problem);
        recorded.Recorder.Open();
        ASSERT_TRUE(recorded.Recorder.IsOpen()) << "the schema check found it";
        recorded.Recorder.NextStartIsResume(resumed);
        recorded.Watch.Start(resumed ? &saved : nullptr);
        // These seconds pass while the answer is still out and the next one after it, so the final
        // value shows that the count carried over into the new journal.
        recorded.Count(2);
        ASSERT_TRUE(WaitUntil([&] { return !recorded.Recorder.IsChecking(); }, 60000));
        recorded.Count(1);
        recorded.Watch.Stop();
        recorded.Watch.Start();
        recorded.Watch.Stop();

        ASSERT_EQ(problems.count(), 1);
        const QString message = problems.at(0).at(0).toString();
        EXPECT_TRUE(message.contains(Journal() + QStringLiteral(".bad"))) << message.toStdString();
        QFile bad(Journal() + QStringLiteral(".bad"));
        ASSERT_TRUE(bad.open(QIODevice::ReadOnly));
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both files in full on a
        // mismatch.
        EXPECT_TRUE(bad.readAll() == damaged) << "the damaged file was changed";
        // The resumed count keeps its earlier seconds, 3 + 2 + 1 = 6, against 2 + 1 = 3 for a new
        // one. The second count stops at once and adds the 0. Sorting in the inner query sets the
        // order in which the rows are joined.
        EXPECT_EQ(Query(QStringLiteral("SELECT group_concat(counted || ending, ' ') FROM "
                                       "(SELECT * FROM entry ORDER BY id)")),
                  resumed ? QStringLiteral("6stopped 0stopped")
                          : QStringLiteral("3stopped 0stopped"));
        EXPECT_EQ(recorded.Recorder.Pending(), 0u);
    }
}

// Closing does not wait for the check of a large file: it is interrupted,
// and the events that waited for it are written.
TEST_F(JournalRecorderTest, ClosingWhileTheWholeFileIsCheckedWritesTheCountAndEnds)
{
    MakeLargeJournal(50000);
    for (const bool closing : {true, false}) {
        SCOPED_TRACE(closing ? "closed" : "destroyed at once");
        // Held by a pointer so that the test chooses the moment of destruction, which in the
        // second round comes while the check is still running.
        auto recorded = std::make_unique<TRecordedWatch>(FClock, FSettings, Journal());
        recorded->Watch.Start();
        recorded->Recorder.Open();
        ASSERT_TRUE(recorded->Recorder.IsChecking());
        if (closing) {
            recorded->Recorder.Closing(recorded->Watch);
            EXPECT_FALSE(recorded->Recorder.IsChecking());
            EXPECT_EQ(recorded->Recorder.Pending(), 0u);
        }
        recorded.reset();
    }
    // Both rounds use one journal, and the single new entry is the closed one. The count destroyed
    // without Closing leaves no entry, as its start was still waiting for the check.
    EXPECT_EQ(Query(QStringLiteral("SELECT count(*), max(ending) FROM entry WHERE id > 50000")),
              QStringLiteral("1|closed"));
}

} // namespace
