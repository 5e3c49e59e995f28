#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, but only those
# that are missing; does nothing (and needs no root) when all are present.
set -euo pipefail

packages=(
  # build
  cmake g++ make pkg-config clang libclang-rt-14-dev clang-format
  qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-wayland
  # the journal: Qt SQL's SQLite driver; sqlite3 reads it back in the tests;
  # SQLite's own header and library to interrupt the check of a whole file
  libqt6sql6-sqlite sqlite3 libsqlite3-dev
  libxcb1-dev libxcb-keysyms1-dev libxcb-screensaver0-dev libxcb-sync-dev
  googletest libgtest-dev libbenchmark-dev
  # run and test: virtual X server, session bus, tray host, input driver
  xvfb xauth dbus dbus-x11 trayer xdotool x11-utils x11-xkb-utils fonts-dejavu-core
  desktop-file-utils appstream
  # gdbus monitor: the property changes the timer sends on the bus
  libglib2.0-bin
  # busctl: the timer's interface as systemd's bus tool shows it
  systemd
  # the clipboard from outside: laps copied by the window are read back
  xclip
  # time zones: typed clock times are tested across a daylight-saving change
  tzdata
  # the alarm: its sound (libcanberra, the freedesktop sound theme) and the
  # tests' notification daemon, ALSA file sink and audio statistics
  libcanberra-dev sound-theme-freedesktop dunst libnotify-bin alsa-utils sox
  # an XSETTINGS manager: the desktop's sound theme and event-sound switch
  xsettingsd
  # headless Wayland compositor for the Wayland end-to-end test
  weston
  # Wayland idle protocols (XML, scanner, client library)
  libwayland-dev wayland-protocols plasma-wayland-protocols
  # desktops the Wayland and tray tests start: KWin with kglobalaccel, Mutter,
  # and xfce4-panel as StatusNotifierItem host
  kwin-wayland libkf5globalaccel-bin
  mutter python3-dbus xfce4-panel xfconf
  # the desktop portal with KDE's back end (GlobalShortcuts), on KWin
  xdg-desktop-portal xdg-desktop-portal-kde
  # screen-reader tests: the accessibility bus and a client reading the tree
  at-spi2-core python3-pyatspi
  # what the Orca screen reader says (speech-dispatcher's dummy voice)
  orca speech-dispatcher
  # status bars the README's examples are tried in (vazivazorctl watch)
  waybar i3blocks
  # window-manager tests: a real window manager and a compositor
  openbox xcompmgr
  # translations: lupdate/lrelease and the Qt tools' CMake support
  qt6-l10n-tools qt6-tools-dev qt6-tools-dev-tools
  # Qt's own translations (standard buttons), loaded with the program's
  qt6-translations-l10n
  # the panel clients: msgfmt for their texts; the GNOME Shell extension in
  # a headless GNOME Shell; the Plasma widget in plasmawindowed (its popup's
  # components, and dbus-monitor, which its script waits on)
  gettext gnome-shell plasma-workspace plasma-framework
  dbus-bin python3-gi
  # the Debian package: CPack's DEB generator, dpkg-shlibdeps, lintian
  dpkg-dev fakeroot lintian
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
((${#missing[@]} == 0)) && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo_cmd=()
((EUID == 0)) || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
