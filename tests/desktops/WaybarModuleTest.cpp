// The README's status-bar examples run for real: its waybar module in the
// Debian waybar under kwin_wayland --virtual (which offers the layer-shell
// protocol), its label read over AT-SPI as a screen reader would; and its
// i3blocks block in i3blocks, whose i3bar protocol output is read directly.
// The program counts on the same compositor and private bus.

#include "Compositor.h"
#include "DesktopProgram.h"
#include "PrivateBus.h"
#include "e2e/ProgramFiles.h"
#include "e2e/TestHome.h"
#include "support/WaitUntil.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Each test copies a block out of the README into a config file, starts the real bar on it and
// waits for the running count to appear in what the bar shows. The fixture first brings up the
// bus, the compositor on that bus and the program with its count started, in that order, since
// each needs the one before. FEnv is the environment they share: the program gets a copy with one
// addition, the bar and the AT-SPI probe get it as it is. Waybar's text comes back through the
// probe, that of i3blocks through its standard output.
const QString Readme = QStringLiteral(VV_SOURCE_DIR "/README.md");
const QString Ctl = QStringLiteral(VV_BINARY_DIR "/src/ctl/vazivazorctl");
const QString AtspiProbe = QStringLiteral(VV_SOURCE_DIR "/tests/e2e/atspi_probe.py");

// The fenced block of the README that follows the marker comment, with
// vazivazorctl replaced by the built one.
QString ReadmeBlock(const QString &marker)
{
    QFile file(Readme);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QString text = QString::fromUtf8(file.readAll());
    const qsizetype at = text.indexOf(marker);
    // A missing file or marker gives an empty string, which the callers' check for a known piece
    // of the block turns into a failure.
    if (at < 0)
        return {};
    const qsizetype open = text.indexOf(QStringLiteral("```"), at);
    // Starting after the fence's line end drops a language tag such as "```json".
    const qsizetype start = text.indexOf(u'\n', open) + 1;
    // The newline before the closing fence is left out of the block, so callers add their own.
    const qsizetype close = text.indexOf(QStringLiteral("\n```"), start);
    QString block = text.mid(start, close - start);
    // The space in the pattern limits this to the command followed by arguments. The new text
    // contains the pattern too, but replace() does not scan what it inserted.
    block.replace(QStringLiteral("vazivazorctl "), Ctl + u' ');
    return block;
}

class StatusBarTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(Ctl)) << "no vazivazorctl";
        ASSERT_TRUE(FBus.Start()) << FBus.ErrorText().toStdString();
        FCompositor = std::make_unique<TCompositor>(TCompositor::TKind::KWin, FBus);
        ASSERT_TRUE(FCompositor->Start()) << FCompositor->ErrorText().toStdString();
        ASSERT_TRUE(FHome.IsValid());
        FEnv = FHome.Environment();
        FCompositor->AddClientEnvironment(FEnv);
        // Done after the compositor has added its variables, so that neither the program nor the
        // bar can fall back to an X display.
        FEnv.remove(QStringLiteral("DISPLAY"));
        QProcessEnvironment programEnv = FEnv;
        programEnv.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        FProgram = std::make_unique<TDesktopProgram>(programEnv, FBus.Connection());
        ASSERT_TRUE(FProgram->Start({QStringLiteral("-start")}))
            << "the program did not come up:\n"
            << FProgram->Log().toStdString();
    }

    void TearDown() override
    {
        // The bar goes first, while the program and compositor still run. This also runs when
        // SetUp stopped early: killing a process that never started does nothing, and FProgram may
        // still be null.
        for (QProcess *process : {&FBar, &FProbe}) {
            process->kill();
            process->waitForFinished(5000);
        }
        if (FProgram && FProgram->IsRunning()) {
            EXPECT_TRUE(FProgram->Exit()) << FProgram->Log().toStdString();
        }
    }

    // The names of the bar's labels, as AT-SPI tells them.
    QStringList BarLabels()
    {
        FProbe.setProcessEnvironment(FEnv);
        FProbe.start(QStringLiteral("/usr/bin/python3"),
                     {AtspiProbe, QStringLiteral("tree"), QString::number(FBar.processId())});
        QStringList labels;
        // A probe that takes too long counts as no labels, so a polling caller just tries again.
        if (!FProbe.waitForFinished(60000))
            return labels;
        for (const QByteArray &line : FProbe.readAllStandardOutput().split('\n')) {
            // A line that is not JSON, such as the empty piece after the last newline, becomes an
            // empty object and fails the role check.
            const QJsonObject node = QJsonDocument::fromJson(line).object();
            if (node.value(QStringLiteral("role")).toString() == QLatin1String("label"))
                labels << node.value(QStringLiteral("name")).toString();
        }
        return labels;
    }

    // Members are destroyed in reverse order, so the bus outlives the compositor and the program
    // that use it.
    TPrivateBus FBus;
    std::unique_ptr<TCompositor> FCompositor;
    TTestHome FHome;
    QProcessEnvironment FEnv;
    std::unique_ptr<TDesktopProgram> FProgram;
    QProcess FBar;
    QProcess FProbe;
    QTemporaryDir FConfigDir;
};

