#!/usr/bin/env bash
# Runs a command on a virtual X display of its own and ends the display with it:
#   on_xvfb.sh [-s "SERVER ARGUMENTS"] COMMAND [ARGUMENTS...]
# Xvfb chooses a free display number itself and tells it once it accepts clients (-displayfd), so servers
# started at the same moment (tests run side by side) never share a number and nobody waits on a guess.
# It never resets (-noreset): by default a server resets when its last client leaves (the check below is
# its first client), and a client connecting during the reset (openbox, right after) can be turned away.
set -euo pipefail
server_args="-screen 0 1920x1080x24"
if [ "${1:-}" = -s ]; then
    server_args=$2
    shift 2
fi
unset DISPLAY WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
here=$(mktemp -d)
xvfb=
cleanup()
{
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$here"
}
trap cleanup EXIT
limit=$((SECONDS + ${LUMRIK_E2E_WAIT:-30}))
# Starts Xvfb and waits until it tells its display number.
start_server()
{
    rm -f "$here/display"
    # shellcheck disable=SC2086 # the server arguments are words
    Xvfb -displayfd 3 -nolisten tcp -noreset $server_args 3>"$here/display" 2>>"$here/xvfb.log" &
    xvfb=$!
    until [ -s "$here/display" ]; do
        if ! kill -0 "$xvfb" 2>/dev/null || [ "$SECONDS" -ge "$limit" ]; then
            echo "Xvfb did not start: $(cat "$here/xvfb.log")" >&2
            exit 1
        fi
        sleep 0.05 # the pace of the checks
    done
    DISPLAY=:$(head -1 "$here/display")
    export DISPLAY
}
# Whether a client reaches the display, within a second.
answers()
{
    local try
    for try in 1 2 3 4 5 6 7 8 9 10; do
        xdpyinfo >/dev/null 2>&1 && return 0
        sleep 0.1 # the pace of the checks
    done
    return 1
}
# A server that told its number but turns clients away (its number taken over while servers of several
# test runs start at once) is ended, and another one started.
start_server
until answers; do
    echo "Xvfb on $DISPLAY turned clients away; starting another" >>"$here/xvfb.log"
    { kill "$xvfb" && wait "$xvfb"; } 2>/dev/null || true
    xvfb=
    if [ "$SECONDS" -ge "$limit" ]; then
        echo "no Xvfb took clients: $(cat "$here/xvfb.log")" >&2
        exit 1
    fi
    start_server
done
status=0
"$@" || status=$?
if [ "$status" -ne 0 ]; then
    # What the server said, and whether it still ran: a client that could not reach it is told apart from
    # a failure of the command itself.
    kill -0 "$xvfb" 2>/dev/null || echo "Xvfb on $DISPLAY had ended" >&2
    [ -s "$here/xvfb.log" ] && echo "Xvfb on $DISPLAY said: $(cat "$here/xvfb.log")" >&2
fi
exit "$status"
