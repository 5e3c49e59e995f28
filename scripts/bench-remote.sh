#!/usr/bin/env bash
# What the remote interface costs the program while a count runs: its
# context switches (voluntary + nonvoluntary, all threads) and on-CPU time
# (/proc/PID/task/*/schedstat) over a window of SECONDS, first with no
# client, then with `vazivazorctl watch` following it (the watch's own
# figures beside). With -B, another build ("before") is measured the same
# way in the same run, the two alternating ROUNDS times, so that both meet
# the same background. Prints a Markdown table (medians of the rounds).
#
# Usage: scripts/bench-remote.sh [-b BUILD_DIR] [-B BEFORE_BUILD_DIR]
#                                [-t SECONDS] [-n ROUNDS]
#   -b  the build measured (default build); needs src/app/vazivazor and
#       src/ctl/vazivazorctl in it, as does the -B build
# Run on demand, not in CI.
set -euo pipefail
# shellcheck source=scripts/robustness-common.sh
source "$(dirname "$0")/robustness-common.sh"

build="$VV_ROOT/build"
before=""
window=30
rounds=3
while getopts "b:B:t:n:h" opt; do
  case "$opt" in
    b) build=$(realpath -m "$OPTARG") ;;
    B) before=$(realpath -m "$OPTARG") ;;
    t) window=$OPTARG ;;
    n) rounds=$OPTARG ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2 ;;
  esac
done
args=(-b "$build" -t "$window" -n "$rounds")
[[ -n "$before" ]] && args+=(-B "$before")
vv_enter_desktop "$0" "${args[@]}"

switches() { # pid: context switches of all its threads
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches/ { n += $2 } END { print n + 0 }'
}
cpu_ns() { # pid: on-CPU nanoseconds of all its threads
  cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%d\n", n }'
}

# Prints "program_switches program_ms watch_switches" for one window.
measure() { # program_pid [watch_pid]
  local s0 c0 w0=0 s1 c1 w1=0
  s0=$(switches "$1"); c0=$(cpu_ns "$1")
  [[ -n "${2:-}" ]] && w0=$(switches "$2")
  sleep "$window"
  s1=$(switches "$1"); c1=$(cpu_ns "$1")
  [[ -n "${2:-}" ]] && w1=$(switches "$2")
  echo "$((s1 - s0)) $(((c1 - c0) / 1000000)) $((w1 - w0))"
}

one_round() { # name build_dir
  local name=$1 dir=$2 home pid watch
  home=$(mktemp -d)
  HOME=$home XDG_CONFIG_HOME=$home/.config QT_QPA_PLATFORM=xcb \
    "$dir/src/app/vazivazor" -start >"$home/log" 2>&1 &
  pid=$!
  vv_wait_ready "$pid" 30 || { vv_log "$name did not come up"; vv_kill "$pid"; return 1; }
  sleep 8
  echo "$name alone $(measure "$pid")" >>"$results"
  "$dir/src/ctl/vazivazorctl" watch >/dev/null &
  watch=$!
  sleep 2
  echo "$name watched $(measure "$pid" "$watch")" >>"$results"
  kill "$watch" 2>/dev/null || true
  wait "$watch" 2>/dev/null || true
  vv_command "$pid" 4 || true
  vv_command "$pid" 5 || true
  vv_wait_gone "$pid" 10 || vv_kill "$pid"
  rm -rf "$home"
}

results=$(mktemp)
for _ in $(seq "$rounds"); do
  one_round after "$build"
  [[ -n "$before" ]] && one_round before "$before"
done

echo
echo "Over ${window} s of a running count, medians of $rounds rounds:"
echo
echo "| build | client | program's context switches | program's on-CPU ms | watch's context switches |"
echo "|---|---|---|---|---|"
for name in before after; do
  for client in alone watched; do
    grep -q "^$name $client " "$results" || continue
    median() { grep "^$name $client " "$results" | awk -v f="$1" '{ print $f }' | sort -n |
      awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
    label=$([[ $client == alone ]] && echo "none" || echo "vazivazorctl watch")
    echo "| $name | $label | $(median 3) | $(median 4) | $([[ $client == alone ]] && echo – || median 5) |"
  done
done
rm -f "$results"
