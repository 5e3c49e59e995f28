// A real installation into a temporary prefix, as "cmake --install" does it
// for a user: every file lands under the prefix and nowhere else, and the
// installed program runs from there and opens its window on the desktop.

#include "InstallManifestGuard.h"
#include "ToolRun.h"
#include "e2e/TestHome.h"
#include "support/TestDesktop.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace {

const QString SourceDir = QStringLiteral(VV_SOURCE_DIR);
const QString BuildDir = QStringLiteral(VV_BINARY_DIR);

struct TExpectedFile
{
    const char *Installed; // path below the prefix
    const char *ShippedBy; // the source file that brings it; nullptr: always there
};

const TExpectedFile ExpectedFiles[] = {
    {"bin/vazivazor", nullptr},
    {"bin/vazivazorctl", "src/ctl/CMakeLists.txt"},
    {"share/applications/com.mirrowen.VaziVazor.desktop", nullptr},
    {"share/metainfo/com.mirrowen.VaziVazor.metainfo.xml", nullptr},
    {"share/man/man1/vazivazor.1", nullptr},
    {"share/man/man1/vazivazorctl.1", nullptr},
    {"share/doc/vazivazor/README.md", nullptr},
    {"share/icons/hicolor/scalable/apps/com.mirrowen.VaziVazor.svg", "data/icons/vazivazor.svg"},
    {"share/vazivazor/VaziVazor.presets", "data/VaziVazor.presets"},
    {"share/dbus-1/interfaces/com.mirrowen.VaziVazor.xml", "data/dbus/com.mirrowen.VaziVazor.xml"},
    {"share/gnome-shell/extensions/vazivazor@mirrowen.com/metadata.json", "gnome-shell/CMakeLists.txt"},
    {"share/gnome-shell/extensions/vazivazor@mirrowen.com/extension.js", "gnome-shell/CMakeLists.txt"},
    {"share/gnome-shell/extensions/vazivazor@mirrowen.com/locale/de/LC_MESSAGES/"
     "vazivazor-gnome-shell.mo",
     "gnome-shell/CMakeLists.txt"},
    {"share/plasma/plasmoids/com.mirrowen.vazivazor/metadata.json", "plasma/CMakeLists.txt"},
    {"share/plasma/plasmoids/com.mirrowen.vazivazor/contents/ui/main.qml", "plasma/CMakeLists.txt"},
    {"share/locale/de/LC_MESSAGES/plasma_applet_com.mirrowen.vazivazor.mo", "plasma/CMakeLists.txt"},
};

