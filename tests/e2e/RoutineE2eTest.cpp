// Routines run by the real program: the alarm at each step's end and its
// own sound at the routine's end (ALSA's file device), the wait before the
// next step answered through dunst or the start command, and a routine that
// goes on after the program was killed in one of its steps.

#include "AlarmE2eFixture.h"
#include "ProgramFiles.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFileInfo>
#include <cmath>
#include <gtest/gtest.h>
#include <memory>

using namespace RemoteTools;

namespace {

class RoutineE2eTest : public AlarmE2eTest
{
protected:
    QString RoutinesPath() const
    {
        return FHome.Path() +
               QStringLiteral("/.config/Mirrowen/vazivazor/config/VaziVazor.routines");
    }

    // Runs the routine Short (Work 3 s, Stretch 20 s, Rest 10 min), kills the
    // program with SIGKILL once the resume file holds Stretch, and leaves
    // the program stopped.
    void KillInTheSecondStep()
    {
        WriteRoutines("[Short]\n"
                      "step = Work; 3s; down\n"
                      "step = Stretch; 20s; down\n"
                      "step = Rest; 10m; down\n");
        WriteOptions("[VaziVazor]\r\nStartupResumeDataSaveFrequency=1\r\n");
        FApp = std::make_unique<TRunningApp>(
            FHome, QStringList{QStringLiteral("-id:Tea"), QStringLiteral("-routine:Short")});
        ASSERT_NE(FApp->WaitForMainWindow(), 0u);
        ASSERT_TRUE(WaitForStep(QStringLiteral("Stretch · 2 of 3")));
        const QString resume = ProgramFiles::ResumeFile(FHome);
        ASSERT_TRUE(FApp->WaitUntil(
            [&] { return ProgramFiles::ReadResumeFile(resume).value(u'R') == "1:Short"; }, 15000))
            << ReadText(resume).toStdString();
        FApp->Kill();
        FApp.reset();
    }

    // Starts the program again and answers its resume question with yes.
    void RestartAndResume()
    {
        FErrorFile = FHome.Path() + QStringLiteral("/../stderr.txt");
        FApp = std::make_unique<TRunningApp>(
            FHome, QStringList{QStringLiteral("-id:Tea"), QStringLiteral("-log")}, FErrorFile);
        const quint32 question = FApp->WaitForWindowTitled(QStringLiteral("^Confirmation$"));
        ASSERT_NE(question, 0u) << "no resume question";
        ASSERT_TRUE(FApp->SendKeys(question, {QStringLiteral("Return")}));
        ASSERT_TRUE(FApp->WaitUntil(
            [] { return Ctl({QStringLiteral("state")}).Output == QStringLiteral("running"); },
            20000));
    }
};

} // namespace

// A routine of three short steps: the alarm rings at the end of each step,
// naming it, and the next step starts by itself; vazivazorctl next skips a
// step; each step is an entry of the journal, named after it and holding the
// routine's name.
TEST_F(RoutineE2eTest, ARoutineRunsItsStepsRingsAtEachAndNextSkips)
{
    WriteRoutines("[Short]\n"
                  "step = Work; 3s; down\n"
                  "step = Stretch; 0:02; up\n"
                  "step = Rest; 10m; down\n");
    FApp = std::make_unique<TRunningApp>(
        FHome, QStringList{QStringLiteral("-id:Tea"), QStringLiteral("-routine:short")});
    ASSERT_NE(FApp->WaitForMainWindow(), 0u);
    ASSERT_TRUE(WaitForStep(QStringLiteral("Work · 1 of 3"))) << Step().toStdString();

    // Work ends: the alarm rings and tells of it; Stretch counts up by itself.
    ASSERT_TRUE(TDunst::WaitFor([&] {
        return FDunst->Shown().contains(QStringLiteral("CRITICAL Tea: Work has ended"));
    })) << FDunst->Shown().join('|').toStdString();
    // Stretch ends at its length (a count-up): the alarm again; then Rest.
    ASSERT_TRUE(TDunst::WaitFor([&] {
        return FDunst->Shown().contains(QStringLiteral("CRITICAL Tea: Stretch has ended"));
    })) << FDunst->Shown().join('|').toStdString();
    ASSERT_TRUE(WaitForStep(QStringLiteral("Rest · 3 of 3"))) << Step().toStdString();
    EXPECT_EQ(Ctl({QStringLiteral("state")}).Output, QStringLiteral("running"));
    EXPECT_EQ(Ctl({QStringLiteral("direction")}).Output, QStringLiteral("down"));
    EXPECT_TRUE(QFileInfo::exists(SoundFile())) << "the alarm sounded";

    // next ends the last step: the routine is over, nothing runs.
    ASSERT_EQ(Ctl({QStringLiteral("next")}).ExitCode, 0);
    ASSERT_TRUE(WaitForStep(QString()));
    EXPECT_EQ(Ctl({QStringLiteral("state")}).Output, QStringLiteral("idle"));

    // An unknown routine is refused with its reason.
    const TToolRun unknown = Ctl({QStringLiteral("routine"), QStringLiteral("Nope")});
    EXPECT_NE(unknown.ExitCode, 0);
    EXPECT_TRUE(unknown.Errors.contains(QStringLiteral("Nope"))) << unknown.Errors.toStdString();

    // The journal (the real SQLite file) holds each step as an entry.
    const TToolRun log =
        Ctl({QStringLiteral("log"), QStringLiteral("--csv"), QStringLiteral("--journal"),
             FHome.Path() + QStringLiteral("/.local/share/Mirrowen/vazivazor/journal.sqlite")});
    ASSERT_EQ(log.ExitCode, 0) << log.Errors.toStdString();
    for (const char *entry : {"Work,,Short", "Stretch,,Short", "Rest,,Short"})
        EXPECT_TRUE(log.Output.contains(QLatin1String(entry))) << entry << "\n"
                                                               << log.Output.toStdString();
}

