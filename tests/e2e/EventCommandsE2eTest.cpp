// The user's commands at timer events, run by the real program: each event
// runs its command with the event's variables, in the user's home, with
// none of the program's descriptors; a command over its time is ended with
// its whole process group while the count goes on; and a timer name full
// of shell syntax reaches the command as data only.

#include "ProgramFiles.h"
#include "RemoteTools.h"
#include "RunningApp.h"
#include "TestHome.h"
#include "support/TestDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using namespace ProgramFiles;
using namespace RemoteTools;

namespace {

constexpr int EventWaitMs = 20000;

QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// "NAME=value" lines as a map.
QMap<QString, QString> Variables(const QString &text)
{
    QMap<QString, QString> variables;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype equals = line.indexOf(u'=');
        if (equals > 0)
            variables.insert(line.left(equals), line.mid(equals + 1));
    }
    return variables;
}

// Whether no live process is left in the process group.
bool GroupGone(qint64 pgid)
{
    for (const QString &pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        const QByteArray text = ReadText(QStringLiteral("/proc/%1/stat").arg(pid)).toUtf8();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        if (fields.size() > 2 && fields[2].toLongLong() == pgid && fields[0] != "Z")
            return false;
    }
    return true;
}

class EventCommandsE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InsideTestDesktop());
        ASSERT_TRUE(FHome.IsValid());
        ASSERT_TRUE(QDir().mkpath(OutDir()));
    }

    // Beside the home, so that the home holds only what the program writes.
    QString OutDir() const { return FHome.Path() + QStringLiteral("/../out"); }
    QString ErrorFile() const { return FHome.Path() + QStringLiteral("/../stderr.txt"); }

    // The options file: the given options, then the event commands.
    void WriteSettings(const QMap<QString, QString> &options, const QStringList &extraSections)
    {
        ASSERT_TRUE(WriteOptions(FHome, options));
        QFile file(OptionsFile(FHome));
        ASSERT_TRUE(file.open(QIODevice::Append));
        file.write(("\r\n" + extraSections.join(QStringLiteral("\r\n")) + "\r\n").toUtf8());
    }

    std::unique_ptr<TRunningApp> Launch(const QStringList &arguments)
    {
        auto app = std::make_unique<TRunningApp>(FHome, arguments, ErrorFile());
        EXPECT_NE(app->WaitForMainWindow(), 0u);
        EXPECT_TRUE(app->WaitUntil([] { return Ctl({QStringLiteral("state")}).ExitCode == 0; },
                                   EventWaitMs));
        return app;
    }

    // The variables the command of that event saw; empty when it has not run.
    QMap<QString, QString> WaitForEvent(TRunningApp &app, const QString &event)
    {
        const QString file = OutDir() + QStringLiteral("/event.") + event;
        app.WaitUntil([&] { return QFile::exists(file); }, EventWaitMs);
        return Variables(ReadText(file));
    }

    void EndApp(TRunningApp &app)
    {
        ASSERT_TRUE(app.RequestClose(app.MainWindow()));
        ASSERT_TRUE(app.WaitForExit());
        EXPECT_FALSE(app.CrashedOrKilled());
    }

    // The command's descriptors as "ls -l" listed them: its input from
    // /dev/null, its output (the listing, which the shell may keep a copy
    // of the program's output for) and the program's standard error; none of
    // the program's own (the lock file, sockets, the journal, pipes).
    void ExpectOnlyStandardDescriptors(const QString &listing)
    {
        char target[4096];
        const ssize_t length = ::readlink("/proc/self/fd/1", target, sizeof target);
        const QString testOutput = QString::fromLocal8Bit(target, std::max<ssize_t>(length, 0));
        const QStringList allowed{QStringLiteral("/dev/null"),
                                  QFileInfo(listing).canonicalFilePath(),
                                  QFileInfo(ErrorFile()).canonicalFilePath(), testOutput};
        int count = 0;
        for (const QString &line : ReadText(listing).split(u'\n', Qt::SkipEmptyParts)) {
            const qsizetype arrow = line.indexOf(QStringLiteral(" -> "));
            if (arrow < 0)
                continue;
            ++count;
            EXPECT_TRUE(allowed.contains(line.mid(arrow + 4)))
                << "a descriptor of the program reached the command: " << line.toStdString();
        }
        EXPECT_GE(count, 3) << ReadText(listing).toStdString();
    }

    TTestHome FHome;
};

// Writes the command's variables (and its open descriptors) where the test
// reads them, under the event's name; renamed into place, so that the test
// never reads half a file.
const QString RecordCommand = QStringLiteral(
    "ls -l /proc/$$/fd > \"$HOME/../out/fds.$VAZIVAZOR_EVENT\"; "
    "{ env | grep '^VAZIVAZOR_' | sort; echo \"PWD=$PWD\"; } > \"$HOME/../out/.t$$\" && "
    "mv \"$HOME/../out/.t$$\" \"$HOME/../out/event.$VAZIVAZOR_EVENT\"");

} // namespace

