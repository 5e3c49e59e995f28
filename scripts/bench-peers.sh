#!/usr/bin/env bash
# VaziVazor side by side with what users would pick instead, on one virtual
# desktop (one Xvfb display, one session bus, one tray host: the desktop of
# scripts/run-in-desktop.sh):
#   vazivazor        the program itself
#   vazivazor-before another build of it (-B BUILD_DIR), to compare two
#                    versions in one run
#   vazivazor-watched the program again in the CPU window only, with a
#                    `vazivazorctl watch` client attached (what a status bar
#                    or a terminal following the count costs the program)
#   floor            bench/peers/floor: a minimal Qt 6 Widgets program with a
#                    label refreshed every 250 ms and a tray icon, the least
#                    any Qt timer costs
#   gnome-clocks     GNOME Clocks, its stopwatch running
#   ktimer           KDE KTimer, a countdown job running
# Figures: time from exec to the first mapped window (median of the runs),
# resident and proportional memory (Rss, Pss from /proc/PID/smaps_rollup)
# two seconds after the window is mapped (medians), and CPU time and context
# switches (voluntary+nonvoluntary) of all threads over a window of 60 s with
# a count running, and the context switches over 60 s with the program idle
# (no count; measured after start-up has settled): the wake-ups of a timer
# that sits in the tray all day. CPU time is given as utime+stime (/proc/PID/stat, in
# clock ticks of 10 ms) and as the scheduler's on-CPU time in nanoseconds
# (/proc/PID/task/*/schedstat); the ratios use the latter, since an idle
# timer uses only a few ticks a minute. Prints a Markdown report with
# the figures and their ratios; keeps the raw figures in the output folder.
#
# Run on demand (it takes about eight minutes), not in CI. The peers are
# installed with apt-get when missing (needs root or sudo); a peer that does
# not install is left out.
#
# Usage: scripts/bench-peers.sh [-b BUILD_DIR] [-B BEFORE_BUILD_DIR] [-n RUNS]
#                               [-t SECONDS] [-o OUT_DIR] [--only NAME,...]
#                               [--no-install]
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-bench"
before=""
runs=7
window=60
out=""
only="vazivazor,vazivazor-watched,floor,gnome-clocks,ktimer"
install_peers=1

while (($#)); do
  case "$1" in
    -b) build=$(realpath -m "$2"); shift 2 ;;
    -B) before=$(realpath -m "$2"); shift 2 ;;
    -n) runs="$2"; shift 2 ;;
    -t) window="$2"; shift 2 ;;
    -o) out=$(realpath -m "$2"); shift 2 ;;
    --only) only="$2"; shift 2 ;;
    --no-install) install_peers=0; shift ;;
    -h|--help) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 0 ;;
    *) echo "unknown argument: $1 (try --help)" >&2; exit 2 ;;
  esac
done
[[ -n "$out" ]] || out="/tmp/vv-bench-peers-$(date +%Y%m%d-%H%M%S)"
if [[ -n "$before" && ",$only," != *,vazivazor-before,* ]]; then
  only="${only/vazivazor/vazivazor,vazivazor-before}"
fi

if [[ "${VV_BENCH_INNER:-}" != 1 ]]; then
  # Outside the desktop: build, install the peers, then go in.
  if [[ ! -f "$build/CMakeCache.txt" ]]; then
    cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVV_BUILD_TESTS=OFF \
          -DVV_BUILD_BENCH=ON >/dev/null
  fi
  cmake --build "$build" -j "$(nproc)" --target vazivazor vazivazorctl vazivazor-floor vv-mapwait
  if [[ -n "$before" ]]; then
    [[ -x "$before/src/app/vazivazor" ]] || { echo "no $before/src/app/vazivazor" >&2; exit 2; }
  fi

  if ((install_peers)); then
    wanted=()
    [[ ",$only," == *,gnome-clocks,* ]] && ! command -v gnome-clocks >/dev/null && wanted+=(gnome-clocks)
    [[ ",$only," == *,ktimer,* ]] && ! command -v ktimer >/dev/null && wanted+=(ktimer)
    if ((${#wanted[@]})); then
      sudo_cmd=()
      ((EUID == 0)) || sudo_cmd=(sudo)
      echo "Installing peers: ${wanted[*]}"
      for p in "${wanted[@]}"; do
        DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq \
          --no-install-recommends "$p" >/dev/null 2>&1 || echo "could not install $p; left out" >&2
      done
    fi
  fi

  mkdir -p "$out"
  export VV_BENCH_INNER=1
  exec "$root/scripts/run-in-desktop.sh" "$0" -b "$build" ${before:+-B "$before"} -n "$runs" \
       -t "$window" -o "$out" --only "$only" --no-install
fi

# ---------------------------------------------------------------- inside --
mapwait="$build/bench/peers/vv-mapwait"
clk_tck=$(getconf CLK_TCK)
settle=2
raw="$out/raw.csv"
idle_settle=5
echo "program,phase,run,startup_ms,rss_kib,pss_kib,cpu_ticks,oncpu_ns,ctx_switches" >"$raw"

program_command() { # name, phase (startup|cpu|idle) -> the command line
  case "$1" in
    vazivazor|vazivazor-before|vazivazor-watched)
      local dir="$build"
      [[ "$1" != vazivazor-before ]] || dir="$before"
      if [[ "$2" == cpu ]]; then echo "$dir/src/app/vazivazor -start"
      else echo "$dir/src/app/vazivazor"; fi ;;
    floor) echo "$build/bench/peers/vazivazor-floor" ;;
    gnome-clocks) echo "gnome-clocks" ;;
    ktimer) echo "ktimer" ;;
  esac
}

