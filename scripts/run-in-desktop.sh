#!/usr/bin/env bash
# Runs a command inside a private desktop: a virtual X server (Xvfb), a
# private D-Bus session bus and a tray host (trayer), so that GUI and
# end-to-end tests see the real things. Usage: run-in-desktop.sh CMD [ARGS...]
set -euo pipefail

if [[ "${VV_IN_DESKTOP:-}" != 1 ]]; then
  export VV_IN_DESKTOP=1
  # A fresh display number: the first one without a lock file.
  display=99
  while [[ -e /tmp/.X${display}-lock || -e /tmp/.X11-unix/X${display} ]]; do
    display=$((display + 1))
  done
  Xvfb ":${display}" -screen 0 1280x1024x24 -dpi 96 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  trap 'kill "$xvfb_pid" 2>/dev/null || true' EXIT
  for _ in $(seq 50); do
    [[ -e /tmp/.X11-unix/X${display} ]] && break
    sleep 0.1
  done
  export DISPLAY=":${display}"
  unset WAYLAND_DISPLAY
  export QT_QPA_PLATFORM=xcb
  dbus-run-session -- "$0" "$@"
  exit $?
fi

# Inside the session bus: a tray host for the notification-area icon.
if command -v trayer >/dev/null 2>&1; then
  trayer --edge top --align right --widthtype pixel --width 120 --height 24 >/dev/null 2>&1 &
  tray_pid=$!
  trap 'kill "$tray_pid" 2>/dev/null || true' EXIT
  sleep 0.3
fi
# The session's accessibility bus, its socket in a folder of its own: a
# launcher that a test's private bus starts on this display would otherwise
# use the same path (~/.cache/at-spi/bus_<display>) and remove it when it ends.
if [[ -x /usr/libexec/at-spi-bus-launcher ]]; then
  a11y_runtime=$(mktemp -d)
  XDG_RUNTIME_DIR="$a11y_runtime" /usr/libexec/at-spi-bus-launcher --launch-immediately >/dev/null 2>&1 &
  a11y_pid=$!
  trap 'kill ${tray_pid:-} "$a11y_pid" 2>/dev/null || true; rm -rf "$a11y_runtime"' EXIT
  # Asking the bus itself, so that the wait activates no second launcher.
  for _ in $(seq 100); do
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
      --method org.freedesktop.DBus.NameHasOwner org.a11y.Bus 2>/dev/null | grep -q true && break
    sleep 0.1
  done
fi
"$@"
