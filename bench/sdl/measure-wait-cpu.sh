#!/usr/bin/env bash
# CPU use of a program of the suite while it waits for a key.
#
#   measure-wait-cpu.sh PATH/TO/vesk-wait-for-key [SECONDS]
#
# Runs the program with SDL's dummy video and audio drivers, lets it start,
# then measures the CPU time the process (all its threads) uses over SECONDS
# (default 5) of waiting, and prints it as a percentage of one core. Ends the
# program with SIGTERM, which reaches it as a closed window, and checks that
# it ends cleanly. Exits 1 when the figure is 2% or more.
set -euo pipefail
exe=$(realpath "${1:?usage: measure-wait-cpu.sh PATH/TO/vesk-wait-for-key [SECONDS]}")
seconds=${2:-5}
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

rundir=$(mktemp -d)
export XDG_CONFIG_HOME="$rundir/config" # the window's settings stay out of the user's
cleanup() {
  [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true
  rm -rf "$rundir"
}
trap cleanup EXIT

# CPU nanoseconds used so far by every thread of process $1.
cpu_ns() {
  local total=0 task run
  for task in /proc/"$1"/task/*; do
    read -r run _ < "$task/schedstat" || continue
    total=$((total + run))
  done
  echo "$total"
}

(cd "$rundir" && exec "$exe") &
pid=$!
sleep 1 # start-up (fonts, window) is not part of the wait
kill -0 "$pid" 2>/dev/null || { echo "the program ended before the measurement" >&2; exit 1; }

cpu0=$(cpu_ns "$pid"); t0=$(date +%s%N)
sleep "$seconds"
cpu1=$(cpu_ns "$pid"); t1=$(date +%s%N)

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
if [ "$status" -ne 0 ]; then
  echo "the program did not end cleanly on close (status $status)" >&2
  exit 1
fi

awk -v cpu=$((cpu1 - cpu0)) -v wall=$((t1 - t0)) 'BEGIN {
  percent = 100 * cpu / wall
  printf "CPU while waiting for a key: %.2f%% of one core (%.1f ms over %.2f s)\n", \
         percent, cpu / 1e6, wall / 1e9
  exit percent < 2 ? 0 : 1
}'
