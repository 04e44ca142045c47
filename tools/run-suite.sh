#!/usr/bin/env bash
# Starts the suite from a build tree: `tools/run-suite.sh BUILD` runs the
# `vesk` command on the programs of BUILD (its own run directory, first run
# through setup); `tools/run-suite.sh BUILD --demo` starts the platform demo.
set -euo pipefail
build=${1:-build}
if [ "${2:-}" = "--demo" ]; then
  exec "$build/bin/vesk-demo"
fi
VESK_HOME="$(cd "$build" && pwd)" exec "$(dirname "$0")/vesk"
