#!/usr/bin/env bash
# Starts the suite. Until the programs exist this runs the headless demo.
set -euo pipefail
build=${1:-build}
if [ -x "$build/bin/VESK" ]; then
  rundir="${XDG_DATA_HOME:-$HOME/.local/share}/vesk/run"
  mkdir -p "$rundir"
  # The delivered files: the help and other read-only files are refreshed;
  # the site list, which setup rewrites with the user's own sites, only when
  # the run directory has none yet.
  for file in "$build"/delivered/*; do
    [ -f "$file" ] || continue
    name=$(basename "$file")
    if [ "$name" = LOCALITA.ITA ]; then
      if [ -z "$(find "$rundir" -maxdepth 1 -iname "$name" -print -quit)" ]; then
        cp "$file" "$rundir/"
      fi
    else
      cp -f "$file" "$rundir/"
    fi
  done
  cd "$rundir" && exec "$OLDPWD/$build/bin/VESK"
fi
echo "The suite's programs are not built yet; running the headless demo." >&2
exec "$build/bin/vesk-demo" "$@"
