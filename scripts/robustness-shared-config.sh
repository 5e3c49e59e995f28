#!/usr/bin/env bash
# Two instances sharing one configuration folder: for ten minutes two copies
# of the program are started, driven (start, start from a value, toggle,
# stop) and closed at random, each independently of the other, so their
# writes of the options, the window placement and the one shared resume
# file cross. After every step the files in the folder must load and hold
# what their writers write in full (bench/peers/filecheck), and every close
# must end the program cleanly.
# Not part of make test; run it by hand when the program is complete.
#
# Usage: scripts/robustness-shared-config.sh [-m MINUTES] [-b BUILD_DIR] [-o OUT_DIR]
#   -m  how long (default 10)
#   -b  build folder (default build-robustness)
#   -o  folder for logs and copies of broken files (default /tmp/vv-shared-<date>)
# Exit status: 0 no file broken, 1 a fault was seen, 77 the program cannot
# run a count yet.
set -euo pipefail
# shellcheck source=scripts/robustness-common.sh
source "$(dirname "$0")/robustness-common.sh"

minutes=10
build="$VV_ROOT/build-robustness"
out=""
while getopts "m:b:o:h" opt; do
  case "$opt" in
    m) minutes=$OPTARG ;;
    b) build=$(realpath -m "$OPTARG") ;;
    o) out=$(realpath -m "$OPTARG") ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2 ;;
  esac
done
[[ -n "$out" ]] || out="/tmp/vv-shared-$(date +%Y%m%d-%H%M%S)"

if [[ "${VV_IN_DESKTOP:-}" != 1 ]]; then
  vv_build "$build"
  mkdir -p "$out"
fi
vv_enter_desktop "$0" -m "$minutes" -b "$build" -o "$out"
vv_build "$build"

vv_require_complete_program "$out"
vv_new_home "$out"
log="$out/program.log"
pids=("" "")
faults=0 steps=0 starts=0 closes=0 commands=0

stop_all() {
  local p
  for p in "${pids[@]}"; do [[ -n "$p" ]] && vv_kill "$p"; done
  return 0
}
trap stop_all EXIT

fault() {
  faults=$((faults + 1))
  vv_log "step $steps: FAULT: $1"
  vv_keep_files "$out/fault-$steps"
}

check_files() {
  local report
  if ! report=$("$VV_FILECHECK" check "$VV_CONFIG_DIR"); then
    fault "broken file: $(grep BROKEN <<<"$report" | tr '\n' ' ')"
  fi
}

deadline=$(($(date +%s) + minutes * 60))
vv_log "two instances in $VV_CONFIG_DIR for $minutes minutes"
while (($(date +%s) < deadline)); do
  steps=$((steps + 1))
  i=$((RANDOM % 2))
  pid=${pids[$i]}
  if [[ -z "$pid" ]] || ! vv_alive "$pid"; then
    args=()
    case $((RANDOM % 3)) in
      0) args=(-start) ;;
      1) args=(-noresume) ;;
    esac
    echo "--- step $steps: instance $i starts ${args[*]}" >>"$log"
    vv_start "$log" "${args[@]}"
    pids[i]=$VV_PID
    starts=$((starts + 1))
    vv_wait_ready "$VV_PID" 20 || fault "instance $i did not come up (see $log)"
  else
    case $((RANDOM % 6)) in
      0) vv_command "$pid" 1 ;;                            # start
      1) vv_command "$pid" 7 "$(vv_random 1 5000)" ;;      # start from a value
      2) vv_command "$pid" 6 ;;                            # toggle
      3) vv_command "$pid" 4 ;;                            # stop
      *)                                                   # close
        echo "--- step $steps: instance $i closes" >>"$log"
        vv_command "$pid" 5 || true
        closes=$((closes + 1))
        for _ in $(seq 150); do vv_alive "$pid" || break; sleep 0.1; done
        if vv_alive "$pid"; then
          fault "instance $i did not close"
          vv_kill "$pid"
        else
          status=0
          wait "$pid" || status=$?
          ((status == 0)) || fault "instance $i ended with status $status (see $log)"
        fi
        pids[i]=""
        ;;
    esac || true
    commands=$((commands + 1))
  fi
  sleep "$(vv_random 100 2000 | awk '{ printf "%.3f", $1 / 1000 }')"
  check_files
  ((steps % 50)) || vv_log "step $steps: $faults faults so far"
done
stop_all
pids=("" "")

echo
echo "| steps | starts | closes | commands | faults |"
echo "|---|---|---|---|---|"
echo "| $steps | $starts | $closes | $commands | $faults |"
echo "Log: $log"
((faults == 0))
