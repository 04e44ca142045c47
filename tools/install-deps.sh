#!/usr/bin/env bash
# Installs the Debian packages the suite needs to build, test and run;
# `install-deps.sh deb` also those that building the Debian package needs
# (make deb), and `install-deps.sh deb-check` those that check it (CI).
# As root it uses apt-get, otherwise sudo (asking for the password only at a
# terminal outside CI); failing both it prints the exact command and stops.
# The package lists are refreshed first (tools/apt-update.sh: one retry,
# then a clear stop).
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  libgtest-dev libbenchmark-dev
  libsdl2-dev libpng-dev zlib1g-dev
  console-setup-linux
  kstars-data
  libswe-dev swe-basic-data swe-standard-data
  libnetcdf-dev gmt-gshhg-low libxml2-dev nlohmann-json3-dev libical-dev
  libcairo2-dev fonts-dejavu-core poppler-utils xvfb x11-utils xdotool libx11-dev
  strace
)
case "${1:-}" in
  "") ;;
  deb) packages+=(debhelper dpkg-dev libswe-dev swe-basic-data swe-standard-data) ;;
  deb-check) packages+=(lintian desktop-file-utils appstream) ;;
  *) echo "usage: install-deps.sh [deb|deb-check]" >&2; exit 2 ;;
esac

# One query for all of them: this runs before every `make run`. dpkg-query
# fails when a package is unknown to it (a fresh machine): what it did list
# still counts, and the rest is missing.
installed=" $({ dpkg-query -W -f='${db:Status-Abbrev}|${Package}\n' "${packages[@]}" 2>/dev/null || true; } |
  sed -n 's/^ii *|//p' | tr '\n' ' ') "
missing=()
for p in "${packages[@]}"; do
  case "$installed" in
    *" $p "*) ;;
    *) missing+=("$p") ;;
  esac
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  echo "Installing: ${missing[*]}"
  "$(dirname "$0")/apt-update.sh"
  DEBIAN_FRONTEND=noninteractive $line
elif command -v sudo >/dev/null 2>&1 &&
     { sudo -n true 2>/dev/null || { [ -t 0 ] && [ -z "${CI:-}" ] && sudo -v; }; }; then
  echo "Installing: ${missing[*]}"
  "$(dirname "$0")/apt-update.sh" sudo
  sudo env DEBIAN_FRONTEND=noninteractive $line
else
  echo "Missing Debian packages. Install them with:" >&2
  echo "  sudo $line" >&2
  exit 1
fi
