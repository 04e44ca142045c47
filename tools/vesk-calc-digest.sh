#!/usr/bin/env bash
# Checks the outputs of one vesk-calc build against the committed digest of
# a thinned seeded sweep (tools/vesk-calc-sweep.sh: both eclipse lists whole,
# every 3rd path, every 4th contacts call, every 50th date of jd and caldate
# and every 10th call of the other parts), so that CI sees any change of a
# computed number. It takes seconds.
#
#   tools/vesk-calc-digest.sh BIN            check; exit 1 naming the parts that changed
#   tools/vesk-calc-digest.sh BIN --update   write the digest file anew
#
# A deliberate change of an output regenerates the digest with --update in
# the same commit (tools/compare-vesk-calc.sh shows which outputs changed).
# The digest holds for the Debian release and architecture CI builds on: a
# different C library may round a last digit differently.
set -euo pipefail

if [[ $# -lt 1 || $# -gt 2 || ($# -eq 2 && $2 != --update) ]]; then
    echo "usage: $0 BIN [--update]" >&2
    exit 2
fi
bin=$(realpath "$1")
here=$(dirname "$0")
digest_file=$(realpath "$here")/vesk-calc-digest.sha256
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

# shellcheck source=tools/vesk-calc-sweep.sh
source "$here/vesk-calc-sweep.sh"
write_sweep_lists "$work"
for part in $sweep_parts; do
    case $part in
    eclipses) every=1 ;;
    path) every=3 ;;
    contacts) every=4 ;;
    jd | caldate) every=50 ;;
    *) every=10 ;;
    esac
    awk -v every="$every" '(NR - 1) % every == 0' "$work/list.$part" >"$work/thin.$part"
    run_list "$bin" "$work/thin.$part" "$work/$part" "$jobs"
done

if [[ ${2:-} == --update ]]; then
    (cd "$work" && sha256sum $sweep_parts) >"$digest_file"
    echo "vesk-calc digest written to $digest_file"
    exit 0
fi
if [[ ! -f $digest_file ]]; then
    echo "no digest file $digest_file: write it with $0 BIN --update" >&2
    exit 1
fi
if (cd "$work" && sha256sum --check --quiet "$digest_file"); then
    echo "vesk-calc digest: every part as committed"
else
    echo "vesk-calc digest: the parts named FAILED changed. If the change is meant," >&2
    echo "regenerate the digest in the same commit: $0 BIN --update" >&2
    exit 1
fi
