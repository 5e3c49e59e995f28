// The Debian package as a user gets it: built twice from the build tree with
// CPack (the same bytes apart from time stamps), checked by lintian,
// installed with apt-get, its program started from /usr/bin, and purged
// without a trace. Installing needs root, as in CI.

#include "InstallManifestGuard.h"
#include "ToolRun.h"
#include "e2e/TestHome.h"
#include "support/EndProcess.h"
#include "support/TestDesktop.h"

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

namespace {

const QString BuildDir = QStringLiteral(VV_BINARY_DIR);
const QString PackageName = QStringLiteral("vazivazor");
// Five minutes in milliseconds for one cpack or lintian run; Apt() doubles it to ten.
constexpr int PackTimeoutMs = 300000;

// Builds the package into a folder of its own; the .deb's path, or empty.
QString Pack(const QString &outputDir, QString &log)
{
    // The guard is declared before the run and destroyed on both ways out, so the manifest is also
    // put back when cpack fails.
    const TInstallManifestGuard guard(BuildDir); // CPack installs through the same rules
    const TToolRun run =
        RunTool(FindTool(QStringLiteral("cpack")),
                {QStringLiteral("--config"), BuildDir + QStringLiteral("/CPackConfig.cmake"),
                 QStringLiteral("-B"), outputDir},
                PackTimeoutMs);
    // Stored before the result is checked, so that a failed run leaves its output for the message
    // in SetUp(). The second call overwrites the first one's text.
    log = run.Output;
    if (!run.Succeeded())
        return {};
    // The folder must hold exactly one package. None, or two, gives an empty path, which the
    // fixture treats as a failed build.
    const QStringList debs = QDir(outputDir).entryList({QStringLiteral("*.deb")}, QDir::Files);
    return debs.size() == 1 ? outputDir + u'/' + debs.first() : QString();
}

// Every file, link and folder of an unpacked package (control files too):
// its mode and its content's hash, by path. Time stamps are left out.
QMap<QString, QString> Contents(const QString &deb, const QString &into)
{
    QMap<QString, QString> contents;
    // A failed extraction returns an empty map. Two empty maps would compare equal, so the caller
    // has to check that at least one has entries.
    if (!RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--raw-extract"), deb, into})
             .Succeeded())
        return contents;
    const QDir root(into);
    // Hidden and System widen the walk to dot files and to links whose target does not exist, as
    // when a link points at something outside the unpacked folder. Left out, a difference in such
    // entries would go unnoticed.
    QDirIterator it(into, QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QFileInfo info(path);
        // Qt keeps the permissions of owner, current user, group and others in one hex digit each,
        // so base 16 stays readable: mode 0644 seen by the file's owner becomes 6644.
        QString entry = QString::number(static_cast<int>(info.permissions()), 16);
        // Links are tested first because isFile() looks through a link and would have the target's
        // content hashed instead.
        if (info.isSymLink()) {
            entry += QStringLiteral(" -> ") + info.symLinkTarget();
        } else if (info.isFile()) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                entry += u' ' + QString::fromLatin1(QCryptographicHash::hash(
                                                        file.readAll(), QCryptographicHash::Sha256)
                                                        .toHex());
        }
        // The key is relative to the unpacked folder, so the same file has the same key under x1
        // and under x2.
        contents.insert(root.relativeFilePath(path), entry);
    }
    return contents;
}

// Reads one field of the package's control data. Trimming drops the line end that dpkg-deb prints,
// so callers can compare the value for equality.
QString Field(const QString &deb, const QString &field)
{
    return RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--field"), deb, field})
        .Output.trimmed();
}

// An installed package has the status "install ok installed". The second search is needed because
// "unknown ok not-installed" contains the word "installed" too. For a package dpkg has no record
// of, the query itself fails, which also gives false.
bool Installed()
{
    const TToolRun run =
        RunTool(QStringLiteral("dpkg-query"),
                {QStringLiteral("-W"), QStringLiteral("-f=${Status}"), PackageName});
    return run.Succeeded() && run.Output.contains(QStringLiteral("installed")) &&
           !run.Output.contains(QStringLiteral("not-installed"));
}

TToolRun Apt(const QStringList &arguments)
{
    // Starts from the whole system environment, since the one given to RunTool() replaces the
    // inherited one and apt-get still needs PATH and the rest.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Keeps debconf from asking questions that nobody could answer in a test run.
    env.insert(QStringLiteral("DEBIAN_FRONTEND"), QStringLiteral("noninteractive"));
    // Other package work on the machine holds the lock for a while.
    return RunTool(QStringLiteral("apt-get"),
                   QStringList{QStringLiteral("-y"), QStringLiteral("-o"),
                               QStringLiteral("DPkg::Lock::Timeout=600")} +
                       arguments,
                   PackTimeoutMs * 2, env);
}