program_label() {
  case "$1" in
    vazivazor) echo "VaziVazor" ;;
    vazivazor-before) echo "VaziVazor (before: $before)" ;;
    vazivazor-watched) echo "VaziVazor with \`vazivazorctl watch\`" ;;
    floor) echo "Qt floor" ;;
    gnome-clocks) echo "GNOME Clocks $(dpkg-query -W -f='${Version}' gnome-clocks 2>/dev/null)" ;;
    ktimer) echo "KTimer $(dpkg-query -W -f='${Version}' ktimer 2>/dev/null | sed 's/^[0-9]*://')" ;;
  esac
}

short_label() {
  case "$1" in
    vazivazor) echo "VaziVazor" ;;
    vazivazor-before) echo "VaziVazor before" ;;
    vazivazor-watched) echo "VaziVazor watched" ;;
    floor) echo "Qt floor" ;;
    gnome-clocks) echo "GNOME Clocks" ;;
    ktimer) echo "KTimer" ;;
  esac
}

available() {
  case "$1" in
    vazivazor) [[ -x "$build/src/app/vazivazor" ]] ;;
    vazivazor-before) [[ -n "$before" && -x "$before/src/app/vazivazor" ]] ;;
    vazivazor-watched) [[ -x "$build/src/app/vazivazor" && -x "$build/src/ctl/vazivazorctl" ]] ;;
    floor) [[ -x "$build/bench/peers/vazivazor-floor" ]] ;;
    *) command -v "$1" >/dev/null ;;
  esac
}

# A fresh home for every run, so no run sees another's saved state. The
# timer keeps its default idle suspension, with a timeout the run does not
# reach (nobody touches the virtual desktop), and asks no resume question.
fresh_home() {
  local home
  home=$(mktemp -d "$out/home.XXXXXX")
  mkdir -p "$home/.config/Mirrowen/vazivazor/config"
  printf '[VaziVazor]\r\nSuspendOnIdleTimeout=86400\r\nStartupResumePrompt=False\r\n' \
    >"$home/.config/Mirrowen/vazivazor/config/vazivazor-config.ini"
  echo "$home"
}

# Starts a program under vv-mapwait; sets PID, STARTUP_MS (empty when no
# window was mapped) and MAPWAIT (the helper's pid, the program's parent).
launch() { # name phase
  local home cmd result
  home=$(fresh_home)
  cmd=$(program_command "$1" "$2")
  : >"$out/mapwait.out"
  # shellcheck disable=SC2086 # the command line is split on purpose
  HOME="$home" XDG_CONFIG_HOME="$home/.config" XDG_DATA_HOME="$home/.local/share" \
    XDG_CACHE_HOME="$home/.cache" "$mapwait" 30000 $cmd >"$out/mapwait.out" 2>>"$out/programs.log" &
  MAPWAIT=$!
  for _ in $(seq 700); do
    [[ -s "$out/mapwait.out" ]] && break
    sleep 0.05
  done
  result=$(cat "$out/mapwait.out")
  PID=${result%% *}
  STARTUP_MS=${result#* }
  [[ "$STARTUP_MS" =~ ^[0-9.]+$ ]] || STARTUP_MS=""
}

stop_program() {
  if [[ -n "${WATCHER:-}" ]]; then kill -TERM "$WATCHER" 2>/dev/null || true; wait "$WATCHER" 2>/dev/null || true; fi
  WATCHER=""
  if [[ -n "${PID:-}" ]]; then kill -TERM "$PID" 2>/dev/null || true; fi
  for _ in $(seq 50); do
    kill -0 "$MAPWAIT" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -n "${PID:-}" ]]; then kill -KILL "$PID" 2>/dev/null || true; fi
  wait "$MAPWAIT" 2>/dev/null || true
  # GApplication and KDE programs leave their bus names behind briefly.
  sleep 0.5
}

