// KDE's shortcut daemon when it fails the hot keys: a stand-in for
// kglobalaccel on a private bus (the real daemon cannot be made to stall or
// answer an error on cue) that answers setShortcut the way the test asks.
// Registering must never wait for the daemon; a daemon that fails hands every
// hot key to the next backend and -log says why.

#include "PrivateBus.h"
#include "fakes/FakeGlobalHotkeys.h"
#include "platform/BackendChoice.h"
#include "platform/KGlobalAccelHotkeys.h"
#include "support/WaitUntil.h"

#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <X11/keysym.h>
#include <gtest/gtest.h>

namespace {

// How the stand-in answers setShortcut.
enum class TAnswer
{
    Silence, // never
    Error,   // a D-Bus error
    Taken,   // no keys: the combination is held elsewhere
};

// Stand-in for org.kde.kglobalaccel's daemon object.
class TKGlobalAccelStandIn : public QObject, protected QDBusContext
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.kde.KGlobalAccel")

public:
    explicit TKGlobalAccelStandIn(TAnswer answer) : FAnswer(answer) {}

    int SetShortcutCalls = 0;

public slots:
    void doRegister(const QStringList &) {}

    QList<int> setShortcut(const QStringList &, const QList<int> &, uint)
    {
        ++SetShortcutCalls;
        switch (FAnswer) {
        case TAnswer::Silence:
            setDelayedReply(true); // and never answered
            return {};
        case TAnswer::Error:
            sendErrorReply(QDBusError::AccessDenied, QStringLiteral("stand-in says no"));
            return {};
        case TAnswer::Taken:
            break;
        }
        return {};
    }

private:
    TAnswer FAnswer;
};

class KGlobalAccelStandInTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        qDBusRegisterMetaType<QList<int>>();
        ASSERT_TRUE(FBus.Start()) << FBus.ErrorText().toStdString();
        TBackendChoice::SetLoggingEnabled(true);
        TBackendChoice::SetSink([this](const QString &line) { FLines << line; });
    }
    void TearDown() override
    {
        FHotkeys.reset();
        TBackendChoice::SetSink({});
        TBackendChoice::SetLoggingEnabled(false);
        QDBusConnection::disconnectFromBus(QStringLiteral("vv-kglobalaccel-stand-in"));
    }

    // The stand-in on the bus, and the backend with a fake as its fallback.
    void Start(TAnswer answer)
    {
        QDBusConnection daemonBus = QDBusConnection::connectToBus(
            FBus.Address(), QStringLiteral("vv-kglobalaccel-stand-in"));
        FStandIn = std::make_unique<TKGlobalAccelStandIn>(answer);
        ASSERT_TRUE(daemonBus.registerObject(QStringLiteral("/kglobalaccel"), FStandIn.get(),
                                             QDBusConnection::ExportAllSlots));
        ASSERT_TRUE(daemonBus.registerService(QStringLiteral("org.kde.kglobalaccel")));
        QString reason;
        FHotkeys = TKGlobalAccelHotkeys::Create(
            FBus.Connection(),
            [this] {
                auto made = std::make_unique<FakeGlobalHotkeys>();
                FFallback = made.get();
                return made;
            },
            reason, 2000);
        ASSERT_TRUE(FHotkeys) << reason.toStdString();
    }

    TPrivateBus FBus;
    QStringList FLines;
    std::unique_ptr<TKGlobalAccelStandIn> FStandIn;
    std::unique_ptr<TKGlobalAccelHotkeys> FHotkeys;
    FakeGlobalHotkeys *FFallback = nullptr;
};

struct TFailure
{
    const char *Name;
    TAnswer Answer;
    const char *Reason; // in the -log line
};

class KGlobalAccelFallbackTest : public KGlobalAccelStandInTest,
                                 public ::testing::WithParamInterface<TFailure>
{
};

TEST_P(KGlobalAccelFallbackTest, HandsTheKeysToTheNextBackend)
{
    const TFailure &row = GetParam();
    Start(row.Answer);

    // Registering answers at once: the daemon has not even seen the calls,
    // as its connection shares this thread and the event loop has not run.
    EXPECT_TRUE(FHotkeys->Register(1, XK_F9, hmWin));
    EXPECT_TRUE(FHotkeys->Register(2, XK_F9, hmWin | hmShift));
    EXPECT_EQ(FStandIn->SetShortcutCalls, 0);
    EXPECT_TRUE(FHotkeys->IsRegistered(2));

    ASSERT_TRUE(WaitUntil([&] { return FFallback != nullptr; }, 30000))
        << FLines.join('\n').toStdString();
    EXPECT_EQ(FFallback->Registered().value(1), (FakeGlobalHotkeys::TRegistration{XK_F9, hmWin}));
    EXPECT_EQ(FFallback->Registered().value(2),
              (FakeGlobalHotkeys::TRegistration{XK_F9, hmWin | hmShift}));
    EXPECT_TRUE(FLines.contains(QStringLiteral("hot keys: org.kde.kglobalaccel stopped working: ") +
                                QString::fromLatin1(row.Reason)))
        << FLines.join('\n').toStdString();

    // From now on the next backend serves.
    int pressed = 0;
    QObject::connect(FHotkeys.get(), &IGlobalHotkeys::HotkeyPressed,
                     [&pressed](int id) { pressed = id; });
    FFallback->Press(2);
    EXPECT_EQ(pressed, 2);
    FHotkeys->Unregister(1);
    EXPECT_FALSE(FFallback->IsRegistered(1));
    EXPECT_FALSE(FHotkeys->IsRegistered(1));
    EXPECT_TRUE(FHotkeys->Register(3, XK_F10, {}));
    EXPECT_TRUE(FFallback->IsRegistered(3));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, KGlobalAccelFallbackTest,
    ::testing::Values(TFailure{"Silence", TAnswer::Silence, "no answer within 2 s"},
                      TFailure{"Error", TAnswer::Error, "stand-in says no"}),
    [](const ::testing::TestParamInfo<TFailure> &row) { return row.param.Name; });

// A daemon that answers keeps serving: a combination it gives to another
// component is not registered once the answer is in, and nothing falls
// back. (The real daemon giving the key: tests/desktops' KWin tests.)
TEST_F(KGlobalAccelStandInTest, AKeyHeldElsewhereIsLetGoWithoutFallingBack)
{
    Start(TAnswer::Taken);
    EXPECT_TRUE(FHotkeys->Register(1, XK_F9, hmWin));
    EXPECT_TRUE(WaitUntil([&] { return !FHotkeys->IsRegistered(1); }, 30000));
    EXPECT_EQ(FStandIn->SetShortcutCalls, 1);
    EXPECT_EQ(FFallback, nullptr) << FLines.join('\n').toStdString();
}

} // namespace

#include "KGlobalAccelFallbackTest.moc"