TEST_F(StatusBarTest, TheReadmesWaybarModuleShowsTheCount)
{
    const QString module = ReadmeBlock(QStringLiteral("<!-- waybar module"));
    ASSERT_TRUE(module.contains(QStringLiteral("\"custom/vazivazor\""))) << module.toStdString();
    // The README block is a bare "custom/vazivazor" member; the comma before it and the braces
    // around it make a whole config.
    const QString config = QStringLiteral("{ \"layer\": \"top\", \"height\": 30, "
                                          "\"modules-left\": [\"custom/vazivazor\"],\n") +
                           module + QStringLiteral("\n}\n");
    QFile configFile(FConfigDir.filePath(QStringLiteral("config")));
    ASSERT_TRUE(configFile.open(QIODevice::WriteOnly));
    configFile.write(config.toUtf8());
    // Closing flushes the text to disk before waybar reads it.
    configFile.close();
    QFile style(FConfigDir.filePath(QStringLiteral("style.css")));
    ASSERT_TRUE(style.open(QIODevice::WriteOnly));
    style.write("* { font-size: 12px; }\n");
    style.close();

    const QString waybar = QStandardPaths::findExecutable(QStringLiteral("waybar"));
    ASSERT_FALSE(waybar.isEmpty()) << "waybar is needed (scripts/install-deps.sh)";
    FBar.setProcessEnvironment(FEnv);
    FBar.setProcessChannelMode(QProcess::MergedChannels);
    FBar.setStandardOutputFile(FConfigDir.filePath(QStringLiteral("waybar.log")));
    FBar.start(waybar, {QStringLiteral("-c"), configFile.fileName(), QStringLiteral("-s"),
                        style.fileName()});
    ASSERT_TRUE(FBar.waitForStarted());

    // Fits only the first minute of the count: 0.00:00:07 matches, 0.00:01:00 does not.
    const QRegularExpression counting(QStringLiteral("^⏱ 0\\.00:00:[0-5][0-9]$"));
    QString first;
    EXPECT_TRUE(WaitUntil(
        [&] {
            for (const QString &label : BarLabels())
                if (counting.match(label).hasMatch())
                    first = label;
            return !first.isEmpty();
        },
        90000))
        << "labels: " << BarLabels().join(QStringLiteral(" | ")).toStdString();
    // A later label proves that the module keeps updating. Seconds have two digits and the rest is
    // fixed, so string order is time order: "⏱ 0.00:00:09" sorts before "⏱ 0.00:00:10".
    EXPECT_TRUE(WaitUntil(
        [&] {
            const QStringList labels = BarLabels();
            return std::any_of(labels.begin(), labels.end(), [&](const QString &label) {
                return counting.match(label).hasMatch() && label > first;
            });
        },
        30000))
        << "the label counts on from " << first.toStdString();
}

TEST_F(StatusBarTest, TheReadmesI3blocksBlockPrintsTheCount)
{
    const QString block = ReadmeBlock(QStringLiteral("<!-- i3blocks block"));
    ASSERT_TRUE(block.contains(QStringLiteral("interval=persist"))) << block.toStdString();
    QFile configFile(FConfigDir.filePath(QStringLiteral("i3blocks.conf")));
    ASSERT_TRUE(configFile.open(QIODevice::WriteOnly));
    configFile.write(block.toUtf8() + '\n');
    configFile.close();

    const QString i3blocks = QStandardPaths::findExecutable(QStringLiteral("i3blocks"));
    ASSERT_FALSE(i3blocks.isEmpty()) << "i3blocks is needed (scripts/install-deps.sh)";
    FBar.setProcessEnvironment(FEnv);
    FBar.start(i3blocks, {QStringLiteral("-c"), configFile.fileName()});
    ASSERT_TRUE(FBar.waitForStarted());

    // i3bar's protocol: a header, "[", then one JSON array of blocks a line.
    const QRegularExpression counting(QStringLiteral("^running 0:[0-5][0-9]$"));
    QStringList texts;
    const auto countingTexts = [&] {
        // Only whole lines are taken; a half-written one stays buffered for the next poll.
        while (FBar.canReadLine()) {
            QByteArray line = FBar.readLine().trimmed();
            // Later lines continue one endless array, so ",[{...}]" must lose its comma to parse
            // alone. The header and the lone "[" yield an empty array and add nothing.
            if (line.startsWith(','))
                line.remove(0, 1);
            for (const QJsonValue shown : QJsonDocument::fromJson(line).array())
                texts << shown.toObject().value(QStringLiteral("full_text")).toString();
        }
        // Counts over all polls so far, as each line can be read only once; a block that printed a
        // single time never reaches two.
        return std::count_if(texts.begin(), texts.end(), [&](const QString &text) {
            return counting.match(text).hasMatch();
        });
    };
    EXPECT_TRUE(WaitUntil([&] { return countingTexts() >= 2; }, 30000))
        << "texts: " << texts.join(QStringLiteral(" | ")).toStdString();
}

} // namespace
