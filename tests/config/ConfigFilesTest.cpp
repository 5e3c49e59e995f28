// The configuration's files when the disk or the folder fails them: a full
// disk, a configuration folder that is a file, an options file that never
// ends; and the start value a resumed count keeps.

#include "ConfigTestEnvironment.h"
#include "config/FileCopyAside.h"
#include "config/LapFile.h"
#include "config/StopWatchConfig.h"
#include "core/Exceptions.h"
#include "core/LapList.h"
#include "core/StopWatchSnapshot.h"
#include "options/StopWatchOptions.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class ConfigFilesTest : public testing::Test
{
protected:
    std::unique_ptr<TStopWatchConfig> Make(QStringList arguments = {})
    {
        return TAppConfig::Create<TStopWatchConfig>(true, options,
                                                    home.Environment(std::move(arguments)));
    }
    QString ConfigDir() const
    {
        return home.ConfigHome() + QStringLiteral("Mirrowen/vazivazor/config/");
    }
    QString OptionsPath() const { return ConfigDir() + QStringLiteral("vazivazor-config.ini"); }
    QString ResumePath() const { return ConfigDir() + QStringLiteral("VaziVazor.resume"); }

    TTestHome home;
    TStopWatchOptions options;
};

// Every file the configuration replaces, on a full disk: the save raises,
// the old file keeps its bytes, and no temporary file stays behind.
TEST_F(ConfigFilesTest, AFullDiskKeepsEveryOldFileAndRaises)
{
    const TFullDisk disk(ConfigDir());
    const auto config = Make();
    config->SaveConfig();
    const QByteArray oldOptions = TTestHome::ReadFile(OptionsPath());
    ASSERT_FALSE(oldOptions.isEmpty());
    config->SaveTimerValues(wsRunning, tmCountDown, 44000.5, 0, 8, QStringLiteral("0.00:00:08"));
    const QByteArray oldResume = TTestHome::ReadFile(ResumePath());
    const QString lapPath = ConfigDir() + QLatin1String(LapFile::FileName);
    TLapList laps;
    laps.FromSplitLines({QStringLiteral("5")});
    LapFile::Save(lapPath, laps);
    const QByteArray oldLaps = TTestHome::ReadFile(lapPath);
    const QStringList names = disk.Names();
    disk.Fill();

    options.SetAlwaysOnTop(!options.GetAlwaysOnTop());
    EXPECT_ANY_THROW(config->SaveConfig());
    EXPECT_THROW(config->SaveTimerValues(wsRunning, tmCountDown, 44000.5, 0, 7,
                                         QStringLiteral("0.00:00:07")),
                 EInOutError);
    laps.FromSplitLines({QStringLiteral("5"), QStringLiteral("9")});
    EXPECT_THROW(LapFile::Save(lapPath, laps), EInOutError);
    QString error;
    EXPECT_TRUE(CopyFileAside(OptionsPath(), error).isEmpty());
    EXPECT_FALSE(error.isEmpty());

    EXPECT_EQ(TTestHome::ReadFile(OptionsPath()), oldOptions);
    EXPECT_EQ(TTestHome::ReadFile(ResumePath()), oldResume);
    EXPECT_EQ(TTestHome::ReadFile(lapPath), oldLaps);
    EXPECT_EQ(disk.Names(), names);
}

// A broken options file on a full disk: its copy cannot be made, so the
// message says so and the file itself is not written over at the close.
TEST_F(ConfigFilesTest, ABrokenOptionsFileOnAFullDiskIsNotWrittenOver)
{
    const TFullDisk disk(ConfigDir());
    const QByteArray broken = "[VaziVazor]\r\nUseHotkeys=yes\r\n";
    TTestHome::WriteFile(OptionsPath(), broken);
    disk.Fill();
    const auto config = Make();
    try {
        config->LoadConfig();
        ADD_FAILURE() << "no error";
    } catch (const Exception &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("could not be kept as a copy")))
            << error.Message().toStdString();
    }
    EXPECT_NO_THROW(config->SaveConfig());
    EXPECT_EQ(TTestHome::ReadFile(OptionsPath()), broken);
    EXPECT_FALSE(QFileInfo::exists(OptionsPath() + QStringLiteral(".bad")));
}

