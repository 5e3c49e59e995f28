// The main window joined to a real configuration in a private folder:
// loading the options, the start-up resume, the periodic resume file, the
// close, and the starts from a value through the set-value dialog.

#include "MainFormFixture.h"
#include "config/StopWatchConfig.h"
#include "core/Exceptions.h"
#include "core/StopWatchSnapshot.h"
#include "options/IniFile.h"
#include "platform/RemoteProtocol.h"
#include "ui/LapPanel.h"
#include "ui/TimerSetForm.h"

#include <QCloseEvent>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTreeWidget>

namespace {

const QString ResetSentence = QStringLiteral("Configuration settings have been reset to default.");
const QString ResumeQuestion =
    QStringLiteral("<b>Resume file detected.</b> Start stopwatch from previously saved value?");

class StartupTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FHome.isValid());
        FOldConfigHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", FHome.path().toLocal8Bit());
        TTaskDialog::ClearNextAnswers();
        TErrorBox::SetTestHook([this](QMessageBox &box) {
            Errors << box.text();
            box.accept();
        });
    }

    void TearDown() override
    {
        Form.reset();
        Config.reset();
        qputenv("XDG_CONFIG_HOME", FOldConfigHome);
        TErrorBox::SetTestHook({});
        TTaskDialog::ClearNextAnswers();
    }

    // The configuration and the window, as the program makes them, with
    // the posted start-up steps run. The test drives the ticks.
    void Start(const QStringList &arguments = {})
    {
        Config = TAppConfig::Create<TStopWatchConfig>(true, Options,
                                                      TAppEnvironment{.Arguments = arguments});
        Form = std::make_unique<TWatchMainForm>(Options, *Config, Clock);
        Form->findChild<TTickScheduler *>(QStringLiteral("MainTimer"))->Stop();
        for (int i = 0; i < 100 && Form->InApplicationStartup(); ++i)
            QTest::qWait(10);
        ASSERT_FALSE(Form->InApplicationStartup());
    }

    // Where the configuration keeps the resume file (also before Start).
    static QString ResumeFile()
    {
        TStopWatchOptions options;
        return TAppConfig::Create<TStopWatchConfig>(true, options, TAppEnvironment{})
            ->AutoResumeFilename();
    }

    void WriteFile(const QString &path, const QByteArray &text) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    }

    void WriteResumeFile(const QByteArray &text) const { WriteFile(ResumeFile(), text); }

    static QByteArray ReadText(const QString &path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    static QByteArray ResumeText() { return ReadText(ResumeFile()); }

    // Time passes while the user works at the computer (so the count is
    // not suspended for idleness), with a tick every 250 ms.
    void RunFor(quint32 ms)
    {
        for (quint32 done = 0; done < ms; done += TWatchMainForm::MainTimerIntervalMs) {
            Clock.Advance(TWatchMainForm::MainTimerIntervalMs);
            Clock.UserInput();
            Form->MainTimerTick();
        }
    }

    TStopWatch &Watch() const { return Form->GetCurStopWatch(); }

    QTemporaryDir FHome;
    QByteArray FOldConfigHome;
    FakeClock Clock;
    TStopWatchOptions Options;
    std::unique_ptr<TStopWatchConfig> Config;
    std::unique_ptr<TWatchMainForm> Form;
    QStringList Errors;
};

TEST_F(StartupTest, BrokenOptionsFileShowsOneErrorAndStartsWithDefaults)
{
    Start();
    const QString optionsFile = Config->EffectiveConfigFilename();
    Form.reset();
    Config.reset();
    const QByteArray broken =
        "[VaziVazor]\nAlwaysOnTop=True\nTimerMode=tmCountDown\nUseHotkeys=yes\n";
    WriteFile(optionsFile, broken);

    Start();
    ASSERT_EQ(Errors.size(), 1) << Errors.join(u'|').toStdString();
    const QString copyFile = optionsFile + QStringLiteral(".bad");
    EXPECT_TRUE(Errors.first().endsWith(QStringLiteral("\r\n\r\n") + ResetSentence +
                                        QStringLiteral("\r\n\r\nYour file was kept as ") +
                                        copyFile + u'.'))
        << Errors.first().toStdString();
    EXPECT_TRUE(Errors.first().contains(QStringLiteral("yes")));
    EXPECT_FALSE(Options.GetAlwaysOnTop()) << "options read before the bad key are reset too";
    EXPECT_EQ(Options.GetTimerMode(), tmCountUp);
    EXPECT_EQ(Form->windowTitle(), QStringLiteral("(Idle) Mirrowen VaziVazor"));

    // The close writes the defaults; the user's text stays in the copy.
    Form->close();
    EXPECT_TRUE(ReadText(optionsFile).contains("AlwaysOnTop=False"));
    EXPECT_EQ(ReadText(copyFile), broken);
}

