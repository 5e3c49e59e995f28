/*
 * Gathers folder paths and facts about the program's drive from environment variables, the
 * password database, user-dirs.dirs and a drive probe. The constructor settles on a probe and
 * hands over to ReadFolders, which fills the fields once; the getters then return those stored
 * values. Order matters there, since later fields are built from earlier ones. The static helpers
 * use no object state.
 */
#include "config/SysFolders.h"

#include "config/MountTableDriveProbe.h"
#include "config/NormalizeDir.h"
#include "config/XdgUserDirs.h"

#include <QFileInfo>
#include <pwd.h>
#include <unistd.h>

#ifndef VV_INSTALL_PREFIX
#define VV_INSTALL_PREFIX "/usr/local"
#endif

namespace {

// An XDG variable counts only when it holds an absolute path.
QString AbsoluteEnvPath(const char *name)
{
    const QString value = qEnvironmentVariable(name);
    return value.startsWith(u'/') ? value : QString();
}

QString UserConfigHome()
{
    const QString configHome = AbsoluteEnvPath("XDG_CONFIG_HOME");
    return configHome.isEmpty() ? TSysFolders::HomeDir() + QStringLiteral("/.config") : configHome;
}

QString FirstSystemConfigDir()
{
    // When the variable is unset, split yields one empty entry, which fails the test below and
    // leads to the fallback. Relative entries are passed over: "conf:/a:/b" gives /a.
    const QStringList dirs = qEnvironmentVariable("XDG_CONFIG_DIRS").split(u':');
    for (const QString &dir : dirs) {
        if (dir.startsWith(u'/'))
            return dir;
    }
    return QStringLiteral("/etc/xdg");
}

} // namespace

TSysFolders::TSysFolders(QString executablePath, std::shared_ptr<const IDriveProbe> driveProbe)
{
    // The probe is used only during construction; the object keeps no reference to it.
    if (!driveProbe)
        driveProbe = std::make_shared<TMountTableDriveProbe>();
    ReadFolders(executablePath, *driveProbe);
}

QString TSysFolders::RunningExecutablePath()
{
    QString path = QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
    // A program file replaced while it runs (an update) is reported so.
    const QLatin1String deleted(" (deleted)");
    if (path.endsWith(deleted))
        path.chop(deleted.size());
    return path;
}

QString TSysFolders::HomeDir()
{
    QString home = qEnvironmentVariable("HOME");
    // An unset and an empty HOME are treated alike. getpwuid may return null, hence the test
    // before its entry is read.
    if (home.isEmpty()) {
        if (const passwd *entry = getpwuid(getuid()); entry && entry->pw_dir)
            home = QString::fromLocal8Bit(entry->pw_dir);
    }
    // The size test keeps the root folder as "/" instead of trimming it to nothing.
    while (home.size() > 1 && home.endsWith(u'/'))
        home.chop(1);
    return home;
}

QString TSysFolders::BareName(const QString &fileName)
{
    const qsizetype dot = fileName.lastIndexOf(u'.');
    return dot >= 0 ? fileName.left(dot) : fileName;
}

void TSysFolders::ReadFolders(const QString &executablePath, const IDriveProbe &driveProbe)
{
    const QString configHome = UserConfigHome();
    const QString systemConfig = FirstSystemConfigDir();
    FUserStatupDir = NormalizeDir(NormalizeDir(configHome) + QStringLiteral("autostart"));
    FCommonStartupDir = NormalizeDir(NormalizeDir(systemConfig) + QStringLiteral("autostart"));
    FUserAppDataDir = NormalizeDir(configHome);
    FCommonAppDataDir = NormalizeDir(systemConfig);
    // FUserAppDataDir must be set by now, and its closing separator lets the file name be appended
    // directly.
    QString documents = ReadXdgUserDir(FUserAppDataDir + QStringLiteral("user-dirs.dirs"),
                                       QStringLiteral("XDG_DOCUMENTS_DIR"), HomeDir());
    FUserMyDocumentsDir = NormalizeDir(documents.isEmpty() ? HomeDir() : documents);
    FProgramFilesDir = NormalizeDir(QStringLiteral(VV_INSTALL_PREFIX));

    FThisAppFullPath = executablePath.isEmpty() ? RunningExecutablePath() : executablePath;
    // For /opt/app/tool.bin the last slash is at 8, giving /opt/app/, tool.bin and tool. Without a
    // slash the index is -1, so the folder part is empty and the whole text is the name.
    const qsizetype slash = FThisAppFullPath.lastIndexOf(u'/');
    FThisAppExeDir = NormalizeDir(FThisAppFullPath.left(slash + 1));
    FThisAppExeName = FThisAppFullPath.mid(slash + 1);
    FThisAppBareName = BareName(FThisAppExeName);

    const TDriveInfo drive =
        FThisAppFullPath.isEmpty() ? TDriveInfo{} : driveProbe.DriveOf(FThisAppFullPath);
    FThisAppDrive = drive.MountPoint;
    // A CD-ROM sets both this flag and FRunningFromCDROMDrive.
    FRunningFromRemovableDrive =
        drive.Kind == TDriveKind::dkRemovable || drive.Kind == TDriveKind::dkCDROM;
    FRunningFromRemoteDrive = drive.Kind == TDriveKind::dkRemote;
    FRunningFromCDROMDrive = drive.Kind == TDriveKind::dkCDROM;
}
