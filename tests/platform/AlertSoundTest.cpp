// The alarm sound through the real libcanberra and ALSA, whose default
// device the test sends into a file (~/.asoundrc of a temporary HOME);
// sox measures what was played.

#include "SoundFileChecks.h"
#include "platform/CanberraAlertSound.h"
#include "platform/NullSoundSettings.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Standard error goes into a file while the object lives.
class TCapturedStderr
{
public:
    // Redirects descriptor 2 itself, so text that C libraries write is caught too. Flushing first
    // sends buffered text to the old target, and the old descriptor must be duplicated before dup2
    // replaces it. Once descriptor 2 refers to the file, the extra descriptor is no longer needed.
    explicit TCapturedStderr(const QString &path)
    {
        std::fflush(stderr);
        FSaved = ::dup(STDERR_FILENO);
        const int fd =
            ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        ::dup2(fd, STDERR_FILENO);
        ::close(fd);
    }
    ~TCapturedStderr()
    {
        // Flushed before the switch back, so the last buffered lines still reach the file.
        std::fflush(stderr);
        ::dup2(FSaved, STDERR_FILENO);
        ::close(FSaved);
    }

private:
    // Duplicate of the earlier standard error, held open until the destructor puts it back.
    int FSaved;
};

} // namespace

TEST(CanberraAlertSoundTest, PlaysTheThemeOrTheUsersFileAndFallsBackOncePerCause)
{
    ASSERT_TRUE(QFile::exists(ThemeFolder + QStringLiteral("alarm-clock-elapsed.oga")))
        << "the freedesktop sound theme is missing";
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString output = home.filePath(QStringLiteral("played.wav"));
    // The file plugin writes the samples as WAV and passes them on to the "null" device, so no
    // sound card is needed.
    ASSERT_TRUE(WriteText(home.filePath(QStringLiteral(".asoundrc")),
                          "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" +
                              output.toUtf8() + "\"\n  format \"wav\"\n}\n"));
    const QString garbage = home.filePath(QStringLiteral("garbage.ogg"));
    // A regular file that can be read but holds no sound, so it fails only when it is decoded.
    ASSERT_TRUE(WriteText(garbage, QByteArray(4096, 'x')));
    // Nobody writes to it: opening it to read would wait for ever.
    const QString fifo = home.filePath(QStringLiteral("fifo.ogg"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // Both variables must be set before the sound object is created, so that the libraries find
    // the temporary configuration and the ALSA driver.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("CANBERRA_DRIVER", "alsa");

    // Expected lengths are measured from the installed theme, not written down as numbers. The
    // rows tell the two sounds apart by length alone, so the lengths must differ by far more than
    // the tolerance of 0.2 s used below.
    const double themeSeconds =
        SoundSeconds(ThemeFolder + QStringLiteral("alarm-clock-elapsed.oga"));
    const double ownSeconds = SoundSeconds(ThemeFolder + QStringLiteral("complete.oga"));
    ASSERT_GT(themeSeconds, ownSeconds + 1);
    // The routine's end has the theme's "complete", a sound of its own.
    const double routineEndSeconds = ownSeconds;
    using TKind = IAlertSound::TKind;
    // Seconds tells which sound must be heard: the user's file if it can be played, otherwise the
    // theme's sound for that kind. The garbage and the missing file each come up twice, to show
    // that a repeated cause is not reported again.
    const struct
    {
        const char *Name;
        QString File;
        TKind Kind;
        double Seconds;
    } rows[] = {
        {"theme", QString(), TKind::Alarm, themeSeconds},
        {"own file", ThemeFolder + QStringLiteral("complete.oga"), TKind::Alarm, ownSeconds},
        {"folder", home.path(), TKind::Alarm, themeSeconds},
        {"garbage", garbage, TKind::Alarm, themeSeconds},
        {"garbage again", garbage, TKind::Alarm, themeSeconds},
        {"fifo", fifo, TKind::Alarm, themeSeconds},
        {"missing", home.filePath(QStringLiteral("gone.ogg")), TKind::Alarm, themeSeconds},
        {"routine's end", QString(), TKind::RoutineEnd, routineEndSeconds},
        {"routine's end, own file", ThemeFolder + QStringLiteral("alarm-clock-elapsed.oga"),
         TKind::RoutineEnd, themeSeconds},
        {"routine's end, missing file", home.filePath(QStringLiteral("gone.ogg")),
         TKind::RoutineEnd, routineEndSeconds},
    };

    const QString errors = home.filePath(QStringLiteral("stderr.txt"));
    {
        // Declared before the sound object and so destroyed after it: what that object writes
        // while it is destroyed is captured too. The block ends before the file is read.
        const TCapturedStderr captured(errors);
        CanberraAlertSound sound(std::make_unique<NullSoundSettings>());
        QSignalSpy finished(&sound, &IAlertSound::Finished);
        for (const auto &row : rows) {
            SCOPED_TRACE(row.Name);
            // Without this, a row that played nothing could be measured by the output of the row
            // before.
            QFile::remove(output);
            sound.Play(row.File, row.Kind);
            // QSignalSpy::wait counts only signals that arrive after it is called, so Finished has
            // to come from the event loop, not from inside Play.
            ASSERT_TRUE(finished.wait(30000)) << "the sound did not end";
            EXPECT_NEAR(PlayedSeconds(output), row.Seconds, 0.2);
        }
        // Cut off, a sound reports no end.
        finished.clear();
        sound.Play(QString(), TKind::Alarm);
        sound.Stop();
        EXPECT_FALSE(finished.wait(500));
    }
    QFile file(errors);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n', Qt::SkipEmptyParts);
    // Six rows fall back: folder, garbage twice, fifo and the missing file twice. Less the two
    // repeats, that leaves four lines, in the order of the rows.
    ASSERT_EQ(lines.size(), 4) << lines.join(u'\n').toStdString();
    EXPECT_TRUE(lines[0].contains(home.path()));
    EXPECT_TRUE(lines[1].contains(garbage));
    EXPECT_TRUE(lines[2].contains(fifo) && lines[2].contains(QStringLiteral("not a regular file")))
        << lines[2].toStdString();
    EXPECT_TRUE(lines[3].contains(QStringLiteral("gone.ogg")));
}
