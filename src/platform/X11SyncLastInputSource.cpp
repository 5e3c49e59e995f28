/*
 * Turns the X server's idle counter into the tick of the user's last input. Create finds the
 * counter and builds the object. Without a watch, each question costs a round trip to the server;
 * a watch instead keeps two one-shot alarms that arm each other in turn. Their events enter
 * through nativeEventFilter, AlarmFired updates FKnownInputTick and FIdleReached, and the listener
 * runs later from the event loop. LastInputTick answers from that shared state, and FWatchedMs
 * tells whether a watch is on.
 */
#include "platform/X11SyncLastInputSource.h"

#include "platform/SystemClock.h"

#include <QCoreApplication>
#include <cstdlib>
#include <cstring>
#include <string_view>

namespace {

qint64 ToInt64(const xcb_sync_int64_t &value)
{
    // The shift is done unsigned, so a negative hi is well defined: hi = -1 with lo = 0xFFFFFFFF
    // gives 64 set bits, that is -1.
    return static_cast<qint64>((static_cast<quint64>(static_cast<quint32>(value.hi)) << 32) |
                               value.lo);
}

xcb_sync_int64_t FromInt64(qint64 value)
{
    // The inverse of ToInt64: 5000 becomes hi 0 and lo 5000.
    return xcb_sync_int64_t{static_cast<int32_t>(static_cast<quint64>(value) >> 32),
                            static_cast<uint32_t>(static_cast<quint64>(value) & 0xFFFFFFFFu)};
}

// Reads the list of system counters from the reply itself: each entry is
// the counter (4 bytes), its resolution (8), the name's length (2) and the
// name, padded to 4 bytes. (libxcb's accessors assume a padded header and
// read every name two bytes off.)
xcb_sync_counter_t FindIdleCounter(xcb_connection_t *connection)
{
    xcb_sync_list_system_counters_reply_t *reply = xcb_sync_list_system_counters_reply(
        connection, xcb_sync_list_system_counters(connection), nullptr);
    if (!reply)
        return XCB_NONE;
    constexpr std::string_view wanted = "IDLETIME";
    constexpr std::size_t headerSize = 14;
    const auto *entry = reinterpret_cast<const unsigned char *>(reply + 1);
    // A reply has 32 fixed bytes, and its length counts the 4-byte units after them, so end is one
    // past the last byte received.
    const unsigned char *end =
        reinterpret_cast<const unsigned char *>(reply) + 32 + std::size_t(reply->length) * 4;
    xcb_sync_counter_t found = XCB_NONE;
    for (quint32 i = 0; i < reply->counters_len && entry + headerSize <= end; ++i) {
        quint32 counter = 0;
        quint16 nameLength = 0;
        std::memcpy(&counter, entry, sizeof counter);
        std::memcpy(&nameLength, entry + 12, sizeof nameLength);
        if (entry + headerSize + nameLength > end)
            break;
        const std::string_view name(reinterpret_cast<const char *>(entry + headerSize), nameLength);
        if (name == wanted) {
            found = counter;
            break;
        }
        // For IDLETIME, 14 + 8 + 3 = 25, and clearing the two low bits gives 24, the start of the
        // next entry.
        entry += (headerSize + nameLength + 3) & ~std::size_t(3);
    }
    // The names looked at above point into the reply, so it is freed only after the loop.
    std::free(reply);
    return found;
}

} // namespace

std::unique_ptr<X11SyncLastInputSource> X11SyncLastInputSource::Create(const TX11Display &display)
{
    if (!display.Connection || xcb_connection_has_error(display.Connection))
        return nullptr;
    // This data belongs to the connection and must not be freed, unlike the replies.
    const xcb_query_extension_reply_t *extension =
        xcb_get_extension_data(display.Connection, &xcb_sync_id);
    if (!extension || !extension->present)
        return nullptr;
    // SYNC wants this exchange before its other requests. The answer itself is not used, and
    // freeing a null reply does nothing.
    std::free(xcb_sync_initialize_reply(
        display.Connection,
        xcb_sync_initialize(display.Connection, XCB_SYNC_MAJOR_VERSION, XCB_SYNC_MINOR_VERSION),
        nullptr));
    const xcb_sync_counter_t counter = FindIdleCounter(display.Connection);
    if (counter == XCB_NONE)
        return nullptr;
    return std::unique_ptr<X11SyncLastInputSource>(
        new X11SyncLastInputSource(display, counter, extension->first_event));
}

