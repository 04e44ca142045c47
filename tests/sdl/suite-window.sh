#!/usr/bin/env bash
# The suite's one window under a real X server (Xvfb, no window manager):
# VESK -> menu -> umbrix -> ECLIPSE -> MAPPA -> menu, driven by keys typed
# through XTEST (xdotool), as a person would.
#
#   suite-window.sh BUILD [--limit-ms N]
#
# It checks that there is one window all along, of class "vesk", with the
# same X window id, place and size, not transient for the root window and
# with the suite's icon, and that an Esc held down from MAPPA into menu
# does not leave the suite. For each change of program it prints the time
# from the key that asks for it to the window's new title (the next program
# named, its Machine made) and to the next program's first picture, as
# watch-window sees them from outside; with --limit-ms (the benchmark
# bench_sdl_switch) a change whose title takes N ms or more fails too.
# Exits 1 when a check fails.
set -euo pipefail
build=$(realpath "${1:?usage: suite-window.sh BUILD [--limit-ms N]}")
watcher="$build/tests/sdl/watch-window"
limit_ms=""
[ "${2:-}" = "--limit-ms" ] && limit_ms=${3:?--limit-ms needs a number}
work=$(mktemp -d)
pids=()
cleanup() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1920x1440x24 -nolisten tcp -noreset >"$work/xvfb.log" 2>&1 &
pids+=($!)
read -r -t 10 -u "$displayfd" number || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number" XDG_CONFIG_HOME="$work/config" SDL_AUDIODRIVER=dummy
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
failed=0
fail() { echo "FAIL: $*" >&2; failed=1; }

