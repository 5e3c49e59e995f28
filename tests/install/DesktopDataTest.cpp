// The launcher entry, the AppStream metadata and the manual pages as they lie
// in the source tree: each passes its format's own validator, and they agree
// on the application's id.

#include "ToolRun.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <gtest/gtest.h>

namespace {

// Ends with a slash, so file names are appended directly.
const QString DataDir = QStringLiteral(VV_SOURCE_DIR "/data/");
// Both the base name of the two data files and the id expected inside them, so renaming the
// application means changing files and contents together.
const QString AppId = QStringLiteral("com.mirrowen.VaziVazor");

QString DesktopFile()
{
    return DataDir + AppId + QStringLiteral(".desktop");
}

QString MetainfoFile()
{
    return DataDir + AppId + QStringLiteral(".metainfo.xml");
}

// A file that cannot be opened gives an empty text, so the caller's checks fail on missing
// content.
QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

// The text of the first element <tag ...>text</tag> in the XML text.
QString ElementText(const QString &xml, const QString &tag)
{
    // The word boundary keeps "id" from matching a longer tag such as <idea>, [^>]* skips
    // attributes, and [^<]* takes text without nested elements. So <launchable
    // type="desktop-id">a.desktop</launchable> gives "a.desktop". Without a match the capture is
    // empty.
    const QRegularExpression element(QStringLiteral("<%1\\b[^>]*>([^<]*)</%1>").arg(tag));
    return element.match(xml).captured(1).trimmed();
}

} // namespace

TEST(DesktopData, LauncherEntryPassesDesktopFileValidate)
{
    // A missing validator fails the test instead of skipping it, so a machine without the tool
    // cannot pass for one where the entry was checked.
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

    // --no-net keeps the result independent of the network, and --no-color keeps escape sequences
    // out of the failure message.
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
        // Adds the page's name to each failure inside the loop.
        SCOPED_TRACE(page);
        const QString path = DataDir + QStringLiteral("man/") + QLatin1String(page);
        ASSERT_TRUE(QFile::exists(path));
        // -ww: every warning; -z: format, but print nothing but the warnings.
        const TToolRun run = RunTool(
            groff, {QStringLiteral("-man"), QStringLiteral("-ww"), QStringLiteral("-z"), path});
        EXPECT_TRUE(run.Succeeded()) << run.Output.toStdString();
        // Checked besides the exit code, because groff can print a warning and still end with 0.
        EXPECT_EQ(run.Output.trimmed(), QString()) << run.Output.toStdString();
    }
}

// The metadata points at the launcher, and both name the icon and the
// program that the installation provides.
TEST(DesktopData, LauncherAndMetadataNameTheSameApplication)
{
    // A desktop entry has the groups and key=value lines of an INI file, so QSettings can read
    // these plain single values.
    QSettings desktop(DesktopFile(), QSettings::IniFormat);
    desktop.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(desktop.value(QStringLiteral("Icon")).toString(), AppId);
    // The bare name, without a folder, lets the desktop find the program on PATH whatever prefix
    // it was installed to.
    EXPECT_EQ(desktop.value(QStringLiteral("Exec")).toString(), QStringLiteral("vazivazor"));
    // The same class by which the installation tests find the window; desktops use it to match a
    // window to this launcher, so the two have to change together.
    EXPECT_EQ(desktop.value(QStringLiteral("StartupWMClass")).toString(),
              QStringLiteral("ZEVivoRovoz10Idare"));

    const QString metainfo = ReadText(MetainfoFile());
    EXPECT_EQ(ElementText(metainfo, QStringLiteral("id")), AppId);
    EXPECT_EQ(ElementText(metainfo, QStringLiteral("launchable")),
              AppId + QStringLiteral(".desktop"));
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<binary>vazivazor</binary>")));
    // The closing quote belongs to the searched text, so a release 1.2.1 does not count as 1.2.
    EXPECT_TRUE(metainfo.contains(QStringLiteral("<release version=\"" VV_VERSION "\"")))
        << "the metadata lists no release of version " VV_VERSION;
}

