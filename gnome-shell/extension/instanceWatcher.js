/* The running instances of the timer on the session bus: every instance
 * owns com.mirrowen.VaziVazor.pid<PID>. Follows them as they come and go
 * through NameOwnerChanged; emits 'added' and 'removed' with the bus name
 * and keeps each one's unique owner. */
'use strict';

const { Gio, GLib } = imports.gi;
const Signals = imports.signals;

var MAIN_NAME = 'com.mirrowen.VaziVazor';
const INSTANCE_PREFIX = `${MAIN_NAME}.pid`;

var InstanceWatcher = class {
    constructor() {
        this.owners = new Map();
        this._bus = Gio.DBus.session;
        this._cancellable = new Gio.Cancellable();
        this._subscription = this._bus.signal_subscribe('org.freedesktop.DBus',
            'org.freedesktop.DBus', 'NameOwnerChanged', '/org/freedesktop/DBus', MAIN_NAME,
            Gio.DBusSignalFlags.MATCH_ARG0_NAMESPACE, (conn, sender, path, iface, signal, params) => {
                const [name, , newOwner] = params.deepUnpack();
                this._update(name, newOwner);
            });
        this._bus.call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
            'ListNames', null, new GLib.VariantType('(as)'), Gio.DBusCallFlags.NONE, -1,
            this._cancellable, (conn, result) => {
                let names;
                try {
                    [names] = conn.call_finish(result).deepUnpack();
                } catch (e) {
                    if (!e.matches(Gio.IOErrorEnum, Gio.IOErrorEnum.CANCELLED))
                        logError(e, 'VaziVazor: cannot list the bus names');
                    return;
                }
                names.filter(n => n.startsWith(INSTANCE_PREFIX)).forEach(n => this._askOwner(n));
            });
    }

    destroy() {
        this._cancellable.cancel();
        this._bus.signal_unsubscribe(this._subscription);
        this.disconnectAll();
    }

    _askOwner(name) {
        this._bus.call('org.freedesktop.DBus', '/org/freedesktop/DBus', 'org.freedesktop.DBus',
            'GetNameOwner', new GLib.Variant('(s)', [name]), new GLib.VariantType('(s)'),
            Gio.DBusCallFlags.NONE, -1, this._cancellable, (conn, result) => {
                try {
                    const [owner] = conn.call_finish(result).deepUnpack();
                    if (!this.owners.has(name))
                        this._update(name, owner);
                } catch (e) {
                    // Gone again before the answer: NameOwnerChanged says so.
                }
            });
    }

    _update(name, owner) {
        if (!name.startsWith(INSTANCE_PREFIX))
            return;
        if (owner) {
            this.owners.set(name, owner);
            this.emit('added', name);
        } else if (this.owners.delete(name)) {
            this.emit('removed', name);
        }
    }
};
Signals.addSignalMethods(InstanceWatcher.prototype);
