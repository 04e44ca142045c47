#!/usr/bin/env bash
# Refreshes apt's package lists, once more after a failure; when the second
# try fails too it stops with a message saying so, rather than installing
# from lists that may be stale or missing.
#
#   tools/apt-update.sh [PREFIX...]    (PREFIX: sudo, when not root)
set -uo pipefail
for attempt in 1 2; do
  if "$@" env DEBIAN_FRONTEND=noninteractive apt-get update -qq; then
    exit 0
  fi
  if [ "$attempt" -eq 1 ]; then
    echo "apt-get update failed; trying once more in 5 seconds" >&2
    sleep 5
  fi
done
echo "apt-get update failed twice: the package lists cannot be refreshed" \
  "(no network, or the mirror is down). Stopping here." >&2
exit 1