TEST_F(EventCommandsE2eTest, EachEventRunsItsCommandWithTheEventsVariables)
{
    QStringList commands{QStringLiteral("[EventCommands]")};
    for (const char *key :
         {"Start", "Pause", "Resume", "Away", "Back", "Stop", "ReachedZero", "Warning"})
        commands << QString::fromLatin1(key) + u'=' + RecordCommand;
    WriteSettings({{QStringLiteral("SuspendOnIdle"), QStringLiteral("True")},
                   {QStringLiteral("SuspendOnIdleTimeout"), QStringLiteral("2")},
                   {QStringLiteral("SuspendOnIdleAutoResume"), QStringLiteral("True")}},
                  {QStringLiteral("[Alarm]"), QStringLiteral("WarnBeforeEnd=True"),
                   QStringLiteral("WarningSeconds=2"), QStringLiteral("CountDownWhileAway=True"),
                   QString(), commands.join(QStringLiteral("\r\n"))});
    auto app = Launch({QStringLiteral("-id:Tea")});

    // A count-up: start, pause, resume by command; away and back by the
    // user leaving keyboard and mouse alone, then moving the mouse.
    ASSERT_TRUE(
        RunXdotool({QStringLiteral("mousemove"), QStringLiteral("100"), QStringLiteral("300")}));
    ASSERT_EQ(Ctl({QStringLiteral("start")}).ExitCode, 0);
    auto start = WaitForEvent(*app, QStringLiteral("start"));
    EXPECT_EQ(start.value(QStringLiteral("VAZIVAZOR_EVENT")), QStringLiteral("start"));
    EXPECT_EQ(start.value(QStringLiteral("VAZIVAZOR_NAME")), QStringLiteral("Tea"));
    EXPECT_EQ(start.value(QStringLiteral("VAZIVAZOR_DIRECTION")), QStringLiteral("up"));
    EXPECT_EQ(start.value(QStringLiteral("VAZIVAZOR_STATE")), QStringLiteral("running"));
    EXPECT_EQ(start.value(QStringLiteral("VAZIVAZOR_VALUE")), QStringLiteral("0"));
    EXPECT_EQ(start.value(QStringLiteral("VAZIVAZOR_VALUE_TEXT")), QStringLiteral("0.00:00:00"));
    EXPECT_EQ(start.value(QStringLiteral("VAZIVAZOR_ENTRY_ID")), QStringLiteral("1"));
    EXPECT_EQ(start.value(QStringLiteral("VAZIVAZOR_TRY")), QString());
    EXPECT_EQ(start.value(QStringLiteral("PWD")), FHome.Path()) << "run in the user's home";
    ExpectOnlyStandardDescriptors(OutDir() + QStringLiteral("/fds.start"));

    ASSERT_EQ(Ctl({QStringLiteral("pause")}).ExitCode, 0);
    EXPECT_EQ(WaitForEvent(*app, QStringLiteral("pause")).value(QStringLiteral("VAZIVAZOR_STATE")),
              QStringLiteral("paused"));
    ASSERT_EQ(Ctl({QStringLiteral("resume")}).ExitCode, 0);
    EXPECT_EQ(WaitForEvent(*app, QStringLiteral("resume")).value(QStringLiteral("VAZIVAZOR_STATE")),
              QStringLiteral("running"));
    EXPECT_EQ(WaitForEvent(*app, QStringLiteral("away")).value(QStringLiteral("VAZIVAZOR_STATE")),
              QStringLiteral("suspended"));
    ASSERT_TRUE(
        RunXdotool({QStringLiteral("mousemove"), QStringLiteral("200"), QStringLiteral("300")}));
    EXPECT_EQ(WaitForEvent(*app, QStringLiteral("back")).value(QStringLiteral("VAZIVAZOR_STATE")),
              QStringLiteral("running"));
    ASSERT_EQ(Ctl({QStringLiteral("stop")}).ExitCode, 0);
    const auto stop = WaitForEvent(*app, QStringLiteral("stop"));
    EXPECT_EQ(stop.value(QStringLiteral("VAZIVAZOR_STATE")), QStringLiteral("idle"));
    EXPECT_EQ(stop.value(QStringLiteral("VAZIVAZOR_ENTRY_ID")), QStringLiteral("1"))
        << "the entry of the count that ended";
    EXPECT_FALSE(QFile::exists(OutDir() + QStringLiteral("/event.reached-zero")));

    // A count-down of 4 s: the warning 2 s before the end, then zero.
    ASSERT_TRUE(QFile::remove(OutDir() + QStringLiteral("/event.start")));
    ASSERT_EQ(Ctl({QStringLiteral("direction"), QStringLiteral("down")}).ExitCode, 0);
    ASSERT_EQ(Ctl({QStringLiteral("start-from"), QStringLiteral("4")}).ExitCode, 0);
    start = WaitForEvent(*app, QStringLiteral("start"));
    EXPECT_EQ(start.value(QStringLiteral("VAZIVAZOR_DIRECTION")), QStringLiteral("down"));
    EXPECT_EQ(start.value(QStringLiteral("VAZIVAZOR_START_VALUE")), QStringLiteral("4"));
    const auto warning = WaitForEvent(*app, QStringLiteral("warning"));
    EXPECT_EQ(warning.value(QStringLiteral("VAZIVAZOR_VALUE")), QStringLiteral("2"));
    const auto zero = WaitForEvent(*app, QStringLiteral("reached-zero"));
    EXPECT_EQ(zero.value(QStringLiteral("VAZIVAZOR_VALUE")), QStringLiteral("0"));
    EXPECT_EQ(zero.value(QStringLiteral("VAZIVAZOR_ENTRY_ID")), QStringLiteral("2"));
    EndApp(*app);
    EXPECT_EQ(ReadText(ErrorFile()).count(QStringLiteral("command")), 0)
        << "commands that succeed are not told without -log:\n"
        << ReadText(ErrorFile()).toStdString();
}

