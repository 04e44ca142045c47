#!/usr/bin/env bash
# Starts the suite. Until the suite's programs exist it starts the demo in the
# window, or without a display runs the headless demo through vesk-script and
# writes its pages as PNG.
set -euo pipefail
build=${1:-build}
if [ -x "$build/bin/VESK" ] && [ -d platform/sdl ]; then
  rundir="${XDG_DATA_HOME:-$HOME/.local/share}/vesk/run"
  mkdir -p "$rundir"
  cd "$rundir" && exec "$OLDPWD/$build/bin/VESK"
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
