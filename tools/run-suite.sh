#!/usr/bin/env bash
# Starts the suite. Until the programs exist this runs the headless demo.
set -euo pipefail
build=${1:-build}
if [ -x "$build/bin/VESK" ]; then
  rundir="${XDG_DATA_HOME:-$HOME/.local/share}/vesk/run"
  mkdir -p "$rundir"
  cd "$rundir" && exec "$OLDPWD/$build/bin/VESK"
fi
echo "The suite's programs are not built yet; running the headless demo." >&2
exec "$build/bin/vesk-demo" "$@"