TEST_F(StartupTest, ResumeFileIsWrittenAtTheFirstRunningTickThenEveryPeriod)
{
    Options.SetStartupResumeDataSaveFrequency(60);
    Start();
    Form->StopWatchStart(nullptr);
    EXPECT_TRUE(ResumeText().isEmpty()) << "nothing is written before the first tick";
    Form->MainTimerTick();
    const QByteArray first = ResumeText();
    EXPECT_TRUE(first.startsWith("W:R\r\nM:U\r\nT:")) << first.constData();

    QFile::remove(ResumeFile());
    RunFor(59750);
    EXPECT_FALSE(QFile::exists(ResumeFile())) << "written again before the period was over";
    RunFor(250);
    EXPECT_TRUE(ResumeText().contains("\r\nS:60\r\nV:0.00:01:00\r\n"))
        << ResumeText().toStdString();

    // Paused counts are not written by the tick; a stop erases the file.
    Form->StopWatchPause();
    QFile::remove(ResumeFile());
    RunFor(120000);
    EXPECT_FALSE(QFile::exists(ResumeFile()));
    // Resumed, the first tick writes: the last write is more than a
    // period ago.
    Form->StopWatchResume();
    RunFor(250);
    EXPECT_TRUE(ResumeText().startsWith("W:R\r\n"));
    Form->StopWatchStop(false);
    EXPECT_FALSE(QFile::exists(ResumeFile()));

    // Switched off, nothing is written.
    Options.SetStartupResumePeriodicallySaveData(false);
    Form->StopWatchStart(nullptr);
    RunFor(120000);
    EXPECT_FALSE(QFile::exists(ResumeFile()));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'|').toStdString();
}

TEST_F(StartupTest, FailingResumeWriteIsReportedOnceWhileTheCountGoesOn)
{
    Start();
    // A folder in the file's place: every write fails.
    ASSERT_TRUE(QDir().mkpath(ResumeFile()));
    Form->StopWatchStart(nullptr);
    Form->MainTimerTick();
    ASSERT_EQ(Errors.size(), 1);
    EXPECT_TRUE(Errors.first().contains(ResumeFile())) << Errors.first().toStdString();
    // The box blocks nothing and is not opened again for the same count.
    RunFor(120000);
    EXPECT_EQ(Errors.size(), 1) << "reported again during the same count";
    EXPECT_EQ(Watch().GetState(), wsRunning) << "the count goes on";
}

TEST_F(StartupTest, ResumeQuestionIsAskedOnceAndTheFileErasedBeforeTheAnswer)
{
    WriteResumeFile("W:P\r\nM:D\r\nT:20230315T110000\r\nO:18991230T000000\r\nS:250\r\nV:x\r\n");
    bool fileGoneAtQuestion = false;
    QString question;
    WhenModalShown<TTaskDialog>([&](TTaskDialog &dialog) {
        fileGoneAtQuestion = !QFile::exists(ResumeFile());
        question = dialog.Content();
        dialog.SetVerificationChecked(true);
        dialog.ButtonBox()->button(QDialogButtonBox::Yes)->click();
    });
    Start();
    EXPECT_TRUE(fileGoneAtQuestion);
    EXPECT_EQ(question, ResumeQuestion);
    EXPECT_EQ(Watch().GetState(), wsPaused);
    EXPECT_EQ(Watch().GetMode(), tmCountDown);
    EXPECT_EQ(Watch().GetValueAsSeconds(), 250u);
    EXPECT_FALSE(Options.GetStartupResumePrompt()) << "Yes with the box ticked asks no more";

    // Once started up, a resume request does nothing.
    WriteResumeFile("W:R\r\nM:U\r\nT:20230315T110000\r\nS:10\r\n");
    Form->StopWatchStop(false);
    EXPECT_EQ(Watch().GetState(), wsIdle);
    QTest::qWait(20);
    EXPECT_EQ(Watch().GetState(), wsIdle);
}

