#!/usr/bin/env bash
# The window under a real X server (Xvfb, 1920x1440): what a program of the
# suite holds and uses.
#
#   measure-window.sh BUILD [SECONDS]
#
#  - resident memory and threads of `menu`, one second after its start (in
#    its first window, and full screen);
#  - CPU while waiting for a key, over SECONDS (default 5), as a percentage
#    of one core: `menu`, the page viewer (vesk-wait-in-viewer) and a
#    picture menu, each with the mouse in use and not, and a field entry;
#  - frame time at 1920x1440 and other sizes (vesk-frame-time);
#  - how soon `make run` shows its first window on a built tree, and what
#    it prints.
# Exits 1 when a figure is over its limit: 40 MB, 0.5 % of a core, 5 ms a
# frame at 1920x1440, 0.5 s to the first window, any output of make run.
set -euo pipefail
build=$(realpath "${1:?usage: measure-window.sh BUILD [SECONDS]}")
seconds=${2:-5}
source_dir=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# A display of its own: Xvfb tells the number it took. -noreset: a server
# that resets when its last client leaves refuses the next one meanwhile.
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1920x1440x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$displayfd" number || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
failed=0

# CPU nanoseconds used so far by every thread of process $1.
cpu_ns() {
  local total=0 task run
  for task in /proc/"$1"/task/*; do
    read -r run _ < "$task/schedstat" || continue
    total=$((total + run))
  done
  echo "$total"
}

# A run directory with a site file, the mouse in use (1) or not (0), the
# text screens (13, default) or VGA (12).
rundir() {
  local mode=${2:-13}
  local dir="$work/run-$1-$mode"
  mkdir -p "$dir"
  cp "$build"/delivered/* "$dir"/
  printf '12.5,41.9,"ROMA                ","Vers.2.03",%s,300,10,%s,"NOPATH"\r\n' \
    "$mode" "$([ "$1" = 1 ] && echo -1 || echo 0)" > "$dir/COORDGEO"
  echo "$dir"
}

# measure LABEL MOUSE MODE COMMAND...: memory, threads and CPU while it
# waits (MOUSE 1 or 0, MODE 13 text or 12 VGA).
measure() {
  local label=$1 mouse=$2 mode=$3; shift 3
  local dir; dir=$(rundir "$mouse" "$mode")
  (cd "$dir" && VESK_BENCH_MOUSE=$mouse exec "$@") &
  local pid=$!
  pids+=("$pid")
  sleep 1
  kill -0 "$pid" 2>/dev/null || { echo "$label ended before the measurement" >&2; exit 1; }
  local rss threads
  rss=$(awk '/^VmRSS/ {print $2}' /proc/"$pid"/status)
  threads=$(awk '/^Threads/ {print $2}' /proc/"$pid"/status)
  local cpu0 t0 cpu1 t1
  cpu0=$(cpu_ns "$pid"); t0=$(date +%s%N)
  sleep "$seconds"
  cpu1=$(cpu_ns "$pid"); t1=$(date +%s%N)
  kill -TERM "$pid"; wait "$pid" 2>/dev/null || true
  awk -v label="$label" -v rss="$rss" -v threads="$threads" -v cpu=$((cpu1 - cpu0)) \
      -v wall=$((t1 - t0)) 'BEGIN {
    percent = 100 * cpu / wall
    printf "%-34s resident %5.1f MB, %d thread(s), CPU waiting %.2f%% of a core\n", \
           label, rss / 1024, threads, percent
    exit (rss / 1024 < 40 && percent < 0.5) ? 0 : 1
  }' || failed=1
}

token=--vesk-token=VESK-LAUNCH1 # as menu starts a program
measure "menu, mouse in use" 1 13 "$build/bin/menu"
measure "menu, no mouse" 0 13 "$build/bin/menu"
measure "page viewer, mouse in use" 1 13 "$build/bench/sdl/vesk-wait-in-viewer"
measure "page viewer, no mouse" 0 13 "$build/bench/sdl/vesk-wait-in-viewer"
measure "crescent picture menu (VGA), mouse" 1 12 "$build/bin/crescent" "$token"
measure "crescent picture menu (VGA), none" 0 12 "$build/bin/crescent" "$token"
measure "skycalc Easter entry, mouse" 1 13 "$build/bin/skycalc" "$token" --vesk-choice=P
# Full screen (the window's settings of an earlier session say so): the
# whole 1920x1440 display drawn.
mkdir -p "$XDG_CONFIG_HOME/vesk"
printf 'x=0\ny=0\nwidth=1280\nheight=960\nfullscreen=1\n' > "$XDG_CONFIG_HOME/vesk/window.conf"
measure "menu, full screen 1920x1440" 1 13 "$build/bin/menu"
rm -f "$XDG_CONFIG_HOME/vesk/window.conf"

# Frame time.
"$build/bench/sdl/vesk-frame-time" --benchmark_format=csv 2>"$work/frame-time.err" |
  awk -F, '/^"frameTime/ {
    name = $1; gsub(/"/, "", name); sub(/\/min_time.*/, "", name)
    printf "%-44s %6.2f ms a frame\n", name, $3 / 1e6 * ($5 == "ms" ? 1e6 : 1)
    if (name ~ /w:1920\/h:1440/ && $3 > 5) bad = 1
  } END { exit bad }' || { failed=1; cat "$work/frame-time.err" >&2; }

# make run on a built tree and a run directory of an earlier session: the
# first window, and silence.
export XDG_DATA_HOME="$work/data"
mkdir -p "$work/data/vesk/run"
cp "$(rundir 0 13)"/* "$work/data/vesk/run/"
(cd "$source_dir" && make BUILD="$build" quiet-build) # a built tree
start=$(date +%s%N)
(cd "$source_dir" && exec make BUILD="$build" run) >"$work/run.out" 2>&1 &
pids+=($!)
shown=""
for _ in $(seq 1 500); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"Vesk - VESK"'; then
    shown=$(date +%s%N)
    break
  fi
  sleep 0.01
done
# The suite runs in the run directory made here: the processes there are ours.
for proc in /proc/[0-9]*; do
  if [ "$(readlink "$proc/cwd" 2>/dev/null)" = "$work/data/vesk/run" ]; then
    kill -TERM "${proc#/proc/}" 2>/dev/null || true
  fi
done
if [ -z "$shown" ]; then
  echo "make run: no window within 5 s" >&2
  failed=1
else
  awk -v ms=$(((shown - start) / 1000000)) 'BEGIN {
    printf "make run, built tree: first window after %d ms\n", ms; exit ms < 500 ? 0 : 1 }' ||
    failed=1
fi
sleep 0.2
if [ -s "$work/run.out" ]; then
  echo "make run printed:" >&2; cat "$work/run.out" >&2; failed=1
else
  echo "make run printed nothing"
fi
exit "$failed"
