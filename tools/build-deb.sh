#!/usr/bin/env bash
# make deb: the Debian package vesk_<version>_<arch>.deb, built with
# debhelper (debian/) by dpkg-buildpackage from a copy of the source tree
# in OUT (default build-deb/), where the package lands; the source tree
# itself is left as it is.
#
#   tools/build-deb.sh [OUT] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
out=${1:-build-deb}
jobs=${2:-$(nproc 2>/dev/null || echo 2)}
tools/install-deps.sh deb

version=$(dpkg-parsechangelog -S Version)
cmake_version=$(sed -n 's/^project(vesk VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
if [ "$version" != "$cmake_version" ]; then
  echo "build-deb: debian/changelog is at $version, CMakeLists.txt at $cmake_version" >&2
  exit 1
fi
arch=$(dpkg-architecture -qDEB_HOST_ARCH)

# The sources as they stand (committed or not, untracked ones too), without
# the build trees and what git ignores.
src="$out/vesk-$version"
rm -rf "$src"
mkdir -p "$src"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard |
    while IFS= read -r -d '' f; do [ -e "$f" ] || [ -L "$f" ] && printf '%s\0' "$f"; done |
    tar --null -T - -cf - | tar -C "$src" -xf -
else
  tar --exclude='./build*' --exclude='./.git' -cf - . | tar -C "$src" -xf -
fi

echo "Building the Debian package in $out/ (vesk_${version}_${arch}.deb)"
rm -f "$out/vesk_${version}_${arch}.deb"
(cd "$src" && DEB_BUILD_OPTIONS="noautodbgsym parallel=$jobs ${DEB_BUILD_OPTIONS:-}" \
  dpkg-buildpackage -b -uc -us)
rm -rf "$src"
echo "Built $out/vesk_${version}_${arch}.deb"
