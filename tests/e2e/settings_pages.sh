#!/usr/bin/env bash
# The feature pages of the settings window on the real program, from a fresh start with dunst as the
# notification service: the tray's Settings… opens the window; on Finance, "Separate crypto and stocks" and
# then "Stocks module" give Crypto and Stocks in the notch's bar; Crypto, Music and Converter switched off
# leave it; Calendar asks first, its "Continue" opens the folder chooser and the chosen folder brings it in;
# Clipboard switched on joins it, and Clear empties a history holding one copy; Privacy shows notifications
# allowed (dunst answers). Every module is switched from the window alone. Screenshots in settings_pages/
# beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
mkdir -p "$(dirname "$defaults")"
printf '%s\n' '{' '  "onboardingCompleted": true' '}' >"$defaults"

start_openbox
pid=
tray_pid=
dunst_pid=
trap 'end_journey "${pid:-}" "$wm" "${tray_pid:-}" "${dunst_pid:-}"' EXIT
start_trayer
notifications_up() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.freedesktop.Notifications | grep -q 'boolean true'
}
start_until dunst notifications_up dunst
dunst_pid=$last_started

"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the launch did not finish"
open_settings_from_tray
read -r wx wy _ _ < <(window_geometry "$settings")

# Waits until the window's picture stops changing (two captures in a row alike).
last_frame=
window_still() {
    local now
    now=$(import -window "$settings" rgb:- 2>/dev/null | md5sum)
    [ "$now" = "$last_frame" ] && return 0
    last_frame=$now
    return 1
}
# The sidebar: rows of 33 pixels in groups 12 apart, under the title bar.
section() { # the sidebar entry of the section named; waits until the page stands still
    click_sidebar "$1" || fail_with_shot "no sidebar entry $1"
    last_frame=
    wait_for window_still || true
}
click_control() {
    wait_for place_shows "$1" || fail_with_shot "$1 was not drawn"
    local x y
    read -r x y < <(place "$1")
    xdotool mousemove --sync "$x" "$y" click 1
}
switch_to() { # key value
    click_control "$1"
    wait_for stored_is "$1" "$2" || fail_with_shot "$1 stored $(stored "$1"), not $2"
}
bar() { grep "Navigation bar:" "$log" | tail -1 | sed 's/.*Navigation bar: //'; }
bar_has() { bar | tr ',' '\n' | sed 's/^ *//' | grep -qx "$1"; }
# Opens the notch by hover at the top centre (its bar follows the settings while it shows), waits for
# CHECK, and leaves it again: notch_until CHECK...
notch_until() {
    xdotool mousemove --sync 960 300 mousemove --sync 1010 18
    local ok=0
    wait_for "$@" || ok=1
    xdotool mousemove --sync 960 700
    return $ok
}
bar_lacks() { ! bar_has "$1"; }
settled_shot() {
    last_frame=
    wait_for window_still || true
    shot "$1"
}

# Finance: two sections for coins and stocks, both in the bar.
section Crypto
wait_for place_shows separateCryptoAndStocks || fail_with_shot "the Finance page did not show"
settled_shot finance
switch_to separateCryptoAndStocks true
switch_to stocksEnabled true
notch_until bar_has Crypto || fail_with_shot "no Crypto in the bar: $(bar)"
wait_for bar_has Stocks || fail_with_shot "no Stocks in the bar: $(bar)"
settled_shot finance-separate

# Crypto off leaves Stocks alone in the bar.
switch_to cryptoEnabled false
notch_until bar_lacks Crypto || fail_with_shot "Crypto stays in the bar: $(bar)"
bar_has Stocks || fail_with_shot "Stocks left the bar with Crypto: $(bar)"

# Music and Converter off leave the bar.
section Music
switch_to musicEnabled false
notch_until bar_lacks Music || fail_with_shot "Music stays in the bar: $(bar)"
section Converter
switch_to converterEnabled false
notch_until bar_lacks Converter || fail_with_shot "Converter stays in the bar: $(bar)"

# Calendar asks before it reads anything: "Continue" opens the folder chooser, and the folder typed into it
# switches the module on.
calendars=$HOME/calendars/journey
mkdir -p "$calendars"
section Calendar
click_control calendarEnabled
click_control calendarEnabled.continue
chooser=
# Only a chooser on screen counts: the dialog's first window may be made anew before it shows.
chooser_shows() { chooser=$(xdotool search --onlyvisible --name "^Choose a Calendar Folder$" | head -1) && [ -n "$chooser" ]; }
wait_for chooser_shows || fail_with_shot "Continue opened no folder chooser"
last_frame=
wait_for window_still || true
shot calendar-chooser
# The folder is typed and confirmed as a person would: into the chooser on screen once it has the keyboard.
wait_for chooser_shows || fail_with_shot "the folder chooser left before it was used"
activate_window "$chooser" || fail_with_shot "the folder chooser never got the keyboard"
xdotool type --delay 20 "$calendars"
xdotool key Return
chooser_gone() { ! xdotool search --name "Choose a Calendar Folder" >/dev/null; }
wait_for chooser_gone || fail_with_shot "the folder chooser stayed open"
wait_for stored_is calendarEnabled true || fail_with_shot "calendarEnabled stored $(stored calendarEnabled)"
notch_until bar_has Calendar || fail_with_shot "no Calendar in the bar: $(bar)"

# Clipboard on joins the bar; Clear empties a history of one copy.
section Clipboard
switch_to clipboardEnabled true
notch_until bar_has Clipboard || fail_with_shot "no Clipboard in the bar: $(bar)"
printf 'settings pages journey' | xclip -selection clipboard
counted() { grep "Clipboard settings: $1 in the history" "$log" | tail -1 | grep -q .; }
last_count() { grep "Clipboard settings: .* in the history" "$log" | tail -1 | sed 's/.*Clipboard settings: \([0-9]*\) in.*/\1/'; }
wait_for counted 1 || fail_with_shot "the copy did not reach the history ($(last_count))"
click_control clipboardClear
is_empty() { [ "$(last_count)" = 0 ]; }
wait_for is_empty || fail_with_shot "Clear left $(last_count) in the history"

echo "bar: $(bar)"

# Privacy: the notification service answers, so notifications read as allowed.
privacy_shown() { grep -q "Privacy notifications:" "$log"; }
section Privacy
wait_for privacy_shown || fail_with_shot "the Privacy page did not show"
allowed() { grep "Privacy notifications:" "$log" | tail -1 | grep -q "Allowed"; }
wait_for allowed || fail_with_shot "notifications read $(grep 'Privacy notifications:' "$log" | tail -1)"
settled_shot privacy

kill "$pid"
wait "$pid" || true
pid=
echo "settings pages journey passed; screenshots in $out"