class Install : public ::testing::Test
{
protected:
    // One installation serves every test of the suite.
    static void SetUpTestSuite()
    {
        Prefix = std::make_unique<QTemporaryDir>();
        const QString cmake = FindTool(QStringLiteral("cmake"));
        if (cmake.isEmpty() || !Prefix->isValid())
            return;
        TInstallManifestGuard guard(BuildDir);
        Run = RunTool(cmake, {QStringLiteral("--install"), BuildDir, QStringLiteral("--prefix"),
                              Prefix->path()});
        QFile manifest(guard.ManifestPath());
        if (manifest.open(QIODevice::ReadOnly))
            Manifest = QString::fromUtf8(manifest.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

    static void TearDownTestSuite() { Prefix.reset(); }

    void SetUp() override
    {
        ASSERT_TRUE(Run.Succeeded()) << "cmake --install failed:\n" << Run.Output.toStdString();
    }

    static QString InstalledPath(const QString &relative)
    {
        return Prefix->path() + u'/' + relative;
    }

    static inline std::unique_ptr<QTemporaryDir> Prefix;
    static inline TToolRun Run;
    static inline QStringList Manifest;
};

TEST_F(Install, PutsEveryShippedFileInItsPlace)
{
    for (const TExpectedFile &file : ExpectedFiles) {
        SCOPED_TRACE(file.Installed);
        const bool shipped =
            !file.ShippedBy || QFile::exists(SourceDir + u'/' + QLatin1String(file.ShippedBy));
        if (shipped) {
            EXPECT_TRUE(QFile::exists(InstalledPath(QLatin1String(file.Installed))));
        }
    }
    for (const char *program : {"bin/vazivazor", "bin/vazivazorctl"}) {
        const QFileInfo info(InstalledPath(QLatin1String(program)));
        if (info.exists()) {
            EXPECT_TRUE(info.isExecutable()) << program;
        }
    }
}

// Only the application icon goes into the icon theme: the tray pictures are
// compiled into the program.
TEST_F(Install, InstallsOnlyTheProgramIconIntoTheHicolorTheme)
{
    const QDir themeDir(InstalledPath(QStringLiteral("share/icons/hicolor/scalable/apps/")));
    EXPECT_EQ(themeDir.entryList(QDir::Files),
              QStringList{QStringLiteral("com.mirrowen.VaziVazor.svg")});
}

// Whatever the prefix, nothing is written outside it, and the manifest a
// user uninstalls by lists every installed file.
TEST_F(Install, WritesNothingOutsideThePrefix)
{
    ASSERT_FALSE(Manifest.isEmpty());
    const QString prefix = QDir(Prefix->path()).canonicalPath() + u'/';
    for (const QString &path : Manifest) {
        const QString canonical = QFileInfo(path).canonicalFilePath();
        EXPECT_TRUE(canonical.startsWith(prefix)) << path.toStdString();
    }
    EXPECT_TRUE(Manifest.contains(InstalledPath(QStringLiteral("bin/vazivazor"))));
}

TEST_F(Install, InstalledProgramReportsItsVersion)
{
    const TToolRun run = RunTool(InstalledPath(QStringLiteral("bin/vazivazor")),
                                 {QStringLiteral("--version")}, 20000);
    EXPECT_TRUE(run.Succeeded()) << run.Output.toStdString();
    EXPECT_TRUE(run.Output.contains(QStringLiteral(VV_VERSION))) << run.Output.toStdString();
}

// Started from the prefix in a fresh home, the program maps its main window,
// found by its window class as desktop tools find it.
TEST_F(Install, InstalledProgramOpensItsWindow)
{
    const QString xdotool = FindTool(QStringLiteral("xdotool"));
    ASSERT_FALSE(xdotool.isEmpty()) << "xdotool is missing (scripts/install-deps.sh installs it)";
    ASSERT_TRUE(InsideTestDesktop());

    const TTestHome home;
    ASSERT_TRUE(home.IsValid());
    QProcess app;
    app.setProcessEnvironment(home.Environment());
    app.setProcessChannelMode(QProcess::MergedChannels);
    app.start(InstalledPath(QStringLiteral("bin/vazivazor")), QStringList());
    ASSERT_TRUE(app.waitForStarted()) << app.errorString().toStdString();

    // The program must stay and show its window.
    if (app.waitForFinished(3000)) {
        const QString output = QString::fromLocal8Bit(app.readAll());
        if (app.exitStatus() == QProcess::NormalExit && app.exitCode() == 0)
            GTEST_FAIL() << "the program ended at once instead of showing its window: "
                         << output.toStdString();
        FAIL() << "the installed program ended at start-up: " << output.toStdString();
    }

    const TToolRun search = RunTool(
        xdotool,
        {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--all"),
         QStringLiteral("--onlyvisible"), QStringLiteral("--pid"), QString::number(app.processId()),
         QStringLiteral("--class"), QStringLiteral("ZEVivoRovoz10Idare")},
        20000);
    EXPECT_TRUE(search.Succeeded()) << "no window of class ZEVivoRovoz10Idare appeared";
    EXPECT_EQ(app.state(), QProcess::Running)
        << QString::fromLocal8Bit(app.readAll()).toStdString();

    app.terminate();
    if (!app.waitForFinished(10000)) {
        app.kill();
        app.waitForFinished();
    }
}

} // namespace
