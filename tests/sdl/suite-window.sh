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
# named, its Machine made), taken from the title's PropertyNotify events
# (xprop -spy); with --limit-ms (the benchmark bench_sdl_switch) a change
# that takes N ms or more fails too. Exits 1 when a check fails.
set -euo pipefail
build=$(realpath "${1:?usage: suite-window.sh BUILD [--limit-ms N]}")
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
xprop -id "$window" _NET_WM_ICON | grep -q 'Icon (64 x 64)' || fail "the window has no 64x64 icon"
geometry() { xwininfo -id "$window" | awk '/Absolute upper-left|Width|Height/ {printf "%s ", $NF}'; }
first_geometry=$(geometry)

# Every change of the title, with the time it was seen.
xprop -spy -id "$window" WM_NAME | while IFS= read -r line; do
  echo "$(date +%s%N) ${line#*= }"
done >"$work/titles.log" &
pids+=($!)
sleep 0.3

now_ns() { date +%s%N; }
# after T0 SEEN TITLE: the time the title was first seen after line SEEN of
# the log (waits up to 10 s for it); empty when it never came.
after() {
  local line
  for _ in $(seq 2000); do
    line=$(tail -n +"$(($2 + 1))" "$work/titles.log" | grep -F "\"$3\"" | head -1 || true)
    [ -n "$line" ] && { echo "${line%% *}"; return; }
    sleep 0.005
  done
}
report() { # LABEL T0 T1
  awk -v label="$1" -v us=$((($3 - $2) / 1000)) \
    'BEGIN { printf "%-20s %6.1f ms from the key to the next title\n", label, us / 1000 }'
  if [ -n "$limit_ms" ] && [ $((($3 - $2) / 1000000)) -ge "$limit_ms" ]; then
    fail "$1 took $((($3 - $2) / 1000000)) ms"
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
  seen=$(wc -l <"$work/titles.log")
  t0=$(now_ns)
  xdotool key --clearmodifiers "$2"
  t1=$(after "$t0" "$seen" "$3")
  if [ -z "$t1" ]; then fail "$1: the title never became $3"; return; fi
  report "$1" "$t0" "$t1"
  same_window "$1"
}

switch "VESK -> menu" Return "Vesk - menu"
switch "menu -> umbrix" u "Vesk - umbrix"
xdotool type --delay 20 es1991
xdotool key Return
sleep 1
# T: umbrix runs the command ECLIPSE (its path file), then starts MAPPA.
seen=$(wc -l <"$work/titles.log")
t0=$(now_ns)
xdotool key t
t_mappa=$(after "$t0" "$seen" "Vesk - MAPPA")
t_eclipse=$(after "$t0" "$seen" "Vesk - ECLIPSE")
if [ -n "$t_eclipse" ]; then report "umbrix -> ECLIPSE" "$t0" "$t_eclipse"; else echo "umbrix -> ECLIPSE: too short to be seen"; fi
if [ -n "$t_mappa" ]; then
  [ -n "$t_eclipse" ] && awk -v us=$(((t_mappa - t_eclipse) / 1000)) \
    'BEGIN { printf "%-20s %6.1f ms from the command title to the map title (the path computed meanwhile)\n", "ECLIPSE -> MAPPA", us / 1000 }'
else
  fail "the title never became Vesk - MAPPA"
fi
same_window "umbrix -> MAPPA"
sleep 1
# Esc held down in MAPPA: MAPPA goes back to menu at the press; menu must
# not take the same Esc (it would leave the suite).
t0=$(now_ns)
xdotool keydown Escape
sleep 1
xdotool keyup Escape
sleep 0.3
kill -0 "$suite" 2>/dev/null || fail "an Esc held from MAPPA into menu ended the suite"
t1=$(grep -F '"Vesk - menu"' "$work/titles.log" | tail -1 | cut -d' ' -f1)
[ -n "$t1" ] && report "MAPPA -> menu" "$t0" "$t1"
[ "$(xdotool getwindowname "$window")" = "Vesk - menu" ] || fail "after the held Esc: $(xdotool getwindowname "$window")"
[ "$(xdotool search --class '^vesk$' | tr '\n' ' ')" = "$window " ] || fail "the window changed"
echo "window $window: one window of class vesk all along, at $first_geometry"
# menu's own Esc leaves the suite.
xdotool key Escape
for _ in $(seq 100); do kill -0 "$suite" 2>/dev/null || break; sleep 0.05; done
kill -0 "$suite" 2>/dev/null && fail "Esc in menu did not leave the suite"
exit "$failed"
