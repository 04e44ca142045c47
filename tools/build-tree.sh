#!/usr/bin/env bash
# The build behind `make`, `make run`, `make test` and `make install`:
# configures BUILD when it has never been configured, then builds it,
# showing CMake's own progress lines ("[ 42%] Building CXX object ...")
# as they come. A tree that is already up to date prints nothing at all.
#
#   tools/build-tree.sh BUILD JOBS [TARGET]
#
# CMAKE_OPTIONS in the environment adds options to the configuration
# (CI: -DVESK_WERROR=ON).
set -euo pipefail
build=${1:?usage: build-tree.sh BUILD JOBS [TARGET]}
jobs=${2:-2}
target=${3:-}

# A configuration that failed half way left a cache without a build system.
if [ ! -f "$build/CMakeCache.txt" ] || { [ ! -f "$build/Makefile" ] && [ ! -f "$build/build.ninja" ]; }; then
  echo "Configuring the build in $build/ (the first build takes a few minutes)"
  # CMake's own lines as they come: what it looks for and finds.
  # shellcheck disable=SC2086 # CMAKE_OPTIONS holds several words
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release ${CMAKE_OPTIONS:-} 2>&1
fi

# Lines saying that a target is already built, CMake's note that it ran
# again, and the make wrapper's own chatter are what an up-to-date tree
# prints: they are dropped. Everything
# else (compiling, linking, generating, warnings, errors) is shown, after a
# first line saying what is going on.
args=(--build "$build" -j "$jobs")
[ -n "$target" ] && args+=(--target "$target")
set -o pipefail
cmake "${args[@]}" 2>&1 | awk -v build="$build" '
  /^\[ *[0-9]+%\] Built target / { next }
  /^Consolidate compiler generated dependencies/ { next }
  /^-- (GLOB mismatch!|Configuring done|Generating done|Build files have been written to)/ { next }
  /^gmake(\[[0-9]+\])?: (Entering|Leaving) directory/ { next }
  /^(gmake|make)(\[[0-9]+\])?: Nothing to be done/ { next }
  !said { print "Building in " build "/"; said = 1 }
  { print; fflush() }
'
