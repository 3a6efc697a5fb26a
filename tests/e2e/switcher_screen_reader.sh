#!/usr/bin/env bash
# The window switcher with a screen reader listening, in German, under openbox with three xterms: the panel
# never takes the keyboard, yet the window chosen is heard as the panel comes (its tile selected in the
# panel's list) and again at each Tab, the tile left heard unselected; letting Super go switches to the window
# heard last. Screenshots in switcher_screen_reader/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"

start_screenshots
pid=
hearer=
a11y_launcher=
a11y_registry=
windows=()
trap 'end_journey "${pid:-}" ${hearer:+"$hearer"} "${windows[@]}" "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "altTabEnabled": true,\n  "altTabTrigger": "command",\n  "language": "de"\n}\n' \
    >"$defaults"
start_openbox
xsetroot -solid '#808080'

hex() { printf '0x%x' "$1"; }
declare -A term
at=100
for name in Alpha Beta Gamma; do
    xterm -geometry 60x15+$at+$((at + 100)) -title "$name" -e sleep 600 &
    windows+=($!)
    wait_for window_of "$name" || fail "no xterm $name"
    term[$name]=$(hex "$(window_of "$name")")
    at=$((at + 150))
done
for name in Alpha Beta Gamma; do
    activate_window "${term[$name]}" || fail "$name did not come to the front"
done
is_active() { [ "$(active)" = "$1" ]; }

xdotool mousemove --sync 960 1000
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >"$log" 2>&1 &
pid=$!
wait_for walker registered "$pid" || fail_with_shot "the program did not come on the accessibility bus"
start_hearing
wait_for grep -q "Window switcher: .* through a key grab" "$log" || fail_with_shot "the switcher does not listen"
wait_for grep -q "Launch step 22" "$log" || fail_with_shot "the program did not finish starting"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not settle"
panel_shown() { xdotool search --onlyvisible --name '^Fensterwechsler$' >/dev/null 2>&1; }
# heard_tile NAME STATE: a tile of the switcher's list named "..., NAME" was heard selected (1) or not (0).
heard_tile() {
    tail -n "+$heard_from_line" "$heard_log" |
        grep -qE "^object:state-changed:selected \| \[list item\] .*, $1 \| $2\$"
}
heard_events() { tail -n "+$heard_from_line" "$heard_log" | tail -8 | tr '\n' ';'; }

# Held, the panel comes on the window before (Beta): heard chosen at once, the terminal keeping the keyboard.
heard_mark
xdotool keydown super key Tab
wait_for panel_shown || fail_with_shot "no panel while Super is held"
wait_for heard_tile Beta 1 || fail_with_shot "the first choice was not heard: $(heard_events)"
is_active "${term[Gamma]}" || fail_with_shot "the panel took the keyboard (active $(active))"
wait_settled 0 0 1920 1080 || true
shot chosen-first
beta=$(tail -n "+$heard_from_line" "$heard_log" | grep -oE '\[list item\] .*, Beta \|' | head -1 |
    sed 's/^\[list item\] //; s/ |$//')
walker element "$pid" "$beta" "list item" | grep -qw selected ||
    fail_with_shot "Beta's tile reads $(walker element "$pid" "$beta" "list item")"
# Tab moves the choice to Alpha: Alpha heard chosen, Beta heard let go.
heard_mark
xdotool key Tab
wait_for heard_tile Alpha 1 || fail_with_shot "Tab's choice was not heard: $(heard_events)"
wait_for heard_tile Beta 0 || fail_with_shot "the tile left was not heard unselected: $(heard_events)"
! heard_tile Gamma 1 || fail "a tile not chosen was heard selected"
wait_settled 0 0 1920 1080 || true
shot chosen-second
xdotool keyup super
wait_for is_active "${term[Alpha]}" || fail_with_shot "letting Super go did not switch to Alpha (active $(active))"
echo "switcher with a screen reader passed; screenshots in $out"