TEST_F(EventCommandsE2eTest, ACommandOverItsTimeIsEndedWithItsGroupAndTheCountGoesOn)
{
    // It ignores SIGTERM and starts two more processes: SIGKILL must end
    // them all.
    WriteSettings({}, {QStringLiteral("[EventCommands]"),
                       QStringLiteral("Start=echo $$ > \"$HOME/../out/pgid\"; trap '' TERM; "
                                      "sleep 1000 & sleep 1000 & wait; wait; sleep 1000"),
                       QStringLiteral("Pause=exit 3"), QStringLiteral("TimeoutSeconds=1")});
    auto app = Launch({QStringLiteral("-log")});
    ASSERT_EQ(Ctl({QStringLiteral("start")}).ExitCode, 0);
    const QString pgidFile = OutDir() + QStringLiteral("/pgid");
    ASSERT_TRUE(
        app->WaitUntil([&] { return !ReadText(pgidFile).trimmed().isEmpty(); }, EventWaitMs));
    const qint64 pgid = ReadText(pgidFile).trimmed().toLongLong();
    ASSERT_GT(pgid, 1);
    EXPECT_TRUE(app->WaitUntil([&] { return GroupGone(pgid); }, 30000))
        << "the command and the processes it started are ended";
    EXPECT_TRUE(app->WaitUntil([] { return Ctl({QStringLiteral("value")}).Output.toUInt() >= 3; },
                               EventWaitMs))
        << "the count went on meanwhile: " << Ctl({QStringLiteral("value")}).Output.toStdString();
    EXPECT_EQ(Ctl({QStringLiteral("state")}).Output, QStringLiteral("running"));
    ASSERT_EQ(Ctl({QStringLiteral("pause")}).ExitCode, 0);
    EXPECT_TRUE(app->WaitUntil(
        [&] { return ReadText(ErrorFile()).contains(QStringLiteral("pause command: exit")); },
        EventWaitMs));
    EndApp(*app);

    const QString errors = ReadText(ErrorFile());
    EXPECT_TRUE(errors.contains(
        QStringLiteral("vazivazor: start command: started (process %1)\n").arg(pgid)))
        << "-log tells of every run:\n"
        << errors.toStdString();
    EXPECT_EQ(errors.count(QStringLiteral("vazivazor: start command: still running after 1 s: "
                                          "ended\n")),
              1)
        << errors.toStdString();
    EXPECT_EQ(errors.count(QStringLiteral("vazivazor: pause command: exit status 3\n")), 1)
        << errors.toStdString();
}

TEST_F(EventCommandsE2eTest, ATimerNameWithShellSyntaxIsOnlyData)
{
    const QString out = OutDir();
    const QString name = QStringLiteral("Tea$(touch %1/a);`touch %1/b`;touch %1/c 'q\" && "
                                        "touch %1/d | \\$HOME $0")
                             .arg(out);
    WriteSettings({}, {QStringLiteral("[EventCommands]"),
                       QStringLiteral("Start=printf '%s' \"$VAZIVAZOR_NAME\" > "
                                      "\"$HOME/../out/name\"")});
    auto app = Launch({QStringLiteral("-id:") + name, QStringLiteral("-start")});
    const QString nameFile = out + QStringLiteral("/name");
    ASSERT_TRUE(app->WaitUntil([&] { return QFile::exists(nameFile); }, EventWaitMs));
    EXPECT_TRUE(app->WaitUntil([&] { return ReadText(nameFile) == name; }, EventWaitMs))
        << ReadText(nameFile).toStdString();
    EndApp(*app);
    for (const char *marker : {"a", "b", "c", "d"})
        EXPECT_FALSE(QFile::exists(out + u'/' + QString::fromLatin1(marker)))
            << "the name ran a command: " << marker;
}
