#!/usr/bin/env bash
# make install and make uninstall into a prefix of the test's own: what is
# installed where, the vesk command, the desktop entry and icon, the man
# pages; and that uninstall leaves nothing of the suite.
#
#   install_test.sh SOURCE_DIR BUILD_DIR
set -euo pipefail
source_dir=$1
build=$2
work=$(mktemp -d)
manifest="$build/install_manifest.txt"
saved=""
cleanup() {
  # The build's own manifest (of an earlier `make install`) is put back.
  if [ -n "$saved" ]; then mv -f "$saved" "$manifest"; else rm -f "$manifest"; fi
  rm -rf "$work"
}
[ -f "$manifest" ] && { saved="$work/manifest.saved"; cp "$manifest" "$saved"; }
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null
for f in bin/vesk bin/vesk-script bin/vesk-calc bin/vesk-print \
         lib/vesk/bin/VESK lib/vesk/bin/menu lib/vesk/bin/setup lib/vesk/delivered/VESK.HLP \
         lib/vesk/bin/features lib/vesk/delivered/dati.vsk \
         share/applications/vesk.desktop share/man/man1/vesk.1 share/man/man1/vesk-script.1 \
         share/man/man1/vesk-calc.1 share/man/man1/vesk-print.1; do
  [ -e "$prefix/$f" ] || fail "$f is not installed"
done
[ -x "$prefix/bin/vesk" ] || fail "vesk is not executable"
grep -qx "Exec=$prefix/bin/vesk" "$prefix/share/applications/vesk.desktop" ||
  fail "the desktop entry does not start $prefix/bin/vesk"
grep -qx "Icon=vesk" "$prefix/share/applications/vesk.desktop" || fail "no icon in the entry"
# The taskbar matches the suite's window (class vesk) to the entry.
grep -qx "StartupWMClass=vesk" "$prefix/share/applications/vesk.desktop" ||
  fail "the entry does not name the window class"
grep -q "<launchable type=\"desktop-id\">vesk.desktop</launchable>" \
  "$prefix/share/metainfo/vesk.metainfo.xml" || fail "no AppStream metainfo for the entry"
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$prefix/share/doc/vesk/CREDITS" || fail "the credits are not installed"
for size in 256 128 48; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/vesk.png"
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  # PNG header: width and height (bytes 16-23), bit depth 8 and colour type 6 (RGBA).
  header=$(od -An -tu1 -j16 -N10 "$icon" | tr -s ' ' | sed 's/^ //; s/ $//')
  [ "$header" = "0 0 $((size / 256)) $((size % 256)) 0 0 $((size / 256)) $((size % 256)) 8 6" ] ||
    fail "the ${size}x${size} icon's header is $header"
done
# The man pages format without warnings (where man is installed).
command -v man >/dev/null || echo "man is not installed: the pages are not formatted"
for page in $(command -v man >/dev/null && echo "$prefix"/share/man/man1/*.1); do
  out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null) ||
    fail "man $page failed"
  [ -z "$out" ] || fail "man $page: $out"
done
# The command: its help, and a clear refusal without a desktop.
"$prefix/bin/vesk" --help | grep -q "usage: vesk" || fail "vesk --help"
status=0
env -u DISPLAY -u WAYLAND_DISPLAY XDG_DATA_HOME="$work/data" "$prefix/bin/vesk" \
  2>"$work/err" || status=$?
[ "$status" -eq 1 ] || fail "vesk without a desktop exited $status"
grep -q "graphical desktop" "$work/err" || fail "vesk without a desktop said: $(cat "$work/err")"
status=0
"$prefix/bin/vesk" --bogus 2>/dev/null || status=$?
[ "$status" -eq 2 ] || fail "vesk --bogus exited $status"
# The installed tools run.
"$prefix/bin/vesk-calc" --help >/dev/null || fail "vesk-calc --help"
"$prefix/bin/vesk-print" --help >/dev/null || fail "vesk-print --help"

# make uninstall, from the manifest of this installation.
mkdir -p "$work/build"
cp "$manifest" "$work/build/install_manifest.txt"
make -s -C "$source_dir" uninstall BUILD="$work/build" PREFIX="$prefix" >/dev/null
left=$(find "$prefix" -type f)
[ -z "$left" ] || fail "left after uninstall: $left"
[ ! -e "$prefix/lib/vesk" ] || fail "lib/vesk is left after uninstall"
echo "install and uninstall: ok"