// Killed in the second step and started again, the program continues that
// step's count as that step, and the routine goes on to the third.
TEST_F(RoutineE2eTest, ARoutineKilledInItsSecondStepGoesOnAfterTheRestart)
{
    ASSERT_NO_FATAL_FAILURE(KillInTheSecondStep());
    ASSERT_NO_FATAL_FAILURE(RestartAndResume());
    EXPECT_EQ(Step(), QStringLiteral("(<'Stretch · 2 of 3'>,)"));
    ASSERT_TRUE(TDunst::WaitFor(
        [&] { return FDunst->Shown().contains(QStringLiteral("CRITICAL Tea: Stretch has ended")); },
        40000))
        << FDunst->Shown().join('|').toStdString();
    ASSERT_TRUE(WaitForStep(QStringLiteral("Rest · 3 of 3"))) << Step().toStdString();
    EXPECT_EQ(Ctl({QStringLiteral("state")}).Output, QStringLiteral("running"));
    EXPECT_TRUE(
        ReadText(FErrorFile)
            .contains(QStringLiteral("routine: \"Short\" goes on at step 2 of 3 (Stretch)")))
        << ReadText(FErrorFile).toStdString();
}

// When the routine is gone by the restart, the count goes on alone, and
// -log says why.
TEST_F(RoutineE2eTest, AKilledRoutineThatIsGoneResumesItsCountAlone)
{
    ASSERT_NO_FATAL_FAILURE(KillInTheSecondStep());
    WriteRoutines("[Other]\nstep = Work; 3s; down\n");
    ASSERT_NO_FATAL_FAILURE(RestartAndResume());
    EXPECT_EQ(Step(), QStringLiteral("(<''>,)"));
    EXPECT_TRUE(FApp->WaitUntil(
        [&] {
            return ReadText(FErrorFile)
                .contains(QStringLiteral(
                    "routine: \"Short\" is not continued: there is no such routine now"));
        },
        10000))
        << ReadText(FErrorFile).toStdString();
    // The count ends as a count of its own: nothing follows it.
    ASSERT_TRUE(FApp->WaitUntil([] { return Alarm() == QStringLiteral("ringing"); }, 40000));
    EXPECT_EQ(Ctl({QStringLiteral("state")}).Output, QStringLiteral("idle"));
    EXPECT_EQ(Step(), QStringLiteral("(<''>,)"));
}

