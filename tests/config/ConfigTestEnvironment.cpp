/*
 * Gives a test its own home folder by redirecting the process environment, and puts the old values
 * back at the end. The constructor saves the variables before it changes them, so nested objects
 * must go in reverse order of creation. The remaining functions describe a program inside that
 * home and read or write its files.
 */
#include "ConfigTestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

// qgetenv returns an empty array for an unset variable as well as for an empty one, so separate
// flags record whether the two XDG variables existed.
TTestHome::TTestHome()
    : FOldHome(qgetenv("HOME")), FOldConfigHome(qgetenv("XDG_CONFIG_HOME")),
      FOldConfigDirs(qgetenv("XDG_CONFIG_DIRS")),
      FHadConfigHome(qEnvironmentVariableIsSet("XDG_CONFIG_HOME")),
      FHadConfigDirs(qEnvironmentVariableIsSet("XDG_CONFIG_DIRS"))
{
    QDir().mkpath(Home());
    QDir().mkpath(ProgramDir());
    WriteFile(ProgramPath(), QByteArrayLiteral("not really a program"));
    qputenv("HOME", QFile::encodeName(FDir.path() + QStringLiteral("/home")));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(FDir.path() + QStringLiteral("/home/.config")));
    qunsetenv("XDG_CONFIG_DIRS");
}

TTestHome::~TTestHome()
{
    qputenv("HOME", FOldHome);
    if (FHadConfigHome)
        qputenv("XDG_CONFIG_HOME", FOldConfigHome);
    else
        qunsetenv("XDG_CONFIG_HOME");
    if (FHadConfigDirs)
        qputenv("XDG_CONFIG_DIRS", FOldConfigDirs);
    else
        qunsetenv("XDG_CONFIG_DIRS");
}

TAppEnvironment TTestHome::Environment(QStringList arguments, TDriveKind kind) const
{
    TAppEnvironment environment;
    environment.Arguments = std::move(arguments);
    environment.ExecutablePath = ProgramPath();
    environment.DriveProbe = std::make_shared<TFixedDriveProbe>(kind);
    environment.DevTreePrefix = QString();
    return environment;
}

QString TTestHome::WriteFile(const QString &path, const QByteArray &content)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
    return path;
}

QByteArray TTestHome::ReadFile(const QString &path)
{
    QFile file(path);
    // A file that cannot be opened reads like an empty one.
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
