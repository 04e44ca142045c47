#!/usr/bin/env bash
# Starts the suite: prepares the user's run directory and starts VESK there
# (which sends a first run through setup). `tools/run-suite.sh BUILD --demo`
# starts the platform demo instead.
set -euo pipefail
build=${1:-build}
if [ "${2:-}" = "--demo" ]; then
  exec "$build/bin/vesk-demo"
fi
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "make run needs a graphical desktop (neither DISPLAY nor WAYLAND_DISPLAY is set)." >&2
  echo "Without one, programs run headless through $build/bin/vesk-script (see its --help)." >&2
  exit 1
fi
# The run directory is the user's own: created on the first run and kept,
# so that the site file and the site list written by setup survive. The
# delivered files (help file, information pages, pictures, site list) are
# copied in from the build; a delivered file that the suite itself
# rewrites (the site list) is copied only when the directory has none.
bin="$(cd "$build/bin" && pwd)"
delivered="$(cd "$build" && pwd)/delivered"
rundir="${XDG_DATA_HOME:-$HOME/.local/share}/vesk/run"
mkdir -p "$rundir"
# Names are matched without letter case, as the programs do.
present_as() { find "$rundir" -maxdepth 1 -type f -iname "$1" -print -quit; }
if [ -d "$delivered" ]; then
  for file in "$delivered"/*; do
    [ -f "$file" ] || continue
    name="$(basename "$file")"
    there="$(present_as "$name")"
    case "$(printf '%s' "$name" | tr '[:lower:]' '[:upper:]')" in
      LOCALITA.ITA) [ -n "$there" ] && continue ;;
    esac
    if [ -n "$there" ] && [ "$there" != "$rundir/$name" ]; then
      rm -f -- "$there"
    fi
    cmp -s -- "$file" "$rundir/$name" || cp -- "$file" "$rundir/$name"
  done
fi
cd "$rundir" && exec "$bin/VESK"
