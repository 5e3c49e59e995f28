// The real program as a screen reader sees it: its accessibility tree read
// over AT-SPI (the accessibility bus of at-spi2-core, started on demand in
// the test's session bus) with pyatspi, the library screen readers use.

#include "RemoteTools.h"
#include "RunningApp.h"
#include "TestHome.h"
#include "support/TestDesktop.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>
#include <xcb/xcb.h>

using namespace RemoteTools;

namespace {

const QString ProbeScript = QStringLiteral(VV_SOURCE_DIR "/tests/e2e/atspi_probe.py");
const QString IdleTitle = QStringLiteral("(Idle) Mirrowen VaziVazor");
const QString RunningTitle = QStringLiteral("(Running) Mirrowen VaziVazor");
const QString PausedTitle = QStringLiteral("(Paused) Mirrowen VaziVazor");
const QString StartButton = QStringLiteral("Start: up");

struct TAccessible
{
    QString Role;
    QString Name;
    QString Description;
    QString Text;
    bool HasText = false;
    bool Showing = true; // hidden objects are not presented to the user
    QStringList Actions;
    bool HasValue = false;
    double Value = 0;
    double Maximum = 0;
};

QList<QJsonObject> JsonLines(const QString &output)
{
    QList<QJsonObject> lines;
    for (const QString &line : output.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        lines << QJsonDocument::fromJson(line.toUtf8()).object();
    return lines;
}

// The address of the session's accessibility bus, or empty when none answers.
QString SessionAccessibilityBus()
{
    const QDBusMessage reply = QDBusConnection::sessionBus().call(
        QDBusMessage::createMethodCall(
            QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
            QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress")),
        QDBus::Block, 30000);
    return reply.type() == QDBusMessage::ReplyMessage && !reply.arguments().isEmpty()
               ? reply.arguments().constFirst().toString()
               : QString();
}

// Puts the session's accessibility bus back into the display's announcement
// (the root window's AT_SPI_BUS), which the program and pyatspi read first:
// a desktop that another test starts with its own bus can announce its own
// there and take it away again when it ends.
bool AnnounceOnTheDisplay(const QString &address)
{
    xcb_connection_t *connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const QByteArray name("AT_SPI_BUS");
    xcb_intern_atom_reply_t *atom = xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, quint16(name.size()), name.constData()),
        nullptr);
    const bool ok = atom != nullptr;
    if (ok) {
        const QByteArray value = address.toUtf8();
        xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, screen->root, atom->atom,
                            XCB_ATOM_STRING, 8, quint32(value.size()), value.constData());
        xcb_flush(connection);
        free(atom);
    }
    xcb_disconnect(connection);
    return ok;
}

class AccessibilityE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InsideTestDesktop(true));
        ASSERT_TRUE(QFileInfo::exists(TRunningApp::BinaryPath())) << "no program binary";
        ASSERT_TRUE(FHome.IsValid());
        // Qt offers its tree only when a screen reader asked for it, or
        // when told to always.
        qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
        const QString bus = SessionAccessibilityBus();
        ASSERT_FALSE(bus.isEmpty()) << "no accessibility bus on the session bus";
        ASSERT_TRUE(AnnounceOnTheDisplay(bus));
        FApp = std::make_unique<TRunningApp>(FHome, QStringList{});
        ASSERT_TRUE(FApp->Started());
        ASSERT_NE(FApp->WaitForMainWindow(), 0u) << "the main window did not appear";
        FPid = WindowPid(FApp->MainWindow());
        ASSERT_NE(FPid, 0);
    }

    // Runs the probe; a missing pyatspi or accessibility bus fails here.
    TToolRun Probe(const QStringList &arguments, int timeoutMs = 60000)
    {
        const TToolRun run = RunTool(
            QStringLiteral("/usr/bin/python3"),
            QStringList{ProbeScript, arguments.first(), QString::number(FPid)} + arguments.mid(1),
            timeoutMs);
        EXPECT_TRUE(run.Finished && run.ExitCode == 0)
            << "atspi_probe.py " << arguments.join(QLatin1Char(' ')).toStdString() << " failed ("
            << run.ExitCode << "): " << run.Errors.toStdString();
        return run;
    }

    QList<TAccessible> Tree()
    {
        QList<TAccessible> tree;
        for (const QJsonObject &line : JsonLines(Probe({QStringLiteral("tree")}).Output)) {
            TAccessible node;
            node.Role = line.value(QStringLiteral("role")).toString();
            node.Name = line.value(QStringLiteral("name")).toString();
            node.Description = line.value(QStringLiteral("description")).toString();
            node.HasText = line.contains(QStringLiteral("text"));
            node.Showing = line.value(QStringLiteral("showing")).toBool(true);
            node.Text = line.value(QStringLiteral("text")).toString();
            node.HasValue = line.contains(QStringLiteral("value"));
            node.Value = line.value(QStringLiteral("value")).toDouble();
            node.Maximum = line.value(QStringLiteral("maximum")).toDouble();
            for (const auto &action : line.value(QStringLiteral("actions")).toArray())
                node.Actions << action.toString();
            tree << node;
        }
        return tree;
    }

    static const TAccessible *Named(const QList<TAccessible> &tree, const QString &name)
    {
        for (const TAccessible &node : tree)
            if (node.Name == name)
                return &node;
        return nullptr;
    }

    static const TAccessible *NamedLike(const QList<TAccessible> &tree, const QString &prefix)
    {
        for (const TAccessible &node : tree)
            if (node.Name.startsWith(prefix))
                return &node;
        return nullptr;
    }

    TTestHome FHome;
    std::unique_ptr<TRunningApp> FApp;
    qint64 FPid = 0;
};

} // namespace

