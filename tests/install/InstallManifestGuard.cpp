/*
 * Reads the whole install manifest on construction and restores or deletes it on destruction, so
 * the object must outlive the installation it shields.
 */
#include "InstallManifestGuard.h"

#include <QFile>
#include <QSaveFile>

TInstallManifestGuard::TInstallManifestGuard(const QString &buildDir)
    : FPath(buildDir + QStringLiteral("/install_manifest.txt"))
{
    QFile file(FPath);
    FExisted = file.open(QIODevice::ReadOnly);
    if (FExisted)
        FSaved = file.readAll();
}

TInstallManifestGuard::~TInstallManifestGuard()
{
    if (!FExisted) {
        QFile::remove(FPath);
        return;
    }
    // commit() replaces the file in one step.
    QSaveFile file(FPath);
    if (file.open(QIODevice::WriteOnly)) {
        file.write(FSaved);
        file.commit();
    }
}