X11SyncLastInputSource::X11SyncLastInputSource(const TX11Display &display,
                                               xcb_sync_counter_t idleCounter, quint8 firstEvent)
    : FDisplay(display), FIdleCounter(idleCounter),
      FAlarmNotifyEvent(static_cast<quint8>(firstEvent + XCB_SYNC_ALARM_NOTIFY))
{
    // Alarm events reach the object only through this filter, so the application object must exist
    // before it.
    if (QCoreApplication::instance())
        QCoreApplication::instance()->installNativeEventFilter(this);
}

X11SyncLastInputSource::~X11SyncLastInputSource()
{
    if (QCoreApplication::instance())
        QCoreApplication::instance()->removeNativeEventFilter(this);
    StopWatchingIdle();
}

bool X11SyncLastInputSource::IdleMilliseconds(quint32 &idle) const
{
    xcb_sync_query_counter_reply_t *reply = xcb_sync_query_counter_reply(
        FDisplay.Connection, xcb_sync_query_counter(FDisplay.Connection, FIdleCounter), nullptr);
    if (!reply)
        return false;
    const qint64 value = ToInt64(reply->counter_value);
    std::free(reply);
    // Clamps to 32 bits: a negative counter gives 0, and 5000000000 gives 4294967295.
    idle = value <= 0 ? 0u : value >= 0xFFFFFFFFll ? 0xFFFFFFFFu : static_cast<quint32>(value);
    return true;
}

bool X11SyncLastInputSource::Refresh() const
{
    quint32 idle = 0;
    if (!IdleMilliseconds(idle))
        return false;
    // With tick 1000 and idle 3000 this stores 4294965296; subtracting that from tick 1000 later
    // gives 3000 again.
    FKnownInputTick = SystemClock::MonotonicTickCount() - idle; // wraps like the tick counter
    return true;
}

bool X11SyncLastInputSource::LastInputTick(quint32 &tick) const
{
    if (!FWatchedMs) {
        if (!Refresh())
            return false;
    } else if (!FIdleReached) {
        // Below the watched time, as far as the alarms tell. The input last
        // heard of may lie further back than the true last input; only when
        // it makes the watched time look reached does the counter decide.
        const quint32 sinceKnown = SystemClock::MonotonicTickCount() - FKnownInputTick;
        // With 60000 watched and the known input 60000 old, the counter is read once. If it says
        // 10000, the known input moves forward and the next 50000 ms need no round trip.
        if (sinceKnown >= *FWatchedMs && !Refresh())
            return false;
    }
    // Reached: nothing came since the alarm, so the known input is the last.
    tick = FKnownInputTick;
    return true;
}

bool X11SyncLastInputSource::WatchIdle(quint32 idleTimeoutMs, TIdleListener listener)
{
    // Gives FKnownInputTick its starting value. When the counter does not answer, an earlier watch
    // stays as it was.
    if (!Refresh())
        return false;
    FListener = std::move(listener);
    FWatchedMs = idleTimeoutMs;
    FIdleReached = false;
    DestroyAlarm(FReturnAlarm);
    // Fires at once when the user has been idle that long already.
    ArmAlarm(FIdleAlarm, FIdleAlarmValue, idleTimeoutMs, XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON);
    // xcb buffers requests; without the flush the alarm could wait in the client while the program
    // sits idle.
    xcb_flush(FDisplay.Connection);
    return true;
}

void X11SyncLastInputSource::StopWatchingIdle()
{
    // This also silences a call already queued by AlarmFired, which tests FListener when it runs.
    FListener = nullptr;
    FWatchedMs.reset();
    FIdleReached = false;
    DestroyAlarm(FIdleAlarm);
    DestroyAlarm(FReturnAlarm);
    if (!xcb_connection_has_error(FDisplay.Connection))
        xcb_flush(FDisplay.Connection);
}

