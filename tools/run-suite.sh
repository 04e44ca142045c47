#!/usr/bin/env bash
# Starts the suite. Until the suite's programs exist it starts the demo in the
# window, or without a display runs the headless demo through vesk-script and
# writes its pages as PNG.
set -euo pipefail
build=${1:-build}
if [ -x "$build/bin/VESK" ] && [ -d platform/sdl ]; then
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
fi

# Until the suite's programs exist: the demo, in the window when there is a
# display to show it on.
if [ -x "$build/bin/vesk-demo" ] && [ -d platform/sdl ] &&
   { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  demo="$(cd "$build/bin" && pwd)/vesk-demo"
  rundir="${XDG_DATA_HOME:-$HOME/.local/share}/vesk/run"
  mkdir -p "$rundir"
  cd "$rundir" && exec "$demo"
fi

echo "The suite's programs are not built yet and there is no display:"
echo "running the headless demo (vesk-demo) through vesk-script instead."
out="$build/demo"
mkdir -p "$out"
script="$build/bin/vesk-script"
# One run per page: the demo waits for a key on each page.
"$script" --png "$out/text-form.png" --text "$out/text-form.txt" vesk-demo >/dev/null
"$script" --keys " " --png "$out/vga-form.png" --events "$out/vga-form-events.txt" vesk-demo >/dev/null
"$script" --keys "  " --png "$out/two-colour-form.png" vesk-demo >/dev/null
echo "Pictures written:"
for f in text-form vga-form two-colour-form; do
  echo "  $(cd "$out" && pwd)/$f.png"
done
echo "Sounds of the 640x480 page: $(cd "$out" && pwd)/vga-form-events.txt"
