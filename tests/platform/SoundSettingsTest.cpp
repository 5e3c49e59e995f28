// The desktop's sound settings from a real XSETTINGS manager (xsettingsd on
// an X server of the test's own) steer the real libcanberra, whose ALSA
// device writes into a file (~/.asoundrc of a temporary HOME); sox tells
// which sound was played by its length.

#include "SoundFileChecks.h"
#include "desktops/PrivateXServer.h"
#include "platform/CanberraAlertSound.h"
#include "platform/NullSoundSettings.h"
#include "platform/XSettingsData.h"
#include "platform/XSettingsSoundSettings.h"
#include "support/EndProcess.h"
#include "support/WaitUntil.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtEndian>
#include <csignal>
#include <gtest/gtest.h>
#include <memory>

namespace {

// An XSETTINGS blob as a manager publishes it (least significant byte first).
QByteArray XSettingsBlob()
{
    QByteArray data;
    const auto card16 = [&](quint16 v) { data.append(reinterpret_cast<const char *>(&v), 2); };
    const auto card32 = [&](quint32 v) { data.append(reinterpret_cast<const char *>(&v), 4); };
    // Writes what comes before each value: type, a filler byte, name length, the name padded to a
    // multiple of four, and a serial. The 18 characters of "Net/SoundThemeName" get 2 zero bytes,
    // the 21 of "Net/EnableEventSounds" get 3; a length that is already a multiple gets none,
    // thanks to the outer % 4.
    const auto name = [&](quint8 type, const QByteArray &text) {
        data.append(char(type)).append('\0');
        card16(quint16(text.size()));
        data.append(text).append(QByteArray((4 - text.size() % 4) % 4, '\0'));
        card32(0);
    };
    data.append(QByteArray(4, '\0'));
    card32(7);
    // The count must match the settings appended below.
    card32(3);
    name(1, "Net/SoundThemeName");
    // The length counts the text without its padding: 5 for "ocean", followed by 3 zero bytes.
    card32(5);
    data.append("ocean").append(QByteArray(3, '\0'));
    name(0, "Net/EnableEventSounds");
    card32(0);
    name(2, "Gtk/Color");
    for (quint16 part : {1, 2, 3, 4})
        card16(part);
    return data;
}

} // namespace

TEST(XSettingsDataTest, ReadsEachKindAndNothingPastTheEndOfACutOrLyingBlob)
{
    const QByteArray blob = XSettingsBlob();
    const auto settings = ParseXSettings(blob);
    ASSERT_TRUE(settings);
    EXPECT_EQ(settings->value("Net/SoundThemeName").toByteArray(), QByteArray("ocean"));
    EXPECT_EQ(settings->value("Net/EnableEventSounds"), QVariant(0));
    EXPECT_EQ(settings->value("Gtk/Color").toList().size(), 4);

    // Every cut short of the whole is refused, without reading past it.
    for (qsizetype size = 0; size < blob.size(); ++size)
        EXPECT_FALSE(ParseXSettings(blob.left(size))) << size;
    // Counts and lengths that promise more than there is.
    const struct
    {
        const char *Name;
        qsizetype At;
        quint32 Value;
    } lies[] = {
        {"setting count", 8, 0xFFFFFFFFu},
        {"string length", 40, 0xFFFFFFF0u},
        {"unknown type", 12, 9},
    };
    for (const auto &lie : lies) {
        QByteArray data = blob;
        // Four bytes are overwritten in a fresh copy, so the lies don't add up. At offset 12 this
        // covers the type, the filler byte and the name length.
        qToLittleEndian(lie.Value, data.data() + lie.At);
        EXPECT_FALSE(ParseXSettings(data)) << lie.Name;
    }
}

class SoundSettingsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(QFile::exists(ThemeFolder + QStringLiteral("complete.oga")))
            << "the freedesktop sound theme is missing";
        ASSERT_TRUE(FHome.isValid());
        ASSERT_TRUE(FServer.Start()) << FServer.ErrorText().toStdString();
        FOutput = FHome.filePath(QStringLiteral("played.wav"));
        // The "!" replaces the system's default device instead of merging with it. The null slave
        // keeps the test silent while the file device records what would have been heard.
        ASSERT_TRUE(WriteText(FHome.filePath(QStringLiteral(".asoundrc")),
                              "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" +
                                  FOutput.toUtf8() + "\"\n  format \"wav\"\n}\n"));
        // A sound theme of the test's own, one second long, besides the system's
        // (16-bit: libcanberra reads no other WAV).
        const QString theme = FHome.filePath(QStringLiteral("share/sounds/vvtest"));
        ASSERT_TRUE(QDir().mkpath(theme + QStringLiteral("/stereo")));
        ASSERT_TRUE(WriteText(theme + QStringLiteral("/index.theme"),
                              "[Sound Theme]\nName=Test\nDirectories=stereo\n\n"
                              "[stereo]\nOutputProfile=stereo\n"));
        FThemeSound = theme + QStringLiteral("/stereo/alarm-clock-elapsed.wav");
        ASSERT_EQ(QProcess::execute(
                      QStringLiteral("sox"),
                      {QStringLiteral("-n"), QStringLiteral("-b"), QStringLiteral("16"),
                       QStringLiteral("-r"), QStringLiteral("44100"), QStringLiteral("-c"),
                       QStringLiteral("2"), FThemeSound, QStringLiteral("synth"),
                       QStringLiteral("1.0"), QStringLiteral("sine"), QStringLiteral("440")}),
                  0);
        // These variables must be set before libcanberra and ALSA first look at them, so no sound
        // object may be created earlier. The cache folder of its own keeps theme lookups
        // remembered from the user's session out of the test.
        qputenv("HOME", FHome.path().toLocal8Bit());
        qputenv("XDG_CACHE_HOME", FHome.filePath(QStringLiteral("cache")).toLocal8Bit());
        qputenv("XDG_DATA_DIRS",
                (FHome.filePath(QStringLiteral("share")) + QStringLiteral(":/usr/share"))
                    .toLocal8Bit());
        // Without this libcanberra could pick another sound server, and nothing would reach the
        // file.
        qputenv("CANBERRA_DRIVER", "alsa");

        FConnection = xcb_connect(FServer.Display().toLocal8Bit().constData(), nullptr);
        ASSERT_EQ(xcb_connection_has_error(FConnection), 0);
    }
    void TearDown() override
    {
        // This also runs when SetUp stopped at a failed check, so the manager may never have been
        // started and the connection may still be null.
        EndProcess(FManager);
        if (FConnection)
            xcb_disconnect(FConnection);
    }

    // Starts xsettingsd, or makes it read its changed settings.
    void Publish(const QByteArray &settings)
    {
        const QString config = FHome.filePath(QStringLiteral("xsettingsd.conf"));
        ASSERT_TRUE(WriteText(config, settings));
        // The file is already rewritten here, so the signal makes the running manager read the new
        // text. Either way the settings reach the X server some time after the return; callers
        // have to wait for them.
        if (FManager.state() == QProcess::Running) {
            ::kill(pid_t(FManager.processId()), SIGHUP);
            return;
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("DISPLAY"), FServer.Display());
        FManager.setProcessEnvironment(environment);
        FManager.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        FManager.setStandardOutputFile(QProcess::nullDevice());
        FManager.start(QStringLiteral("xsettingsd"), {QStringLiteral("-c"), config});
        ASSERT_TRUE(FManager.waitForStarted()) << "xsettingsd is not installed";
    }

    xcb_window_t Root() const
    {
        return xcb_setup_roots_iterator(xcb_get_setup(FConnection)).data->root;
    }

    // Members are destroyed in reverse order, so this folder outlives the server and the manager
    // that use it.
    QTemporaryDir FHome;
    TPrivateXServer FServer;
    QProcess FManager;
    xcb_connection_t *FConnection = nullptr;
    QString FOutput;
    QString FThemeSound;
};

TEST_F(SoundSettingsTest, TheDesktopsThemeAndEventSoundSwitchChooseWhatPlays)
{
    auto reader = std::make_unique<XSettingsSoundSettings>(FConnection, Root());
    // Ownership moves into the sound below; this pointer lets the test go on watching the same
    // reader.
    XSettingsSoundSettings *settings = reader.get();
    EXPECT_FALSE(settings->HasManager());
    EXPECT_EQ(settings->Read().ThemeName, QString()) << "nobody tells anything yet";
    EXPECT_TRUE(settings->Read().EventSounds);

    Publish("Net/SoundThemeName \"vvtest\"\nNet/EnableEventSounds 0\n");
    ASSERT_TRUE(
        WaitUntil([&] { return settings->Read().ThemeName == QLatin1String("vvtest"); }, 20000));
    // No second wait is needed: a manager publishes all its settings in one property, so the
    // switch arrives together with the theme name.
    EXPECT_FALSE(settings->Read().EventSounds);

    CanberraAlertSound sound(std::move(reader));
    QSignalSpy finished(&sound, &IAlertSound::Finished);
    // Event sounds off: the theme stays silent at once, the user's own file plays.
    sound.Play(QString(), IAlertSound::TKind::Alarm);
    EXPECT_FALSE(QFile::exists(FOutput)) << "the theme's sound played with event sounds off";
    const QString ownFile = ThemeFolder + QStringLiteral("complete.oga");
    sound.Play(ownFile, IAlertSound::TKind::Alarm);
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_NEAR(PlayedSeconds(FOutput), SoundSeconds(ownFile), 0.2);

    // Sounds on: the desktop's theme, not the freedesktop one, gives the alarm.
    QFile::remove(FOutput);
    Publish("Net/SoundThemeName \"vvtest\"\nNet/EnableEventSounds 1\n");
    // The theme name is unchanged this time; only the switch shows that the new settings have
    // arrived.
    ASSERT_TRUE(WaitUntil([&] { return settings->Read().EventSounds; }, 20000));
    sound.Play(QString(), IAlertSound::TKind::Alarm);
    ASSERT_TRUE(finished.wait(30000));
    EXPECT_NEAR(PlayedSeconds(FOutput), SoundSeconds(FThemeSound), 0.2);
}