// A continued count is never only in memory: without a question the file
// is not erased first, and the resumed count replaces it at once (a paused
// count would otherwise not be written again until the program closes).
TEST_F(StartupTest, ResumedCountIsInTheFileAtOnce)
{
    Options.SetStartupResumePrompt(false);
    WriteResumeFile("W:P\r\nM:D\r\nT:20230315T110000\r\nO:18991230T000000\r\nS:250\r\nV:x\r\n");
    Start();
    ASSERT_EQ(Watch().GetState(), wsPaused);
    EXPECT_TRUE(ResumeText().startsWith("W:P\r\nM:D\r\nT:20230315T110000\r\n"))
        << ResumeText().toStdString();
    EXPECT_TRUE(ResumeText().contains("S:250\r\n")) << ResumeText().toStdString();
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'|').toStdString();
}

// Resume files that hold nothing to continue, with and without -start.
struct TUnusableCase
{
    const char *Name;
    QByteArray Text;
    bool ErrorShown;  // the text cannot be read: its error is shown
    bool FileRemains; // the file is still there after start-up
};

class UnusableResumeFileTest : public StartupTest,
                               public ::testing::WithParamInterface<TUnusableCase>
{
};

TEST_P(UnusableResumeFileTest, NothingResumesAndStartStillStarts)
{
    const TUnusableCase &row = GetParam();
    Options.SetStartupResumePrompt(false);
    WriteResumeFile(row.Text);
    Start();
    EXPECT_EQ(Watch().GetState(), wsIdle);
    EXPECT_EQ(Errors.size(), row.ErrorShown ? 1 : 0) << Errors.join(u'|').toStdString();
    EXPECT_EQ(QFile::exists(ResumeFile()), row.FileRemains);
    Form.reset();
    Config.reset();
    Errors.clear();

    // -start asks for a running count: a new one starts.
    WriteResumeFile(row.Text);
    Start({QStringLiteral("-start")});
    EXPECT_EQ(Watch().GetState(), wsRunning);
    EXPECT_EQ(Watch().GetValueAsSeconds(), 0u);
    EXPECT_EQ(Errors.size(), row.ErrorShown ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, UnusableResumeFileTest,
    ::testing::Values(
        TUnusableCase{"ZeroCount", "W:P\r\nM:U\r\nT:20230315T110000\r\nS:0\r\n", false, true},
        TUnusableCase{"NoStartTime", "W:R\r\nM:U\r\nS:30\r\n", false, true},
        TUnusableCase{"UnknownState", "W:X\r\nM:U\r\nT:20230315T110000\r\nS:30\r\n", false, true},
        TUnusableCase{"BadCount", "W:R\r\nM:U\r\nT:20230315T110000\r\nS:3O\r\n", true, false},
        TUnusableCase{"BadStartTime", "W:R\r\nM:U\r\nT:20230315T1100\r\nS:30\r\n", true, false}),
    [](const ::testing::TestParamInfo<TUnusableCase> &row) { return row.param.Name; });

// -countdown and -countup start a count from a typed duration at once; a
// count saved in the resume file wins, as with -start.
struct TLaunchCountCase
{
    const char *Name;
    const char *Argument;
    bool ResumeFile;   // a running count-up of 30 s waits in the resume file
    TWatchState State; // after start-up
    TStopWatchMode Mode;
    quint32 Seconds;
    const char *Error; // a part of the error shown; nullptr: none
};

void PrintTo(const TLaunchCountCase &row, std::ostream *out)
{
    *out << row.Name;
}

class LaunchCountTest : public StartupTest, public ::testing::WithParamInterface<TLaunchCountCase>
{
};

TEST_P(LaunchCountTest, StartsFromTheTypedDuration)
{
    const TLaunchCountCase &row = GetParam();
    // 15 March 2023 12:00 on the fake clock: "until 12:30" is half an hour.
    Options.SetStartupResumePrompt(true); // the launch count answers it
    if (row.ResumeFile)
        WriteResumeFile("W:R\r\nM:U\r\nT:20230315T110000\r\nS:30\r\n");
    Start({QString::fromUtf8(row.Argument)});
    EXPECT_EQ(Watch().GetState(), row.State);
    EXPECT_EQ(Watch().GetMode(), row.Mode);
    EXPECT_EQ(Watch().GetValueAsSeconds(), row.Seconds);
    ASSERT_EQ(Errors.size(), row.Error ? 1 : 0) << Errors.join(u'|').toStdString();
    if (row.Error) {
        EXPECT_TRUE(Errors.first().contains(QString::fromUtf8(row.Error)))
            << Errors.first().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LaunchCountTest,
    ::testing::Values(
        TLaunchCountCase{"CountDown", "-countdown:1m30s", false, wsRunning, tmCountDown, 90,
                         nullptr},
        TLaunchCountCase{"CountUp", "-countup:1:02:03", false, wsRunning, tmCountUp, 3723, nullptr},
        TLaunchCountCase{"Until", "-countdown:until 12:30", false, wsRunning, tmCountDown, 1800,
                         nullptr},
        TLaunchCountCase{"ResumedCountWins", "-countdown:5", true, wsRunning, tmCountUp, 30,
                         nullptr},
        TLaunchCountCase{"BadDuration", "-countdown:25:99", false, wsIdle, tmCountUp, 0,
                         "until 14:30"},
        TLaunchCountCase{"Empty", "-countup:", false, wsIdle, tmCountUp, 0, "until 14:30"},
        TLaunchCountCase{"CountDownFromZero", "-countdown:0", false, wsIdle, tmCountDown, 0,
                         "Cannot count down from zero"}),
    [](const ::testing::TestParamInfo<TLaunchCountCase> &row) { return row.param.Name; });

// The laps of a count live beside the resume file: a resumed count gets
// them back, each lap is written at once, a stop removes the file.
TEST_F(StartupTest, LapsAreKeptBesideTheResumeFile)
{
    const QString lapFile =
        QFileInfo(ResumeFile()).absolutePath() + QStringLiteral("/VaziVazor.laps");
    Options.SetStartupResumePrompt(false);
    WriteResumeFile("W:R\r\nM:U\r\nT:20230315T110000\r\nS:30\r\n");
    WriteFile(lapFile, "10\r\n25\r\n");
    Start();
    ASSERT_EQ(Watch().GetState(), wsRunning);
    const TLapList &laps = Form->LapPanel().Laps();
    ASSERT_EQ(laps.Count(), 2);
    EXPECT_EQ(laps.At(1).LapTime, 15u);
    EXPECT_TRUE(Form->LapPanel().isVisibleTo(Form.get()));

    RunFor(2000);
    Form->StopWatchLap();
    QFile file(lapFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("10\r\n25\r\n32\r\n"));
    file.close();
    EXPECT_EQ(ResumeText().count('\n'), 7)
        << "the resume file keeps its lines (the start value's among them)";

    Form->StopWatchStop(false);
    EXPECT_FALSE(QFile::exists(lapFile));
    EXPECT_EQ(laps.Count(), 3) << "the laps stay on show until the next start";
    Form->StopWatchStart(nullptr);
    EXPECT_TRUE(laps.IsEmpty());
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'|').toStdString();
}

// Laps cost the same whatever their number: each adds one row on top and
// one line to the file. A full list says so, in the window and to a remote
// caller, and records nothing more.
TEST_F(StartupTest, LapsGrowByOneRowAndLineAndAFullListSaysSo)
{
    const QString lapFile =
        QFileInfo(ResumeFile()).absolutePath() + QStringLiteral("/VaziVazor.laps");
    Start();
    Form->StopWatchStart(nullptr);
    ASSERT_EQ(Watch().GetState(), wsRunning);
    TLapPanel &panel = Form->LapPanel();
    EXPECT_EQ(panel.findChild<QTreeWidget *>(QStringLiteral("lvLaps")), nullptr)
        << "the list is made with the first lap, not at the start";
    ASSERT_TRUE(panel.Record(1));
    auto *list = panel.findChild<QTreeWidget *>(QStringLiteral("lvLaps"));
    auto *full = panel.findChild<QLabel *>(QStringLiteral("lbLapsFull"));
    ASSERT_NE(list, nullptr);
    ASSERT_NE(full, nullptr);
    QByteArray expected = "1\r\n";
    for (quint32 split = 2; split <= quint32(TLapList::MaxLaps); ++split) {
        ASSERT_TRUE(panel.Record(split));
        expected += QByteArray::number(split) + "\r\n";
    }
    EXPECT_EQ(list->topLevelItemCount(), TLapList::MaxLaps);
    EXPECT_EQ(list->topLevelItem(0)->text(0), QString::number(TLapList::MaxLaps));
    EXPECT_EQ(list->topLevelItem(TLapList::MaxLaps - 1)->text(0), QStringLiteral("1"));
    EXPECT_FALSE(full->isVisibleTo(&panel));
    QFile file(lapFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), expected);
    file.close();

    Form->StopWatchLap(); // one lap too many
    EXPECT_EQ(panel.Laps().Count(), TLapList::MaxLaps);
    EXPECT_TRUE(full->isVisibleTo(&panel)) << "the window says that the list is full";
    EXPECT_TRUE(full->text().contains(QString::number(TLapList::MaxLaps)));
    EXPECT_THROW(Form->Command(RemoteProtocol::rcLap, 0), EStopWatchError);
    EXPECT_EQ(list->topLevelItemCount(), TLapList::MaxLaps);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'|').toStdString();

    Form->StopWatchStop(false);
    Form->StopWatchStart(nullptr); // a new count: room again
    EXPECT_FALSE(full->isVisibleTo(&panel));
}

