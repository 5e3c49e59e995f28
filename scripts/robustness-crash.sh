#!/usr/bin/env bash
# Crash safety: the program is killed with SIGKILL, again and again, at a
# random moment while it writes its files, in one of three phases chosen at
# random: during start-up (while it reads, erases and rewrites the resume
# file of the count it continues), while it counts (the options ask for the
# count to be saved every second, so a kill often meets a write of the
# resume file), or while it closes (told to exit and killed a few
# milliseconds later, in the middle of writing the options, the window
# placement and the resume file). After every kill:
#   - the options, resume, preset and form-state files all load, and hold
#     what their writers write in full (bench/peers/filecheck);
#   - a count that the resume file holds is continued by the next start:
#     the timer runs again, from at least the saved value.
# Not part of make test; run it by hand when the program is complete.
#
# Usage: scripts/robustness-crash.sh [-n RUNS] [-b BUILD_DIR] [-o OUT_DIR]
#   -n  number of kills (default 200)
#   -b  build folder (default build-robustness)
#   -o  folder for logs and copies of broken files (default /tmp/vv-crash-<date>)
# Exit status: 0 all runs sound, 1 a fault was seen, 77 the program cannot
# run a count yet.
set -euo pipefail
# shellcheck source=scripts/robustness-common.sh
source "$(dirname "$0")/robustness-common.sh"

runs=200
build="$VV_ROOT/build-robustness"
out=""
while getopts "n:b:o:h" opt; do
  case "$opt" in
    n) runs=$OPTARG ;;
    b) build=$(realpath -m "$OPTARG") ;;
    o) out=$(realpath -m "$OPTARG") ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2 ;;
  esac
done
[[ -n "$out" ]] || out="/tmp/vv-crash-$(date +%Y%m%d-%H%M%S)"

if [[ "${VV_IN_DESKTOP:-}" != 1 ]]; then
  vv_build "$build"
  mkdir -p "$out"
fi
vv_enter_desktop "$0" -n "$runs" -b "$build" -o "$out"
vv_build "$build"

vv_require_complete_program "$out"
vv_new_home "$out"
log="$out/program.log"
faults=0
resumed=0
saved_seconds=0 # the count the resume file holds after the last kill
kills_starting=0
kills_running=0
kills_closing=0

fault() {
  faults=$((faults + 1))
  vv_log "run $1: FAULT: $2"
  vv_keep_files "$out/fault-$1"
}

# Checks that a saved count runs again, keeps the count going, then waits
# for the moment of the kill: a while into the count, or just after the
# exit command.
exercise() {
  # A saved count must be running again, from at least the saved value.
  state=$(vv_query "$VV_PID" 1)
  if ((saved_seconds > 0)); then
    for _ in $(seq 20); do
      [[ "$state" == 2 ]] && break
      sleep 0.1
      state=$(vv_query "$VV_PID" 1)
    done
    value=$(vv_query "$VV_PID" 2)
    if [[ "$state" != 2 || -z "$value" ]] || ((value < saved_seconds)); then
      fault "$run" "the saved count of $saved_seconds s was not continued (state ${state:-?}, value ${value:-?})"
    else
      resumed=$((resumed + 1))
    fi
  fi
  [[ "$(vv_query "$VV_PID" 1)" == 2 ]] || vv_command "$VV_PID" 1 || true

  if ((phase == 1)); then
    # Killed while running: the resume file is written every second.
    sleep "$(vv_random 200 3000 | awk '{ printf "%.3f", $1 / 1000 }')"
    kills_running=$((kills_running + 1))
  else
    # Killed while closing: options, placement and resume file are written.
    sleep "$(vv_random 300 1500 | awk '{ printf "%.3f", $1 / 1000 }')"
    vv_command "$VV_PID" 5 &
    sleep "$(vv_random 0 40 | awk '{ printf "%.3f", $1 / 1000 }')"
    kills_closing=$((kills_closing + 1))
  fi
}

phases() { case $1 in 0) echo "starting" ;; 1) echo "counting" ;; *) echo "closing" ;; esac; }

vv_log "$runs kills; home $HOME; log $log"
for run in $(seq "$runs"); do
  phase=$(((run == 1) ? 1 : RANDOM % 3)) # 0 start-up, 1 counting, 2 closing
  echo "--- run $run, kill while $(phases "$phase")" >>"$log"
  if ((run == 1)); then vv_start "$log" -start; else vv_start "$log"; fi
  if ((phase == 0)); then
    sleep "$(vv_random 50 900 | awk '{ printf "%.3f", $1 / 1000 }')"
    kills_starting=$((kills_starting + 1))
  elif ! vv_wait_ready "$VV_PID" 20; then
    fault "$run" "the program did not come up (see $log)"
  else
    exercise
  fi
  vv_kill "$VV_PID"
  wait 2>/dev/null || true

  if ! report=$("$VV_FILECHECK" check "$VV_CONFIG_DIR"); then
    fault "$run" "broken file: $(grep BROKEN <<<"$report" | tr '\n' ' ')"
  fi
  # A count that was on disk when this run began must still be on disk.
  if [[ "$report" =~ resume:\ ok\ W=[RPS]\ S=([0-9]+) ]]; then
    saved_seconds=${BASH_REMATCH[1]}
  elif ((saved_seconds > 0)); then
    fault "$run" "the saved count of $saved_seconds s is lost: no resume file after the kill"
    saved_seconds=0
  fi
  ((run % 20)) || vv_log "run $run: $faults faults so far"
done

echo
echo "| kills | while starting | while counting | while closing | saved counts continued | faults |"
echo "|---|---|---|---|---|---|"
echo "| $runs | $kills_starting | $kills_running | $kills_closing | $resumed | $faults |"
echo "Log: $log"
((faults == 0))