# A run directory with the delivered files and a site file (VGA, no mouse).
run="$work/run"
mkdir -p "$run"
cp "$build"/delivered/* "$run"/
printf '12.5,41.9,"ROMA                ","Vers.2.03",12,300,10,0,"NOPATH"\r\n' > "$run/COORDGEO"
(cd "$run" && exec "$build/bin/VESK") >"$work/suite.log" 2>&1 &
suite=$!
pids+=("$suite")

window=""
for _ in $(seq 100); do
  window=$(xdotool search --class '^vesk$' 2>/dev/null | head -1 || true)
  [ -n "$window" ] && break
  sleep 0.05
done
[ -n "$window" ] || { echo "no window of class vesk came up" >&2; cat "$work/suite.log" >&2; exit 1; }
xdotool windowfocus --sync "$window" 2>/dev/null || true
xprop -id "$window" WM_CLASS | grep -q '"vesk", "vesk"' || fail "WM_CLASS is $(xprop -id "$window" WM_CLASS)"
xprop -id "$window" WM_TRANSIENT_FOR | grep -q 'not found' ||
  fail "the window is transient: $(xprop -id "$window" WM_TRANSIENT_FOR)"
# The icon comes a moment after the window.
has_icon() { xprop -id "$window" _NET_WM_ICON >"$work/icon.txt" && grep -q 'Icon (64 x 64)' "$work/icon.txt"; }
for _ in $(seq 50); do has_icon && break; sleep 0.02; done
has_icon || fail "the window has no 64x64 icon"
geometry() { xwininfo -id "$window" | awk '/Absolute upper-left|Width|Height/ {printf "%s ", $NF}'; }
first_geometry=$(geometry)

# Every change of the title and of the picture, with the time it was seen.
"$watcher" "$window" >"$work/seen.log" &
pids+=($!)
sleep 0.3

now_ns() { date +%s%N; }
# title_after SEEN TITLE: the time TITLE was first seen after line SEEN of
# the log (waiting up to 10 s for it); empty when it never came.
title_after() {
  local line
  for _ in $(seq 2000); do
    line=$(tail -n +"$(($1 + 1))" "$work/seen.log" | grep -m1 -F " title $2" || true)
    [ -n "$line" ] && { echo "${line%% *}"; return; }
    sleep 0.005
  done
}
# frame_after T: the time of the first change of the picture after T
# (waiting up to 2 s for it); empty when there was none.
frame_after() {
  local t
  for _ in $(seq 400); do
    t=$(awk -v t="$1" '$2 == "frame" && $1 > t { print $1; exit }' "$work/seen.log")
    [ -n "$t" ] && { echo "$t"; return; }
    sleep 0.005
  done
}
# settle: waits (up to 10 s) until the picture has not changed for 0.3 s.
settle() {
  local last now
  for _ in $(seq 200); do
    sleep 0.05
    last=$(awk '$2 == "frame" { t = $1 } END { print (t == "" ? 0 : t) }' "$work/seen.log")
    now=$(now_ns)
    [ $((now - last)) -gt 300000000 ] && return
  done
}
ms() { awk -v ns="$1" 'BEGIN { printf "%.1f", ns / 1e6 }'; }
# report LABEL SINCE T0 T_TITLE [title-only|no-limit]: prints the times from
# T0 (SINCE says what it was) to the next title and to the next picture (a
# command that draws nothing: the title only).
report() {
  local frame="" shown=""
  [ "${5:-}" = title-only ] || frame=$(frame_after "$4")
  [ -n "$frame" ] && shown=", its picture $(ms $((frame - $3))) ms"
  printf '%-18s the next title %s ms after %s%s\n' "$1" "$(ms $(($4 - $3)))" "$2" "$shown"
  # The limit is on the change itself (the title: the last program unwound,
  # the next one's Machine made); the picture also holds the next
  # program's own drawing (MAPPA's map).
  if [ -n "$limit_ms" ] && [ "${5:-}" != no-limit ] && [ $((($4 - $3) / 1000000)) -ge "$limit_ms" ]; then
    fail "$1 took $(ms $(($4 - $3))) ms"
  fi
}
same_window() {
  local now_window
  now_window=$(xdotool search --class '^vesk$' | tr '\n' ' ')
  [ "$now_window" = "$window " ] || fail "$1: the windows are now $now_window (was $window)"
  [ "$(geometry)" = "$first_geometry" ] || fail "$1: the window moved or changed size: $(geometry)"
}
# switch LABEL KEY TITLE: types the key and times the title that follows.
switch() {
  local seen t0 t1
  seen=$(wc -l <"$work/seen.log")
  t0=$(now_ns)
  xdotool key --clearmodifiers "$2"
  t1=$(title_after "$seen" "$3")
  if [ -z "$t1" ]; then fail "$1: the title never became $3"; return; fi
  report "$1" "the key" "$t0" "$t1"
  same_window "$1"
}

switch "VESK -> menu" Return "Vesk - menu"
switch "menu -> umbrix" u "Vesk - umbrix"
xdotool type --delay 20 es1991
xdotool key Return
settle
# T: umbrix runs the command ECLIPSE (which computes the path file), then
# starts MAPPA, which draws the map.
seen=$(wc -l <"$work/seen.log")
t0=$(now_ns)
xdotool key t
t_mappa=$(title_after "$seen" "Vesk - MAPPA")
t_eclipse=$(title_after "$seen" "Vesk - ECLIPSE")
t_back=$(title_after "$seen" "Vesk - umbrix")
[ -n "$t_eclipse" ] && report "umbrix -> ECLIPSE" "the key" "$t0" "$t_eclipse" title-only
[ -n "$t_eclipse" ] && [ -n "$t_back" ] &&
  echo "ECLIPSE            ran $(ms $((t_back - t_eclipse))) ms (computing the path); umbrix then starts MAPPA"
# The changes may be quicker than the watcher's look every millisecond:
# when umbrix's title was not seen between them, MAPPA is timed from the
# command's start (its computing included, so no limit applies).
if [ -z "$t_mappa" ]; then
  fail "the title never became Vesk - MAPPA"
elif [ -n "$t_back" ]; then
  report "ECLIPSE -> MAPPA" "ECLIPSE ended" "$t_back" "$t_mappa"
elif [ -n "$t_eclipse" ]; then
  report "ECLIPSE -> MAPPA" "ECLIPSE started" "$t_eclipse" "$t_mappa" no-limit
fi
same_window "umbrix -> MAPPA"
settle
# Esc held down in MAPPA: MAPPA goes back to menu at the press; menu must
# not take the same Esc (it would leave the suite).
seen=$(wc -l <"$work/seen.log")
t0=$(now_ns)
xdotool keydown Escape
t1=$(title_after "$seen" "Vesk - menu")
sleep 1
xdotool keyup Escape
sleep 0.3
kill -0 "$suite" 2>/dev/null || fail "an Esc held from MAPPA into menu ended the suite"
[ -n "$t1" ] && report "MAPPA -> menu" "the key" "$t0" "$t1"
[ "$(xdotool getwindowname "$window")" = "Vesk - menu" ] || fail "after the held Esc: $(xdotool getwindowname "$window")"
[ "$(xdotool search --class '^vesk$' | tr '\n' ' ')" = "$window " ] || fail "the window changed"
echo "window $window: one window of class vesk all along, at $first_geometry"
# menu's own Esc leaves the suite.
xdotool key Escape
for _ in $(seq 100); do kill -0 "$suite" 2>/dev/null || break; sleep 0.05; done
kill -0 "$suite" 2>/dev/null && fail "Esc in menu did not leave the suite"
exit "$failed"
