#!/usr/bin/env bash
# vazivazorctl watch beside the window for a long count: the real program
# counts up while `vazivazorctl watch --format '{seconds}'` prints each
# second from its own timer (the program announces no seconds). Checks that
#   - watch printed every second once, in order, none skipped or repeated;
#   - each line came at the program's own second edge (ValueTime + n * 1000
#     ms): the median at most 50 ms after it, none a whole second late (no
#     drift, the first minute as the last);
#   - the value the window holds (Query 2, read every few seconds) is the
#     value watch showed at that moment.
# Not part of make test; run it by hand.
#
# Usage: scripts/robustness-watch.sh [-m MINUTES] [-b BUILD_DIR] [-o OUT_DIR]
#   -m  how long the program counts (default 60)
#   -b  build folder (default build-robustness)
#   -o  folder for the logs (default /tmp/vv-watch-<date>)
# Exit status: 0 in step, 1 out of step or failed, 77 the program cannot run
# a count yet.
set -euo pipefail
# shellcheck source=scripts/robustness-common.sh
source "$(dirname "$0")/robustness-common.sh"

minutes=60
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
[[ -n "$out" ]] || out="/tmp/vv-watch-$(date +%Y%m%d-%H%M%S)"

if [[ "${VV_IN_DESKTOP:-}" != 1 ]]; then
  vv_build "$build"
  cmake --build "$build" --target vazivazorctl >/dev/null
  mkdir -p "$out"
fi
vv_enter_desktop "$0" -m "$minutes" -b "$build" -o "$out"
vv_build "$build"
ctl="$build/src/ctl/vazivazorctl"

vv_require_complete_program "$out"
vv_new_home "$out"
log="$out/program.log"
lines="$out/watch.lines"    # wall-clock seconds, then the value watch printed
samples="$out/window.values" # seconds before, seconds after, the window's value

watch_pid=""
stop_all() {
  if [[ -n "$watch_pid" ]]; then kill "$watch_pid" 2>/dev/null || true; fi
  if [[ -n "${VV_PID:-}" ]]; then vv_kill "$VV_PID"; fi
}
trap stop_all EXIT

vv_start "$log" -start
vv_wait_ready "$VV_PID" 20 || { vv_log "the program did not come up (see $log)"; exit 1; }
[[ "$(vv_query "$VV_PID" 1)" == 2 ]] || { vv_log "the count did not start"; exit 1; }

# Each line with the moment it arrived.
"$ctl" watch --format '{seconds}' | while IFS= read -r line; do
  echo "$EPOCHREALTIME $line"
done >"$lines" &
watch_pid=$!

# The program's own moment of its value: its second edges are ValueTime + n s.
value_time=$(dbus-send --session --print-reply=literal --dest="$VV_SERVICE_PREFIX$VV_PID" \
  "$VV_OBJECT_PATH" org.freedesktop.DBus.Properties.Get "string:$VV_INTERFACE" \
  string:ValueTime | awk '{ print $NF }')
[[ "$value_time" =~ ^[0-9]+$ ]] || { vv_log "no ValueTime property"; exit 1; }
vv_log "counting for $minutes minutes; ValueTime $value_time"

end=$((SECONDS + minutes * 60))
: >"$samples"
while ((SECONDS < end)); do
  sleep "$(vv_random 2 6).$(vv_random 0 9)"
  before=$EPOCHREALTIME
  value=$(vv_query "$VV_PID" 2)
  after=$EPOCHREALTIME
  [[ -n "$value" ]] || { vv_log "the program stopped answering (see $log)"; exit 1; }
  echo "$before $after $value" >>"$samples"
done
state=$(vv_query "$VV_PID" 1)
kill "$watch_pid" 2>/dev/null || true
watch_pid=""

# Lines: consecutive values, and how long after its second edge each came.
awk -v vt="$value_time" 'NR > 1 {
    late = ($1 * 1000 - vt) % 1000; if (late > 500) late -= 1000; print late }' "$lines" |
  sort -n >"$out/lateness"
count=$(wc -l <"$lines")
skipped=$(awk 'NR > 1 && $2 != last + 1 { n++ } { last = $2 } END { print n + 0 }' "$lines")
median=$(awk '{ v[NR] = $1 } END { printf "%.0f\n", v[int((NR + 1) / 2)] }' "$out/lateness")
worst=$(awk 'END { printf "%.0f\n", $1 }' "$out/lateness")
# Samples: the window's value is one that watch showed within the slack of
# the reading (the window's own tick may come a little after watch's line).
slack=0.25
read -r sampled mismatched < <(awk -v slack="$slack" '
  NR == FNR { t[NR] = $1; v[NR] = $2; n = NR; next }
  { ok = 0; shown = ""
    for (i = 1; i <= n && t[i] <= $2 + slack; i++) {
      if (t[i] <= $1 - slack) shown = v[i]
      else if ($3 == v[i]) ok = 1 }
    if ($3 == shown) ok = 1
    m++
    if (!ok) { bad++; print "mismatch", $0, shown > "/dev/stderr" } }
  END { printf "%d %d\n", m, bad + 0 }' "$lines" "$samples")

echo
echo "| minutes | watch lines | skipped or repeated | line after its edge, median / latest, ms | window readings | readings unlike watch | state at the end |"
echo "|---|---|---|---|---|---|---|"
echo "| $minutes | $count | $skipped | $median / $worst | $sampled | $mismatched | $state (2 = running) |"
# In step: every second once, none skipped, the window agreeing, and no line
# so late that it belongs to the next second.
((skipped == 0 && mismatched == 0 && count >= minutes * 60 - 2)) &&
  awk -v m="$median" -v w="$worst" 'BEGIN { exit !(m <= 50 && w < 900) }' && [[ "$state" == 2 ]]
