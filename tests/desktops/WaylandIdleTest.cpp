// Idle suspension on the real Wayland compositors, started headless: KWin
// with each of its two idle protocols, and GNOME's Mutter, whose idle
// monitor the program asks over D-Bus. Each test has a bus of its own.

#include "Compositor.h"
#include "DesktopPortal.h"
#include "DesktopProgram.h"
#include "PrivateBus.h"
#include "e2e/ProgramFiles.h"
#include "e2e/TestHome.h"
#include "support/TestDesktop.h"
#include "support/WaitUntil.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusReply>
#include <QProcess>
#include <gtest/gtest.h>

namespace {

// The user presses Shift through KWin's fake-input protocol.
const QString KWinFakeKey = QStringLiteral(VV_BINARY_DIR "/tests/desktops/vv-kwin-fake-key");
// The user presses Shift through Mutter's remote-desktop interface.
const QString MutterInputScript = QStringLiteral(VV_SOURCE_DIR "/tests/desktops/mutter-input.py");

class WaylandDesktopTest : public ::testing::Test
{
protected:
    void StartDesktop(TCompositor::TKind kind)
    {
        ASSERT_TRUE(FBus.Start()) << FBus.ErrorText().toStdString();
        FCompositor = std::make_unique<TCompositor>(kind, FBus);
        ASSERT_TRUE(FCompositor->Start()) << FCompositor->ErrorText().toStdString();
    }

    // The program on the compositor, by default suspending after 2 seconds
    // without input.
    void StartProgram(const QString &skippedBackends = QString(),
                      const QMap<QString, QString> &options = {
                          {QStringLiteral("SuspendOnIdle"), QStringLiteral("True")},
                          {QStringLiteral("SuspendOnIdleTimeout"), QStringLiteral("2")},
                          {QStringLiteral("SuspendOnIdleAutoResume"), QStringLiteral("True")}})
    {
        ASSERT_TRUE(FHome.IsValid());
        ASSERT_TRUE(ProgramFiles::WriteOptions(FHome, options));
        QProcessEnvironment env = FHome.Environment();
        FCompositor->AddClientEnvironment(env);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
        env.remove(QStringLiteral("DISPLAY"));
        if (!skippedBackends.isEmpty())
            env.insert(QStringLiteral("VAZIVAZOR_SKIP_BACKENDS"), skippedBackends);
        FProgram = std::make_unique<TDesktopProgram>(env, FBus.Connection());
        ASSERT_TRUE(FProgram->Start({QStringLiteral("-start")})) << "the program did not come up:\n"
                                                                 << FProgram->Log().toStdString();
    }

    void ExpectSuspendedWithoutInput()
    {
        EXPECT_TRUE(FProgram->WaitForState(TDesktopProgram::Suspended, 60000))
            << "state " << FProgram->Query(1) << "\n"
            << FProgram->Log().toStdString();
        // No time is counted while suspended.
        const quint32 value = FProgram->Query(2);
        EXPECT_FALSE(WaitUntil([&] { return FProgram->Query(2) != value; }, 2500));
    }

    void TearDown() override
    {
        if (FProgram && FProgram->IsRunning()) {
            EXPECT_TRUE(FProgram->Exit()) << FProgram->Log().toStdString();
        }
        if (FProgram) {
            const QString log = FProgram->Log();
            for (const char *fault : {"runtime error:", "AddressSanitizer"})
                EXPECT_FALSE(log.contains(QLatin1String(fault))) << log.toStdString();
        }
    }

