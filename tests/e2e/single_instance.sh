#!/usr/bin/env bash
# One copy of the program per session, on a desktop with a window manager (openbox) and a tray host
# (trayer): the real program runs with its status icon and its notch; a second start hands its arguments
# to it and ends by itself with status 0; the running copy opens its settings window, which carries the
# application icon, and treats the handed-over address as its own. One status icon and one notch remain.
# A screenshot is saved in the test's output folder (single_instance/ beside where ctest runs it).
set -euo pipefail
binary=$1
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh" "$@"

start_screenshots
printf '{\n  "onboardingCompleted": true\n}\n' >"$defaults"
# The handed-over address is logged whatever level the launch logs at.
export QT_LOGGING_RULES='com.quorvanta.app.App.debug=true'

started=()
cleanup()
{
    for process in "${started[@]}"; do
        kill "$process" 2>/dev/null || true
    done
    rm -rf "$work"
}
trap cleanup EXIT

for tool in openbox trayer xdotool xprop xwininfo import; do
    command -v "$tool" >/dev/null || fail "$tool is not installed"
done

start_openbox
started+=("$wm")
start_trayer
started+=("$tray_pid")

"$binary" >"$log" 2>&1 &
pid=$!
started+=("$pid")

# The program's status icons: its small windows that the tray host embeds.
tray_icons() { xwininfo -root -tree | awk '/"Lumrik": \("lumrik" "Lumrik"\)/ { split($5, s, /[x+]/); if (s[1] < 64) n++ } END { print n + 0 }'; }
notches() { xdotool search --name '^Lumrik Notch' 2>/dev/null | wc -l; }
has_icon() { [ "$(tray_icons)" -ge 1 ]; }
has_notch() { [ "$(notches)" -ge 1 ]; }
wait_for has_icon || fail "no status icon in the tray"
wait_for has_notch || fail "no notch window"

# The second start: hands over and ends with status 0 by itself. How long it takes is the machine's pace,
# told here and never judged (a speed goal is a benchmark's); a start that hangs is ended at the limit.
second_log=$work/second.log
begin=$(date +%s%N)
status=0
timeout $((2 * ${LUMRIK_E2E_WAIT:-30})) "$binary" "https://example.org/page" >"$second_log" 2>&1 || status=$?
took=$((($(date +%s%N) - begin) / 1000000))
[ "$status" -eq 0 ] || { cat "$second_log"; fail "the second start ended with status $status"; }
echo "the second start ended in $took ms"
kill -0 "$pid" 2>/dev/null || fail "the running copy is gone"

# The running copy opened its settings window and took the address as its own.
settings_window() { xdotool search --onlyvisible --name '^Lumrik Settings$' 2>/dev/null | head -1; }
has_settings() { [ -n "$(settings_window)" ]; }
wait_for has_settings || fail "the running copy did not open its settings window"
wait_for grep -q 'Ignoring a URL Lumrik does not handle: https' "$log" ||
    fail "the running copy did not get the handed-over address"
settings=$(settings_window)
icon=$(xprop -id "$settings" _NET_WM_ICON | awk 'NR == 1 { print substr($0, 1, 40) }')
case "$icon" in
    "_NET_WM_ICON(CARDINAL) = "*) ;;
    *) fail "the settings window has no icon: $icon" ;;
esac

# One status icon and one notch: nothing of the second start is left.
[ "$(tray_icons)" -eq 1 ] || fail "$(tray_icons) status icons"
[ "$(notches)" -eq 1 ] || fail "$(notches) notch windows"

import -window root "$out/single_instance.png"
echo "screenshot in $out"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the running copy ended with status $status"
