#pragma once

// The desktop of the alarm's end-to-end tests: a test home whose ALSA
// default device writes into a file, the real dunst on the private bus, and
// the program run with the id Tea.

#include "Dunst.h"
#include "RemoteTools.h"
#include "RunningApp.h"
#include "TestHome.h"
#include "support/TestDesktop.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <gtest/gtest.h>
#include <memory>

// sox's statistics of a sound file: its length in seconds and its RMS
// amplitude; -1 when it cannot be read.
struct TSoundStats
{
    double Seconds = -1;
    double Rms = -1;
};

inline TSoundStats SoundStats(const QString &path)
{
    TSoundStats stats;
    if (!QFileInfo::exists(path))
        return stats;
    const RemoteTools::TToolRun run = RemoteTools::RunTool(
        QStringLiteral("sox"), {path, QStringLiteral("-n"), QStringLiteral("stat")});
    const QRegularExpression length(QStringLiteral(R"(Length \(seconds\):\s*([0-9.]+))"));
    const QRegularExpression rms(QStringLiteral(R"(RMS\s+amplitude:\s*([0-9.]+))"));
    const auto lengthMatch = length.match(run.Errors);
    const auto rmsMatch = rms.match(run.Errors);
    if (lengthMatch.hasMatch() && rmsMatch.hasMatch()) {
        stats.Seconds = lengthMatch.captured(1).toDouble();
        stats.Rms = rmsMatch.captured(1).toDouble();
    }
    return stats;
}

class AlarmE2eTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(InsideTestDesktop());
        ASSERT_FALSE(qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS"));
        ASSERT_TRUE(FHome.IsValid());
        // ALSA's default device writes what it is sent into a file.
        ASSERT_TRUE(WriteText(FHome.Path() + QStringLiteral("/.asoundrc"),
                              "pcm.!default {\n  type file\n  slave.pcm \"null\"\n  file \"" +
                                  SoundFile().toUtf8() + "\"\n  format \"wav\"\n}\n"));
        qputenv("CANBERRA_DRIVER", "alsa");
        FDunst = std::make_unique<TDunst>(FHome.Path() + QStringLiteral("/.."));
        ASSERT_TRUE(FDunst->Ready()) << "dunst did not take " << TDunst::Service.toStdString();
    }

    // The options file the program will read.
    void WriteOptions(const QByteArray &text)
    {
        const QString folder = FHome.Path() + QStringLiteral("/.config/Mirrowen/vazivazor/config");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(WriteText(folder + QStringLiteral("/vazivazor-config.ini"), text));
    }

    QString SoundFile() const { return FHome.Path() + QStringLiteral("/../alarm.wav"); }

    // The program with the id Tea, counting down from seconds.
    void StartCountDown(quint32 seconds, const QStringList &arguments = {})
    {
        if (!FApp) {
            FApp = std::make_unique<TRunningApp>(
                FHome, QStringList{QStringLiteral("-id:Tea")} + arguments, FErrorFile);
            ASSERT_NE(FApp->WaitForMainWindow(), 0u);
            ASSERT_TRUE(FApp->WaitUntil(
                [] { return RemoteTools::Ctl({QStringLiteral("state")}).ExitCode == 0; }, 10000));
            ASSERT_EQ(
                RemoteTools::Ctl({QStringLiteral("direction"), QStringLiteral("down")}).ExitCode,
                0);
        }
        ASSERT_EQ(
            RemoteTools::Ctl({QStringLiteral("start-from"), QString::number(seconds)}).ExitCode, 0);
    }
    static QString Alarm() { return RemoteTools::Ctl({QStringLiteral("alarm")}).Output; }
    bool WaitForAlarm(const QString &answer)
    {
        return FApp->WaitUntil([&] { return Alarm() == answer; }, 20000);
    }

    // The routines file the program will read.
    void WriteRoutines(const QByteArray &text)
    {
        const QString folder = FHome.Path() + QStringLiteral("/.config/Mirrowen/vazivazor/config");
        ASSERT_TRUE(QDir().mkpath(folder));
        ASSERT_TRUE(WriteText(folder + QStringLiteral("/VaziVazor.routines"), text));
    }
    // The bus property Step, as gdbus prints it: "(<'Work · 1 of 3'>,)".
    static QString Step()
    {
        return RemoteTools::RunTool(
                   QStringLiteral("gdbus"),
                   {QStringLiteral("call"), QStringLiteral("--session"), QStringLiteral("--dest"),
                    QStringLiteral("com.mirrowen.VaziVazor"), QStringLiteral("--object-path"),
                    QStringLiteral("/com/mirrowen/VaziVazor"), QStringLiteral("--method"),
                    QStringLiteral("org.freedesktop.DBus.Properties.Get"),
                    QStringLiteral("com.mirrowen.VaziVazor"), QStringLiteral("Step")})
            .Output;
    }
    bool WaitForStep(const QString &text, int timeoutMs = 20000)
    {
        const QString answer = QStringLiteral("(<'") + text + QStringLiteral("'>,)");
        return FApp->WaitUntil([&] { return Step() == answer; }, timeoutMs);
    }

    TTestHome FHome;
    QString FErrorFile; // the program's stderr when set
    std::unique_ptr<TDunst> FDunst;
    std::unique_ptr<TRunningApp> FApp;
};
