/*
 * Checks the folders, program names and drive flags that TSysFolders reports. The tests put
 * environment variables and files in place first and build the object afterwards through
 * FoldersFor, which hands it a drive probe with a fixed answer. The last test instead uses the
 * default constructor and compares the result with the running process. Folder paths are expected
 * to end in a slash, which is why names are appended to them directly.
 */
#include "config/SysFolders.h"

#include "ConfigTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

class SysFoldersTest : public testing::Test
{
protected:
    // The probe gets the given kind and the root "/media/stick", so drive results do not depend on
    // the machine that runs the tests. Tests that are not about drives leave the kind at fixed.
    TSysFolders FoldersFor(const QString &program, TDriveKind kind = TDriveKind::dkFixed)
    {
        return TSysFolders(
            program, std::make_shared<TFixedDriveProbe>(kind, QStringLiteral("/media/stick")));
    }

    // googletest builds a new fixture for each test, so each one starts with its own TTestHome.
    TTestHome home;
};

TEST_F(SysFoldersTest, UserFoldersFollowXdgConfigHome)
{
    const TSysFolders folders = FoldersFor(home.ProgramPath());
    EXPECT_EQ(folders.UserAppDataDir(), home.ConfigHome());
    EXPECT_EQ(folders.UserStatupDir(), home.ConfigHome() + QStringLiteral("autostart/"));
    EXPECT_EQ(folders.CommonAppDataDir(), QStringLiteral("/etc/xdg/"));
    EXPECT_EQ(folders.CommonStartupDir(), QStringLiteral("/etc/xdg/autostart/"));
    EXPECT_EQ(folders.ProgramFilesDir(), QStringLiteral(VV_TEST_INSTALL_PREFIX "/"));
}

TEST_F(SysFoldersTest, WithoutXdgConfigHomeTheConfigFolderIsInTheHome)
{
    // An empty value counts as unset, and a relative path is ignored as well; both must fall back
    // to .config in the home folder.
    for (const char *value : {"", "relative/config"}) {
        qputenv("XDG_CONFIG_HOME", value);
        EXPECT_EQ(FoldersFor(home.ProgramPath()).UserAppDataDir(),
                  home.Home() + QStringLiteral(".config/"))
            << value;
    }
}

TEST_F(SysFoldersTest, CommonFoldersTakeTheFirstAbsoluteXdgConfigDir)
{
    // "relative" is skipped because it is not absolute, and the search ends at the next entry, so
    // /etc/other plays no part.
    qputenv("XDG_CONFIG_DIRS", "relative:/etc/xdg/custom:/etc/other");
    const TSysFolders folders = FoldersFor(home.ProgramPath());
    EXPECT_EQ(folders.CommonAppDataDir(), QStringLiteral("/etc/xdg/custom/"));
    EXPECT_EQ(folders.CommonStartupDir(), QStringLiteral("/etc/xdg/custom/autostart/"));
}

TEST_F(SysFoldersTest, DocumentsComeFromUserDirs)
{
    struct TCase
    {
        const char *Name;
        const char *Line; // nullptr: no user-dirs.dirs at all
        QString Expected;
    };
    // Rows that expect home.Home() are those where no usable folder is found: no file, no matching
    // key, a relative path or a missing closing quote. In "Escaped" the file holds $HOME/My
    // \"Docs\" and the backslashes must be gone from the result.
    const TCase cases[] = {
        {"NoFile", nullptr, home.Home()},
        {"HomeRelative", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\"\n",
         home.Home() + QStringLiteral("Papers/")},
        {"BracedHome", "XDG_DOCUMENTS_DIR=\"${HOME}/Pa pers\"\n",
         home.Home() + QStringLiteral("Pa pers/")},
        {"Absolute", "XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", QStringLiteral("/srv/docs/")},
        {"Escaped", "XDG_DOCUMENTS_DIR=\"$HOME/My \\\"Docs\\\"\"\n",
         home.Home() + QStringLiteral("My \"Docs\"/")},
        {"Relative", "XDG_DOCUMENTS_DIR=\"Papers\"\n", home.Home()},
        {"Commented", "# XDG_DOCUMENTS_DIR=\"/srv/docs\"\n", home.Home()},
        {"OtherKeyOnly", "XDG_MUSIC_DIR=\"$HOME/Music\"\n", home.Home()},
        {"JustHome", "XDG_DOCUMENTS_DIR=\"$HOME\"\n", home.Home()},
        {"Unterminated", "XDG_DOCUMENTS_DIR=\"$HOME/Papers\n", home.Home()},
    };
    for (const TCase &row : cases) {
        // Clears what the previous row wrote; a row with a null Line must find no file.
        QFile::remove(home.ConfigHome() + QStringLiteral("user-dirs.dirs"));
        if (row.Line) {
            // Another key comes first, so the documents line is found only by reading past it.
            TTestHome::WriteFile(home.ConfigHome() + QStringLiteral("user-dirs.dirs"),
                                 QByteArrayLiteral("XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n") +
                                     row.Line);
        }
        EXPECT_EQ(FoldersFor(home.ProgramPath()).UserMyDocumentsDir(), row.Expected) << row.Name;
    }
}

