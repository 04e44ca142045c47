#!/usr/bin/env bash
# Starts the suite. Until the window backend and the suite's programs exist,
# this runs the headless demo through vesk-script and writes its pages as PNG.
set -euo pipefail
build=${1:-build}
if [ -x "$build/bin/VESK" ] && [ -d platform/sdl ]; then
  rundir="${XDG_DATA_HOME:-$HOME/.local/share}/vesk/run"
  mkdir -p "$rundir"
  cd "$rundir" && exec "$OLDPWD/$build/bin/VESK"
fi

echo "The window backend and the suite's programs are not built yet:"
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