TEST_F(AccessibilityE2eTest, EveryControlHasANameAndTheReadOutsTheirValues)
{
    const QList<TAccessible> tree = Tree();
    ASSERT_FALSE(tree.isEmpty());

    // The three read-outs: a name saying what they show, the value as text.
    const struct
    {
        QString Name;
        QString Value;
    } readouts[] = {{QStringLiteral("Time"), QStringLiteral("0.00:00:00")},
                    {QStringLiteral("Total minutes"), QStringLiteral("0 min")},
                    {QStringLiteral("Total seconds"), QStringLiteral("0 s")}};
    for (const auto &readout : readouts) {
        const TAccessible *node = Named(tree, readout.Name);
        ASSERT_NE(node, nullptr) << readout.Name.toStdString();
        EXPECT_TRUE(node->HasText) << readout.Name.toStdString();
        EXPECT_EQ(node->Text, readout.Value) << readout.Name.toStdString();
        EXPECT_EQ(node->Description, readout.Value) << readout.Name.toStdString();
    }

    // The buttons, each with a description; those enabled while idle (not
    // Stop) with an action.
    for (const QString &name : {StartButton, QStringLiteral("Stop"), QStringLiteral("Options")}) {
        const TAccessible *button = Named(tree, name);
        ASSERT_NE(button, nullptr) << name.toStdString();
        EXPECT_EQ(button->Role, QStringLiteral("push button")) << name.toStdString();
        EXPECT_EQ(button->Actions.isEmpty(), name == QStringLiteral("Stop")) << name.toStdString();
        EXPECT_FALSE(button->Description.isEmpty()) << name.toStdString();
    }

    // The status panes speak their label with the value.
    const TAccessible *state = NamedLike(tree, QStringLiteral("State:"));
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->Name.endsWith(QStringLiteral("Idle"))) << state->Name.toStdString();
    const TAccessible *mode = NamedLike(tree, QStringLiteral("Mode:"));
    ASSERT_NE(mode, nullptr);
    EXPECT_TRUE(mode->Name.endsWith(QStringLiteral("Up"))) << mode->Name.toStdString();
    EXPECT_NE(NamedLike(tree, QStringLiteral("Version:")), nullptr);
    // The progress bar is one, with a value (nothing counted down yet).
    const TAccessible *progress = Named(tree, QStringLiteral("Count-down progress"));
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->Role, QStringLiteral("progress bar"));
    EXPECT_TRUE(progress->HasValue);
    EXPECT_EQ(progress->Value, 0.0);

    // The application goes by the program's name, not by its window class,
    // and no empty label without a name is shown in the window.
    EXPECT_EQ(tree.first().Role, QStringLiteral("application"));
    EXPECT_EQ(tree.first().Name, QStringLiteral("VaziVazor"));
    for (qsizetype i = 0; i < tree.size(); ++i) {
        const TAccessible &node = tree.at(i);
        if (node.Role == QStringLiteral("label") && node.Showing) {
            EXPECT_FALSE(node.Name.isEmpty() && node.Text.isEmpty())
                << "an empty, unnamed label after " << tree.value(i - 1).Role.toStdString() << " \""
                << tree.value(i - 1).Name.toStdString() << "\"";
        }
    }

    // The set-value dialog's fields are named after their labels.
    ASSERT_TRUE(FApp->SendKeys(FApp->MainWindow(), {QStringLiteral("F8")}));
    const quint32 dialog = FApp->WaitForWindowTitled(QStringLiteral("^Set initial timer value$"));
    ASSERT_NE(dialog, 0u);
    const QList<TAccessible> withDialog = Tree();
    for (const char *field : {"Days", "Hours", "Minutes", "Seconds"}) {
        const TAccessible *spin = Named(withDialog, QLatin1String(field));
        ASSERT_NE(spin, nullptr) << field;
        EXPECT_EQ(spin->Role, QStringLiteral("spin button")) << field;
    }
    const TAccessible *presets = Named(withDialog, QStringLiteral("Presets"));
    ASSERT_NE(presets, nullptr);
    EXPECT_EQ(presets->Role, QStringLiteral("combo box"));
    ASSERT_TRUE(FApp->SendKeys(dialog, {QStringLiteral("Escape")}));

    // No button is left without a name.
    for (const TAccessible &node : withDialog) {
        if (node.Role == QStringLiteral("push button")) {
            EXPECT_FALSE(node.Name.isEmpty()) << "an unnamed button";
        }
    }
}

