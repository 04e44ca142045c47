#!/usr/bin/env bash
# Checks the Debian package made by `make deb`, as CI does: its desktop
# entry (desktop-file-validate), its AppStream metainfo (appstreamcli
# validate --no-net) and the package itself (lintian), where an error fails
# and warnings are listed; then, as root, installs it on this machine with
# apt-get, runs the installed vesk-calc, vesk-script and programs of
# /usr/lib/vesk (headless, and in the window with SDL's dummy video), and
# removes and purges it, checking that nothing of it is left.
#
#   tools/check-deb.sh build-deb/vesk_<version>_<arch>.deb
set -euo pipefail
deb=$(realpath "${1:?usage: check-deb.sh PACKAGE.deb}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "check-deb: FAIL: $*" >&2; exit 1; }

# ---- the validators -------------------------------------------------------
dpkg-deb -x "$deb" "$work/root"
desktop-file-validate "$work/root/usr/share/applications/vesk.desktop" >"$work/desktop.txt" 2>&1 ||
  { cat "$work/desktop.txt"; fail "desktop-file-validate"; }
sed 's/^/desktop-file-validate: /' "$work/desktop.txt"
# appstreamcli's status fails on warnings too: its errors are what fails here.
appstreamcli validate --no-net "$work/root/usr/share/metainfo/vesk.metainfo.xml" >"$work/appstream.txt" 2>&1 || true
sed 's/^/appstreamcli: /' "$work/appstream.txt"
grep -q '^E:' "$work/appstream.txt" && fail "appstreamcli validate"
grep -q -e '^W:' -e 'Validation was successful' "$work/appstream.txt" || fail "appstreamcli did not validate"
lintian_as=()
[ "$(id -u)" -eq 0 ] && lintian_as=(--allow-root)
lintian "${lintian_as[@]}" --fail-on error --tag-display-limit 0 "$deb" 2>&1 | sed 's/^/lintian: /' ||
  fail "lintian"

if [ "$(id -u)" -ne 0 ]; then
  echo "check-deb: not root: the package is not installed"
  exit 0
fi

# ---- installed, run, removed ------------------------------------------------
export DEBIAN_FRONTEND=noninteractive
apt-get install -y --reinstall "$deb" >"$work/install.txt" 2>&1 || { cat "$work/install.txt"; fail "apt-get install"; }
for command in vesk vesk-calc vesk-script vesk-print; do
  [ "$(command -v "$command")" = "/usr/bin/$command" ] || fail "$command is not in /usr/bin"
done
[ -x /usr/lib/vesk/bin/umbrix ] || fail "the programs are not in /usr/lib/vesk/bin"
[ "$(vesk-calc easter 2026 | tail -1)" = "$(printf '4\t5')" ] || fail "vesk-calc easter 2026"
vesk-calc eclipses 2026 sun | grep -q 'TOTAL CENTRAL' || fail "vesk-calc eclipses 2026 sun"

# A run directory as the vesk command makes it, with a site file.
run="$work/run"
mkdir -p "$run"
cp /usr/lib/vesk/delivered/* "$run"/
printf '12.5,41.9,"ROMA                ","Vers.2.03",12,300,10,0,"NOPATH"\r\n' >"$run/COORDGEO"
# The installed eclipse program headless: its list of 1991's solar eclipses.
vesk-script --dir "$run" --keys 'es1991{Enter}' --text "$work/umbrix.txt" --png "$work/umbrix.png" umbrix >/dev/null
grep -q '1991' "$work/umbrix.txt" || fail "umbrix headless shows no 1991 list"
# The installed menu in its window (SDL's dummy video): it comes up, waits,
# and ends cleanly when the window is closed (SIGTERM).
(cd "$run" && SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_CONFIG_HOME="$work/config" \
  exec /usr/lib/vesk/bin/VESK) >"$work/vesk.txt" 2>&1 &
suite=$!
sleep 1
kill -0 "$suite" 2>/dev/null || { cat "$work/vesk.txt"; fail "VESK ended by itself"; }
kill -TERM "$suite"
status=0
wait "$suite" || status=$?
[ "$status" -eq 0 ] || { cat "$work/vesk.txt"; fail "VESK ended with status $status"; }
vesk --help >/dev/null || fail "vesk --help"

apt-get remove -y vesk >"$work/remove.txt" 2>&1 || { cat "$work/remove.txt"; fail "apt-get remove"; }
# A package without configuration files is gone once removed; a purge
# finishes one that left some.
dpkg --purge vesk >>"$work/remove.txt" 2>&1 || { cat "$work/remove.txt"; fail "dpkg --purge"; }
dpkg-query -W -f='${db:Status-Abbrev}' vesk 2>/dev/null | grep -q '^ii' && fail "vesk is still installed"
for left in /usr/lib/vesk /usr/bin/vesk /usr/bin/vesk-calc /usr/share/doc/vesk \
            /usr/share/applications/vesk.desktop /usr/share/metainfo/vesk.metainfo.xml; do
  [ ! -e "$left" ] || fail "$left is left after the purge"
done
echo "check-deb: $(basename "$deb") validated, installed, run and removed"
