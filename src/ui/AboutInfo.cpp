/*
 * Supplies the texts of the about box, mostly from macros set at build time; only the version and
 * the README's path are settled at run time.
 */
#include "ui/AboutInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace AboutInfo {

namespace {

const QLatin1String ReadmeName("README.md");

} // namespace

QString ProgramVersion()
{
    const QString version = QCoreApplication::applicationVersion();
    return version.isEmpty() ? QStringLiteral(VV_VERSION) : version;
}

QString WebPage()
{
    return QString::fromUtf8(VV_ABOUT_WEB_PAGE);
}

QString SupportEmail()
{
    return QString::fromUtf8(VV_ABOUT_SUPPORT_EMAIL);
}

QString AuthorLine()
{
    return QString::fromUtf8(VV_ABOUT_AUTHOR_LINE);
}

QString ReadmeFile(const QString &programDir)
{
    // cleanPath resolves the ".." in the text alone: "/opt/app/bin" leads to VV_DOC_INSTALL_DIR
    // under "/opt/app".
    const QString besidePrefix = QDir::cleanPath(
        programDir + QStringLiteral("/../") + QStringLiteral(VV_DOC_INSTALL_DIR "/") + ReadmeName);
    if (QFileInfo(besidePrefix).isFile())
        return besidePrefix;
    // Returned without a look at the disk, so the path may name no file.
    return QDir::cleanPath(QStringLiteral(VV_DOC_FULL_DIR "/") + ReadmeName);
}

QString HelpText(const QString &readmeFile, const QString &supportEmail)
{
    // Each sentence fills its own %1 before they are joined, so a "%1" within the path is left
    // alone.
    QString text =
        QCoreApplication::translate("AboutInfo", "Please see file <b>%1</b> for instructions.")
            .arg(readmeFile);
    if (!supportEmail.isEmpty())
        text += u' ' + QCoreApplication::translate(
                           "AboutInfo", "If you meet a problem, please write to <b>%1</b>.")
                           .arg(supportEmail);
    return text;
}

} // namespace AboutInfo