    // Fires a KDE global shortcut as its key would: the component's
    // invokeShortcut on kglobalaccel.
    void InvokeKdeShortcut(const QString &component, const QString &action)
    {
        const QDBusConnection bus = FBus.Connection();
        QDBusMessage getComponent = QDBusMessage::createMethodCall(
            KGlobalAccel, QStringLiteral("/kglobalaccel"), QStringLiteral("org.kde.KGlobalAccel"),
            QStringLiteral("getComponent"));
        getComponent.setArguments({component});
        const QDBusReply<QDBusObjectPath> path = bus.call(getComponent);
        ASSERT_TRUE(path.isValid()) << path.error().message().toStdString();
        QDBusMessage invoke = QDBusMessage::createMethodCall(
            KGlobalAccel, path.value().path(), QStringLiteral("org.kde.kglobalaccel.Component"),
            QStringLiteral("invokeShortcut"));
        invoke.setArguments({action, QStringLiteral("default")});
        const QDBusMessage reply = bus.call(invoke);
        EXPECT_EQ(reply.type(), QDBusMessage::ReplyMessage) << reply.errorMessage().toStdString();
    }

    // The keys kglobalaccel holds for an action.
    QList<int> KdeShortcutKeys(const QString &component, const QString &action)
    {
        QDBusMessage shortcut = QDBusMessage::createMethodCall(
            KGlobalAccel, QStringLiteral("/kglobalaccel"), QStringLiteral("org.kde.KGlobalAccel"),
            QStringLiteral("shortcut"));
        shortcut.setArguments({QStringList{component, action, QString(), QString()}});
        const QDBusReply<QList<int>> keys = FBus.Connection().call(shortcut);
        return keys.isValid() ? keys.value() : QList<int>{};
    }

    static inline const QString KGlobalAccel = QStringLiteral("org.kde.kglobalaccel");
    static inline const int ShiftSuperF9 =
        QKeyCombination(Qt::ShiftModifier | Qt::MetaModifier, Qt::Key_F9).toCombined();

    TPrivateBus FBus;
    TTestHome FHome;
    std::unique_ptr<TCompositor> FCompositor;
    std::unique_ptr<TDesktopPortal> FPortal;
    std::unique_ptr<TDesktopProgram> FProgram;
};

struct TKWinProtocol
{
    const char *Name;
    const char *Skipped; // VAZIVAZOR_SKIP_BACKENDS
    const char *Chosen;  // the -log line
};

void PrintTo(const TKWinProtocol &row, std::ostream *out)
{
    *out << row.Name;
}

class KWinIdleTest : public WaylandDesktopTest, public ::testing::WithParamInterface<TKWinProtocol>
{
};

TEST_P(KWinIdleTest, SuspendsAfterTheTimeoutWithoutInputAndResumesOnAKeyPress)
{
    const TKWinProtocol &row = GetParam();
    StartDesktop(TCompositor::TKind::KWin);
    StartProgram(QString::fromLatin1(row.Skipped));
    EXPECT_TRUE(FProgram->WaitForLog(QString::fromLatin1(row.Chosen), 10000))
        << FProgram->Log().toStdString();
    ExpectSuspendedWithoutInput();

    // The user comes back: one press of Shift.
    QProcess keyboard;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    FCompositor->AddClientEnvironment(env);
    keyboard.setProcessEnvironment(env);
    keyboard.setProcessChannelMode(QProcess::MergedChannels);
    keyboard.start(KWinFakeKey, {});
    ASSERT_TRUE(keyboard.waitForFinished(30000)) << keyboard.errorString().toStdString();
    ASSERT_EQ(keyboard.exitCode(), 0) << keyboard.readAll().toStdString();
    EXPECT_TRUE(FProgram->WaitForState(TDesktopProgram::Running, 20000))
        << "state " << FProgram->Query(1) << "\n"
        << FProgram->Log().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Protocols, KWinIdleTest,
    ::testing::Values(TKWinProtocol{"ExtIdleNotify", "", "idle time: using ext-idle-notify-v1"},
                      TKWinProtocol{"KdeIdle", "ext-idle-notify-v1",
                                    "idle time: using org_kde_kwin_idle"}),
    [](const ::testing::TestParamInfo<TKWinProtocol> &row) { return row.param.Name; });

TEST_F(WaylandDesktopTest, MutterSuspendsWithoutInput)
{
    StartDesktop(TCompositor::TKind::Mutter);
    StartProgram();
    // Mutter 43 offers neither idle protocol: its D-Bus idle monitor it is.
    EXPECT_TRUE(FProgram->WaitForLog(
        QStringLiteral("idle time: using org.gnome.Mutter.IdleMonitor"), 10000))
        << FProgram->Log().toStdString();
    ExpectSuspendedWithoutInput();
}

TEST_F(WaylandDesktopTest, MutterResumesOnAKeyPress)
{
    StartDesktop(TCompositor::TKind::Mutter);
    StartProgram();
    ExpectSuspendedWithoutInput();

    // The user comes back: one press of Shift is enough.
    QProcess keyboard;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), FBus.Address());
    keyboard.setProcessEnvironment(env);
    keyboard.setProcessChannelMode(QProcess::MergedChannels);
    keyboard.start(QStringLiteral("/usr/bin/python3"), {MutterInputScript, QStringLiteral("1")});
    ASSERT_TRUE(keyboard.waitForStarted()) << keyboard.errorString().toStdString();
    EXPECT_TRUE(FProgram->WaitForState(TDesktopProgram::Running, 20000))
        << "state " << FProgram->Query(1) << "\n"
        << FProgram->Log().toStdString();
    // The script may have ended while the state was awaited.
    ASSERT_TRUE(keyboard.state() == QProcess::NotRunning || keyboard.waitForFinished(30000));
    EXPECT_EQ(keyboard.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(keyboard.exitCode(), 0) << keyboard.readAll().toStdString();
}

