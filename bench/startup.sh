#!/usr/bin/env bash
# Starts the real program on a private X server several times and reports the
# medians of: time from exec to the first painted menu, resident memory once the
# menu is up, processor time used over an idle stretch.
#
#   bench/startup.sh [BUILD_DIR] [RUNS] [IDLE_SECONDS]
#
# Targets: first painted menu within 150 ms, under 40 MB resident, no processor
# time at all while idle.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-5}
idle=${3:-10}
for f in "$build/countup" "$build/bench/startup_probe"; do
  [ -x "$f" ] || { echo "missing $f: cmake --build $build --target countup startup_probe" >&2; exit 2; }
done

if [ -z "${COUNTUP_BENCH_IN_SESSION:-}" ]; then
  COUNTUP_BENCH_IN_SESSION=1 SDL_AUDIODRIVER=dummy exec "$here/../tools/xvfb-session.sh" -- "$0" "$build" "$runs" "$idle"
fi

results=$(mktemp)
trap 'rm -f "$results"' EXIT
echo "countup start-up on Xvfb, $runs runs, $idle s idle each"
for i in $(seq "$runs"); do
  line=$("$build/bench/startup_probe" "$build/countup" "$idle")
  echo "  run $i: $line"
  echo "$line" >>"$results"
  sleep 0.5
done

median() {  # median KEY
  tr ' ' '\n' <"$results" | sed -n "s/^$1=//p" | sort -g |
    awk '{ v[NR] = $1 } END { if (NR % 2) print v[(NR + 1) / 2]; else print (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
paint=$(median first_paint_ms)
rss=$(median rss_kb)
cpu=$(median idle_cpu_ms)
printf 'median first painted menu: %s ms (target 150)\n' "$paint"
awk -v kb="$rss" 'BEGIN { printf "median resident memory:    %.1f MB (target 40)\n", kb / 1024 }'
printf 'median CPU while idle:     %s ms over %s s (target 0)\n' "$cpu" "$idle"
