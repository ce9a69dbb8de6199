#!/usr/bin/env bash
# Starts the real program on a virtual X screen with its own session bus, and reads its
# accessibility tree over AT-SPI as a screen reader does (atspi_tree_test.py).
# Usage: atspi_tree_test.sh PROGRAM
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
# shellcheck source=scripts/virtual_screen.bash
source "$here/../../scripts/virtual_screen.bash"
xvfb=""
trap '[ -z "$xvfb" ] || kill "$xvfb" 2>/dev/null || true' EXIT
start_virtual_screen 640x480x24
# The bus's own notes on the services it starts are no part of the result.
DISPLAY=$display dbus-run-session -- /usr/bin/python3 "$here/atspi_tree_test.py" "$1" \
  2> >(grep -v '^dbus-daemon\[' >&2)
