#pragma once

#include "platform/ILastInputSource.h"

#include <QDBusConnection>
#include <QObject>
#include <memory>

// The last input from GNOME's Mutter (org.gnome.Mutter.IdleMonitor on the
// session bus), on X11 and Wayland alike. Mutter can only be asked, so the
// question GetIdletime goes out when the engine asks, at most once a
// second and never while one is still unanswered; the engine gets the
// answer of the last reply. The engine asks only while a count runs with
// idle suspension on, so there is no traffic otherwise. Nothing blocks the
// GUI thread: a Mutter that answers late or not at all leaves the last
// answer in place, and one that has gone makes the idle time unknown.
class TMutterIdleLastInputSource final : public QObject, public ILastInputSource
{
    Q_OBJECT

public:
    static constexpr char BackendName[] = "org.gnome.Mutter.IdleMonitor";
    static constexpr int AskIntervalMs = 1000;
    static constexpr int AnswerTimeoutMs = 5000;

    // Empty, with the reason, when Mutter is not on the bus.
    static std::unique_ptr<TMutterIdleLastInputSource> Create(const QDBusConnection &bus,
                                                              QString &reason);

    bool LastInputTick(quint32 &tick) const override;

private:
    explicit TMutterIdleLastInputSource(const QDBusConnection &bus);
    void Ask();
    void Answered(bool ok, quint64 idleMs, const QString &error);

    QDBusConnection FBus;
    bool FAsking = false;
    bool FAsked = false;
    quint32 FAskedAt = 0;
    bool FKnown = false;
    bool FFailed = false;
    quint32 FLastInputTick = 0;
};
