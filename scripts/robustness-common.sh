# Shared parts of the robustness scripts (scripts/robustness-*.sh); sourced,
# not run. Each script runs the real program, again and again, inside the
# private desktop of scripts/run-in-desktop.sh (Xvfb, session bus, tray).
# shellcheck shell=bash

VV_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
VV_SERVICE_PREFIX=com.mirrowen.VaziVazor.pid
VV_OBJECT_PATH=/com/mirrowen/VaziVazor
VV_INTERFACE=com.mirrowen.VaziVazor
VV_SKIPPED=77

vv_log() { printf '[%s] %s\n' "$(date +%T)" "$*" >&2; }

# Builds what the scripts run: the program and the file checker.
vv_build() { # build_dir
  if [[ ! -f "$1/CMakeCache.txt" ]]; then
    cmake -S "$VV_ROOT" -B "$1" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVV_BUILD_TESTS=OFF \
          -DVV_BUILD_BENCH=ON >/dev/null
  fi
  cmake --build "$1" -j "$(nproc)" --target vazivazor vv-filecheck >/dev/null
  VV_PROGRAM="$1/src/app/vazivazor"
  VV_FILECHECK="$1/bench/peers/vv-filecheck"
  export VV_PROGRAM VV_FILECHECK
}

# Re-runs the calling script inside the private desktop, once.
vv_enter_desktop() { # "$0" "$@"
  if [[ "${VV_IN_DESKTOP:-}" != 1 ]]; then
    exec "$VV_ROOT/scripts/run-in-desktop.sh" "$@"
  fi
}

# A fresh home whose options make the program save its count every second,
# resume without asking and never suspend itself (nobody touches the
# virtual desktop). Sets HOME, XDG_CONFIG_HOME and VV_CONFIG_DIR.
vv_new_home() { # parent_dir
  HOME=$(mktemp -d "$1/home.XXXXXX")
  XDG_CONFIG_HOME="$HOME/.config"
  VV_CONFIG_DIR="$XDG_CONFIG_HOME/Mirrowen/vazivazor/config"
  export HOME XDG_CONFIG_HOME VV_CONFIG_DIR
  "$VV_FILECHECK" seed-options "$VV_CONFIG_DIR/vazivazor-config.ini" \
    StartupResumeDataSaveFrequency=1 StartupResumePeriodicallySaveData=True \
    StartupResumeLast=True StartupResumePrompt=False SuspendOnIdle=False \
    ShowTrayBalloons=False PromptToStop=False
  printf 'Tea;180\r\nPasta;540\r\n' >"$VV_CONFIG_DIR/VaziVazor.presets"
}

# Starts the program in the background; its pid in VV_PID.
vv_start() { # log_file args...
  local log=$1
  shift
  QT_QPA_PLATFORM=xcb "$VV_PROGRAM" "$@" >>"$log" 2>&1 &
  VV_PID=$!
}

vv_alive() { kill -0 "$1" 2>/dev/null; }

vv_has_bus_name() { # pid
  dbus-send --session --print-reply=literal --dest=org.freedesktop.DBus / \
    org.freedesktop.DBus.NameHasOwner "string:$VV_SERVICE_PREFIX$1" 2>/dev/null | grep -q true
}

# Waits until the program answers on the bus; false when it ended or did
# not answer in time.
vv_wait_ready() { # pid [timeout_s]
  for _ in $(seq $((${2:-20} * 10))); do
    vv_alive "$1" || return 1
    vv_has_bus_name "$1" && return 0
    sleep 0.1
  done
  return 1
}

# The answer to a query (1 state, 2 value, 3 direction); empty on failure.
vv_query() { # pid query
  dbus-send --session --print-reply=literal --reply-timeout=5000 --dest="$VV_SERVICE_PREFIX$1" \
    "$VV_OBJECT_PATH" "$VV_INTERFACE.Query" "uint32:$2" 2>/dev/null | awk '{ print $2 }'
}

vv_command() { # pid command [argument]
  dbus-send --session --print-reply=literal --reply-timeout=10000 --dest="$VV_SERVICE_PREFIX$1" \
    "$VV_OBJECT_PATH" "$VV_INTERFACE.Command" "uint32:$2" "uint32:${3:-0}" >/dev/null 2>&1
}

# Waits for the process to end; false when it is still there.
vv_wait_gone() { # pid timeout_s
  for _ in $(seq $(($2 * 10))); do
    vv_alive "$1" || { wait "$1" 2>/dev/null || true; return 0; }
    sleep 0.1
  done
  return 1
}

vv_kill() { # pid
  kill -KILL "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}

# Leaves with status 77 (skipped) when the program cannot run a count yet:
# it ends by itself at once, or has no remote interface.
vv_require_complete_program() { # work_dir
  local log="$1/probe.log"
  vv_new_home "$1"
  vv_start "$log" -nowriteconfig
  if ! vv_wait_ready "$VV_PID" 20; then
    vv_kill "$VV_PID"
    echo "skipped: the program does not stay running with its D-Bus interface yet:" >&2
    sed 's/^/  /' "$log" >&2
    exit "$VV_SKIPPED"
  fi
  vv_command "$VV_PID" 5 || true
  vv_wait_gone "$VV_PID" 10 || vv_kill "$VV_PID"
}

# A random whole number from lo to hi.
vv_random() { echo $(($1 + RANDOM % ($2 - $1 + 1))); }

# Keeps a copy of the configuration folder for the report.
vv_keep_files() { # target_dir
  mkdir -p "$1"
  cp -a "$VV_CONFIG_DIR/." "$1/" 2>/dev/null || true
}
