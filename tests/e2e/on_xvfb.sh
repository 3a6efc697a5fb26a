#!/usr/bin/env bash
# Runs a test program on a virtual X display of its own.
set -euo pipefail
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
# Several X servers may start at once (tests run in parallel): the search for a free display
# number starts at a random place so that two do not take the same one.
exec xvfb-run -a -n "$((100 + RANDOM % 900))" -s "-screen 0 1920x1080x24 -nolisten tcp" "$@"