// The pause/resume hot key registered with KWin's kglobalaccel, fired as
// System Settings or a key press would, through the component.
TEST_F(WaylandDesktopTest, KWinHotKeyThroughKGlobalAccelTogglesTheCount)
{
    StartDesktop(TCompositor::TKind::KWin);
    StartProgram(QString(), {{QStringLiteral("SuspendOnIdle"), QStringLiteral("False")}});
    ASSERT_TRUE(FProgram->WaitForLog(QStringLiteral("hot keys: using org.kde.kglobalaccel"), 10000))
        << FProgram->Log().toStdString();
    ASSERT_TRUE(FProgram->WaitForState(TDesktopProgram::Running, 10000));

    // The keys of the options are on the action: Shift+Super+F9.
    EXPECT_EQ(KdeShortcutKeys(QStringLiteral("vazivazor"), QStringLiteral("pause-resume")),
              QList<int>{ShiftSuperF9});

    const auto press = [&] {
        InvokeKdeShortcut(QStringLiteral("vazivazor"), QStringLiteral("pause-resume"));
    };
    press();
    EXPECT_TRUE(FProgram->WaitForState(TDesktopProgram::Paused, 10000));
    press();
    EXPECT_TRUE(FProgram->WaitForState(TDesktopProgram::Running, 10000));
}

// The desktop portal's GlobalShortcuts, the real xdg-desktop-portal with
// KDE's back end on KWin (kglobalaccel passed over, as on a desktop where the
// portal is the way to hot keys): the program's session brings the keys of
// the options to KDE's daemon, and a press comes back as the portal's
// Activated signal.
TEST_F(WaylandDesktopTest, KWinHotKeyThroughThePortalTogglesTheCount)
{
    StartDesktop(TCompositor::TKind::KWin);
    FPortal = std::make_unique<TDesktopPortal>(*FCompositor, FBus);
    ASSERT_TRUE(FPortal->Start()) << FPortal->ErrorText().toStdString();
    StartProgram(QStringLiteral("org.kde.kglobalaccel"),
                 {{QStringLiteral("SuspendOnIdle"), QStringLiteral("False")}});
    ASSERT_TRUE(FProgram->WaitForLog(
        QStringLiteral("hot keys: using org.freedesktop.portal.GlobalShortcuts"), 10000))
        << FProgram->Log().toStdString();
    ASSERT_TRUE(FProgram->WaitForState(TDesktopProgram::Running, 10000));

    // KDE names the keys' group after the session's token.
    EXPECT_TRUE(WaitUntil(
        [&] {
            return KdeShortcutKeys(QStringLiteral("vazivazor"), QStringLiteral("pause-resume")) ==
                   QList<int>{ShiftSuperF9};
        },
        30000))
        << FPortal->Log().toStdString();

    InvokeKdeShortcut(QStringLiteral("vazivazor"), QStringLiteral("pause-resume"));
    EXPECT_TRUE(FProgram->WaitForState(TDesktopProgram::Paused, 10000));
    InvokeKdeShortcut(QStringLiteral("vazivazor"), QStringLiteral("pause-resume"));
    EXPECT_TRUE(FProgram->WaitForState(TDesktopProgram::Running, 10000));
    EXPECT_FALSE(FProgram->Log().contains(QStringLiteral("stopped working")))
        << FProgram->Log().toStdString();
}