// --- Starting from a value ----------------------------------------------------

TEST_F(StartupTest, CountDownStartAsksForTheValue)
{
    Options.SetTimerMode(tmCountDown);
    Start();

    // Cancelled: nothing starts.
    QString caption;
    WhenModalShown<TTimerSetForm>([&](TTimerSetForm &form) {
        caption = form.windowTitle();
        form.reject();
    });
    Form->StopWatchStart(nullptr);
    EXPECT_EQ(caption, QStringLiteral("Set timer value"));
    EXPECT_EQ(Watch().GetState(), wsIdle);

    // Confirmed with zero (a day count too large for a value is dropped):
    // nothing starts and nothing is reported.
    WhenModalShown<TTimerSetForm>([](TTimerSetForm &form) { form.accept(); });
    Form->StopWatchStart(nullptr);
    WhenModalShown<TTimerSetForm>([](TTimerSetForm &form) {
        form.SetDays(24854);
        form.findChild<QPushButton *>(QStringLiteral("btOK"))->click();
    });
    Form->StopWatchStart(nullptr);
    EXPECT_EQ(Watch().GetState(), wsIdle);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'|').toStdString();

    // A typed value beyond its field's range: the error, nothing started.
    WhenModalShown<TTimerSetForm>([](TTimerSetForm &form) {
        form.SetMinutes(75);
        form.findChild<QPushButton *>(QStringLiteral("btOK"))->click();
    });
    EXPECT_TRUE(Form->RunGuarded([this] { Form->StopWatchStart(nullptr); }) == false);
    EXPECT_EQ(Errors, QStringList{QStringLiteral("Cannot set minutes value to 75")});
    EXPECT_EQ(Watch().GetState(), wsIdle);

    // A good value counts down from there.
    WhenModalShown<TTimerSetForm>([](TTimerSetForm &form) {
        form.SetMinutes(1);
        form.SetSeconds(30);
        form.findChild<QPushButton *>(QStringLiteral("btOK"))->click();
    });
    Form->StopWatchStart(nullptr);
    EXPECT_EQ(Watch().GetState(), wsRunning);
    EXPECT_EQ(Watch().GetMode(), tmCountDown);
    EXPECT_EQ(Watch().GetValueAsSeconds(), 90u);
}

