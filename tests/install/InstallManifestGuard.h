#pragma once

#include <QByteArray>
#include <QString>

// "cmake --install" records what it installed in install_manifest.txt in the
// build folder, the list a user removes an installation by. A test that
// installs into a temporary prefix keeps the user's list: the guard saves
// the file and puts it back (or removes the test's own) when it goes.
class TInstallManifestGuard
{
public:
    explicit TInstallManifestGuard(const QString &buildDir);
    ~TInstallManifestGuard();

    TInstallManifestGuard(const TInstallManifestGuard &) = delete;
    TInstallManifestGuard &operator=(const TInstallManifestGuard &) = delete;

    QString ManifestPath() const { return FPath; }

private:
    QString FPath;
    bool FExisted = false;
    QByteArray FSaved;
};