// The end of each step plays the theme's alarm (about six seconds); the end
// of the whole routine plays a sound of its own: the theme's "complete"
// (about a second), or the user's file for it.
TEST_F(RoutineE2eTest, TheLastStepsEndPlaysTheRoutinesEndSound)
{
    const QString theme = QStringLiteral("/usr/share/sounds/freedesktop/stereo/");
    const double completeSeconds = SoundStats(theme + QStringLiteral("complete.oga")).Seconds;
    const double messageSeconds = SoundStats(theme + QStringLiteral("message.oga")).Seconds;
    ASSERT_GT(completeSeconds, 0.5) << "the sound theme has no \"complete\"";
    ASSERT_GT(messageSeconds, 0.1);
    WriteRoutines("[Two]\n"
                  "step = Work; 2s; down\n"
                  "step = Break; 15s; down\n");
    const struct
    {
        const char *Name;
        QByteArray Options;
        double Seconds; // of the routine's end sound
    } rows[] = {
        {"the theme's sound", "[Alarm]\r\nRoutineEndSoundFile=\r\n", completeSeconds},
        {"a file of the user's",
         "[Alarm]\r\nRoutineEndSoundFile=" + theme.toUtf8() + "message.oga\r\n", messageSeconds},
    };
    for (const auto &row : rows) {
        SCOPED_TRACE(row.Name);
        QFile::remove(SoundFile());
        WriteOptions(row.Options);
        FApp = std::make_unique<TRunningApp>(
            FHome, QStringList{QStringLiteral("-id:Tea"), QStringLiteral("-routine:Two")});
        ASSERT_NE(FApp->WaitForMainWindow(), 0u);
        // Work's end: the alarm, played whole while Break counts.
        TSoundStats stats;
        EXPECT_TRUE(FApp->WaitUntil(
            [&] {
                stats = SoundStats(SoundFile());
                return stats.Seconds >= 5.5;
            },
            20000))
            << "step's sound of " << stats.Seconds << " s";
        EXPECT_EQ(Step(), QStringLiteral("(<'Break · 2 of 2'>,)"));
        // Break's end is the routine's.
        EXPECT_TRUE(FApp->WaitUntil(
            [&] {
                stats = SoundStats(SoundFile());
                return std::abs(stats.Seconds - row.Seconds) < 0.2;
            },
            30000))
            << "routine's end sound of " << stats.Seconds << " s";
        EXPECT_GT(stats.Rms, 0.001) << "silence";
        EXPECT_EQ(Alarm(), QStringLiteral("ringing"));
        EXPECT_EQ(Step(), QStringLiteral("(<''>,)"));
        FApp->Kill();
        FApp.reset();
    }
}

// With "Wait Before the Next Step of a Routine", a step's end leaves the
// next step waiting: nothing counts until the notification's "Start ..."
// button, the start key (F9) or the remote start command starts it.
TEST_F(RoutineE2eTest, TheNextStepWaitsForTheNotificationTheStartKeyOrTheStartCommand)
{
    WriteOptions("[Alarm]\r\nWaitForNextStep=True\r\n");
    WriteRoutines("[Four]\n"
                  "step = Work; 2s; down\n"
                  "step = Break; 2s; down\n"
                  "step = Stretch; 2s; up\n"
                  "step = Rest; 10m; down\n");
    FApp = std::make_unique<TRunningApp>(
        FHome, QStringList{QStringLiteral("-id:Tea"), QStringLiteral("-routine:Four")});
    ASSERT_NE(FApp->WaitForMainWindow(), 0u);
    const auto state = [] { return Ctl({QStringLiteral("state")}).Output; };
    // The step has ended and the next one waits, idle where the step
    // ended, for a while.
    const auto waitsFor = [&](const QString &ended, const QString &next) {
        EXPECT_TRUE(TDunst::WaitFor([&] {
            return FDunst->Shown().contains(QStringLiteral("CRITICAL Tea: ") + ended +
                                            QStringLiteral(" has ended"));
        })) << FDunst->Shown().join('|').toStdString();
        EXPECT_TRUE(WaitForStep(next)) << Step().toStdString();
        const QString value = Ctl({QStringLiteral("value")}).Output;
        EXPECT_FALSE(FApp->WaitUntil(
            [&] {
                return state() != QStringLiteral("idle") ||
                       Ctl({QStringLiteral("value")}).Output != value;
            },
            4000))
            << "the next step began by itself: " << state().toStdString();
    };
    const auto running = [&](const QString &step) {
        return FApp->WaitUntil(
            [&] {
                return state() == QStringLiteral("running") &&
                       Step() == QStringLiteral("(<'") + step + QStringLiteral("'>,)");
            },
            20000);
    };

    waitsFor(QStringLiteral("Work"), QStringLiteral("Break · 2 of 4"));
    ASSERT_TRUE(FDunst->Choose(QStringLiteral("Start Break")));
    ASSERT_TRUE(running(QStringLiteral("Break · 2 of 4"))) << Step().toStdString();

    waitsFor(QStringLiteral("Break"), QStringLiteral("Stretch · 3 of 4"));
    ASSERT_TRUE(FApp->SendKeys(FApp->MainWindow(), {QStringLiteral("F9")}));
    ASSERT_TRUE(running(QStringLiteral("Stretch · 3 of 4"))) << Step().toStdString();
    EXPECT_EQ(Ctl({QStringLiteral("direction")}).Output, QStringLiteral("up"));

    waitsFor(QStringLiteral("Stretch"), QStringLiteral("Rest · 4 of 4"));
    ASSERT_EQ(Ctl({QStringLiteral("start")}).ExitCode, 0);
    ASSERT_TRUE(running(QStringLiteral("Rest · 4 of 4"))) << Step().toStdString();
    EXPECT_EQ(Ctl({QStringLiteral("direction")}).Output, QStringLiteral("down"));
    EXPECT_GT(Ctl({QStringLiteral("value")}).Output.toInt(), 500);
}