TEST_F(StartupTest, SetInitialValueStartsFromTheConfirmedValue)
{
    Start();
    Form->StopWatchStartFrom(250);
    Form->StopWatchStop(false);

    // The dialog opens on the value shown, with its own caption.
    QString caption;
    quint32 shown = 0;
    bool savingAllowed = false;
    WhenModalShown<TTimerSetForm>([&](TTimerSetForm &form) {
        caption = form.windowTitle();
        shown = form.GetValueInSeconds();
        savingAllowed = form.GetSavingPresetsAllowed();
        form.SetValueInSeconds(0);
        form.accept();
    });
    Form->StopWatchStartFromPresetValue();
    EXPECT_EQ(caption, QStringLiteral("Set initial timer value"));
    EXPECT_EQ(shown, 250u);
    EXPECT_TRUE(savingAllowed);
    EXPECT_EQ(Watch().GetState(), wsRunning) << "count-up starts from zero";
    EXPECT_EQ(Watch().GetValueAsSeconds(), 0u);
    Form->StopWatchStop(false);

    // In count-down a zero reaches the engine, which refuses it.
    Options.SetTimerMode(tmCountDown);
    WhenModalShown<TTimerSetForm>([](TTimerSetForm &form) {
        form.SetValueInSeconds(0);
        form.accept();
    });
    EXPECT_THROW(Form->StopWatchStartFromPresetValue(), EStopWatchError);
    EXPECT_EQ(Watch().GetState(), wsIdle);

    // Cancelled: nothing starts.
    WhenModalShown<TTimerSetForm>([](TTimerSetForm &form) { form.reject(); });
    Form->StopWatchStartFromPresetValue();
    EXPECT_EQ(Watch().GetState(), wsIdle);
}

