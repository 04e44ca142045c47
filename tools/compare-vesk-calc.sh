#!/usr/bin/env bash
# Compares every output of two vesk-calc builds over the whole seeded sweep
# of tools/vesk-calc-sweep.sh (every eclipse year, 3600 months of phases,
# 10,000 sky moments, 100,000 dates each way, ΔT, Easter, sidereal time, the
# path of every central eclipse of 1701-2200 and 2,000 sites' contacts).
#
#   tools/compare-vesk-calc.sh BASE_BIN NEW_BIN [WORK_DIR]
#
# Prints one line per part (inputs, identical or the count of differing
# outputs) and exits 0 when every output is identical byte for byte, 1
# otherwise; the differing outputs stay in WORK_DIR (default: a fresh
# temporary folder) as base.PART and new.PART.
set -euo pipefail

if [[ $# -lt 2 ]]; then
    echo "usage: $0 BASE_BIN NEW_BIN [WORK_DIR]" >&2
    exit 2
fi
base=$(realpath "$1")
new=$(realpath "$2")
work=${3:-$(mktemp -d)}
mkdir -p "$work"
jobs=${VESK_COMPARE_JOBS:-6}
# shellcheck source=tools/vesk-calc-sweep.sh
source "$(dirname "$0")/vesk-calc-sweep.sh"
write_sweep_lists "$work"

status=0
for part in $sweep_parts; do
    run_list "$base" "$work/list.$part" "$work/base.$part" "$jobs"
    run_list "$new" "$work/list.$part" "$work/new.$part" "$jobs"
    calls=$(wc -l <"$work/list.$part")
    if cmp -s "$work/base.$part" "$work/new.$part"; then
        echo "$part: $calls calls, identical ($(wc -c <"$work/new.$part") bytes)"
        rm "$work/base.$part" "$work/new.$part"
    else
        differing=$(diff "$work/base.$part" "$work/new.$part" | grep -c '^>' || true)
        echo "$part: $calls calls, $differing output lines differ (see $work/base.$part, $work/new.$part)"
        status=1
    fi
done
exit $status
