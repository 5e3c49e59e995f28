// What a blind user hears of the real program: Orca, the screen reader,
// listens on the test desktop's accessibility bus, and its debug log tells
// what it says when the count starts, pauses, is suspended for the user's
// absence and when the alarm rings, with the focus left where it was.

#include "ProgramFiles.h"
#include "RemoteTools.h"
#include "RunningApp.h"
#include "ScreenReader.h"
#include "TestHome.h"
#include "support/EndProcess.h"
#include "support/TestDesktop.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QProcess>
#include <QScopeGuard>
#include <gtest/gtest.h>
#include <memory>

using namespace RemoteTools;

namespace {

// Orca queries the program over the bus for every event it hears and falls
// behind on a loaded machine; what it says comes in order, but late.
constexpr int SpeechTimeoutMs = 120000;

void Nudge()
{
    RunXdotool({QStringLiteral("mousemove_relative"), QStringLiteral("--"), QStringLiteral("3"),
                QStringLiteral("0")});
}

bool CtlDone(const QStringList &arguments)
{
    return Ctl(arguments).ExitCode == 0;
}

} // namespace

TEST(ScreenReaderE2eTest, OrcaSpeaksEachChangeOfStateAndTheAlarm)
{
    ASSERT_TRUE(InsideTestDesktop(true));
    TTestHome home;
    ASSERT_TRUE(home.IsValid());
    ASSERT_TRUE(ProgramFiles::WriteOptions(
        home, {{QStringLiteral("SuspendOnIdle"), QStringLiteral("True")},
               {QStringLiteral("SuspendOnIdleTimeout"), QStringLiteral("10")},
               {QStringLiteral("SuspendOnIdleAutoResume"), QStringLiteral("True")}}));
    // A notification service of its own: one started by the bus on demand
    // may keep the program's notices waiting.
    QProcess dunst;
    dunst.setStandardOutputFile(QProcess::nullDevice());
    dunst.setStandardErrorFile(QProcess::nullDevice());
    dunst.start(QStringLiteral("dunst"), {});
    ASSERT_TRUE(dunst.waitForStarted(10000)) << "dunst is not installed";
    ASSERT_TRUE(WaitUntil(
        [] {
            return QDBusConnection::sessionBus().interface()->isServiceRegistered(
                QStringLiteral("org.freedesktop.Notifications"));
        },
        20000));
    const auto endDunst = qScopeGuard([&] { EndProcess(dunst); });
    TScreenReader orca(home.Path() + QStringLiteral("/.."));
    ASSERT_TRUE(orca.Ready()) << orca.Problem().toStdString();

    TRunningApp app(home, {});
    ASSERT_NE(app.WaitForMainWindow(), 0u);
    ASSERT_TRUE(app.WaitUntil([] { return CtlDone({QStringLiteral("state")}); }, 10000));

    // The user is at the desk; keys go to the program, the focus stays put.
    const struct
    {
        const char *Name;
        QStringList Command; // empty: nobody does anything
        QString Said;
    } steps[] = {
        {"start", {QStringLiteral("start")}, QStringLiteral("Running")},
        {"pause", {QStringLiteral("pause")}, QStringLiteral("Paused")},
        {"resume", {QStringLiteral("resume")}, QStringLiteral("Running")},
        {"away", {}, QStringLiteral("Suspended")},
        {"stop", {QStringLiteral("stop")}, QStringLiteral("Idle")},
    };
    for (const auto &step : steps) {
        SCOPED_TRACE(step.Name);
        orca.Mark();
        if (!step.Command.isEmpty()) {
            Nudge();
            ASSERT_TRUE(CtlDone(step.Command));
        }
        EXPECT_TRUE(orca.WaitToSay(step.Said, SpeechTimeoutMs))
            << orca.Said().join(u'\n').toStdString();
    }

    // A count-down that ends: the alarm is said, not the idle state.
    ASSERT_TRUE(CtlDone({QStringLiteral("direction"), QStringLiteral("down")}));
    Nudge();
    ASSERT_TRUE(CtlDone({QStringLiteral("start-from"), QStringLiteral("2")}));
    orca.Mark();
    EXPECT_TRUE(orca.WaitToSay(QStringLiteral("Time is up"), SpeechTimeoutMs))
        << orca.Said().join(u'\n').toStdString();
    EXPECT_FALSE(orca.Said().join(u'\n').contains(QStringLiteral("Idle")))
        << orca.Said().join(u'\n').toStdString();
    ASSERT_TRUE(CtlDone({QStringLiteral("dismiss")}));
}
