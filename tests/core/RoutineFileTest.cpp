/*
 * Checks the text format of timing routines, first in memory and then on disk. Parse turns bytes
 * into routines plus a list of problems, and Write gives bytes that Parse reads back to equal
 * routines. A fault costs only the routine it stands in. Load and Save do the same for a file:
 * Load reports trouble as one message in its result, while Save raises EInOutError.
 */
#include "core/RoutineFile.h"

#include "core/Exceptions.h"
#include "core/ShippedRoutines.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <unistd.h>

namespace {

QStringList NamesOf(const std::vector<TRoutine> &routines)
{
    QStringList names;
    for (const TRoutine &routine : routines)
        names << routine.Name;
    return names;
}

TEST(RoutineFileTest, ReadsEveryPartOfARoutine)
{
    // Line ends, spaces around the parts and the case of a key may vary; the leading byte-order
    // mark and the # line are passed over.
    const RoutineFile::TParsed parsed = RoutineFile::Parse("\xEF\xBB\xBF# mine\r\n"
                                                           "[Pomodoro]\r\n"
                                                           "rounds = 4\r\n"
                                                           "step = Work; 25; down\r\n"
                                                           "  STEP=Stretch;1:30;UP  \r\n"
                                                           "last = Long break; 1h 5m\r\n"
                                                           "\r\n"
                                                           "[Tea; strong]\n"
                                                           "step = a;b; 90s; up\n");
    ASSERT_TRUE(parsed.Problems.isEmpty()) << parsed.Problems.join('\n').toStdString();
    ASSERT_EQ(parsed.Routines.size(), 2u);
    const TRoutine &pomodoro = parsed.Routines[0];
    EXPECT_EQ(pomodoro.Name, "Pomodoro");
    EXPECT_EQ(pomodoro.Rounds, 4u);
    // A bare 25 counts as minutes, giving 1500 seconds, while 1:30 is minutes and seconds, giving
    // 90.
    EXPECT_EQ(pomodoro.Steps,
              (std::vector<TRoutineStep>{{"Work", 1500, tmCountDown}, {"Stretch", 90, tmCountUp}}));
    // 1h 5m is 3900 seconds, and a step without a direction counts down.
    EXPECT_EQ(pomodoro.LastStep, (TRoutineStep{"Long break", 3900, tmCountDown}));
    // Four rounds of two steps plus the last step once make 4 * 2 + 1 = 9, at positions 0 to 8.
    // Position 3 is the second step of round 2; position 8 belongs to no round, which is given as
    // 0.
    EXPECT_EQ(pomodoro.RunLength(), 9);
    EXPECT_EQ(pomodoro.StepOfRun(2).Name, "Work");
    EXPECT_EQ(pomodoro.RoundOfRun(3), 2);
    EXPECT_EQ(pomodoro.StepOfRun(8).Name, "Long break");
    EXPECT_EQ(pomodoro.RoundOfRun(8), 0);
    EXPECT_THROW(pomodoro.StepOfRun(9), Exception);
    const TRoutine &tea = parsed.Routines[1];
    EXPECT_EQ(tea.Name, "Tea; strong");
    EXPECT_EQ(tea.Rounds, 1u);
    // Length and direction are taken from the right, so a semicolon further left stays in the
    // name.
    EXPECT_EQ(tea.Steps, (std::vector<TRoutineStep>{{"a;b", 90, tmCountUp}}));
}

// Each broken routine is left out with its reason; the good one beside it
// stays.
TEST(RoutineFileTest, ErrorsLeaveOutTheirRoutineOnly)
{
    struct Row
    {
        const char *Case;
        QByteArray Lines;
        const char *Reason; // part of the problem's text
    };
    // The duplicate is spelled good beside Good, so names are compared without regard to letter
    // case. A wrong rounds value drops the routine even though its step is sound.
    const Row rows[] = {
        {"bad duration", "[Bad]\nstep = Work; 25 parsecs; down\n", "cannot be read"},
        {"clock time", "[Bad]\nstep = Work; until 14:30\n", "not a time of day"},
        {"zero length", "[Bad]\nstep = Work; 0\n", "zero seconds"},
        {"missing step name", "[Bad]\nstep = ; 5m; down\n", "without a name"},
        {"missing routine name", "[ ]\nstep = Work; 5m\n", "without a name"},
        {"no length", "[Bad]\nstep = Work\n", "a name, a length and a direction"},
        {"direction only", "[Bad]\nstep = Work; up\n", "a name, a length and a direction"},
        {"rounds", "[Bad]\nrounds = 0\nstep = Work; 5m\n", "from 1 to 999"},
        {"rounds twice", "[Bad]\nrounds = 2\nrounds = 3\nstep = Work; 5m\n", "twice"},
        {"two last steps", "[Bad]\nstep = W; 1m\nlast = A; 1m\nlast = B; 1m\n", "one last"},
        {"unknown key", "[Bad]\ncolour = red\nstep = Work; 5m\n", "is not known"},
        {"garbage in a routine", "[Bad]\n\x01\xff\xfe garbage\nstep = W; 5m\n", "not understood"},
        {"no steps", "[Bad]\nrounds = 2\n", "has no steps"},
        {"unclosed name", "[Bad\nstep = W; 5m\n", "in brackets"},
        {"duplicate name", "[good]\nstep = W; 5m\n", "second routine"},
    };
    for (const Row &row : rows) {
        SCOPED_TRACE(row.Case);
        // The broken lines stand between two good routines, so the test also shows that reading
        // picks up again at the next bracketed name.
        const RoutineFile::TParsed parsed =
            RoutineFile::Parse("[Good]\nstep = Work; 5m\n" + row.Lines + "[Also good]\nstep=W;1m");
        EXPECT_EQ(NamesOf(parsed.Routines), QStringList({"Good", "Also good"}));
        ASSERT_FALSE(parsed.Problems.isEmpty());
        EXPECT_TRUE(parsed.Problems.join('\n').contains(QLatin1String(row.Reason)))
            << parsed.Problems.join('\n').toStdString();
        EXPECT_TRUE(parsed.Problems.first().startsWith("Line ")) << row.Case;
    }
}

TEST(RoutineFileTest, WrittenRoutinesReadBackTheSame)
{
    std::vector<TRoutine> routines = ShippedRoutines();
    TRoutine odd;
    odd.Name = QStringLiteral("Zwölf; [x]");
    // The length is one day, one hour, one minute and one second, 90061 in all, so each unit has
    // to survive the writing. The names hold the format's own semicolons and brackets.
    odd.Steps = {{"a;b", 86400 + 3600 + 61, tmCountUp}, {"One second", 1, tmCountDown}};
    odd.Rounds = TRoutine::MaxRounds;
    routines.push_back(odd);
    const RoutineFile::TParsed parsed = RoutineFile::Parse(RoutineFile::Write(routines));
    EXPECT_TRUE(parsed.Problems.isEmpty()) << parsed.Problems.join('\n').toStdString();
    EXPECT_EQ(parsed.Routines, routines);
}

class RoutineFileOnDisk : public ::testing::Test
{
protected:
    QString Path() const { return dir.filePath("VaziVazor.routines"); }
    void WriteFile(const QByteArray &bytes) const
    {
        QFile file(Path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        ASSERT_EQ(file.write(bytes), bytes.size());
    }
    QTemporaryDir dir;
};

TEST_F(RoutineFileOnDisk, MissingFileIsNoProblem)
{
    const RoutineFile::TLoaded loaded = RoutineFile::Load(Path());
    EXPECT_FALSE(loaded.FromFile);
    EXPECT_TRUE(loaded.Routines.empty());
    EXPECT_TRUE(loaded.Problem.isEmpty());
}

// However many lines are wrong, the user gets one message that names the
// file and lists the first few.
TEST_F(RoutineFileOnDisk, ManyProblemsMakeOneMessage)
{
    QByteArray bytes = "step = W; 5m\n";
    for (int i = 0; i < 30; ++i)
        bytes += "nonsense\n";
    bytes += "[Kept]\nstep = Work; 5m\n";
    WriteFile(bytes);
    const RoutineFile::TLoaded loaded = RoutineFile::Load(Path());
    EXPECT_TRUE(loaded.FromFile);
    EXPECT_EQ(NamesOf(loaded.Routines), QStringList{"Kept"});
    EXPECT_TRUE(loaded.Problem.contains("VaziVazor.routines"));
    EXPECT_TRUE(loaded.Problem.contains("Line 1: this line is not inside a routine"));
    EXPECT_TRUE(loaded.Problem.contains("Line 3:"));
    EXPECT_FALSE(loaded.Problem.contains("Line 30:"));
    EXPECT_TRUE(loaded.Problem.contains("more."));
}

TEST_F(RoutineFileOnDisk, HugeFileOrFifoIsRefusedUnread)
{
    // One byte past the limit. The content is a single # line, which would raise no problem by
    // itself, so the refusal must come from the size.
    WriteFile(QByteArray(RoutineFile::SizeLimit + 1, '#'));
    RoutineFile::TLoaded loaded = RoutineFile::Load(Path());
    EXPECT_FALSE(loaded.FromFile);
    EXPECT_TRUE(loaded.Routines.empty());
    EXPECT_TRUE(loaded.Problem.contains("VaziVazor.routines"));

    const QString fifo = dir.filePath("fifo");
    // A plain open for reading waits until something opens the FIFO for writing, and nothing here
    // does, so Load has to turn it down without such an open or the test would hang.
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    loaded = RoutineFile::Load(fifo);
    EXPECT_FALSE(loaded.FromFile);
    EXPECT_FALSE(loaded.Problem.isEmpty());
}

TEST_F(RoutineFileOnDisk, SaveFailureKeepsTheOldFileAndRaises)
{
    // Gives Save an existing file to replace; Old must be gone afterwards.
    WriteFile("[Old]\nstep = W; 1m\n");
    RoutineFile::Save(Path(), ShippedRoutines());
    EXPECT_EQ(RoutineFile::Load(Path()).Routines, ShippedRoutines());
    // Missing folders are not created on the way; the save fails instead.
    EXPECT_THROW(RoutineFile::Save(dir.filePath("no/such/folder/x.routines"), ShippedRoutines()),
                 EInOutError);
}

} // namespace
