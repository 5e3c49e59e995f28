#!/usr/bin/env bash
# Long-running drift: the real program counts for ten minutes while both
# cores are kept busy (stress-ng when installed, else one busy loop per
# core), and its count must stay within one second of the wall clock. The
# value is read over D-Bus (Query 2); each reading is taken the moment the
# value turns to the next second, so the comparison is not blurred by the
# whole-second read-out.
# Not part of make test; run it by hand when the program is complete.
#
# Usage: scripts/robustness-drift.sh [-m MINUTES] [-b BUILD_DIR] [-o OUT_DIR]
#   -m  how long the program counts (default 10)
#   -b  build folder (default build-robustness)
#   -o  folder for the log (default /tmp/vv-drift-<date>)
# Exit status: 0 within one second, 1 drifted or failed, 77 the program
# cannot run a count yet.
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
[[ -n "$out" ]] || out="/tmp/vv-drift-$(date +%Y%m%d-%H%M%S)"

if [[ "${VV_IN_DESKTOP:-}" != 1 ]]; then
  vv_build "$build"
  mkdir -p "$out"
fi
vv_enter_desktop "$0" -m "$minutes" -b "$build" -o "$out"
vv_build "$build"

vv_require_complete_program "$out"
vv_new_home "$out"
log="$out/program.log"

load_pids=()
stop_all() {
  if ((${#load_pids[@]})); then kill "${load_pids[@]}" 2>/dev/null || true; fi
  if [[ -n "${VV_PID:-}" ]]; then vv_kill "$VV_PID"; fi
}
trap stop_all EXIT

now() { date +%s.%N; }

# The wall-clock time at which the count turns to its next value, and
# that value. Sets TURN_TIME and TURN_VALUE.
wait_for_turn() {
  local first current
  first=$(vv_query "$VV_PID" 2)
  [[ -n "$first" ]] || return 1
  for _ in $(seq 300); do
    current=$(vv_query "$VV_PID" 2)
    TURN_TIME=$(now)
    [[ -n "$current" ]] || return 1
    if ((current != first)); then
      TURN_VALUE=$current
      return 0
    fi
    sleep 0.01
  done
  return 1
}

vv_start "$log" -start
vv_wait_ready "$VV_PID" 20 || { vv_log "the program did not come up (see $log)"; exit 1; }
[[ "$(vv_query "$VV_PID" 1)" == 2 ]] || { vv_log "the count did not start"; exit 1; }

if command -v stress-ng >/dev/null; then
  stress-ng --cpu "$(nproc)" --timeout $((minutes * 60 + 60))s >/dev/null 2>&1 &
  load_pids+=($!)
  load="stress-ng --cpu $(nproc)"
else
  for _ in $(seq "$(nproc)"); do
    (while :; do :; done) &
    load_pids+=($!)
  done
  load="$(nproc) busy loops"
fi
vv_log "load: $load; counting for $minutes minutes"

wait_for_turn || { vv_log "no count readable over D-Bus"; exit 1; }
start_time=$TURN_TIME start_value=$TURN_VALUE
sleep $((minutes * 60 - 2))
wait_for_turn || { vv_log "the program stopped answering (see $log)"; exit 1; }
end_time=$TURN_TIME end_value=$TURN_VALUE
state=$(vv_query "$VV_PID" 1)

drift=$(awk -v t0="$start_time" -v t1="$end_time" -v v0="$start_value" -v v1="$end_value" \
  'BEGIN { printf "%.3f", (v1 - v0) - (t1 - t0) }')
wall=$(awk -v t0="$start_time" -v t1="$end_time" 'BEGIN { printf "%.3f", t1 - t0 }')
echo
echo "| load | wall clock, s | count, s | drift, s | state at the end |"
echo "|---|---|---|---|---|"
echo "| $load | $wall | $((end_value - start_value)) | $drift | $state (2 = running) |"
awk -v d="$drift" 'BEGIN { exit !(d >= -1 && d <= 1) }' && [[ "$state" == 2 ]]
