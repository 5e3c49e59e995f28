/* One running timer seen over the session bus: its properties as the
 * program announces them, and the count as it should read now. Between two
 * announcements the count moves by itself from Value, ValueTime and Rate,
 * one step at each second edge, so nothing here asks the program anything
 * while it counts. */
'use strict';

const { Gio, GLib } = imports.gi;
const Signals = imports.signals;

var OBJECT_PATH = '/com/mirrowen/VaziVazor';
var INTERFACE = 'com.mirrowen.VaziVazor';

var Command = {
    START: 1,
    PAUSE: 2,
    RESUME: 3,
    STOP: 4,
    DISMISS_ALARM: 9,
    ADD_SECONDS: 10,
    SHOW_WINDOW: 12,
};

// A moment just past a second edge, so that the count read then has moved.
const EDGE_SLACK_MS = 20;

// The count as the window shows it: days, then hours, minutes and seconds.
function formatSeconds(total) {
    const pad = n => (n < 10 ? `0${n}` : `${n}`);
    const days = Math.floor(total / 86400);
    const rest = total % 86400;
    return `${days}.${pad(Math.floor(rest / 3600))}:${pad(Math.floor(rest % 3600 / 60))}:${pad(rest % 60)}`;
}

var RemoteTimer = class {
    constructor(busName) {
        this.busName = busName;
        this._proxy = null;
        this._tickId = 0;
        this._cancellable = new Gio.Cancellable();
        Gio.DBusProxy.new_for_bus(Gio.BusType.SESSION,
            Gio.DBusProxyFlags.DO_NOT_AUTO_START, null, busName, OBJECT_PATH,
            INTERFACE, this._cancellable, (source, result) => {
                try {
                    this._proxy = Gio.DBusProxy.new_for_bus_finish(result);
                } catch (e) {
                    if (!e.matches(Gio.IOErrorEnum, Gio.IOErrorEnum.CANCELLED))
                        logError(e, `VaziVazor: no proxy for ${busName}`);
                    return;
                }
                this._proxy.connect('g-properties-changed', () => this._changed());
                this._proxy.connect('notify::g-name-owner', () => this._changed());
                this._changed();
            });
    }

    destroy() {
        this._cancellable.cancel();
        this._stopTicking();
        if (this._proxy)
            this._proxy.run_dispose();
        this._proxy = null;
        this.disconnectAll();
    }

    get owner() {
        return this._proxy ? this._proxy.g_name_owner : null;
    }

    get running() {
        return this.owner !== null && this._get('State') !== null;
    }

    get state() {
        return this._get('State') ?? 'idle';
    }

    get titleId() {
        return this._get('TitleID') ?? '';
    }

    get ringing() {
        return this._get('Alarm') === true;
    }

    // The count now: moved on from the last announced Value by the whole
    // seconds since ValueTime, in the direction of Rate; never below zero.
    seconds(nowMs = Date.now()) {
        const value = this._get('Value') ?? 0;
        const rate = this._get('Rate') ?? 0;
        const valueTime = this._get('ValueTime');
        if (rate === 0 || valueTime === null)
            return value;
        const steps = Math.max(0, Math.floor((nowMs - valueTime) / 1000));
        return Math.max(0, value + rate * steps);
    }

    text(nowMs = Date.now()) {
        const rate = this._get('Rate') ?? 0;
        const shown = this._get('Text');
        if (shown !== null && (rate === 0 || this._get('ValueTime') === null))
            return shown;
        return formatSeconds(this.seconds(nowMs));
    }

    command(command, argument = 0) {
        if (!this._proxy || this.owner === null)
            return;
        this._proxy.call('Command', new GLib.Variant('(uu)', [command, argument >>> 0]),
            Gio.DBusCallFlags.NO_AUTO_START, -1, null, (proxy, result) => {
                try {
                    proxy.call_finish(result);
                } catch (e) {
                    if (e instanceof GLib.Error)
                        Gio.DBusError.strip_remote_error(e);
                    this.emit('error', e.message);
                }
            });
    }

    _get(name) {
        if (!this._proxy || this._proxy.g_name_owner === null)
            return null;
        const value = this._proxy.get_cached_property(name);
        return value ? value.deepUnpack() : null;
    }

    _changed() {
        this._planTick();
        this.emit('changed');
    }

    // While the count moves, one wake-up at each second edge of ValueTime.
    _planTick() {
        this._stopTicking();
        const rate = this._get('Rate') ?? 0;
        const valueTime = this._get('ValueTime');
        if (rate === 0 || valueTime === null)
            return;
        const since = Date.now() - valueTime;
        const delay = 1000 - (((since % 1000) + 1000) % 1000) + EDGE_SLACK_MS;
        this._tickId = GLib.timeout_add(GLib.PRIORITY_DEFAULT, delay, () => {
            this._tickId = 0;
            this._changed();
            return GLib.SOURCE_REMOVE;
        });
    }

    _stopTicking() {
        if (this._tickId) {
            GLib.source_remove(this._tickId);
            this._tickId = 0;
        }
    }
};
Signals.addSignalMethods(RemoteTimer.prototype);