memory_kib() { # pid field -> kiB
  awk -v f="$2:" '$1 == f { print $2 }' "/proc/$1/smaps_rollup" 2>/dev/null || echo ""
}

cpu_ticks() { awk '{ print $14 + $15 }' "/proc/$1/stat"; }

oncpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{ n += $1 } END { printf "%.0f", n }'; }

context_switches() {
  cat /proc/"$1"/task/*/status 2>/dev/null |
    awk '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print n + 0 }'
}

# Context switches per thread ("tid count" lines), and the switches between
# two such samples: threads that ended in between (Qt's pooled threads end
# after 30 s idle) drop out instead of making the difference negative.
thread_switches() {
  local t
  for t in /proc/"$1"/task/*; do
    awk -v tid="${t##*/}" '/^(voluntary|nonvoluntary)_ctxt_switches:/ { n += $2 } END { print tid, n + 0 }' \
      "$t/status" 2>/dev/null
  done
}
switches_between() { # first-sample second-sample
  awk 'NR == FNR { before[$1] = $2; next } { n += $2 - (($1 in before) ? before[$1] : 0) } END { print n + 0 }' \
    <(echo "$1") <(echo "$2")
}

main_window() { # pid -> the largest visible window of the program
  local w best="" area=0 a
  for w in $(xdotool search --onlyvisible --pid "$1" 2>/dev/null); do
    a=$(xwininfo -id "$w" 2>/dev/null | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w * h }')
    if ((a > area)); then area=$a; best=$w; fi
  done
  echo "$best"
}

# Sets a count going in the program, as a user would. Answers how.
start_count() { # name pid
  local w
  case "$1" in
    vazivazor|vazivazor-before|vazivazor-watched)
      # -start, and F9 (the start button's key) should the count not run.
      # The state comes from vazivazorctl, which says it in the same words
      # whatever the program's language.
      w=$(main_window "$2")
      if "$build/src/ctl/vazivazorctl" list 2>/dev/null |
        awk -v pid="$2" '$1 == pid && $2 == "running" { found = 1 } END { exit !found }'; then
        echo "started with -start"
      else
        xdotool windowfocus --sync "$w" key --window "$w" F9 2>/dev/null || true
        sleep 0.5
        echo "-start did not start it; started with F9"
      fi ;;
    floor) echo "refreshes always" ;;
    gnome-clocks)
      w=$(main_window "$2")
      xdotool windowfocus --sync "$w" key --window "$w" alt+3 2>/dev/null || true
      sleep 1
      xdotool key --window "$w" space 2>/dev/null || true
      echo "stopwatch started (Alt+3, Space)" ;;
    ktimer)
      # Settings window: New job, delay 1 hour, then the start button.
      w=$(xdotool search --onlyvisible --pid "$2" --name "Timer Settings" 2>/dev/null | head -1)
      xdotool mousemove --window "$w" 491 21 click 1 2>/dev/null || true
      sleep 0.5
      xdotool mousemove --window "$w" 83 233 click --repeat 2 1 key ctrl+a type 1 2>/dev/null || true
      xdotool key Tab 2>/dev/null || true
      sleep 0.3
      xdotool mousemove --window "$w" 460 203 click 1 2>/dev/null || true
      echo "countdown job started (New, 1 h, Start)" ;;
  esac
}

