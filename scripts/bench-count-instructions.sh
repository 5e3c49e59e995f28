#!/usr/bin/env bash
# The instructions the program executes while a count runs, under
# valgrind's callgrind: the program starts with -start in a fresh home with
# the options a user has by default (no resume question, an idle time-out
# of a day that the run does not reach), settles for SETTLE seconds, then
# its counters are zeroed and SECONDS of counting are recorded. Instruction
# counts do not depend on what else the machine is doing, so two builds can
# be compared across runs. Prints the total and the functions that take
# most (inclusive); keeps the callgrind file in the output folder.
#
# Usage: scripts/bench-count-instructions.sh [-b BUILD_DIR] [-t SECONDS]
#                                            [-s SETTLE] [-o OUT_DIR]
# Runs inside a private desktop (scripts/run-in-desktop.sh) unless one is
# there already. Run on demand, not in CI.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
seconds=20
settle=25
out=""
while getopts "b:t:s:o:h" opt; do
  case "$opt" in
    b) build=$(realpath -m "$OPTARG") ;;
    t) seconds=$OPTARG ;;
    s) settle=$OPTARG ;;
    o) out=$(realpath -m "$OPTARG") ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2 ;;
  esac
done
[[ -n "$out" ]] || out="/tmp/vv-instructions-$(date +%Y%m%d-%H%M%S)"
mkdir -p "$out"

if [[ "${VV_IN_DESKTOP:-}" != 1 ]]; then
  exec "$root/scripts/run-in-desktop.sh" "$0" -b "$build" -t "$seconds" -s "$settle" -o "$out"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/.config/Mirrowen/vazivazor/config"
printf '[VaziVazor]\r\nSuspendOnIdleTimeout=86400\r\nStartupResumePrompt=False\r\n' \
  >"$home/.config/Mirrowen/vazivazor/config/vazivazor-config.ini"

HOME=$home XDG_CONFIG_HOME=$home/.config XDG_DATA_HOME=$home/.local/share \
  XDG_CACHE_HOME=$home/.cache \
  valgrind --tool=callgrind --callgrind-out-file="$out/callgrind.out" \
  "$build/src/app/vazivazor" -start >"$out/valgrind.log" 2>&1 &
program=$!
sleep "$settle"
callgrind_control -z "$program" >/dev/null
sleep "$seconds"
callgrind_control -d "$program" >/dev/null
sleep 1
kill "$program"
wait "$program" || true

# The dump taken after the counting window is the first numbered part.
file="$out/callgrind.out.1"
total=$(callgrind_annotate "$file" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
echo "instructions over ${seconds} s of counting: $total ($((total / seconds)) a second)"
echo
callgrind_annotate --inclusive=yes "$file" | grep -E '(vazivazor|Paint|paint|drawText)' |
  grep -v -E 'main\.cpp:main|\(below main\)' | head -25
