#!/usr/bin/env bash
# umbrix hands a central eclipse to the map in the window: umbrix runs
# ECLIPSE and MAPPA follows, all three in the one process of the window.
# Under strace, every program started on the way must be one of the suite's
# own executables, by absolute path (never a search of PATH, never a shell):
# here umbrix alone, ECLIPSE and MAPPA running in its process; a dbus-launch
# put first on PATH must never run. Needs an X server (with-xvfb.sh), xdotool and strace; exits
# 77 (skipped) when one is missing or tracing is not permitted.
#   exec_chain.sh BIN_DIR DELIVERED_DIR
set -euo pipefail
bin=$(cd "$1" && pwd)
delivered=$2
for tool in strace xdotool; do
  command -v "$tool" >/dev/null 2>&1 || { echo "$tool not installed: skipped"; exit 77; }
done
strace -f -e trace=execve -o /dev/null true 2>/dev/null || { echo "tracing not permitted: skipped"; exit 77; }

work=$(mktemp -d)
tracer=
# The program in the window ends as when its window is closed.
finish() {
  local program
  program=$(sed -n 's/^\([0-9]*\) *execve(.*/\1/p' "$work/trace" 2>/dev/null | head -1)
  [ -n "$program" ] && kill -TERM "$program" 2>/dev/null
  [ -n "$tracer" ] && wait "$tracer" 2>/dev/null
  rm -rf "$work"
}
trap finish EXIT
mkdir "$work/run" "$work/path"
cp "$delivered"/* "$work/run/"
printf '12.5,41.9,"ROMA      ","Vers.2.03",13,10,1,0,"NOPATH"\r\n' >"$work/run/COORDGEO"
# What a search of PATH would find first.
printf '#!/bin/sh\ntouch "%s/searched"\n' "$work" >"$work/path/dbus-launch"
chmod +x "$work/path/dbus-launch"

cd "$work/run"
unset DBUS_SESSION_BUS_ADDRESS
export SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config"
PATH="$work/path:$PATH" strace -f -e trace=execve -o "$work/trace" \
  "$bin/umbrix" --vesk-token=VESK-LAUNCH1 >"$work/out" 2>&1 &
tracer=$!

# Keys go to the window that has the focus (there is no window manager).
press() {
  local window
  window=$(xdotool search --sync --onlyvisible --name "$1" | head -1)
  xdotool windowfocus --sync "$window"
  shift
  xdotool "$@"
}
export -f press
timeout 60 bash -c 'press "umbrix" type --delay 50 s2017 &&
  press "umbrix" key --delay 100 Return &&
  sleep 1 && press "umbrix" key Down && press "umbrix" type T &&
  xdotool search --sync --onlyvisible --name "MAPPA" >/dev/null' || {
  echo "the chain did not reach MAPPA:"; cat "$work/out"; cat "$work/trace"; exit 1; }

status=0
# Every program started: its path and the name it was started by.
grep -o 'execve("[^"]*"' "$work/trace" | sed 's/execve("//; s/"$//' >"$work/started"
echo "programs started:"
sed 's/^/  /' "$work/started"
while read -r path; do
  case "$path" in
    "$bin"/umbrix | "$bin"/ECLIPSE | "$bin"/MAPPA) ;;
    *) echo "not one of the suite's executables: $path"; status=1 ;;
  esac
done <"$work/started"
grep -qx "$bin/umbrix" "$work/started" || { echo "umbrix was not started"; status=1; }
if [ -e "$work/searched" ]; then
  echo "dbus-launch was found on PATH and run"
  status=1
fi
exit "$status"
