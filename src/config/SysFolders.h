#pragma once

#include "config/DriveProbe.h"

#include <QString>
#include <memory>

// The places on this machine that the configuration builds on, collected
// once at construction. Every folder ends with "/" unless it is empty.
//
//   UserAppDataDir      $XDG_CONFIG_HOME, else ~/.config
//   CommonAppDataDir    the first entry of $XDG_CONFIG_DIRS, else /etc/xdg
//   UserStatupDir       UserAppDataDir + autostart/
//   CommonStartupDir    CommonAppDataDir + autostart/
//   UserMyDocumentsDir  XDG_DOCUMENTS_DIR of user-dirs.dirs, else the home folder
//   ProgramFilesDir     the installation prefix the program was built for
//   ThisAppFullPath     the running program's file (/proc/self/exe)
//   ThisAppDrive        the mount point that holds the program file
class TSysFolders
{
public:
    // executablePath: the program file to describe; empty means the running
    // program. driveProbe: where drive kinds come from; null means the mount
    // table of this machine.
    explicit TSysFolders(QString executablePath = {},
                         std::shared_ptr<const IDriveProbe> driveProbe = {});

    const QString &CommonStartupDir() const { return FCommonStartupDir; }
    const QString &UserStatupDir() const { return FUserStatupDir; }
    const QString &UserAppDataDir() const { return FUserAppDataDir; }
    const QString &CommonAppDataDir() const { return FCommonAppDataDir; }
    const QString &UserMyDocumentsDir() const { return FUserMyDocumentsDir; }
    const QString &ProgramFilesDir() const { return FProgramFilesDir; }
    const QString &ThisAppDrive() const { return FThisAppDrive; }
    const QString &ThisAppExeName() const { return FThisAppExeName; }
    const QString &ThisAppFullPath() const { return FThisAppFullPath; }
    const QString &ThisAppExeDir() const { return FThisAppExeDir; }
    const QString &ThisAppBareName() const { return FThisAppBareName; }
    bool RunningFromRemovableDrive() const { return FRunningFromRemovableDrive; }
    bool RunningFromRemoteDrive() const { return FRunningFromRemoteDrive; }
    bool RunningFromCDROMDrive() const { return FRunningFromCDROMDrive; }

    // The running program's file as the kernel reports it; empty when unknown.
    static QString RunningExecutablePath();
    // The user's home folder without a trailing separator.
    static QString HomeDir();
    // The name of a file without its extension (the text from the last ".").
    static QString BareName(const QString &fileName);

private:
    void ReadFolders(const QString &executablePath, const IDriveProbe &driveProbe);

    QString FCommonStartupDir;
    QString FUserStatupDir;
    QString FUserAppDataDir;
    QString FCommonAppDataDir;
    QString FUserMyDocumentsDir;
    QString FProgramFilesDir;
    QString FThisAppDrive;
    QString FThisAppExeName;
    QString FThisAppFullPath;
    QString FThisAppExeDir;
    QString FThisAppBareName;
    bool FRunningFromRemovableDrive = false;
    bool FRunningFromRemoteDrive = false;
    bool FRunningFromCDROMDrive = false;
};
