#!/usr/bin/env bash
# Runs a command on an X server of its own (Xvfb, no window manager):
#   with-xvfb.sh WIDTHxHEIGHT COMMAND...
set -euo pipefail
screen=$1
shift
# -noreset: a server that resets when its last client leaves refuses the
# next one meanwhile (each test opens and closes its own connection).
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 "${screen}x24" -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r -t 10 -u "$displayfd" number || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$number" "$@"
