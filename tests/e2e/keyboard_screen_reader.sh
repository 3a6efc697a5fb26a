#!/usr/bin/env bash
# A user with the keyboard alone and a screen reader, on the real program with the desktop's accessibility
# bus (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1): the first-run window, which takes the keyboard on the user's
# start, then Tab and Return through its four steps to the end, Space on a coin; the converter page opened
# with the notch's shortcut, Tab to Swap and Search and Space on each; the settings window, Tab past the
# sidebar (one Tab stop, its chosen entry).
# At each stop the element with the keyboard (read over AT-SPI) is the one expected, and every window read
# keeps a screen reader's rules of roles and states (accessibility_tree.py roles): frames, checked states
# rather than "selected" buttons or states in names, combo boxes named by their labels, one element with
# the keyboard. Screenshots and the trees' faults in keyboard_screen_reader/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"

start_screenshots
pid=
a11y_launcher=
a11y_registry=
server=
trap 'end_journey "${pid:-}" "${server:-}" "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${tray_pid:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
walker() { /usr/bin/python3 "$here/accessibility_tree.py" "$@"; }
faults=0
# The rules over the window titled TITLE (each of its buttons named apart with --distinct): rules NAME TITLE
rules() {
    shot "$1"
    walker roles "$pid" "$1" "${@:2}" || faults=$((faults + 1))
}
focused() { walker focused "$pid" 2>/dev/null || true; }
focused_is() { [ "$(focused)" = "$1" ]; }

# The converter is the notch's one page.
printf '{\n  "converterEnabled": true,\n  "converterDefaultFromId": "EUR",\n  "converterDefaultToId": "BTC",\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "calendarEnabled": false,\n  "clipboardEnabled": false,\n  "trackedCryptoIds": ["BTC"]\n}\n' \
    >"$defaults"
# The converter's coin is priced from the wire samples: offline, the "Prices are offline" banner would come
# into the notch while the ring walks it (its Dismiss one more stop), at a moment the machine's load decides.
serve_wire_samples COINBASE KRAKEN DEXSCREENER
start_openbox
xsetroot -solid '#808080'
start_trayer
start_terminal keyboard-terminal "cat > /dev/null"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >"$log" 2>&1 &
pid=$!
wait_for walker registered "$pid" || fail_with_shot "the program did not come on the accessibility bus"

# 1. The first-run window of the program the user started takes the keyboard, on its Get Started, and it
# reads as an active frame.
welcome="Welcome to Lumrik"
wait_for window_named "$welcome" || fail_with_shot "no first-run window"
window=$(window_of "$welcome")
read -r wx wy ww wh < <(window_geometry "$window")
wait_for onboarding_shows "button Get Started" || fail_with_shot "no Get Started"
own_window() { [ "$(active)" = "$(printf '0x%x' "$window")" ]; }
wait_for own_window || fail_with_shot "the first-run window did not take the keyboard (active $(active))"
window_is() { [ "$(walker window "$pid" "$welcome")" = "$1" ]; }
wait_for window_is "frame active" || fail_with_shot "the first-run window reads as $(walker window "$pid" "$welcome")"
# Tab to the button that goes on, Return after Return: each new page waits on its button again.
tab_to() { # NAME: Tab until the keyboard is on NAME (at most 30 times)
    local i
    for i in $(seq 1 30); do
        focused_is "$1" && return 0
        xdotool key Tab
        wait_for -t 2 focused_is "$1" && return 0
    done
    return 1
}
tab_to "Get Started" || fail_with_shot "Tab did not reach Get Started (on $(focused))"
wait_settled "$wx" "$wy" "$ww" "$wh" || true
rules first-run-1 "$welcome" --distinct
next_step() { # HEADING BUTTON: Return, then the page headed HEADING shows with the keyboard on its BUTTON
    xdotool key Return
    wait_for walker shows "$pid" "$1" || fail_with_shot "Return did not go on to the page $1"
    wait_for focused_is "$2" || fail_with_shot "after Return the keyboard is on $(focused), not on $2"
    wait_settled "$wx" "$wy" "$ww" "$wh" || true
}
next_step "Make it yours" Continue
rules first-run-2 "$welcome" --distinct
# A coin with Space: the watchlist stored follows, and the coin's checked state with it.
tab_to Solana || fail_with_shot "Tab did not reach the Solana coin (on $(focused))"
walker element "$pid" Solana | grep -q '^check box' || fail_with_shot "Solana reads as $(walker element "$pid" Solana)"
xdotool key space
solana_followed() { stored trackedCryptoIds | grep -qi "'sol'"; }
wait_for solana_followed || fail_with_shot "Space on Solana stored $(stored trackedCryptoIds)"
checked() { walker element "$pid" "$1" | grep -qw checked; }
wait_for checked Solana || fail_with_shot "the Solana coin does not read checked: $(walker element "$pid" Solana)"
next_step "A few permissions" Continue
rules first-run-3 "$welcome" --distinct
next_step "You’re all set" "Start Using Lumrik"
rules first-run-4 "$welcome" --distinct
xdotool key Return
wait_for grep -q "Guided tour started with" "$log" || fail_with_shot "Return on Start Using Lumrik started no tour"
stored_is onboardingCompleted true || fail "the first run was not stored as completed"
wait_for grep -q "Tour spotlight at" "$log" || fail_with_shot "the tour placed nothing"
click_tour_card
xdotool key Escape
wait_for grep -q "Guided tour ended" "$log" || fail_with_shot "Escape did not end the guided tour"

