#pragma once

#include "config/AppEnvironment.h"
#include "config/DriveProbe.h"

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

// Readable QStrings in test failure messages.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
QT_END_NAMESPACE

// A drive probe that reports one fixed kind for every file.
class TFixedDriveProbe : public IDriveProbe
{
public:
    explicit TFixedDriveProbe(TDriveKind kind, QString mountPoint = QStringLiteral("/"))
        : FKind(kind), FMountPoint(std::move(mountPoint))
    {}
    TDriveInfo DriveOf(const QString &) const override { return {FMountPoint, FKind}; }

private:
    TDriveKind FKind;
    QString FMountPoint;
};

// A private home for one test: HOME and XDG_CONFIG_HOME point into a fresh
// temporary folder (XDG_CONFIG_DIRS is cleared) until the object goes, and
// a program folder "opt/vvtest/" in it stands for the folder of an
// installed program file "vazivazor".
class TTestHome
{
public:
    TTestHome();
    ~TTestHome();
    TTestHome(const TTestHome &) = delete;
    TTestHome &operator=(const TTestHome &) = delete;

    QString Root() const { return FDir.path() + QStringLiteral("/"); }
    QString Home() const { return Root() + QStringLiteral("home/"); }
    QString ConfigHome() const { return Home() + QStringLiteral(".config/"); }
    QString ProgramDir() const { return Root() + QStringLiteral("opt/vvtest/"); }
    QString ProgramPath() const { return ProgramDir() + QStringLiteral("vazivazor"); }

    // An environment for a program at ProgramPath() on the given medium.
    TAppEnvironment Environment(QStringList arguments = {},
                                TDriveKind kind = TDriveKind::dkFixed) const;

    // Writes a file (creating its folder); returns its path.
    static QString WriteFile(const QString &path, const QByteArray &content);
    static QByteArray ReadFile(const QString &path);

private:
    QTemporaryDir FDir;
    QByteArray FOldHome, FOldConfigHome, FOldConfigDirs;
    bool FHadConfigHome, FHadConfigDirs;
};
