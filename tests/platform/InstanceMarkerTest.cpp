/*
 * Checks the lock file by which running instances make themselves known, and the choice of the
 * folder for it. The marker tests work in a temporary folder and look at the lock through the
 * object, through the static query and through the flock program in a process of its own. The
 * folder tests change XDG_RUNTIME_DIR for the whole test process, so their fixture saves the value
 * and puts it back.
 */
#include "platform/InstanceMarker.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class InstanceMarkerTest : public ::testing::Test
{
protected:
    QTemporaryDir FFolder;
    QString MarkerPath() const
    {
        return FFolder.filePath(QStringLiteral("MirrowenStopWatchMutex.lock"));
    }

    // What an outside tool sees: flock(1) trying the exclusive lock.
    int OutsideExclusiveTry() const
    {
        // flock gives 1 when the lock is taken and 0 when it was free and "true" ran. execute()
        // gives a negative number when flock cannot be started, so a missing tool passes for
        // neither.
        return QProcess::execute(QStringLiteral("flock"),
                                 {QStringLiteral("--nonblock"), QStringLiteral("--exclusive"),
                                  MarkerPath(), QStringLiteral("true")});
    }
};

TEST_F(InstanceMarkerTest, HeldForTheLifeOfTheObjectAndSeenByOtherProcesses)
{
    ASSERT_TRUE(FFolder.isValid());
    {
        // The inner scope ends the marker's life, so the checks after it see the lock released.
        InstanceMarker marker(FFolder.path());
        ASSERT_TRUE(marker.IsHeld());
        EXPECT_EQ(marker.FilePath(), MarkerPath());
        EXPECT_TRUE(InstanceMarker::IsHeldByAnyProcess(MarkerPath()));
        EXPECT_EQ(OutsideExclusiveTry(), 1) << "flock must fail while the program runs";
    }
    EXPECT_FALSE(InstanceMarker::IsHeldByAnyProcess(MarkerPath()));
    EXPECT_EQ(OutsideExclusiveTry(), 0);
    EXPECT_TRUE(QFile::exists(MarkerPath())) << "the file stays for the next instance";
}

TEST_F(InstanceMarkerTest, SeveralInstancesHoldItTogether)
{
    // Held by pointer so that it can end while the second is still alive, against the usual
    // reverse order of destruction.
    auto first = std::make_unique<InstanceMarker>(FFolder.path());
    InstanceMarker second(FFolder.path());
    EXPECT_TRUE(first->IsHeld());
    EXPECT_TRUE(second.IsHeld());
    first.reset();
    EXPECT_TRUE(InstanceMarker::IsHeldByAnyProcess(MarkerPath())) << "the second still runs";
}

TEST_F(InstanceMarkerTest, FollowsNoLinkPlantedInItsPlace)
{
    const QString victim = FFolder.filePath(QStringLiteral("victim"));
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("keep");
    file.close();
    ASSERT_TRUE(QFile::link(victim, MarkerPath()));

    InstanceMarker marker(FFolder.path());
    EXPECT_FALSE(marker.IsHeld());
    // Following the link would have put the lock on the victim; the read below shows that its
    // content was not cut off either.
    EXPECT_FALSE(InstanceMarker::IsHeldByAnyProcess(victim));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep"));
}

TEST_F(InstanceMarkerTest, MissingFolderLeavesTheProgramWithoutMarker)
{
    InstanceMarker marker(FFolder.filePath(QStringLiteral("no/such/folder")));
    EXPECT_FALSE(marker.IsHeld());
}

class RuntimeFolderTest : public ::testing::Test
{
protected:
    void SetUp() override { FSaved = qgetenv("XDG_RUNTIME_DIR"); }
    void TearDown() override { qputenv("XDG_RUNTIME_DIR", FSaved); }

    // The effective user id makes the folder differ per user, as in /tmp/1000 for user 1000.
    static QString UserTmpFolder() { return QStringLiteral("/tmp/%1").arg(geteuid()); }

    QByteArray FSaved;
};

TEST_F(RuntimeFolderTest, TakesAPrivateXdgRuntimeDir)
{
    QTemporaryDir runtime;
    ASSERT_TRUE(QFile::setPermissions(runtime.path(),
                                      QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(runtime.path()));
    EXPECT_EQ(InstanceMarker::RuntimeFolder(), runtime.path());
}

TEST_F(RuntimeFolderTest, FallsBackToThePrivateTmpFolder)
{
    QTemporaryDir shared;
    // chmod is not narrowed by the umask as the mode of a new folder is, so the folder really gets
    // 0777.
    ASSERT_EQ(chmod(QFile::encodeName(shared.path()).constData(), 0777), 0);
    const QByteArray cases[] = {
        QByteArray(),                     // not set
        QByteArray("relative/runtime"),   // not absolute
        QFile::encodeName(shared.path()), // others could write into it
    };
    for (const QByteArray &value : cases) {
        qputenv("XDG_RUNTIME_DIR", value);
        const QString folder = InstanceMarker::RuntimeFolder();
        EXPECT_EQ(folder, UserTmpFolder()) << value.constData();
        struct stat info
        {
        };
        // lstat looks at the entry itself, so a link in its place would not be judged by its
        // target's rights.
        ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &info), 0);
        // 022 picks the write bits of group and others: 0700 gives 0, 0777 gives 022.
        EXPECT_EQ(info.st_mode & 022, 0u) << "writable by others";
    }
}

} // namespace
