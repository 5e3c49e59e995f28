#pragma once

#include "support/WaitUntil.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>

// What the alarm-sound tests read back: the freedesktop sound theme's
// files, and the length of a sound file as sox tells it.

inline const QString ThemeFolder = QStringLiteral("/usr/share/sounds/freedesktop/stereo/");

inline bool WriteText(const QString &path, const QByteArray &text)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
}

// The length in seconds of a sound file, as sox tells it; -1 when unknown.
inline double SoundSeconds(const QString &path)
{
    QProcess sox;
    sox.setProcessChannelMode(QProcess::MergedChannels);
    sox.start(QStringLiteral("sox"), {path, QStringLiteral("-n"), QStringLiteral("stat")});
    if (!sox.waitForFinished(20000))
        return -1;
    const auto match = QRegularExpression(QStringLiteral(R"(Length \(seconds\):\s*([0-9.]+))"))
                           .match(QString::fromUtf8(sox.readAll()));
    return match.hasMatch() ? match.captured(1).toDouble() : -1;
}

// The length of what ALSA's file device wrote. The device puts the length
// into the file's header when libcanberra closes it, which may come a little
// after the end of the sound is reported: wait for it.
inline double PlayedSeconds(const QString &path)
{
    double seconds = -1;
    WaitUntil([&] { return (seconds = SoundSeconds(path)) > 0; }, 10000);
    return seconds;
}
