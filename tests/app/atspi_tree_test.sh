#!/usr/bin/env bash
# Starts the real program on a virtual X screen with its own session bus, and reads its
# accessibility tree over AT-SPI as a screen reader does (atspi_tree_test.py).
# Usage: atspi_tree_test.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
exec {display_fd}< <(Xvfb -displayfd 1 -screen 0 640x480x24 -nolisten tcp 2>/dev/null)
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null || true' EXIT
read -r -u "$display_fd" number
# The bus's own notes on the services it starts are no part of the result.
DISPLAY=:$number dbus-run-session -- /usr/bin/python3 "$here/atspi_tree_test.py" "$1" \
  2> >(grep -v '^dbus-daemon\[' >&2)