void X11SyncLastInputSource::ArmAlarm(xcb_sync_alarm_t &alarm, qint64 &armedValue, qint64 value,
                                      xcb_sync_testtype_t testType)
{
    // Kept so that AlarmFired can compare it with the value the event reports.
    armedValue = value;
    xcb_sync_create_alarm_value_list_t values{};
    values.counter = FIdleCounter;
    values.valueType = XCB_SYNC_VALUETYPE_ABSOLUTE;
    values.value = FromInt64(value);
    values.testType = testType;
    values.delta = FromInt64(0); // fires once, then rests until armed again
    values.events = 1;
    const uint32_t mask = XCB_SYNC_CA_COUNTER | XCB_SYNC_CA_VALUE_TYPE | XCB_SYNC_CA_VALUE |
                          XCB_SYNC_CA_TEST_TYPE | XCB_SYNC_CA_DELTA | XCB_SYNC_CA_EVENTS;
    // A new alarm each time: a notice still on its way from the old one
    // then names an alarm that no longer counts.
    DestroyAlarm(alarm);
    alarm = xcb_generate_id(FDisplay.Connection);
    xcb_sync_create_alarm_aux(FDisplay.Connection, alarm, mask, &values);
}

// May be called for an alarm never made or already dropped. The id is cleared even on a broken
// connection, so later events no longer match it.
void X11SyncLastInputSource::DestroyAlarm(xcb_sync_alarm_t &alarm)
{
    if (alarm != XCB_NONE && !xcb_connection_has_error(FDisplay.Connection))
        xcb_sync_destroy_alarm(FDisplay.Connection, alarm);
    alarm = XCB_NONE;
}

// Switches between the two states. With 60000 watched, the idle alarm fires at 60000 and arms the
// return alarm at 59999; input then drops the counter to, say, 3, the return alarm fires, the
// known input becomes now - 3, and the idle alarm is armed at 60000 again.
void X11SyncLastInputSource::AlarmFired(xcb_sync_alarm_t alarm, qint64 alarmValue,
                                        qint64 counterValue)
{
    if (!FWatchedMs)
        return;
    const quint32 now = SystemClock::MonotonicTickCount();
    const quint32 idle = counterValue <= 0 ? 0u : static_cast<quint32>(counterValue);
    if (alarm == FIdleAlarm && alarmValue == FIdleAlarmValue && !FIdleReached) {
        FIdleReached = true;
        FKnownInputTick = now - idle;
        // The next input takes the counter below its present value.
        ArmAlarm(FReturnAlarm, FReturnAlarmValue, counterValue > 0 ? counterValue - 1 : 0,
                 XCB_SYNC_TESTTYPE_NEGATIVE_COMPARISON);
    } else if (alarm == FReturnAlarm && alarmValue == FReturnAlarmValue && FIdleReached) {
        FIdleReached = false;
        FKnownInputTick = now - idle;
        ArmAlarm(FIdleAlarm, FIdleAlarmValue, *FWatchedMs, XCB_SYNC_TESTTYPE_POSITIVE_COMPARISON);
    } else {
        return; // an alarm from before the last change of the watch
    }
    xcb_flush(FDisplay.Connection);
    // Queued, so the listener runs after the event has been handled and may itself start or stop a
    // watch. FContext dies with this object, which drops calls still waiting.
    QMetaObject::invokeMethod(
        &FContext,
        [this] {
            if (FListener) {
                // A copy, because the listener may replace or clear FListener while it is running.
                const TIdleListener listener = FListener;
                listener();
            }
        },
        Qt::QueuedConnection);
}

bool X11SyncLastInputSource::nativeEventFilter(const QByteArray &eventType, void *message,
                                               qintptr *)
{
    if (eventType != QByteArrayLiteral("xcb_generic_event_t") || !message)
        return false;
    const auto *event = static_cast<const xcb_generic_event_t *>(message);
    // The top bit only marks events sent by another client, so it is masked off before the
    // comparison.
    if ((event->response_type & 0x7f) != FAlarmNotifyEvent)
        return false;
    const auto *notify = static_cast<const xcb_sync_alarm_notify_event_t *>(message);
    // Both fields are XCB_NONE when nothing is armed, hence the separate test for it. Other alarms
    // are left to other filters.
    if (notify->alarm == XCB_NONE || (notify->alarm != FIdleAlarm && notify->alarm != FReturnAlarm))
        return false;
    // A destroyed state reports the end of the alarm, not that the counter passed its value.
    if (notify->state != XCB_SYNC_ALARMSTATE_DESTROYED)
        AlarmFired(notify->alarm, ToInt64(notify->alarm_value), ToInt64(notify->counter_value));
    return true;
}