// Holds two packages built from the same tree for the whole suite, because packing is too slow to
// repeat for each test. Both lie in the temporary folder, so their paths are valid only until the
// suite is torn down.
class DebianPackage : public ::testing::Test
{
protected:
    // Only records what happened; SetUp() turns an empty path into a failure of each test. The
    // second build is tried only after the first succeeded, so Log belongs to the build that
    // failed. Each build gets its own folder because Pack() accepts just one .deb in it.
    static void SetUpTestSuite()
    {
        Output = std::make_unique<QTemporaryDir>();
        if (!Output->isValid() || FindTool(QStringLiteral("cpack")).isEmpty())
            return;
        First = Pack(Output->filePath(QStringLiteral("first")), Log);
        if (!First.isEmpty())
            Second = Pack(Output->filePath(QStringLiteral("second")), Log);
    }
    // Deletes the packages together with the trees that the comparison unpacked beside them.
    static void TearDownTestSuite() { Output.reset(); }

    // A fatal failure here makes GoogleTest skip the test's body, so the tests can rely on both
    // paths being set.
    void SetUp() override
    {
        ASSERT_FALSE(First.isEmpty()) << "cpack failed:\n" << Log.toStdString();
        ASSERT_FALSE(Second.isEmpty()) << "the second cpack failed:\n" << Log.toStdString();
    }

    static inline std::unique_ptr<QTemporaryDir> Output;
    static inline QString First;
    static inline QString Second;
    static inline QString Log;
};

} // namespace

TEST_F(DebianPackage, DescribesItselfAndCarriesEveryShippedFile)
{
    EXPECT_EQ(Field(First, QStringLiteral("Package")), PackageName);
    // The two literals join at compile time: the program's version followed by the package
    // revision, so 2.3 would be expected as 2.3-1.
    EXPECT_EQ(Field(First, QStringLiteral("Version")), QStringLiteral(VV_VERSION "-1"));
    // dpkg-shlibdeps found the Qt libraries the programs link (libqt6gui6
    // holds the X11 platform plugin); libcanberra is opened at run time and
    // the alarm works without it, so it is recommended.
    const QString depends = Field(First, QStringLiteral("Depends"));
    // Searches for parts of the field, since dpkg-shlibdeps adds version limits to the names and
    // some distributions add a suffix such as t64.
    for (const char *library :
         {"libqt6widgets6", "libqt6gui6", "libqt6dbus6", "libqt6svg6", "libxcb1", "libc6"})
        EXPECT_TRUE(depends.contains(QLatin1String(library)))
            << library << " in " << depends.toStdString();
    for (const char *absent : {"qt6-qpa-plugins", "libcanberra0"})
        EXPECT_FALSE(depends.contains(QLatin1String(absent))) << depends.toStdString();
    EXPECT_TRUE(Field(First, QStringLiteral("Recommends")).contains(QLatin1String("libcanberra0")));

    // Each line of the listing gives mode, owner/group, size, time and then the path with a
    // leading "./", which the checks below rely on.
    const QString listing =
        RunTool(QStringLiteral("dpkg-deb"), {QStringLiteral("--contents"), First}).Output;
    // The manual pages end in .gz here, unlike after a plain "cmake --install", which puts them
    // down uncompressed.
    for (const char *file :
         {"./usr/bin/vazivazor", "./usr/bin/vazivazorctl",
          "./usr/share/applications/com.mirrowen.VaziVazor.desktop",
          "./usr/share/metainfo/com.mirrowen.VaziVazor.metainfo.xml",
          "./usr/share/icons/hicolor/scalable/apps/com.mirrowen.VaziVazor.svg",
          "./usr/share/man/man1/vazivazor.1.gz", "./usr/share/man/man1/vazivazorctl.1.gz",
          "./usr/share/vazivazor/VaziVazor.presets",
          "./usr/share/dbus-1/interfaces/com.mirrowen.VaziVazor.xml",
          "./usr/share/doc/vazivazor/copyright", "./usr/share/doc/vazivazor/changelog.Debian.gz"})
        EXPECT_TRUE(listing.contains(QLatin1String(file))) << file;
    // A compiled catalogue for every shipped translation.
    const QDir catalogues(QStringLiteral(VV_SOURCE_DIR "/data/translations"));
    // The expected catalogues come from the source folder, so a newly added translation is checked
    // without a change here.
    const QStringList languages =
        catalogues.entryList({QStringLiteral("vazivazor_*.ts")}, QDir::Files);
    // Without a lower bound, a wrong or empty folder would leave the loop nothing to check and the
    // test would pass.
    EXPECT_GE(languages.size(), 4);
    // Taken by value because the name is changed: vazivazor_de.ts becomes vazivazor_de.qm.
    for (QString language : languages) {
        language.replace(QStringLiteral(".ts"), QStringLiteral(".qm"));
        EXPECT_TRUE(
            listing.contains(QStringLiteral("./usr/share/vazivazor/translations/") + language))
            << language.toStdString();
    }
    // The tray pictures are compiled into the program; only its own icon is
    // in the icon theme.
    EXPECT_FALSE(listing.contains(QLatin1String("hicolor/scalable/apps/vazivazor-")))
        << listing.toStdString();
    // Owned by root, whoever built it.
    EXPECT_FALSE(listing.contains(QRegularExpression(QStringLiteral("^\\S+ (?!root/root)"),
                                                     QRegularExpression::MultilineOption)))
        << listing.toStdString();
}