// A FIFO would block the start in open() and a link to /dev/zero would be
// read for ever: both are passed over as if there were no file.
TEST_F(SysFoldersTest, AUserDirsFileThatIsNoRegularFileIsPassedOver)
{
    const QString userDirs = home.ConfigHome() + QStringLiteral("user-dirs.dirs");
    // mkfifo and link do not create missing parent folders.
    ASSERT_TRUE(QDir().mkpath(home.ConfigHome()));
    ASSERT_EQ(mkfifo(QFile::encodeName(userDirs).constData(), 0600), 0);
    EXPECT_EQ(FoldersFor(home.ProgramPath()).UserMyDocumentsDir(), home.Home());
    // The FIFO must be gone before the link is made, since QFile::link does not replace an
    // existing file.
    ASSERT_TRUE(QFile::remove(userDirs));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), userDirs));
    EXPECT_EQ(FoldersFor(home.ProgramPath()).UserMyDocumentsDir(), home.Home());
}

TEST_F(SysFoldersTest, ProgramFileFacts)
{
    struct TCase
    {
        const char *Path;
        const char *Dir;
        const char *ExeName;
        const char *BareName;
    };
    // The bare name loses only its last extension: alarm.clock.exe becomes alarm.clock. A dot in a
    // folder name, as in with.dot, must not be taken for the start of an extension.
    const TCase cases[] = {
        {"/opt/vv/vazivazor", "/opt/vv/", "vazivazor", "vazivazor"},
        {"/opt/vv/alarm.clock.exe", "/opt/vv/", "alarm.clock.exe", "alarm.clock"},
        {"/usr/bin/vazivazor.bin", "/usr/bin/", "vazivazor.bin", "vazivazor"},
        {"/a dir/with.dot/prog", "/a dir/with.dot/", "prog", "prog"},
    };
    for (const TCase &row : cases) {
        const TSysFolders folders = FoldersFor(QString::fromUtf8(row.Path));
        EXPECT_EQ(folders.ThisAppFullPath(), QString::fromUtf8(row.Path));
        EXPECT_EQ(folders.ThisAppExeDir(), QString::fromUtf8(row.Dir)) << row.Path;
        EXPECT_EQ(folders.ThisAppExeName(), QString::fromUtf8(row.ExeName)) << row.Path;
        EXPECT_EQ(folders.ThisAppBareName(), QString::fromUtf8(row.BareName)) << row.Path;
        EXPECT_EQ(folders.ThisAppDrive(), QStringLiteral("/media/stick"));
    }
}

TEST_F(SysFoldersTest, DriveFlagsFollowTheDriveKind)
{
    struct TCase
    {
        const char *Name;
        TDriveKind Kind;
        bool Removable, Remote, CDROM;
    };
    // An unknown drive raises no flag, just like a fixed one, while a CD-ROM raises two.
    const TCase cases[] = {
        {"Fixed", TDriveKind::dkFixed, false, false, false},
        {"Unknown", TDriveKind::dkUnknown, false, false, false},
        {"Removable", TDriveKind::dkRemovable, true, false, false},
        {"Network", TDriveKind::dkRemote, false, true, false},
        {"CDROMIsRemovableToo", TDriveKind::dkCDROM, true, false, true},
    };
    for (const TCase &row : cases) {
        const TSysFolders folders = FoldersFor(home.ProgramPath(), row.Kind);
        EXPECT_EQ(folders.RunningFromRemovableDrive(), row.Removable) << row.Name;
        EXPECT_EQ(folders.RunningFromRemoteDrive(), row.Remote) << row.Name;
        EXPECT_EQ(folders.RunningFromCDROMDrive(), row.CDROM) << row.Name;
    }
}

TEST_F(SysFoldersTest, TheRunningProgramIsDescribedFromTheSystem)
{
    const TSysFolders folders;
    // The canonical path has symbolic links resolved, so a test program started through a link is
    // still expected under its real path.
    const QString self = QFileInfo(QCoreApplication::applicationFilePath()).canonicalFilePath();
    EXPECT_EQ(folders.ThisAppFullPath(), self);
    EXPECT_EQ(folders.ThisAppExeDir(), QFileInfo(self).path() + QStringLiteral("/"));
    // Holds only while the test program's own file name has no extension, since the bare name
    // would drop it.
    EXPECT_EQ(folders.ThisAppBareName(), QFileInfo(self).fileName());
    // Needed before the next check, because every string starts with an empty one.
    ASSERT_FALSE(folders.ThisAppDrive().isEmpty());
    EXPECT_TRUE(self.startsWith(folders.ThisAppDrive()));
}

} // namespace
