#!/usr/bin/env bash
# How much processor time the real program takes while a count runs: starts
# the program in a private home, starts a count with F9, and reads the
# process's user and system time from /proc/<pid>/stat before and after a
# stretch of seconds. Runs itself inside the private test desktop.
#
# The mouse pointer is moved now and then away from the window, as by a
# user at work, so that the count is not suspended for lack of input.
#
# Usage: bench/ui/count-cpu-usage.sh [BUILD_DIR] [SECONDS] [title]
#   defaults: build 60; "title" also shows the time in the window title.
set -euo pipefail

here="$(cd "$(dirname "$0")" && pwd)"
root="$(cd "$here/../.." && pwd)"
if [[ "${VV_IN_DESKTOP:-}" != 1 ]]; then
  exec "$root/scripts/run-in-desktop.sh" "$0" "$@"
fi

build="${1:-build}"
[[ "$build" = /* ]] || build="$root/$build"
seconds="${2:-60}"
with_title="${3:-}"
program="$build/src/app/vazivazor"
[[ -x "$program" ]] || { echo "no program at $program" >&2; exit 1; }

home="$(mktemp -d)"
trap 'kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; rm -rf "$home"' EXIT
HOME="$home" XDG_CONFIG_HOME="$home/.config" "$program" >/dev/null 2>&1 &
pid=$!

window="$(timeout 20 xdotool search --sync --onlyvisible --pid "$pid" | head -n 1)"
xdotool windowfocus --sync "$window"
if [[ "$with_title" == title ]]; then
  xdotool key --window "$window" ctrl+t
fi
xdotool key --window "$window" F9
for _ in $(seq 50); do
  [[ "$(xdotool getwindowname "$window")" == *"(Running)"* ]] && break
  sleep 0.1
done
title="$(xdotool getwindowname "$window")"
[[ "$title" == *"(Running)"* ]] || { echo "the count did not start: $title" >&2; exit 1; }

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
ticks_per_second="$(getconf CLK_TCK)"
sleep 2 # past the start's balloon and first repaints
start_ticks="$(cpu_ticks)"
start_ns="$(date +%s%N)"
for ((elapsed = 0; elapsed < seconds; elapsed += 10)); do
  xdotool mousemove 1200 $((900 + elapsed % 20)) # a user's input, away from the window
  sleep $((seconds - elapsed < 10 ? seconds - elapsed : 10))
done
end_ticks="$(cpu_ticks)"
end_ns="$(date +%s%N)"
title="$(xdotool getwindowname "$window")"

awk -v used="$((end_ticks - start_ticks))" -v hz="$ticks_per_second" \
    -v wall_ns="$((end_ns - start_ns))" -v title="$title" 'BEGIN {
  cpu = used / hz; wall = wall_ns / 1e9;
  printf "count running for %.1f s (title now \"%s\")\n", wall, title;
  printf "processor time used: %.2f s = %.3f %% of one core\n", cpu, 100 * cpu / wall;
}'
