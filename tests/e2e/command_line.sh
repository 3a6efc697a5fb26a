#!/usr/bin/env bash
# The command line, as a user types it in a terminal or a desktop's shortcut runs it: --help and --version
# answer with no display at all and end with status 0; an unknown option ends with status 2 and one line
# on standard error. With no display (or one that cannot be opened) every request ends with one line: --quit
# finds no copy to end (status 0), the others cannot start Lumrik there (status 1), never an abort. On a
# desktop (openbox): --quit with no copy running says so, ends at once and starts nothing;
# --toggle-notch with no copy running starts Lumrik and opens the notch once it is up; run again it hands
# the request to the running copy, which closes the notch, and again opens it; --settings shows the
# running copy's settings window; --toggle-keep-awake does what the Keep Awake shortcut does (pressed, Keep
# Awake comes on; asked, it goes off again); --quit ends the running copy with status 0.
# Screenshots in command_line/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": true,\n  "keepAwakeShortcutEnabled": true\n}\n' \
    >"$defaults"

# 1. No display: help and the version answer; a request is one line and a status; a typing error is one line
# and status 2.
no_display() { env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$binary" "$@"; }
status=0
no_display --version >"$work/version.out" 2>"$work/version.err" || status=$?
[ "$status" -eq 0 ] || fail "--version ended with status $status: $(cat "$work/version.err")"
grep -qx 'Lumrik [0-9][0-9.]*.*' "$work/version.out" || fail "--version printed: $(cat "$work/version.out")"
# Requests without a display: one line each, and a status, whatever the request.
status=0
no_display --quit >"$work/quit.out" 2>"$work/quit.err" || status=$?
[ "$status" -eq 0 ] || fail "--quit without a display ended with status $status: $(cat "$work/quit.err")"
[ "$(cat "$work/quit.out")" = "lumrik: Lumrik is not running" ] || fail "--quit without a display printed: $(cat "$work/quit.out" "$work/quit.err")"
for request in --settings --toggle-notch --pick-color ""; do
    status=0
    no_display $request >"$work/request.out" 2>"$work/request.err" || status=$?
    [ "$status" -eq 1 ] || fail "lumrik $request without a display ended with status $status: $(cat "$work/request.err")"
    [ "$(cat "$work/request.err")" = "lumrik: cannot start without a display (DISPLAY is not set)" ] ||
        fail "lumrik $request without a display wrote: $(cat "$work/request.err")"
    [ ! -s "$work/request.out" ] || fail "lumrik $request without a display wrote to standard output"
done
status=0
no_display_but_one() { env -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM DISPLAY=:97 "$binary" "$@"; }
no_display_but_one --settings >"$work/request.out" 2>"$work/request.err" || status=$?
[ "$status" -eq 1 ] && grep -qx 'lumrik: cannot start without a display (the X11 display “:97” cannot be opened)' "$work/request.err" ||
    fail "--settings with a display that does not answer ended with status $status: $(cat "$work/request.err")"

status=0
no_display --help >"$work/help.out" 2>"$work/help.err" || status=$?
[ "$status" -eq 0 ] || fail "--help ended with status $status: $(cat "$work/help.err")"
for option in --toggle-notch --settings --quit --quit-all --toggle-keep-awake --pick-color --verbose --help --version; do
    grep -q -- "^  $option " "$work/help.out" || fail "--help does not list $option: $(cat "$work/help.out")"
done
[ ! -s "$work/help.err" ] || fail "--help wrote to standard error: $(cat "$work/help.err")"
status=0
no_display --toggle-notch --frobnicate >"$work/bad.out" 2>"$work/bad.err" || status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status"
[ "$(wc -l <"$work/bad.err")" -eq 1 ] || fail "an unknown option wrote: $(cat "$work/bad.err")"
grep -q -- '--frobnicate' "$work/bad.err" || fail "the error does not name the option: $(cat "$work/bad.err")"
[ ! -s "$work/bad.out" ] || fail "an unknown option wrote to standard output"

start_openbox
xsetroot -solid '#808080'
xdotool mousemove --sync 960 700
# Keep Awake asks logind: a stand-in on a system bus of the journey's own.
start_system_bus
start_logind_mock
trap 'end_journey "$logind" "$system_bus"' EXIT
export QT_LOGGING_RULES='com.quorvanta.app.App.debug=true'

# 2. Nothing runs: --quit has nothing to end, says so, and starts nothing.
status=0
timeout 20 "$binary" --quit >"$work/quit-alone.log" 2>&1 || status=$?
[ "$status" -eq 0 ] || fail "--quit with nothing running ended with status $status"
grep -qx 'lumrik: Lumrik is not running' "$work/quit-alone.log" || fail "--quit with nothing running said: $(cat "$work/quit-alone.log")"
if xdotool search --name '^Lumrik Notch' >/dev/null 2>&1; then fail "--quit started a notch"; fi

# 3. Nothing runs: --toggle-notch starts Lumrik, and its notch opens once it is up.
"$binary" --toggle-notch >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" "$logind" "$system_bus"' EXIT
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for notch_open || fail_with_shot "the first start's --toggle-notch did not open the notch"
wait_settled 560 0 800 300 || fail_with_shot "the open notch kept moving"
shot opened-at-start

# 4. Run again, the request goes to the running copy: the notch closes, then opens again.
hand_over() {
    local status=0
    timeout 20 "$binary" "$@" >"$work/later.log" 2>&1 || status=$?
    [ "$status" -eq 0 ] || fail "lumrik $* ended with status $status: $(cat "$work/later.log")"
    [ "$1" = --quit ] || kill -0 "$pid" 2>/dev/null || fail "the running copy is gone after lumrik $*"
}
hand_over --toggle-notch
wait_for notch_closed || fail_with_shot "a later --toggle-notch did not close the notch"
hand_over --toggle-notch
wait_for notch_open || fail_with_shot "a later --toggle-notch did not open the notch again"
hand_over --toggle-notch
wait_for notch_closed || fail_with_shot "a third --toggle-notch did not close the notch"
[ "$(xdotool search --name '^Lumrik Notch' | wc -l)" -eq 1 ] || fail "more than one notch window"

# 5. --settings shows the running copy's settings window.
hand_over --settings
find_window 'Lumrik Settings' || fail_with_shot "--settings showed no settings window"
drawn() { ! is_grey 960 540; }
wait_for drawn || fail_with_shot "the settings window was never drawn"
wait_settled 500 190 920 680 || fail_with_shot "the settings window kept changing"
shot settings

# 6. --toggle-keep-awake does what the Keep Awake shortcut does: the shortcut pressed turns it on, the
# request turns it off again, and once more on.
xdotool key ctrl+alt+super+a
wait_for logged 1 "Keep Awake on until" || fail_with_shot "the Keep Awake shortcut did not turn it on"
hand_over --toggle-keep-awake
wait_for logged 1 "Keep Awake off" || fail_with_shot "--toggle-keep-awake did not turn Keep Awake off"
hand_over --toggle-keep-awake
wait_for logged 2 "Keep Awake on until" || fail_with_shot "--toggle-keep-awake did not turn Keep Awake on"

# 7. An unknown option on a later start is refused there and never reaches the running copy.
status=0
timeout 20 "$binary" --frobnicate >"$work/bad-later.log" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "an unknown option with Lumrik running ended with status $status"

# 8. --quit ends the running copy, cleanly.
hand_over --quit
wait_for process_ended "$pid" || fail "--quit did not end the running copy"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "the running copy ended with status $status"
echo "screenshots in $out"