// The manual page names what the program reads from its environment and
// says what -log does.
TEST(DesktopData, ManualPageNamesTheEnvironmentItReads)
{
    QFile page(DataDir + QStringLiteral("man/vazivazor.1"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(page.readAll());
    // Takes what follows the ENVIRONMENT heading and cuts it at the next .SH, so a variable
    // mentioned only in another section does not count. Without the heading the text is empty and
    // each variable is reported.
    const QString environment =
        text.section(QStringLiteral(".SH ENVIRONMENT"), 1).section(QStringLiteral(".SH "), 0, 0);
    for (const char *variable : {"XDG_CONFIG_HOME", "QT_QPA_PLATFORM", "LANGUAGE", "LC_ALL",
                                 "LC_MESSAGES", "LANG", "VAZIVAZOR_SKIP_BACKENDS"})
        EXPECT_TRUE(environment.contains(QLatin1String(variable))) << variable;
    // These two phrases are searched for in the whole page, not just in the section cut out above.
    EXPECT_FALSE(text.contains(QLatin1String("nothing is logged")));
    EXPECT_FALSE(text.contains(QLatin1String("idle detection and the saved window")));
}

// The launcher entry and the AppStream metadata speak every shipped
// language, so that a German search for "Stoppuhr" finds the program.
TEST(DesktopData, LauncherAndMetadataAreTranslatedIntoEveryShippedLanguage)
{
    QFile desktop(DesktopFile());
    ASSERT_TRUE(desktop.open(QIODevice::ReadOnly));
    // Read as plain text because the checks below look for translated keys at the start of a line.
    const QString entry = QString::fromUtf8(desktop.readAll());
    QFile metainfo(DataDir + AppId + QStringLiteral(".metainfo.xml"));
    ASSERT_TRUE(metainfo.open(QIODevice::ReadOnly));
    const QString metadata = QString::fromUtf8(metainfo.readAll());

    const QStringList catalogues = QDir(DataDir + QStringLiteral("translations"))
                                       .entryList({QStringLiteral("vazivazor_*.ts")}, QDir::Files);
    // Stops the test when the folder is wrong or empty, as the loop would then check nothing.
    ASSERT_GE(catalogues.size(), 4);
    for (const QString &catalogue : catalogues) {
        // Drops the 10 characters of "vazivazor_" and the 3 of ".ts": vazivazor_de.ts gives "de",
        // vazivazor_pt_BR.ts would give "pt_BR".
        const QString language = catalogue.mid(10).chopped(3);
        SCOPED_TRACE(language.toStdString());
        // The line break in the pattern ties the key to the start of its line. The count of Name
        // further down needs this too, since GenericName[de]= would otherwise be counted with
        // Name[de]=.
        for (const char *key : {"GenericName", "Comment", "Keywords"}) {
            EXPECT_TRUE(
                entry.contains(QStringLiteral("\n%1[%2]=").arg(QLatin1String(key), language)))
                << key;
        }
        // Both actions.
        EXPECT_EQ(entry.count(QStringLiteral("\nName[%1]=").arg(language)), 2);
        EXPECT_TRUE(metadata.contains(QStringLiteral("<summary xml:lang=\"%1\">").arg(language)));
        EXPECT_TRUE(metadata.contains(QStringLiteral("<p xml:lang=\"%1\">").arg(language)));
    }
    // The dot does not match a line break, so the word has to stand in the German keyword line
    // itself, closed by the semicolon that ends each keyword.
    EXPECT_TRUE(
        entry.contains(QRegularExpression(QStringLiteral("\nKeywords\\[de\\]=.*Stoppuhr;"))));
    // The name given here is the base name of the Qt catalogues, the part before the language in
    // vazivazor_de.
    EXPECT_TRUE(
        metadata.contains(QStringLiteral("<translation type=\"qt\">vazivazor</translation>")));
}
