// The tray icon as a StatusNotifierItem, hosted by a real xfce4-panel (with
// xfconfd) on an X server and a bus of the test's own: the item is
// registered, its tooltip carries the hint, Activate brings the window
// back, and its menu is the tray menu. Without any tray, minimising leaves
// the window on the screen.

#include "DesktopProgram.h"
#include "PrivateBus.h"
#include "PrivateXServer.h"
#include "e2e/RemoteTools.h"
#include "e2e/RunningApp.h"
#include "e2e/TestHome.h"
#include "support/WaitUntil.h"

#include <QDBusArgument>
#include <QDBusInterface>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace RemoteTools;

namespace {

// The macro has to be a string literal, as the compiler joins it to the rest of the path.
const QString PanelConfig = QStringLiteral(VV_SOURCE_DIR "/tests/desktops/xfce4-panel.xml");
const QString Watcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString ItemInterface = QStringLiteral("org.kde.StatusNotifierItem");

class SniTrayTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FX.Start()) << FX.ErrorText().toStdString();
        ASSERT_TRUE(FBus.Start()) << FBus.ErrorText().toStdString();
        // xdotool and xwininfo work on the private display.
        FSavedDisplay = qgetenv("DISPLAY");
        // This changes the test process's own environment, which the tools it runs inherit;
        // TearDown puts the saved value back.
        qputenv("DISPLAY", FX.Display().toLocal8Bit());
    }

    void TearDown() override
    {
        // The program is asked to exit while the panel, bus and X server are still up, and the
        // panel is stopped after it. FProgram is null when a test failed before creating it.
        if (FProgram && FProgram->IsRunning()) {
            EXPECT_TRUE(FProgram->Exit()) << FProgram->Log().toStdString();
        }
        FProgram.reset();
        StopPanel();
        qputenv("DISPLAY", FSavedDisplay);
    }

    QProcessEnvironment DesktopEnvironment(const QString &home) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), FX.Display());
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), FBus.Address());
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        // Without this, a toolkit that prefers Wayland could open its windows on the developer's
        // real session instead of the private display.
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        return env;
    }

    // The panel with its notification area, as StatusNotifierWatcher and host.
    void StartPanel()
    {
        ASSERT_TRUE(FPanelHome.isValid());
        const QString channels =
            FPanelHome.filePath(QStringLiteral(".config/xfce4/xfconf/xfce-perchannel-xml"));
        ASSERT_TRUE(QDir().mkpath(channels));
        // The configuration has to be in place before the panel starts, because it is read from
        // this home. QFile::copy does not overwrite, so a second StartPanel in the same test would
        // fail here.
        ASSERT_TRUE(QFile::copy(PanelConfig, channels + QStringLiteral("/xfce4-panel.xml")));
        FPanel.setProcessEnvironment(DesktopEnvironment(FPanelHome.path()));
        FPanel.setProcessChannelMode(QProcess::MergedChannels);
        FPanel.setStandardOutputFile(FPanelHome.filePath(QStringLiteral("panel.log")));
        // The panel normally waits for a window manager at startup, and none runs on this display.
        FPanel.start(QStringLiteral("xfce4-panel"), {QStringLiteral("--disable-wm-check")});
        ASSERT_TRUE(FPanel.waitForStarted())
            << "xfce4-panel: " << FPanel.errorString().toStdString();
        // A started process is not yet a tray: the test goes on only when the watcher reports a
        // host, so a program started afterwards finds one.
        ASSERT_TRUE(WaitUntil([&] { return HostRegistered(); }, 60000))
            << "no StatusNotifier host came up:\n"
            << PanelLog().toStdString();
    }

    // Does nothing when the panel was never started, as in the test without a tray, so TearDown
    // can call it every time.
    void StopPanel()
    {
        if (FPanel.state() == QProcess::NotRunning)
            return;
        FPanel.kill();
        FPanel.waitForFinished();
    }

    QString PanelLog() const
    {
        QFile log(FPanelHome.filePath(QStringLiteral("panel.log")));
        return log.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(log.readAll()) : QString();
    }

    // Builds a new interface on each call, so a poll notices a watcher that has just appeared.
    // Until then the result is an invalid QVariant, which the callers read as false or as an empty
    // list.
    QVariant WatcherProperty(const QString &name) const
    {
        QDBusInterface watcher(Watcher, QStringLiteral("/StatusNotifierWatcher"), Watcher,
                               FBus.Connection());
        return watcher.isValid() ? watcher.property(name.toLatin1().constData()) : QVariant();
    }

    bool HostRegistered() const
    {
        return WatcherProperty(QStringLiteral("IsStatusNotifierHostRegistered")).toBool();
    }

    // The program with the options given and -log, on the private desktop.
    void StartProgram()
    {
        ASSERT_TRUE(FHome.IsValid());
        QProcessEnvironment env = DesktopEnvironment(FHome.Path());
        // Only HOME and the XDG_ variables are taken from the test home. They replace the ones set
        // from its path, while DISPLAY and the bus address keep their private values.
        const QProcessEnvironment homeEnv = FHome.Environment();
        for (const QString &key : homeEnv.keys())
            if (key.startsWith(QLatin1String("XDG_")) || key == QLatin1String("HOME"))
                env.insert(key, homeEnv.value(key));
        // Forces Qt onto X11, where xdotool can find the window and send it keys.
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.remove(QStringLiteral("QT_QPA_PLATFORM_PLUGIN_PATH"));
        FProgram = std::make_unique<TDesktopProgram>(env, FBus.Connection());
        ASSERT_TRUE(FProgram->Start({})) << FProgram->Log().toStdString();
        QString found;
        ASSERT_TRUE(WaitUntil(
            [&] {
                return RunXdotool({QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                                   QStringLiteral("--pid"), QString::number(FProgram->ProcessId()),
                                   QStringLiteral("--class"), QStringLiteral("ZEVivoRovoz10Idare")},
                                  &found);
            },
            20000))
            << "no main window";
        // xdotool prints one window id per line and the first is used: "4194311\n4194320" gives
        // 4194311.
        FWindow = found.split(QLatin1Char('\n')).constFirst().toUInt();
    }

    // Shift+Esc in the window: the minimise command.
    bool Minimize() const
    {
        // windowfocus sets the focus directly, whereas windowactivate would need a window manager.
        // With --sync it returns after the focus has changed, so the key press that follows
        // reaches this window.
        return RunXdotool({QStringLiteral("windowfocus"), QStringLiteral("--sync"),
                           QString::number(FWindow)}) &&
               RunXdotool({QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("50"),
                           QStringLiteral("shift+Escape")});
    }

    // "service/path" of the program's item, as the watcher lists it.
    QString ProgramItem() const
    {
        // Takes the first item listed to be the program's, which relies on nothing else
        // registering one on this private bus. Empty means not registered yet.
        const QStringList items =
            WatcherProperty(QStringLiteral("RegisteredStatusNotifierItems")).toStringList();
        return items.isEmpty() ? QString() : items.constFirst();
    }

    // The X server and the bus are declared first and so destroyed last, after the processes that
    // use them.
    TPrivateXServer FX;
    TPrivateBus FBus;
    QTemporaryDir FPanelHome;
    QProcess FPanel;
    TTestHome FHome;
    std::unique_ptr<TDesktopProgram> FProgram;
    quint32 FWindow = 0;
    QByteArray FSavedDisplay;
};