// A configuration folder that is a plain file: every save says so with one
// message, instead of saving nothing unseen.
TEST_F(ConfigFilesTest, AConfigurationFolderThatIsAFileIsReported)
{
    QDir().mkpath(QFileInfo(QDir::cleanPath(ConfigDir())).path());
    TTestHome::WriteFile(QDir::cleanPath(ConfigDir()), "not a folder");
    const auto config = Make();
    EXPECT_FALSE(config->CanWriteConfig());
    QString saveMessage, resumeMessage;
    try {
        config->SaveConfig();
    } catch (const EInOutError &error) {
        saveMessage = error.Message();
    }
    try {
        config->SaveTimerValues(wsRunning, tmCountUp, 44000.5, 0, 10, QString());
    } catch (const EInOutError &error) {
        resumeMessage = error.Message();
    }
    EXPECT_TRUE(saveMessage.startsWith(QStringLiteral("Cannot create folder \"") +
                                       QDir::cleanPath(ConfigDir())))
        << saveMessage.toStdString();
    EXPECT_EQ(resumeMessage, saveMessage); // one message, told once at close
    EXPECT_EQ(TTestHome::ReadFile(QDir::cleanPath(ConfigDir())), "not a folder");

    // Writing switched off: nothing is written and nothing is said.
    const auto quiet = Make({QStringLiteral("-nwc")});
    EXPECT_NO_THROW(quiet->SaveConfig());
    EXPECT_NO_THROW(quiet->SaveTimerValues(wsRunning, tmCountUp, 44000.5, 0, 10, QString()));
}

// Files that are no regular files are refused at once: an options file
// that links to /dev/zero (read until the kernel killed the program), a
// resume file that is a FIFO (blocked for ever). Neither counts as a file
// to read; the options are never written over the link, and the save says
// so.
TEST_F(ConfigFilesTest, EndlessOrBlockingFilesAreRefused)
{
    QDir().mkpath(ConfigDir());
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), OptionsPath()));
    ASSERT_EQ(::mkfifo(QFile::encodeName(ResumePath()).constData(), 0600), 0);
    const auto config = Make();
    EXPECT_NO_THROW(config->LoadConfig());
    try {
        config->SaveConfig();
        ADD_FAILURE() << "no error";
    } catch (const Exception &error) {
        EXPECT_EQ(error.Message(), QStringLiteral("Unable to write to ") + OptionsPath());
    }
    EXPECT_TRUE(QFileInfo(OptionsPath()).isSymLink());

    // Too large to be an options file: refused at start, with the reset.
    QFile::remove(OptionsPath());
    TTestHome::WriteFile(OptionsPath(), "[VaziVazor]\r\n" + QByteArray(9 << 20, ';'));
    try {
        Make()->LoadConfig();
        ADD_FAILURE() << "no error";
    } catch (const EInOutError &error) {
        EXPECT_TRUE(error.Message().contains(QStringLiteral("larger than")));
        EXPECT_TRUE(
            error.Message().contains(QStringLiteral("Configuration settings have been reset")));
    }

    // The resume file is no regular file, so there is none to offer.
    EXPECT_FALSE(config->CanAutoResume());
    TStopWatchSnapshot snapshot;
    EXPECT_FALSE(config->LoadTimerValues(snapshot));
}

