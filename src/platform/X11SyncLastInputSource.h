#pragma once

#include "platform/ILastInputSource.h"
#include "platform/X11Display.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <memory>
#include <optional>
#include <xcb/sync.h>

// The last input from the X server's IDLETIME counter (the SYNC extension).
// Asked, it reads the counter. Watching, it lets the server raise alarms
// instead: one when the counter reaches the watched idle time, then one when
// it falls back (the user's next input), and so on; between alarms it
// answers from the last alarm without asking the server again, so a count
// that tests idleness every second costs the server and the program nothing.
class X11SyncLastInputSource final : public ILastInputSource, private QAbstractNativeEventFilter
{
public:
    // Empty when the X server has no SYNC extension or no IDLETIME counter.
    static std::unique_ptr<X11SyncLastInputSource> Create(const TX11Display &display);
    ~X11SyncLastInputSource() override;

    bool LastInputTick(quint32 &tick) const override;
    bool WatchIdle(quint32 idleTimeoutMs, TIdleListener listener) override;
    void StopWatchingIdle() override;

    // Milliseconds since the user's last input, read from the counter now.
    bool IdleMilliseconds(quint32 &idle) const;

private:
    X11SyncLastInputSource(const TX11Display &display, xcb_sync_counter_t idleCounter,
                           quint8 firstEvent);

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *result) override;
    // Replaces alarm by one that fires once the counter passes value
    // in the direction of testType.
    void ArmAlarm(xcb_sync_alarm_t &alarm, qint64 &armedValue, qint64 value,
                  xcb_sync_testtype_t testType);
    void DestroyAlarm(xcb_sync_alarm_t &alarm);
    void AlarmFired(xcb_sync_alarm_t alarm, qint64 alarmValue, qint64 counterValue);
    // Reads the counter and notes when the last input was.
    bool Refresh() const;

    TX11Display FDisplay;
    xcb_sync_counter_t FIdleCounter;
    quint8 FAlarmNotifyEvent;
    xcb_sync_alarm_t FIdleAlarm = XCB_NONE;   // the counter reached the watched time
    xcb_sync_alarm_t FReturnAlarm = XCB_NONE; // the counter fell back: input
    qint64 FIdleAlarmValue = 0;
    qint64 FReturnAlarmValue = 0;
    std::optional<quint32> FWatchedMs;
    bool FIdleReached = false;
    mutable quint32 FKnownInputTick = 0; // an input known to have happened then
    TIdleListener FListener;
    QObject FContext; // the listener is called from the event loop through it
};
