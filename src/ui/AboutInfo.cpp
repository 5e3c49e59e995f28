#include "ui/AboutInfo.h"

#include <QCoreApplication>

namespace AboutInfo {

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

} // namespace AboutInfo