median() { sort -n | awk '{ v[NR] = $1 } END { if (NR == 0) print ""; else if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A startup rss pss cpu oncpu ctx how idle_ctx
programs=()
IFS=',' read -r -a requested <<<"$only"
for p in "${requested[@]}"; do
  if available "$p"; then programs+=("$p"); else echo "$p: not available, left out" >&2; fi
done

# Start-ups round-robin, so every program meets the same background: the
# proportional memory depends on which other processes share its libraries.
declare -A times rss_runs pss_runs failed
echo "== start-up and memory: $runs rounds after one warm-up round" >&2
for run in $(seq 0 "$runs"); do
  for p in "${programs[@]}"; do
    [[ -z "${failed[$p]:-}" && "$p" != vazivazor-watched ]] || continue
    launch "$p" startup
    if [[ -n "$STARTUP_MS" ]]; then
      sleep "$settle"
      r=$(memory_kib "$PID" Rss)
      s=$(memory_kib "$PID" Pss)
      if ((run > 0)); then
        times[$p]+="$STARTUP_MS " rss_runs[$p]+="$r " pss_runs[$p]+="$s "
        echo "$p,startup,$run,$STARTUP_MS,$r,$s,,," >>"$raw"
      fi
    else
      echo "$p: no window mapped ($(cat "$out/mapwait.out")); left out" >&2
      failed[$p]=1
    fi
    stop_program
  done
done
for p in "${programs[@]}"; do
  if [[ -n "${times[$p]:-}" ]]; then
    startup[$p]=$(tr ' ' '\n' <<<"${times[$p]}" | grep . | median)
    rss[$p]=$(tr ' ' '\n' <<<"${rss_runs[$p]}" | grep . | median)
    pss[$p]=$(tr ' ' '\n' <<<"${pss_runs[$p]}" | grep . | median)
  fi
done

for p in "${programs[@]}"; do
  [[ -z "${failed[$p]:-}" ]] || continue
  echo "== $p: CPU and context switches over $window s" >&2
  launch "$p" cpu
  if [[ -n "$STARTUP_MS" ]]; then
    how[$p]=$(start_count "$p" "$PID")
    if [[ "$p" == vazivazor-watched ]]; then
      "$build/src/ctl/vazivazorctl" watch >"$out/watch.out" 2>&1 &
      WATCHER=$!
      how[$p]+="; vazivazorctl watch attached"
    fi
    sleep 3
    c0=$(cpu_ticks "$PID") n0=$(oncpu_ns "$PID") x0=$(context_switches "$PID")
    sleep "$window"
    if kill -0 "$PID" 2>/dev/null; then
      c1=$(cpu_ticks "$PID") n1=$(oncpu_ns "$PID") x1=$(context_switches "$PID")
      cpu[$p]=$(awk -v a="$c0" -v b="$c1" -v t="$clk_tck" 'BEGIN { printf "%.2f", (b - a) / t }')
      oncpu[$p]=$(awk -v a="$n0" -v b="$n1" 'BEGIN { printf "%.1f", (b - a) / 1e6 }')
      ctx[$p]=$((x1 - x0))
      echo "$p,cpu,1,,,,$((c1 - c0)),$((n1 - n0)),${ctx[$p]}" >>"$raw"
      if [[ "$p" == vazivazor-watched ]]; then
        how[$p]+=" ($(grep -c . "$out/watch.out") lines printed)"
      fi
      [[ "$p" != vazivazor* ]] || how[$p]+="; at the end: $(xdotool getwindowname "$(main_window "$PID")")"
    else
      echo "$p: ended during the CPU window" >&2
    fi
  fi
  stop_program
done

for p in "${programs[@]}"; do
  [[ -z "${failed[$p]:-}" && "$p" != vazivazor-watched ]] || continue
  echo "== $p: context switches over $window s idle" >&2
  launch "$p" idle
  if [[ -n "$STARTUP_MS" ]]; then
    sleep "$idle_settle"
    x0=$(thread_switches "$PID")
    sleep "$window"
    if kill -0 "$PID" 2>/dev/null; then
      x1=$(thread_switches "$PID")
      idle_ctx[$p]=$(switches_between "$x0" "$x1")
      echo "$p,idle,1,,,,,,${idle_ctx[$p]}" >>"$raw"
    else
      echo "$p: ended during the idle window" >&2
    fi
  fi
  stop_program
done
rm -rf "$out"/home.*

# ---------------------------------------------------------------- report --
fmt_mib() { [[ -n "${1:-}" ]] && awk -v k="$1" 'BEGIN { printf "%.1f", k / 1024 }' || echo "n/a"; }
val() { [[ -n "${1:-}" ]] && echo "$1" || echo "n/a"; }
ratio() { # a b -> a/b with two decimals, or n/a
  if [[ -n "${1:-}" && -n "${2:-}" ]] && awk -v b="$2" 'BEGIN { exit !(b > 0) }'; then
    awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'
  else
    echo "n/a"
  fi
}
ratio_row() { # label a b
  printf '| %s | %s | %s | %s | %s | %s |\n' "$1" \
    "$(ratio "${startup[$2]:-}" "${startup[$3]:-}")" "$(ratio "${rss[$2]:-}" "${rss[$3]:-}")" \
    "$(ratio "${pss[$2]:-}" "${pss[$3]:-}")" "$(ratio "${oncpu[$2]:-}" "${oncpu[$3]:-}")" \
    "$(ratio "${ctx[$2]:-}" "${ctx[$3]:-}")"
}
per_minute() { [[ -n "${1:-}" ]] && awk -v n="$1" -v w="$window" 'BEGIN { printf "%.1f", n * 60 / w }' || echo "n/a"; }
check() { # label value limit
  local r=$2
  if [[ "$r" == n/a ]]; then echo "| $1 | n/a | $3 | not measured |"
  elif awk -v r="$r" -v l="$3" 'BEGIN { exit !(r <= l) }'; then echo "| $1 | $r | $3 | met |"
  else echo "| $1 | $r | $3 | **missed** |"; fi
}

{
  echo "Measured $(date '+%Y-%m-%d') on $(nproc) cores ($(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)),"
  echo "load average $(cut -d' ' -f1-3 /proc/loadavg) at the end; Xvfb 1280x1024, trayer as tray host, no window manager; $runs start-ups per program"
  echo "after one warm-up run, CPU window $window s. Command: \`scripts/bench-peers.sh\`."
  echo
  echo "| program | start-up to mapped window, ms | Rss, MiB | Pss, MiB | utime+stime over ${window} s, s | on-CPU over ${window} s, ms | context switches over ${window} s | context switches over ${window} s idle | count during the CPU window |"
  echo "|---|---|---|---|---|---|---|---|---|"
  for p in "${programs[@]}"; do
    printf '| %s | %s | %s | %s | %s | %s | %s | %s | %s |\n' "$(program_label "$p")" "$(val "${startup[$p]:-}")" \
      "$(fmt_mib "${rss[$p]:-}")" "$(fmt_mib "${pss[$p]:-}")" "$(val "${cpu[$p]:-}")" \
      "$(val "${oncpu[$p]:-}")" "$(val "${ctx[$p]:-}")" "$(val "${idle_ctx[$p]:-}")" "${how[$p]:-}"
  done
  echo
  echo "| ratio | start-up | Rss | Pss | on-CPU time | context switches |"
  echo "|---|---|---|---|---|---|"
  for p in "${programs[@]}"; do
    [[ "$p" == floor ]] || ratio_row "$(short_label "$p") / Qt floor" "$p" floor
  done
  for peer in gnome-clocks ktimer; do
    [[ -n "${startup[$peer]:-}" ]] && ratio_row "VaziVazor / $(short_label "$peer")" vazivazor "$peer"
  done
  echo
  echo "| target | ratio | limit | |"
  echo "|---|---|---|---|"
  check "start-up / floor" "$(ratio "${startup[vazivazor]:-}" "${startup[floor]:-}")" 1.15
  check "Rss / floor" "$(ratio "${rss[vazivazor]:-}" "${rss[floor]:-}")" 1.1
  check "Pss / floor" "$(ratio "${pss[vazivazor]:-}" "${pss[floor]:-}")" 1.3
  check "start-up / GNOME Clocks" "$(ratio "${startup[vazivazor]:-}" "${startup[gnome-clocks]:-}")" 0.5
  check "Rss / GNOME Clocks" "$(ratio "${rss[vazivazor]:-}" "${rss[gnome-clocks]:-}")" 0.5
  check "Pss / GNOME Clocks" "$(ratio "${pss[vazivazor]:-}" "${pss[gnome-clocks]:-}")" 0.5
  check "on-CPU time counting / floor" "$(ratio "${oncpu[vazivazor]:-}" "${oncpu[floor]:-}")" 0.8
  check "context switches counting / floor" "$(ratio "${ctx[vazivazor]:-}" "${ctx[floor]:-}")" 0.8
  check "on-CPU time counting, watched / floor" "$(ratio "${oncpu[vazivazor-watched]:-}" "${oncpu[floor]:-}")" 0.8
  check "context switches counting, watched / floor" "$(ratio "${ctx[vazivazor-watched]:-}" "${ctx[floor]:-}")" 0.8
  check "context switches idle, per minute" "$(per_minute "${idle_ctx[vazivazor]:-}")" 5
} | tee "$out/report.md"
echo >&2
echo "Raw figures: $raw; report: $out/report.md" >&2
