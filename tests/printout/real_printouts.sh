#!/usr/bin/env bash
# Real printouts of the suite, run headless through vesk-script, made into
# PDF by vesk-print and rendered back with pdftoppm: one page each, the
# text where it belongs (pdftotext), the footer's line bold. The pages stay
# as PNG pictures in OUT_DIR for a person to look at.
#
#   real_printouts.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=$1
out=$2
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
cp "$build"/delivered/* "$work"/
printf '12.5,41.9,"ROMA                ","Vers.2.03",13,300,10,0,"NOPATH"\r\n' > "$work/COORDGEO"

# print NAME PROGRAM CHOICE KEYS TEXT: the printout of a run, checked.
print() {
  local name=$1 program=$2 choice=$3 keys=$4 text=$5
  "$build/bin/vesk-script" --dir "$work" --clock "2000-01-01 10:00:00" --choice "$choice" \
    --keys "$keys" --printer "$work/$name.prn" "$program" >/dev/null
  [ -s "$work/$name.prn" ] || fail "$name: nothing was printed"
  "$build/bin/vesk-print" "$work/$name.prn" "$work/$name.pdf" >/dev/null
  local pages
  pages=$(pdfinfo "$work/$name.pdf" | awk '/^Pages:/ {print $2}')
  [ "$pages" = 1 ] || fail "$name: $pages pages"
  pdftotext -layout "$work/$name.pdf" "$work/$name.txt"
  grep -qF "$text" "$work/$name.txt" || fail "$name: no \"$text\" in $(cat "$work/$name.txt")"
  grep -qF "La Vesk Vers. 2.03" "$work/$name.txt" || fail "$name: no footer"
  pdffonts "$work/$name.pdf" | grep -q "DejaVuSansMono-Bold" || fail "$name: no bold footer"
  pdftoppm -r 100 -png -singlefile "$work/$name.pdf" "$out/$name"
  echo "$out/$name.png"
}
print easter skycalc P '2000{Enter}P' "will be the day 23 of the month of april"
print help-page skycalc P '{F1}P' "La Vesk Vers. 2.03"