TEST_F(SniTrayTest, ItemCarriesTheHintRestoresTheWindowAndOffersTheTrayMenu)
{
    // The panel goes first, so that a tray host is already registered when the program starts.
    StartPanel();
    StartProgram();
    EXPECT_TRUE(FProgram->WaitForLog(QStringLiteral("tray: using StatusNotifierItem"), 10000))
        << FProgram->Log().toStdString();

    QString item;
    // The lambda stores each answer in item as it tests it, so the value that ended the wait is
    // the one used below.
    ASSERT_TRUE(WaitUntil([&] { return !(item = ProgramItem()).isEmpty(); }, 20000))
        << "the item was not registered with the watcher";
    // An entry is a service with or without a path. ":1.7/StatusNotifierItem" has its slash at 4
    // and splits into ":1.7" and "/StatusNotifierItem"; an entry without a slash gives -1, so all
    // of it is the service and the default path applies.
    const qsizetype slash = item.indexOf(QLatin1Char('/'));
    const QString service = slash > 0 ? item.left(slash) : item;
    const QString path = slash > 0 ? item.mid(slash) : QStringLiteral("/StatusNotifierItem");
    const QStringList dbusSend = {QStringLiteral("--bus=") + FBus.Address(),
                                  QStringLiteral("--print-reply"),
                                  QStringLiteral("--dest=") + service};

    // The tooltip: the state and the value, as the hint shows them.
    const TToolRun tooltip =
        RunTool(QStringLiteral("dbus-send"),
                dbusSend + QStringList{path, QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                                       QStringLiteral("string:") + ItemInterface,
                                       QStringLiteral("string:ToolTip")});
    EXPECT_TRUE(tooltip.Output.contains(QStringLiteral("Idle - 0.00:00:00")))
        << tooltip.Output.toStdString() << tooltip.Errors.toStdString();

    // Into the tray, and back with Activate.
    ASSERT_TRUE(Minimize());
    EXPECT_TRUE(WaitUntil([&] { return !IsViewable(FWindow); }, 10000)) << "not hidden in the tray";
    const TToolRun activate =
        RunTool(QStringLiteral("dbus-send"),
                dbusSend + QStringList{path, ItemInterface + QStringLiteral(".Activate"),
                                       QStringLiteral("int32:0"), QStringLiteral("int32:0")});
    // With --print-reply dbus-send waits for the answer and exits non-zero on a D-Bus error, so 0
    // means the item accepted the call. Whether the window came back is checked separately, as
    // that may take longer.
    EXPECT_EQ(activate.ExitCode, 0) << activate.Errors.toStdString();
    EXPECT_TRUE(WaitUntil([&] { return IsViewable(FWindow); }, 10000)) << "not restored";

    // The item's menu is the tray menu.
    const TToolRun menuPath =
        RunTool(QStringLiteral("dbus-send"),
                dbusSend + QStringList{path, QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                                       QStringLiteral("string:") + ItemInterface,
                                       QStringLiteral("string:Menu")});
    const qsizetype at = menuPath.Output.indexOf(QStringLiteral("object path \""));
    ASSERT_GE(at, 0) << menuPath.Output.toStdString();
    // The marker is 13 characters long, its opening quote included. From 'object path "/MenuBar"'
    // mid leaves '/MenuBar"', and section cuts that at the closing quote to give "/MenuBar".
    const QString menu = menuPath.Output.mid(at + 13).section(QLatin1Char('"'), 0, 0);
    // Asks for the layout from the root item, 0, with no depth limit, -1, and an empty property
    // list, which stands for all properties, so the labels are in the reply.
    const TToolRun layout =
        RunTool(QStringLiteral("dbus-send"),
                dbusSend + QStringList{menu, QStringLiteral("com.canonical.dbusmenu.GetLayout"),
                                       QStringLiteral("int32:0"), QStringLiteral("int32:-1"),
                                       QStringLiteral("array:string:")});
    // In this menu protocol an underscore precedes the access key, so the labels are matched with
    // it.
    for (const char *label : {"R_estore", "E_xit"})
        EXPECT_TRUE(layout.Output.contains(QLatin1String(label)))
            << label << " missing:\n"
            << layout.Output.toStdString() << layout.Errors.toStdString();
}

// StartPanel is left out on purpose, so no watcher is on the bus. The final check expects its wait
// to fail, so a passing run takes the full 3 s during which the window has to stay viewable.
TEST_F(SniTrayTest, WithoutATrayMinimisingLeavesTheWindowOnTheScreen)
{
    StartProgram();
    EXPECT_TRUE(FProgram->WaitForLog(QStringLiteral("tray: using none"), 10000))
        << FProgram->Log().toStdString();
    ASSERT_TRUE(Minimize());
    // No window manager here to iconify it: it must simply stay mapped.
    EXPECT_FALSE(WaitUntil([&] { return !IsViewable(FWindow); }, 3000))
        << "the window went away with no tray to bring it back from";
}

} // namespace
