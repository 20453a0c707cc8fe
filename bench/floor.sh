#!/usr/bin/env bash
# countup against the floor: a bare SDL2 program that shows the same menu
# background in the same kind of window (bench/floor.c). Both run under one
# private X server, interleaved (countup, floor, countup, floor, ...), so a
# machine that other work slows down slows both alike; the figures that count
# are the ratios of their medians.
#
#   bench/floor.sh [BUILD_DIR] [RUNS] [IDLE_SECONDS] [SCALE]
#
# SCALE shows both larger: a factor (2 is a desktop set to 200 %, on a
# 3840 x 2160 screen) or "full" (countup --fullscreen, on a 1920 x 1080 screen).
#
# COUNTUP=path measures another countup program file (an older build, say)
# against the same floor; it needs its sound/ folder beside it.
# COUNTUP_LANGUAGE=code starts countup in that language (--language), the floor
# as ever: run it once per language and compare the ratios with English's.
#
# Figures per program: exec to the first painted frame, processor time used by
# then, resident and proportional memory once it is up; for countup also the
# context switches and threads over the idle stretch after a sound cue (the
# floor has no sound); for both the time from a press on a digit to the first
# change on the screen. CPU per solved problem comes from exercise_bench.
# Targets: paint ratio <= 1.05 (1.25 when scaled), resident <= 1.25,
# proportional <= 1.5, press to pixel <= 1.25 when scaled, no context switch and
# one thread while idle after a cue.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:-$here/../build}" && pwd)
runs=${2:-8}
idle=${3:-10}
scale=${4:-1}
countup=${COUNTUP:-$build/countup}
probe_view=(--scale "$scale")
countup_args=()
screen=1280x1024x24
program_args=()
case "$scale" in
  1) ;;
  full) probe_view=(--full); program_args=(--fullscreen); screen=1920x1080x24 ;;
  *) screen=3840x2160x24 ;;
esac
language=${COUNTUP_LANGUAGE:-}
[ -n "$language" ] && program_args+=(--language "$language")
[ ${#program_args[@]} -gt 0 ] && countup_args=(-- "${program_args[@]}")
for f in "$countup" "$build/bench/startup_probe" "$build/bench/floor"; do
  [ -x "$f" ] || { echo "missing $f: cmake --build $build --target countup startup_probe floor" >&2; exit 2; }
done

if [ -z "${COUNTUP_BENCH_IN_SESSION:-}" ]; then
  # No sound card is needed: SDL's dummy driver keeps a real audio thread.
  COUNTUP_BENCH_IN_SESSION=1 SDL_AUDIODRIVER=dummy COUNTUP="$countup" exec "$here/../tools/xvfb-session.sh" \
    --screen "$screen" -- "$0" "$build" "$runs" "$idle" "$scale"
fi

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
echo "$countup${language:+ in $language} and the floor on Xvfb ($screen, scale $scale), $runs runs each, interleaved; $idle s idle after a cue"
echo "load: $(uptime)"
for i in $(seq "$runs"); do
  for who in countup floor; do
    if [ "$who" = countup ]; then
      # GDK_SCALE is how a desktop set to a scale tells its programs.
      line=$(GDK_SCALE=$([ "$scale" = full ] && echo 1 || echo "$scale") \
        "$build/bench/startup_probe" --cue "${probe_view[@]}" "$countup" "$idle" "${countup_args[@]}")
    else
      line=$(FLOOR_SCALE=$scale "$build/bench/startup_probe" --click "${probe_view[@]}" "$build/bench/floor" 1)
    fi
    echo "  run $i $who: $line"
    echo "$line" >>"$results/$who"
    sleep 0.3
  done
done

# stats WHO KEY: median min max of one figure.
stats() {
  tr ' ' '\n' <"$results/$1" | sed -n "s/^$2=//p" | sort -g |
    awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m, v[1], v[NR] }'
}

echo
printf '%-34s %-26s %-26s %s\n' "figure (median, min-max)" countup floor "ratio (target)"
row() {  # row LABEL KEY DIVISOR UNIT TARGET
  local c f
  c=$(stats countup "$2")
  f=$(stats floor "$2")
  awk -v label="$1" -v c="$c" -v f="$f" -v d="$3" -v unit="$4" -v target="$5" 'BEGIN {
    split(c, a, " "); split(f, b, " ")
    ratio = b[1] > 0 ? sprintf("%.2f", a[1] / b[1]) : "-"
    printf "%-34s %-26s %-26s %s (%s)\n", label,
      sprintf("%.1f %s (%.1f-%.1f)", a[1] / d, unit, a[2] / d, a[3] / d),
      sprintf("%.1f %s (%.1f-%.1f)", b[1] / d, unit, b[2] / d, b[3] / d), ratio, target }'
}
row "exec -> first painted frame" first_paint_ms 1 ms "$([ "$scale" = 1 ] && echo '<= 1.05' || echo '<= 1.25')"
row "processor time until then" start_cpu_ms 1 ms "-"
row "resident memory after start-up" rss_kb 1024 MB "<= 1.25"
row "proportional memory (PSS)" pss_kb 1024 MB "<= 1.5"
row "press on a digit -> pixels" click_ms 1 ms "$([ "$scale" = 1 ] && echo '-' || echo '<= 1.25')"
c=$(stats countup idle_switches)
t=$(stats countup idle_threads)
s=$(stats countup cue_settle_ms)
u=$(stats countup idle_cpu_ms)
printf '%-34s %s\n' "context switches, ${idle} s after a cue" "$c (median min max; target 0)"
printf '%-34s %s\n' "threads over that stretch" "$t (target 1)"
printf '%-34s %s\n' "processor time over that stretch" "$u ms"
printf '%-34s %s\n' "click to one thread again" "$s ms (the cue's second and the quiet spell)"
