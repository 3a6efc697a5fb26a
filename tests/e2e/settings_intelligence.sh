#!/usr/bin/env bash
# The settings window's Intelligence page: the tray's Settings… opens the window, the sidebar goes to
# Intelligence (the status says there is no on-device model, Summaries is dimmed); with the clipboard history
# off the Clipboard group starts with a row saying so, whose Turn On stores the history on and goes; a click
# on "Suggest in the notch" stores it off; the master switch stores intelligence off, and while it is off a feature switch
# ignores clicks; the master switch turns it on again. Screenshots in settings_intelligence/ beside where
# ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
mkdir -p "$(dirname "$defaults")"
printf '%s\n' '{' '  "onboardingCompleted": true' '}' >"$defaults"

start_openbox
pid=
tray_pid=
trap 'end_journey "$pid" "$wm" "$tray_pid"' EXIT
start_trayer

"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the launch did not finish"
open_settings_from_tray
read -r wx wy ww wh < <(window_geometry "$settings")
window_settled() { wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the settings window kept changing"; }

click_sidebar AppleIntelligence || fail_with_shot "no Intelligence in the sidebar"
switch_at() { grep "Intelligence switch $1 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
# A switch is clicked where it rests (the page lays itself out as it comes in).
switch_at_rest() { settled_read "$wx" "$wy" "$ww" "$wh" switch_at "$1"; }
page_shown() { [ -n "$(switch_at intelligenceEnabled)" ] && [ -n "$(switch_at intelligenceSuggestInNotch)" ]; }
wait_for page_shown || fail_with_shot "the Intelligence page's switches were not drawn"
window_settled
shot page

# Suggestions live on the clipboard history's items: while it is off the page offers to turn it on.
wait_for place_shows intelligenceTurnOnHistory ||
    fail_with_shot "no Turn On for the clipboard history"
read -r hx hy < <(settled_read "$wx" "$wy" "$ww" "$wh" place intelligenceTurnOnHistory)
xdotool mousemove --sync "$hx" "$hy" click 1
wait_for stored_is clipboardEnabled true || fail_with_shot "Turn On stored $(stored clipboardEnabled)"
window_settled
shot history-on

click_switch() {
    local x y
    read -r x y < <(switch_at_rest "$1")
    xdotool mousemove --sync "$x" "$y" click 1
}

click_switch intelligenceSuggestInNotch
wait_for stored_is intelligenceSuggestInNotch false ||
    fail_with_shot "Suggest in the notch stored $(stored intelligenceSuggestInNotch)"

click_switch intelligenceEnabled
wait_for stored_is intelligenceEnabled false || fail_with_shot "the master switch stored $(stored intelligenceEnabled)"
window_settled
shot master-off
# While intelligence is off the feature switches are dimmed and ignore clicks: a click on one, then on the
# master switch; once the second click is stored, the first one has been handled too.
click_switch intelligenceTextFromImages
click_switch intelligenceEnabled
wait_for stored_is intelligenceEnabled true || fail_with_shot "the master switch stored $(stored intelligenceEnabled)"
stored_is intelligenceTextFromImages unset ||
    fail_with_shot "a dimmed switch stored $(stored intelligenceTextFromImages)"
click_switch intelligenceTextFromImages
wait_for stored_is intelligenceTextFromImages false ||
    fail_with_shot "Copy Text from images stored $(stored intelligenceTextFromImages)"
window_settled
shot switched
echo "stored: enabled=$(stored intelligenceEnabled) inNotch=$(stored intelligenceSuggestInNotch) images=$(stored intelligenceTextFromImages)"

kill "$pid"
wait "$pid" || true
pid=
echo "settings intelligence journey passed; screenshots in $out"
