#!/usr/bin/env bash
# Builds every fuzz target with clang (ASan + UBSan + libFuzzer, every report
# a finding) and runs each for a set time from a corpus kept in the build
# folder, up to JOBS targets at once (one process each). Prints one line per
# target (executions, findings) and fails when any target found a crash; the
# crashing input is left in BUILD/fuzz-findings/TARGET/.
#   tools/run-fuzz.sh [BUILD [SECONDS]]   (defaults build-fuzz, 600)
# FUZZ_CXX names the clang++ to build with (default clang++); FUZZ_CMAKE_OPTIONS
# adds options to the configuration (CI: -DVESK_WERROR=ON).
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-fuzz}
seconds=${2:-600}
jobs=${JOBS:-$(nproc 2>/dev/null || echo 2)}

compiler=${FUZZ_CXX:-clang++}

if ! command -v "$compiler" >/dev/null 2>&1; then
  echo "$compiler not installed: fuzz targets skipped (install the Debian packages clang-N and libclang-rt-N-dev of one version N)"
  exit 0
fi
# shellcheck disable=SC2086
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER="$compiler" \
  -DVESK_BUILD_FUZZ=ON -DVESK_BUILD_TESTS=OFF -DVESK_BUILD_BENCH=OFF ${FUZZ_CMAKE_OPTIONS:-} >/dev/null
targets=$(sed -n 's/^ *vesk_fuzz(\([a-z_]*\).*/\1/p' fuzz/CMakeLists.txt fuzz/*/CMakeLists.txt)
# shellcheck disable=SC2086
cmake --build "$build" -j "$jobs" --target $targets >/dev/null

# One target's run; its log is BUILD/fuzz-TARGET.log, its status BUILD/fuzz-TARGET.status.
fuzz_one() {
  local t=$1 status=0
  local corpus="$build/fuzz-corpus/$t" findings="$build/fuzz-findings/$t"
  mkdir -p "$corpus" "$findings"
  "$build/bin/$t" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=30 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$corpus" >"$build/fuzz-$t.log" 2>&1 ||
    status=$?
  echo "$status" >"$build/fuzz-$t.status"
}

running=0
for t in $targets; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  fuzz_one "$t" &
  running=$((running + 1))
done
wait

failed=0
for t in $targets; do
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$build/fuzz-$t.log" | tail -1)
  found=$(find "$build/fuzz-findings/$t" -type f | wc -l)
  echo "$t: ${seconds} s, ${runs:-?} executions, $found findings"
  if [ "$(cat "$build/fuzz-$t.status")" -ne 0 ]; then
    failed=1
    grep -m 3 -E 'ERROR|runtime error|SUMMARY' "$build/fuzz-$t.log" || true
  fi
done
exit "$failed"