// The F line: the value the count began from. Today's reader skips it as
// an unknown line, and a file without it still reads.
TEST_F(ConfigFilesTest, TheResumeFileKeepsTheStartValue)
{
    const auto config = Make();
    config->SaveTimerValues(wsRunning, tmCountDown, 44000.5, 0, 8, QStringLiteral("0.00:00:08"),
                            12);
    EXPECT_TRUE(TTestHome::ReadFile(ResumePath()).endsWith("V:0.00:00:08\r\nF:12\r\n"));
    struct Row
    {
        const char *Case;
        QByteArray Text;
        quint32 StartValue;
    };
    const Row rows[] = {
        {"written by this program", TTestHome::ReadFile(ResumePath()), 12},
        {"an older file without it", "W:R\r\nM:D\r\nT:20120315T142530\r\nS:8\r\n", 0},
        {"a value that is no count", "W:R\r\nM:D\r\nT:20120315T142530\r\nS:8\r\nF:x\r\n", 0},
        {"lower case, before the others", "f:30\r\nW:R\r\nM:D\r\nT:20120315T142530\r\nS:8\r\n", 30},
    };
    for (const Row &row : rows) {
        TTestHome::WriteFile(ResumePath(), row.Text);
        TStopWatchSnapshot snapshot;
        EXPECT_TRUE(config->LoadTimerValues(snapshot)) << row.Case;
        EXPECT_EQ(snapshot.GetValueInSeconds(), 8u) << row.Case;
        EXPECT_EQ(snapshot.GetStartValue(), row.StartValue) << row.Case;
    }
}

// The R line: the routine a count is a step of, and the step's place in
// its run. Written after the other lines, so today's readers skip it; a
// file without it, or with a line that cannot be read, is a count alone.
TEST_F(ConfigFilesTest, TheResumeFileKeepsTheRoutineAndItsStep)
{
    const auto config = Make();
    config->SaveTimerValues(wsRunning, tmCountDown, 44000.5, 0, 8, QStringLiteral("0.00:00:08"), 12,
                            {QStringLiteral("Deep: work\r\nday"), 5});
    EXPECT_TRUE(TTestHome::ReadFile(ResumePath()).endsWith("F:12\r\nR:5:Deep: work  day\r\n"));
    const QByteArray count = "W:R\r\nM:D\r\nT:20120315T142530\r\nS:8\r\n";
    struct Row
    {
        const char *Case;
        QByteArray Text;
        QString Name; // empty: no routine
        int Place;
    };
    const Row rows[] = {
        {"written by this program", TTestHome::ReadFile(ResumePath()),
         QStringLiteral("Deep: work  day"), 5},
        {"an older file without it", count, {}, -1},
        {"lower case, first, LF only", "r:0:Pomodoro\n" + count, QStringLiteral("Pomodoro"), 0},
        {"a place that is no count", count + "R:x:Pomodoro\r\n", {}, -1},
        {"a place below zero", count + "R:-1:Pomodoro\r\n", {}, -1},
        {"no name", count + "R:3:\r\n", {}, -1},
        {"no place", count + "R:Pomodoro\r\n", {}, -1},
        {"the last line counts", count + "R:1:A\r\nR:2:B\r\n", QStringLiteral("B"), 2},
    };
    for (const Row &row : rows) {
        TTestHome::WriteFile(ResumePath(), row.Text);
        TStopWatchSnapshot snapshot;
        TResumeRoutine routine{QStringLiteral("left over"), 9};
        EXPECT_TRUE(config->LoadTimerValues(snapshot, &routine)) << row.Case;
        EXPECT_EQ(snapshot.GetValueInSeconds(), 8u) << row.Case;
        EXPECT_EQ(routine.Name, row.Name) << row.Case;
        EXPECT_EQ(routine.Place, row.Place) << row.Case;
        EXPECT_EQ(routine.IsSet(), !row.Name.isEmpty()) << row.Case;
    }
    // A count without a routine writes no R line.
    config->SaveTimerValues(wsRunning, tmCountUp, 44000.5, 0, 8, QString());
    EXPECT_FALSE(TTestHome::ReadFile(ResumePath()).contains("R:"));
}

} // namespace