# 2. The converter page with the notch's shortcut: the ring goes over the navigation bar, then the page
# (the sides, the amount, Swap, Search, the currencies). Space on Swap swaps the pair, on Search opens the
# currency picker, whose rows read as list items, the chosen one selected.
activate_window "$terminal" || fail_with_shot "the terminal did not take the keyboard"
xdotool mousemove --sync 960 700
xdotool key super+alt+n
wait_for notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
notch_window=$(printf '0x%x' "$(xdotool search --name 'Lumrik Notch' | head -1)")
notch_active() { [ "$(active)" = "$notch_window" ]; }
wait_for notch_active || fail_with_shot "the shortcut's notch did not get the keyboard (active $(active))"
wait_for grep -q 'Converter page shown at' "$log" || fail_with_shot "the notch did not show the converter page"
notch_settled
rules converter "Lumrik Notch"
walker element "$pid" "Euro, EUR" | grep -q '^radio button' ||
    fail_with_shot "the strip reads the euro as $(walker element "$pid" "Euro, EUR")"
ring_line() { grep 'Keyboard focus on' "$log" | tail -1 | sed 's/.*Keyboard focus on //'; }
ring_step() {
    local before
    before=$(grep -c 'Keyboard focus on' "$log" || true)
    xdotool key Tab
    wait_for sh -c "[ \$(grep -c 'Keyboard focus on' '$log') -gt $before ]" || fail_with_shot "Tab moved no ring"
}
# The page starts at its first radio button (the from side), after the navigation bar's icons.
for _ in $(seq 1 20); do
    ring_step
    ring_line | grep -q '^RadioButton' && break
done
ring_line | grep -q '^RadioButton' || fail_with_shot "the ring never reached the page's sides: $(ring_line)"
swapped=
searched=
for _ in $(seq 1 12); do
    ring_step
    ring_line | grep -q '^Button' || continue
    mark_log
    xdotool key space
    if wait_for -t 5 sh -c "tail -n +$log_from '$log' | grep -q 'Converter picker opened'"; then
        searched=1
        break
    fi
    if tail -n "+$log_from" "$log" | grep -q 'Converter shows "BTC .* -> EUR'; then
        # Space again swaps back: the euro is the from side again.
        swapped=1
        mark_log
        xdotool key space
        wait_for sh -c "tail -n +$log_from '$log' | grep -q 'Converter shows \"EUR .* -> BTC'" ||
            fail_with_shot "Space again on Swap did not swap back"
    fi
done
[ -n "$swapped" ] || fail_with_shot "Space on no Tab stop of the page swapped the pair (ring: $(grep -o "Keyboard focus on.*" "$log" | tr "\n" ";"); $(grep -o "Converter shows.*" "$log" | tail -3 | tr "\n" ";"))"
[ -n "$searched" ] || fail_with_shot "Space on no Tab stop after Swap opened the search"
notch_settled
rules converter-search "Lumrik Notch"
row() { walker element "$pid" "$1" "list item"; }
row "US Dollar, USD" | grep -q . || fail_with_shot "no search row reads as a list item"
row "US Dollar, USD" | grep -qw selected && fail_with_shot "a row not chosen reads selected: $(row "US Dollar, USD")"
row "Euro, EUR" | grep -qw selected || fail_with_shot "the from side's row is not selected: $(row "Euro, EUR")"
# The picker's field takes the first Escape, the notch the second.
xdotool key Escape
search_closed() { ! row "Euro, EUR" | grep -q .; }
wait_for search_closed || fail_with_shot "Escape did not close the currency search"
xdotool key Escape
wait_for notch_closed || fail_with_shot "Escape did not close the notch"

# 3. The settings window: its sidebar's page selected, and Tab past the sidebar lands on one named control.
tray_pick_from_bottom 2
title="Lumrik Settings"
wait_for window_named "$title" || fail_with_shot "no settings window"
settings=$(window_of "$title")
activate_window "$settings" || fail_with_shot "the settings window did not take the keyboard"
wait_for place_shows "sidebar.General" || fail_with_shot "the settings sidebar logged no places"
read -r sx sy sw sh < <(window_geometry "$settings")
wait_settled "$sx" "$sy" "$sw" "$sh" || true
walker element "$pid" General | grep -q '^list item.*selected' ||
    fail_with_shot "the sidebar's General reads as $(walker element "$pid" General)"
tab_to General || fail_with_shot "Tab did not reach the sidebar's chosen entry (on $(focused))"
xdotool key Tab
past_sidebar() { local name; name=$(focused); [ -n "$name" ] && [ "$name" != General ]; }
wait_for past_sidebar || fail_with_shot "Tab after the sidebar reached no named control (on '$(focused)')"
echo "after the sidebar: $(focused)"
rules settings "$title"

[ "$faults" -eq 0 ] || fail "$faults window(s) break a screen reader's rules of roles and states (above)"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "keyboard and screen reader journey passed; screenshots in $out"