TEST_F(StartupTest, WithoutConfigurationWritingTheDialogSavesNoPresets)
{
    Start({QStringLiteral("-nwc")});
    bool savingAllowed = true;
    WhenModalShown<TTimerSetForm>([&](TTimerSetForm &form) {
        savingAllowed = form.GetSavingPresetsAllowed();
        form.reject();
    });
    Form->StopWatchStartFromPresetValue();
    EXPECT_FALSE(savingAllowed);
}

TEST_F(StartupTest, StartFromLastValueUsesTheSelectedDirection)
{
    Start();
    Options.SetTimerMode(tmCountDown);
    Form->StopWatchStartFrom(300);
    RunFor(50000);
    Form->StopWatchStop(false);
    ASSERT_EQ(Watch().GetValueAsSeconds(), 250u);

    Form->StopWatchStartFromLastValue();
    EXPECT_EQ(Watch().GetMode(), tmCountDown);
    EXPECT_EQ(Watch().GetValueAsSeconds(), 250u);
    Form->StopWatchStop(false);

    Options.SetTimerMode(tmCountUp);
    Form->StopWatchStartFromLastValue();
    EXPECT_EQ(Watch().GetMode(), tmCountUp);
    EXPECT_EQ(Watch().GetValueAsSeconds(), 250u);
    RunFor(1000);
    EXPECT_EQ(Watch().GetValueAsSeconds(), 251u);
}

TEST_F(StartupTest, CloseWritesResumeFilePlacementAndOptions)
{
    Start();
    Form->move(220, 140);
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->StopWatchStartFrom(42);
    Form->StopWatchPause();
    Options.SetShowTimeInTitle(true);
    Form->close();

    EXPECT_TRUE(ResumeText().startsWith("W:P\r\nM:U\r\n")) << ResumeText().constData();
    const TIniFile placement(Config->EffectiveConfigDir() +
                             QStringLiteral("VaziVazor-formstate.ini"));
    QStringList keys;
    placement.ReadSection(QStringLiteral("MainFormState"), keys);
    EXPECT_EQ(keys, (QStringList{QStringLiteral("Maximized"), QStringLiteral("Left"),
                                 QStringLiteral("Top"), QStringLiteral("Saved")}));
    EXPECT_EQ(placement.ReadInteger(QStringLiteral("MainFormState"), QStringLiteral("Left"), -1),
              220);
    const TIniFile options(Config->EffectiveConfigFilename());
    EXPECT_EQ(
        options.ReadString(QStringLiteral("VaziVazor"), QStringLiteral("ShowTimeInTitle"), {}),
        QStringLiteral("True"));
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'|').toStdString();
}

TEST_F(StartupTest, SecondCloseRunsTheCloseStepsOnce)
{
    Start();
    Form->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(Form.get()));
    Form->StopWatchStartFrom(42);
    QSignalSpy closed(Form.get(), &TWatchMainForm::Closed);
    Form->close();
    ASSERT_EQ(closed.count(), 1);
    const QString files[] = {Config->EffectiveConfigFilename(), ResumeFile(),
                             Config->EffectiveConfigDir() +
                                 QStringLiteral("VaziVazor-formstate.ini")};
    for (const QString &file : files) {
        SCOPED_TRACE(file.toStdString());
        ASSERT_TRUE(QFile::remove(file));
    }

    // A second termination signal, say, closes the closed window again.
    Form->close();
    QCloseEvent event;
    QCoreApplication::sendEvent(Form.get(), &event);
    EXPECT_TRUE(event.isAccepted());
    for (const QString &file : files)
        EXPECT_FALSE(QFile::exists(file)) << file.toStdString() << " written again";
    EXPECT_EQ(closed.count(), 1);
    EXPECT_TRUE(Errors.isEmpty()) << Errors.join(u'|').toStdString();
}

} // namespace
