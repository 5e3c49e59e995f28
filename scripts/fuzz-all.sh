#!/usr/bin/env bash
# Builds every libFuzzer target (clang, -DVV_BUILD_FUZZ=ON, in its own build
# folder) and runs each fuzz_* target for a fixed number of executions, then
# prints a summary table. Seeds come from fuzz/<layer>/corpus/<target>/ when
# that folder exists, else from the files in fuzz/<layer>/corpus/ (copied, so
# the source tree is never changed); a dictionary from
# fuzz/<layer>/<target>.dict. Crashing inputs are kept in the output folder.
# Exit status 1 when a target found a fault.
#
# Usage: scripts/fuzz-all.sh [-b BUILD_DIR] [-n RUNS] [-t SECONDS] [-o OUT_DIR] [TARGET...]
#   -b  build folder (default build-fuzz)
#   -n  executions per target (default 200000)
#   -t  also stop a target after this many seconds (default: no limit; the
#       slowest targets take about a quarter of an hour for 200000 runs)
#   -o  output folder for logs, corpora and crashing inputs
#       (default /tmp/vv-fuzz-<date>)
#   TARGET...  only these targets (default: every fuzz_* target)
# Extra libFuzzer flags: FUZZ_FLAGS="-max_len=8192 ..." scripts/fuzz-all.sh
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build-fuzz"
runs=200000
max_time=0
out=""
while getopts "b:n:t:o:h" opt; do
  case "$opt" in
    b) build=$(realpath -m "$OPTARG") ;;
    n) runs="$OPTARG" ;;
    t) max_time="$OPTARG" ;;
    o) out=$(realpath -m "$OPTARG") ;;
    *) sed -n '2,/^set -euo/p' "$0" | sed '$d; s/^# \{0,1\}//'; exit 2 ;;
  esac
done
shift $((OPTIND - 1))
[[ -n "$out" ]] || out="/tmp/vv-fuzz-$(date +%Y%m%d-%H%M%S)"
mkdir -p "$out"

if [[ ! -f "$build/CMakeCache.txt" ]]; then
  CXX=clang++ CC=clang cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DVV_BUILD_FUZZ=ON -DVV_BUILD_TESTS=OFF -DVV_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" -j "$(nproc)"

mapfile -t all_targets < <(find "$build/fuzz" -type f -executable -name 'fuzz_*' 2>/dev/null | sort)
targets=()
if (($#)); then
  for wanted in "$@"; do
    found=""
    for t in "${all_targets[@]}"; do [[ "$(basename "$t")" == "$wanted" ]] && found=$t; done
    [[ -n "$found" ]] || { echo "no fuzz target named $wanted" >&2; exit 2; }
    targets+=("$found")
  done
else
  targets=("${all_targets[@]}")
fi
if ((${#targets[@]} == 0)); then
  echo "No fuzz targets are built yet (fuzz/<layer>/CMakeLists.txt adds them with vv_add_fuzzer)."
  exit 0
fi

# The source folder of a target: the layer folder whose build folder holds it.
layer_dir() { # binary -> fuzz/<layer> in the source tree
  local rel
  rel=$(dirname "${1#"$build"/}")
  echo "$root/$rel"
}

# The last value of a libFuzzer statistic in the log ("stat::name: value").
stat_of() { awk -v k="stat::$2:" '$1 == k { v = $2 } END { print v }' "$1"; }

failed=0
rows=()
for target in "${targets[@]}"; do
  name=$(basename "$target")
  src=$(layer_dir "$target")
  work="$out/$name"
  mkdir -p "$work/corpus" "$work/crashes"
  if [[ -d "$src/corpus/$name" ]]; then
    cp -r "$src/corpus/$name/." "$work/corpus/"
  elif [[ -d "$src/corpus" ]]; then
    find "$src/corpus" -maxdepth 1 -type f -exec cp {} "$work/corpus/" \;
  fi
  flags=(-runs="$runs" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1
         -artifact_prefix="$work/crashes/")
  ((max_time > 0)) && flags+=(-max_total_time="$max_time")
  [[ -f "$src/$name.dict" ]] && flags+=(-dict="$src/$name.dict")
  # shellcheck disable=SC2206 # extra flags split on purpose
  [[ -n "${FUZZ_FLAGS:-}" ]] && flags+=($FUZZ_FLAGS)

  echo "== $name: $runs executions" >&2
  start=$(date +%s.%N)
  if "$target" "${flags[@]}" "$work/corpus" >"$work/log.txt" 2>&1; then
    result="ok"
  else
    result="**FAULT** (see $work/log.txt)"
    failed=1
  fi
  seconds=$(awk -v a="$start" -v b="$(date +%s.%N)" 'BEGIN { printf "%.1f", b - a }')
  # The coverage line of the last status report: "#N DONE cov: C ft: F corp: K/..."
  cov=$( (grep -Eo 'cov: [0-9]+' "$work/log.txt" || true) | tail -1 | awk '{ print $2 }')
  ft=$( (grep -Eo 'ft: [0-9]+' "$work/log.txt" || true) | tail -1 | awk '{ print $2 }')
  corpus=$(find "$work/corpus" -type f | wc -l)
  rows+=("| $name | $result | $(stat_of "$work/log.txt" number_of_executed_units) | ${cov:-} | ${ft:-} | $corpus | $(stat_of "$work/log.txt" peak_rss_mb) | $seconds |")
done

echo
echo "| target | result | executions | coverage (edges) | features | corpus files | peak RSS, MiB | seconds |"
echo "|---|---|---|---|---|---|---|---|"
printf '%s\n' "${rows[@]}"
echo
echo "Logs, corpora and crashing inputs: $out"
exit "$failed"
