/* The top-bar indicator: the count of the first instance with an icon for
 * its state, and a menu that sends the program its own commands. It holds
 * no timer of its own; everything it shows comes from RemoteTimer. */
'use strict';

const { Clutter, GObject, St } = imports.gi;
const Main = imports.ui.main;
const PanelMenu = imports.ui.panelMenu;
const PopupMenu = imports.ui.popupMenu;
const ExtensionUtils = imports.misc.extensionUtils;

const Me = ExtensionUtils.getCurrentExtension();
const { RemoteTimer, Command } = Me.imports.remoteTimer;
const { InstanceWatcher, MAIN_NAME } = Me.imports.instanceWatcher;
const _ = ExtensionUtils.gettext;

const ONE_MINUTE = 60;

// What each state looks like: icon, style class and the word read out.
function looks(timer) {
    const key = timer.ringing ? 'ringing' : timer.state;
    switch (key) {
    case 'ringing':
        return { key, icon: 'alarm-symbolic', name: _('Time is up') };
    case 'running':
        return { key, icon: 'media-playback-start-symbolic', name: _('Running') };
    case 'paused':
        return { key, icon: 'media-playback-pause-symbolic', name: _('Paused') };
    case 'suspended':
        return { key, icon: 'media-playlist-repeat-symbolic', name: _('Suspended') };
    default:
        return { key: 'idle', icon: 'media-playback-stop-symbolic', name: _('Idle') };
    }
}

// The command that moves a timer on: start an idle one, pause a counting
// one (suspended too), resume a paused one.
function toggleCommand(state) {
    if (state === 'paused')
        return Command.RESUME;
    if (state === 'running' || state === 'suspended')
        return Command.PAUSE;
    return Command.START;
}

function toggleText(state) {
    if (state === 'paused')
        return _('Resume');
    if (state === 'running' || state === 'suspended')
        return _('Pause');
    return _('Start');
}

var Indicator = GObject.registerClass(
class VaziVazorIndicator extends PanelMenu.Button {
    _init() {
        super._init(0.0, 'VaziVazor');
        this._styleKey = null;

        const box = new St.BoxLayout({ style_class: 'panel-status-menu-box' });
        this._icon = new St.Icon({ style_class: 'system-status-icon' });
        this._label = new St.Label({
            style_class: 'vazivazor-label',
            y_align: Clutter.ActorAlign.CENTER,
        });
        box.add_child(this._icon);
        box.add_child(this._label);
        this.add_child(box);

        this._timer = new RemoteTimer(MAIN_NAME);
        this._buildMenu();

        this._others = new Map();
        this._watcher = new InstanceWatcher();
        this._watcher.connect('added', (w, name) => this._addOther(name));
        this._watcher.connect('removed', (w, name) => this._removeOther(name));

        this._timer.connect('changed', () => this._sync());
        this._timer.connect('error', (t, message) => Main.notifyError('VaziVazor', message));
        this.connect('destroy', () => this._teardown());
        this._sync();
    }

    _buildMenu() {
        const item = (text, action) => {
            const menuItem = new PopupMenu.PopupMenuItem(text);
            menuItem.connect('activate', action);
            this.menu.addMenuItem(menuItem);
            return menuItem;
        };
        this._toggleItem = item(_('Start'),
            () => this._timer.command(toggleCommand(this._timer.state)));
        this._stopItem = item(_('Stop'), () => this._timer.command(Command.STOP));
        this._addItem = item(_('Add a minute'),
            () => this._timer.command(Command.ADD_SECONDS, ONE_MINUTE));
        this._takeItem = item(_('Take a minute'),
            () => this._timer.command(Command.ADD_SECONDS, -ONE_MINUTE));
        this._dismissItem = item(_('Dismiss the alarm'),
            () => this._timer.command(Command.DISMISS_ALARM));
        item(_('Show the window'), () => this._timer.command(Command.SHOW_WINDOW));
        this._othersSection = new PopupMenu.PopupMenuSection();
        this._othersSeparator = new PopupMenu.PopupSeparatorMenuItem(_('Other timers'));
        this.menu.addMenuItem(this._othersSeparator);
        this.menu.addMenuItem(this._othersSection);
    }

    _sync() {
        const present = this._timer.running;
        this.visible = present;
        if (!present) {
            this.menu.close();
            this._syncOthers();
            return;
        }
        const state = this._timer.state;
        const look = looks(this._timer);
        const text = this._timer.text();
        if (this._label.text !== text)
            this._label.text = text;
        if (this._styleKey !== look.key) {
            if (this._styleKey)
                this.remove_style_class_name(`vazivazor-${this._styleKey}`);
            this.add_style_class_name(`vazivazor-${look.key}`);
            this._icon.icon_name = look.icon;
            this._styleKey = look.key;
        }
        const title = this._timer.titleId;
        /* Translators: read out by screen readers: the timer's id, its count, its state */
        this.accessible_name = _('%s: %s, %s').format(title || 'VaziVazor', text, look.name);

        const counting = state !== 'idle';
        this._toggleItem.label.text = toggleText(state);
        this._stopItem.setSensitive(counting);
        this._addItem.setSensitive(counting);
        this._takeItem.setSensitive(counting);
        this._dismissItem.visible = this._timer.ringing;
        this._syncOthers();
    }

    _addOther(name) {
        if (this._others.has(name))
            return;
        const timer = new RemoteTimer(name);
        const item = new PopupMenu.PopupMenuItem('');
        item.connect('activate', () => timer.command(toggleCommand(timer.state)));
        timer.connect('changed', () => this._syncOther(name));
        timer.connect('error', (t, message) => Main.notifyError('VaziVazor', message));
        this._othersSection.addMenuItem(item);
        this._others.set(name, { timer, item });
        this._syncOthers();
    }

    _removeOther(name) {
        const other = this._others.get(name);
        if (!other)
            return;
        this._others.delete(name);
        other.timer.destroy();
        other.item.destroy();
        this._syncOthers();
    }

    // One line per instance besides the one the indicator shows.
    _syncOther(name) {
        const other = this._others.get(name);
        if (!other)
            return;
        const isMain = this._watcher.owners.get(name) === this._timer.owner;
        other.item.visible = !isMain && other.timer.running;
        if (other.item.visible) {
            const look = looks(other.timer);
            const text = `${other.timer.titleId}   ${other.timer.text()}   ${look.name}`;
            if (other.item.label.text !== text)
                other.item.label.text = text;
        }
        this._othersSeparator.visible = [...this._others.values()].some(o => o.item.visible);
    }

    _syncOthers() {
        for (const name of this._others.keys())
            this._syncOther(name);
        this._othersSeparator.visible = [...this._others.values()].some(o => o.item.visible);
    }

    _teardown() {
        this._watcher.destroy();
        this._timer.destroy();
        for (const other of this._others.values())
            other.timer.destroy();
        this._others.clear();
    }
});