TEST_F(DebianPackage, BuiltTwiceIsTheSameApartFromTimeStamps)
{
    const QMap<QString, QString> first = Contents(First, Output->filePath(QStringLiteral("x1")));
    const QMap<QString, QString> second = Contents(Second, Output->filePath(QStringLiteral("x2")));
    // Rules out the case where extraction failed and there is nothing to compare.
    ASSERT_FALSE(first.isEmpty());
    // QMap keeps its keys sorted, so equal lists mean equal sets of paths. This also finds a path
    // that only the second package has, which the loop over the first would miss.
    EXPECT_EQ(first.keys(), second.keys());
    for (auto it = first.cbegin(); it != first.cend(); ++it)
        EXPECT_EQ(it.value(), second.value(it.key())) << it.key().toStdString();
}

TEST_F(DebianPackage, LintianFindsNoErrorsAndNoWarnings)
{
    const QString lintian = FindTool(QStringLiteral("lintian"));
    ASSERT_FALSE(lintian.isEmpty()) << "lintian is not installed (scripts/install-deps.sh)";
    // With --fail-on naming warnings too, the exit code alone decides; otherwise a package with
    // nothing worse than warnings could still end with 0.
    const TToolRun run =
        RunTool(lintian, {QStringLiteral("--fail-on"), QStringLiteral("error,warning"), First},
                PackTimeoutMs);
    EXPECT_TRUE(run.Succeeded()) << run.Output.toStdString();
}

TEST_F(DebianPackage, InstallsWithAptRunsAndPurgesWithoutATrace)
{
    // Both conditions are checked before anything on the machine is changed.
    ASSERT_EQ(geteuid(), 0u) << "installing the package needs root (CI runs as root)";
    ASSERT_TRUE(InsideTestDesktop());

    // The slashes in the absolute path make apt-get take the argument as a local file and not as
    // the name of a package in its sources.
    const TToolRun install = Apt({QStringLiteral("install"), QFileInfo(First).absoluteFilePath()});
    ASSERT_TRUE(install.Succeeded()) << install.Output.toStdString();
    ASSERT_TRUE(Installed());
    // Taken while the package is installed, because dpkg no longer knows the list after the purge.
    const QStringList files =
        RunTool(QStringLiteral("dpkg"), {QStringLiteral("--listfiles"), PackageName})
            .Output.split(u'\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(files.contains(QStringLiteral("/usr/bin/vazivazor")));

    const TToolRun version =
        RunTool(QStringLiteral("/usr/bin/vazivazor"), {QStringLiteral("--version")});
    EXPECT_TRUE(version.Succeeded() && version.Output.contains(QStringLiteral(VV_VERSION)))
        << version.Output.toStdString();

    // The installed program maps its window in a fresh home.
    {
        // The block limits the lives of home and process: the process object, declared later, goes
        // first, and both are gone before the purge.
        const TTestHome home;
        ASSERT_TRUE(home.IsValid());
        QProcess app;
        app.setProcessEnvironment(home.Environment());
        app.setProcessChannelMode(QProcess::ForwardedChannels);
        app.start(QStringLiteral("/usr/bin/vazivazor"), QStringList());
        ASSERT_TRUE(app.waitForStarted());
        // With --sync xdotool waits until a matching window shows, so no sleep is needed; the 30
        // seconds end the wait if none comes.
        const TToolRun search = RunTool(
            QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--sync"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--pid"), QString::number(app.processId()), QStringLiteral("--class"),
             QStringLiteral("ZEVivoRovoz10Idare")},
            30000);
        EXPECT_TRUE(search.Succeeded()) << "the installed program mapped no window";
        // Finds a program that mapped its window and then ended.
        EXPECT_EQ(app.state(), QProcess::Running);
        EndProcess(app, 10000);
    }

    // Purging, unlike removing, also deletes the package's configuration files.
    const TToolRun purge = Apt({QStringLiteral("purge"), PackageName});
    EXPECT_TRUE(purge.Succeeded()) << purge.Output.toStdString();
    EXPECT_FALSE(Installed());
    // Not a file of it is left; folders are left only when others use them.
    for (const QString &path : files) {
        const QFileInfo info(path);
        // The list names shared folders such as /usr/bin as well, which may stay; only one with
        // the program's name in its path must be gone. For files the link test is added because
        // exists() is false for a link whose target is missing.
        if (info.isDir())
            EXPECT_FALSE(path.contains(QStringLiteral("vazivazor"))) << path.toStdString();
        else
            EXPECT_FALSE(info.exists() || info.isSymLink()) << path.toStdString() << " left";
    }
}