// The desktop's idle source goes away while the program runs (here the
// program's GUI is on the test's X server, its idle time from the
// compositor): it goes on counting, says why under -log, shows no error;
// after Mutter the X server's idle counter takes over.
struct TVanishingDesktop
{
    const char *Name;
    TCompositor::TKind Kind;
    const char *Chosen;
    const char *GaveUp;
    const char *Then; // the next in line taking over; nullptr: none
};

void PrintTo(const TVanishingDesktop &row, std::ostream *out)
{
    *out << row.Name;
}

class VanishingIdleSourceTest : public WaylandDesktopTest,
                                public ::testing::WithParamInterface<TVanishingDesktop>
{
};

TEST_P(VanishingIdleSourceTest, CountingGoesOnAndTheLogSaysWhy)
{
    const TVanishingDesktop &row = GetParam();
    ASSERT_TRUE(InsideTestDesktop());
    StartDesktop(row.Kind);
    QProcessEnvironment env = FHome.Environment();
    FCompositor->AddClientEnvironment(env);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    if (row.Kind == TCompositor::TKind::Mutter) // GNOME on X11
        env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("GNOME"));
    FProgram = std::make_unique<TDesktopProgram>(env, FBus.Connection());
    ASSERT_TRUE(FProgram->Start({QStringLiteral("-start")})) << FProgram->Log().toStdString();
    ASSERT_TRUE(FProgram->WaitForLog(QString::fromLatin1(row.Chosen), 10000))
        << FProgram->Log().toStdString();
    ASSERT_TRUE(FProgram->WaitForState(TDesktopProgram::Running, 10000));

    FCompositor->Kill();
    EXPECT_TRUE(FProgram->WaitForLog(QString::fromLatin1(row.GaveUp), 30000))
        << FProgram->Log().toStdString();
    if (row.Then) {
        EXPECT_TRUE(FProgram->WaitForLog(QString::fromLatin1(row.Then), 30000))
            << FProgram->Log().toStdString();
    }
    const quint32 value = FProgram->Query(2);
    // Where the X server's idle counter takes over, it has seen no input on
    // the test's display for a while and may suspend the count: a key press
    // there brings it back, as it would for a user.
    EXPECT_TRUE(WaitUntil(
        [&] {
            if (row.Then && FProgram->Query(1) == TDesktopProgram::Suspended)
                QProcess::execute(QStringLiteral("xdotool"), {QStringLiteral("key"),
                                                              QStringLiteral("shift")});
            return FProgram->Query(2) >= value + 2;
        },
        20000))
        << "the count stopped";
    EXPECT_EQ(FProgram->Query(1), TDesktopProgram::Running);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, VanishingIdleSourceTest,
    ::testing::Values(TVanishingDesktop{"KWin", TCompositor::TKind::KWin,
                                        "idle time: using ext-idle-notify-v1",
                                        "idle time: ext-idle-notify-v1 stopped working", nullptr},
                      TVanishingDesktop{"Mutter", TCompositor::TKind::Mutter,
                                        "idle time: using org.gnome.Mutter.IdleMonitor",
                                        "idle time: org.gnome.Mutter.IdleMonitor stopped working",
                                        "idle time: using X11 SYNC idle counter"}),
    [](const ::testing::TestParamInfo<TVanishingDesktop> &row) { return row.param.Name; });

} // namespace
