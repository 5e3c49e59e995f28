// The launcher entry, the AppStream metadata and the manual pages as they lie
// in the source tree: each passes its format's own validator, and they agree
// on the application's id.

#include "ToolRun.h"

#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

const QString DataDir = QStringLiteral(VV_SOURCE_DIR "/data/");
const QString AppId = QStringLiteral("com.mirrowen.VaziVazor");

QString DesktopFile()
{
    return DataDir + AppId + QStringLiteral(".desktop");
}

QString MetainfoFile()
{
    return DataDir + AppId + QStringLiteral(".metainfo.xml");
}

QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of the first element <tag ...>text</tag> in the XML text.
QString ElementText(const QString &xml, const QString &tag)
{
    const QRegularExpression element(QStringLiteral("<%1\\b[^>]*>([^<]*)</%1>").arg(tag));
    return element.match(xml).captured(1).trimmed();
}

} // namespace

TEST(DesktopData, LauncherEntryPassesDesktopFileValidate)
{
    const QString validator = FindTool(QStringLiteral("desktop-file-validate"));
    if (validator.isEmpty())
        GTEST_FAIL() << "desktop-file-validate is not installed (package desktop-file-utils)";

    const TToolRun run = RunTool(validator, {DesktopFile()});
    EXPECT_TRUE(run.Succeeded()) << run.Output.toStdString();
}

TEST(DesktopData, MetadataPassesAppstreamValidate)
{
    const QString validator = FindTool(QStringLiteral("appstreamcli"));
    if (validator.isEmpty())
        GTEST_FAIL() << "appstreamcli is not installed (package appstream)";

    const TToolRun run = RunTool(validator, {QStringLiteral("validate"), QStringLiteral("--no-net"),
                                             QStringLiteral("--no-color"), MetainfoFile()});
    EXPECT_TRUE(run.Succeeded()) << run.Output.toStdString();
}

TEST(DesktopData, ManualPagesFormatWithoutWarnings)
{
    const QString groff = FindTool(QStringLiteral("groff"));
    if (groff.isEmpty())
        GTEST_FAIL() << "groff is not installed";

    for (const char *page : {"vazivazor.1", "vazivazorctl.1"}) {
        SCOPED_TRACE(page);
        const QString path = DataDir + QStringLiteral("man/") + QLatin1String(page);
        ASSERT_TRUE(QFile::exists(path));
        // -ww: every warning; -z: format, but print nothing but the warnings.
        const TToolRun run = RunTool(
            groff, {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"), path});
        EXPECT_TRUE(run.Succeeded()) << run.Output.toStdString();
        EXPECT_EQ(run.Output.trimmed(), QString()) << run.Output.toStdString();
    }
}

// The metadata points at the launcher, and both name the icon and the
// program that the installation provides.
TEST(DesktopData, LauncherAndMetadataNameTheSameApplication)
{
    QSettings desktop(DesktopFile(), QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("Icon")).toString(), AppId);
    EXPECT_EQ(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("vazivazor"));
    EXPECT_EQ(desktop.value(QStringLiteral("StartupWMClass")).toString(),
              QStringLiteral("ZEVivoRovoz10Idare"));

    const QString metainfo = ReadText(MetainfoFile());
    EXPECT_EQ(ElementText(metainfo, QStringLiteral("id")), AppId);
    EXPECT_EQ(ElementText(metainfo, QStringLiteral("launchable")),
              AppId + QStringLiteral(".desktop"));
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<binary>vazivazor</binary>")));
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<release version=\"" VV_VERSION "\"")))
        << "the metadata lists no release of version " VV_VERSION;
}
