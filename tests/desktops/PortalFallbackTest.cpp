// The portal hot keys when the portal fails them: a stand-in for the desktop
// portal on a private bus (a real xdg-desktop-portal cannot be made to
// answer an error, refuse or stay silent on cue) that answers
// CreateSession the way the test asks. The backend must hand every hot key
// to the next backend, say why under -log, and never make its caller wait.

#include "PrivateBus.h"
#include "fakes/FakeGlobalHotkeys.h"
#include "platform/BackendChoice.h"
#include "platform/PortalGlobalHotkeys.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QTimer>
#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

// How the stand-in answers CreateSession.
enum class TAnswer
{
    Error,    // a D-Bus error in place of the request handle
    Refusal,  // the handle, then a Response with code 2 (another error)
    Declined, // the handle, then a Response with code 1 (the user said no)
    Silence,  // the handle, then nothing
};

// Stand-in for org.freedesktop.portal.Desktop's GlobalShortcuts.
class TPortalStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.GlobalShortcuts")

public:
    TPortalStandIn(TAnswer answer, const QDBusConnection &bus) : FAnswer(answer), FBus(bus) {}

    int Calls = 0;

public slots:
    QDBusObjectPath CreateSession(const QVariantMap &options)
    {
        ++Calls;
        if (FAnswer == TAnswer::Error) {
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("stand-in says no"));
            return {};
        }
        QString sender = message().service().mid(1);
        sender.replace(QLatin1Char('.'), QLatin1Char('_'));
        const QString request =
            QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2")
                .arg(sender, options.value(QStringLiteral("handle_token")).toString());
        if (FAnswer != TAnswer::Silence) {
            const uint code = FAnswer == TAnswer::Declined ? 1 : 2;
            QTimer::singleShot(0, this, [this, request, code] {
                QDBusMessage response = QDBusMessage::createSignal(
                    request, QStringLiteral("org.freedesktop.portal.Request"),
                    QStringLiteral("Response"));
                response.setArguments({code, QVariantMap{}});
                FBus.send(response);
            });
        }
        return QDBusObjectPath(request);
    }

private:
    TAnswer FAnswer;
    QDBusConnection FBus;
};

struct TFailure
{
    const char *Name;
    TAnswer Answer;
    const char *Reason; // in the -log line
};

void PrintTo(const TFailure &row, std::ostream *out)
{
    *out << row.Name;
}

class PortalFallbackTest : public ::testing::TestWithParam<TFailure>
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(FBus.Start()) << FBus.ErrorText().toStdString();
        TBackendChoice::SetLoggingEnabled(true);
        TBackendChoice::SetSink([this](const QString &line) { FLines << line; });
    }
    void TearDown() override
    {
        TBackendChoice::SetSink({});
        TBackendChoice::SetLoggingEnabled(false);
        QDBusConnection::disconnectFromBus(QStringLiteral("vv-portal-stand-in"));
    }

    TPrivateBus FBus;
    QStringList FLines;
};

TEST_P(PortalFallbackTest, HandsTheKeysToTheNextBackend)
{
    const TFailure &row = GetParam();
    QDBusConnection portalBus =
        QDBusConnection::connectToBus(FBus.Address(), QStringLiteral("vv-portal-stand-in"));
    TPortalStandIn standIn(row.Answer, portalBus);
    ASSERT_TRUE(portalBus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"),
                                         &standIn, QDBusConnection::ExportAllSlots));
    ASSERT_TRUE(portalBus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));

    FakeGlobalHotkeys *fallback = nullptr;
    QString reason;
    std::unique_ptr<TPortalGlobalHotkeys> hotkeys = TPortalGlobalHotkeys::Create(
        FBus.Connection(), false,
        [&fallback] {
            auto made = std::make_unique<FakeGlobalHotkeys>();
            fallback = made.get();
            return made;
        },
        reason, 2000);
    ASSERT_TRUE(hotkeys) << reason.toStdString();

    // Registering answers at once; the portal is asked later.
    EXPECT_TRUE(hotkeys->Register(1, XK_F9, hmWin));
    EXPECT_TRUE(hotkeys->Register(2, XK_F9, hmWin | hmShift));
    EXPECT_TRUE(hotkeys->IsRegistered(2));
    EXPECT_EQ(standIn.Calls, 0);

    ASSERT_TRUE(WaitUntil([&] { return fallback != nullptr; }, 30000))
        << FLines.join('\n').toStdString();
    EXPECT_EQ(standIn.Calls, 1);
    EXPECT_EQ(fallback->Registered().value(2),
              (FakeGlobalHotkeys::TRegistration{XK_F9, hmWin | hmShift}));
    EXPECT_EQ(fallback->Registered().value(1), (FakeGlobalHotkeys::TRegistration{XK_F9, hmWin}));
    EXPECT_TRUE(FLines.contains(
        QStringLiteral("hot keys: org.freedesktop.portal.GlobalShortcuts stopped working: ") +
        QString::fromLatin1(row.Reason)))
        << FLines.join('\n').toStdString();

    // From now on the next backend serves.
    int pressed = 0;
    QObject::connect(hotkeys.get(), &IGlobalHotkeys::HotkeyPressed,
                     [&pressed](int id) { pressed = id; });
    fallback->Press(2);
    EXPECT_EQ(pressed, 2);
    hotkeys->Unregister(1);
    EXPECT_FALSE(fallback->IsRegistered(1));
    EXPECT_FALSE(hotkeys->IsRegistered(1));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, PortalFallbackTest,
    ::testing::Values(TFailure{"Error", TAnswer::Error, "stand-in says no"},
                      TFailure{"Refusal", TAnswer::Refusal, "the portal refused (response 2)"},
                      TFailure{"Declined", TAnswer::Declined, "the user declined"},
                      TFailure{"Silence", TAnswer::Silence, "no answer within 2 s"}),
    [](const ::testing::TestParamInfo<TFailure> &row) { return row.param.Name; });

// No portal running, and none to be started (X11, or no desktop session):
// passed over with the reason rather than started.
TEST(PortalPresenceTest, NotStartedOutsideAWaylandDesktopSession)
{
    TPrivateBus bus;
    ASSERT_TRUE(bus.Start()) << bus.ErrorText().toStdString();
    QString reason;
    EXPECT_FALSE(TPortalGlobalHotkeys::Create(bus.Connection(), false, {}, reason));
    EXPECT_EQ(reason, QStringLiteral("org.freedesktop.portal.Desktop is not running (started on "
                                     "demand only in a Wayland desktop session)"));
}

TEST(PortalTriggerTest, KeysAsThePortalReadsThem)
{
    EXPECT_EQ(TPortalGlobalHotkeys::Trigger(XK_F9, hmWin | hmShift),
              QStringLiteral("SHIFT+LOGO+F9"));
    EXPECT_EQ(TPortalGlobalHotkeys::Trigger(XK_a, hmCtrl | hmAlt), QStringLiteral("CTRL+ALT+a"));
    EXPECT_EQ(TPortalGlobalHotkeys::Trigger(XK_Prior, {}), QStringLiteral("Prior"));
    EXPECT_EQ(TPortalGlobalHotkeys::Trigger(XK_semicolon, hmCtrl), QString());
}

} // namespace

#include "PortalFallbackTest.moc"