TEST_F(AccessibilityE2eTest, StartButtonsActionStartsTheCountAndOnlyStateChangesAreAnnounced)
{
    ASSERT_TRUE(FApp->WaitForMainTitle(IdleTitle));

    // Listen while the start button is pressed through its accessible
    // action and the count runs for several seconds.
    const TToolRun watched = Probe({QStringLiteral("watch"), QStringLiteral("4.5"), StartButton});
    ASSERT_TRUE(FApp->WaitForMainTitle(RunningTitle)) << FApp->MainWindowTitle().toStdString();

    int stateAnnouncements = 0;
    for (const QJsonObject &event : JsonLines(watched.Output)) {
        const QString name = event.value(QStringLiteral("name")).toString();
        EXPECT_NE(name, QStringLiteral("Time")) << "the time read-out raised an event";
        EXPECT_NE(name, QStringLiteral("Total minutes"));
        EXPECT_NE(name, QStringLiteral("Total seconds"));
        if (name.startsWith(QStringLiteral("State:")) &&
            event.value(QStringLiteral("type")).toString().contains(QStringLiteral("name")))
            ++stateAnnouncements;
    }
    EXPECT_EQ(stateAnnouncements, 1) << watched.Output.toStdString();
    // Four seconds of counting raise a handful of events, not one a second
    // per read-out.
    EXPECT_LT(JsonLines(watched.Output).size(), 8) << watched.Output.toStdString();

    // Paused through the same button (now "Pause"), the read-outs tell the
    // value the program holds.
    Probe({QStringLiteral("press"), QStringLiteral("Pause")});
    ASSERT_TRUE(FApp->WaitForMainTitle(PausedTitle)) << FApp->MainWindowTitle().toStdString();
    const TToolRun value = Ctl({QStringLiteral("value")});
    ASSERT_TRUE(value.Finished && value.ExitCode == 0) << value.Errors.toStdString();
    const quint32 seconds = value.Output.toUInt();
    EXPECT_GE(seconds, 3u);

    const QList<TAccessible> tree = Tree();
    const TAccessible *time = Named(tree, QStringLiteral("Time"));
    const TAccessible *totalSeconds = Named(tree, QStringLiteral("Total seconds"));
    ASSERT_NE(time, nullptr);
    ASSERT_NE(totalSeconds, nullptr);
    EXPECT_EQ(totalSeconds->Text, QStringLiteral("%1 s").arg(seconds));
    EXPECT_EQ(time->Text, QStringLiteral("0.00:%1:%2")
                              .arg(seconds / 60, 2, 10, QLatin1Char('0'))
                              .arg(seconds % 60, 2, 10, QLatin1Char('0')));
    const TAccessible *state = NamedLike(tree, QStringLiteral("State:"));
    ASSERT_NE(state, nullptr);
    EXPECT_TRUE(state->Name.endsWith(QStringLiteral("Paused"))) << state->Name.toStdString();
}
