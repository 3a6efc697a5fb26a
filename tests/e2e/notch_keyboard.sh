#!/usr/bin/env bash
# The open notch with the keyboard, on a real desktop (openbox, a terminal that has the keyboard): the
# open-notch shortcut (Meta+Alt+N) opens the notch and hands it the keyboard, the ring on the page's icon at
# once; Tab goes through the navigation icons and then the clipboard page's rows and pins with a ring on the
# focused one (a row or pin with the ring shows its pin, as under the pointer), Shift+Tab goes back, and Space on a row copies that
# row back to the clipboard; Escape closes the notch and the terminal gets the keyboard back. Opened by
# hover, the notch takes no keyboard at all.
# Screenshots in notch_keyboard/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots
# Only the clipboard page: opening the notch shows it.
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": true\n}\n' \
    >"$defaults"

start_openbox
xsetroot -solid '#808080'
start_terminal keyboard-terminal "cat > /dev/null"

"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid"' EXIT
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"

# Two copies in another program, newest first on the page: "second from xclip", then "first from xclip".
copy_kept 'first from xclip'
copy_kept 'second from xclip'
clip() { xclip -selection clipboard -o 2>/dev/null || true; }

# The focus moves as the log tells: "Keyboard focus on ROLE N of M".
focus_count() { grep -c 'Keyboard focus on' "$log" || true; }
focus_line() { grep 'Keyboard focus on' "$log" | tail -1; }
# Presses a key while the notch holds the keyboard and waits until the focus has moved.
focus_key() { # KEY
    local before
    before=$(focus_count)
    xdotool key "$1"
    wait_for sh -c "[ \$(grep -c 'Keyboard focus on' '$log') -gt $before ]" || fail_with_shot "$1 moved no focus"
}

# 1. The shortcut, with the pointer away from the notch: the notch opens and takes the keyboard.
xdotool mousemove --sync 960 700
xdotool key super+alt+n
wait_for notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
notch_window=$(printf '0x%x' "$(xdotool search --name 'Lumrik Notch' | head -1)")
notch_active() { [ "$(active)" = "$notch_window" ]; }
wait_for notch_active || fail_with_shot "the shortcut's notch did not get the keyboard (active $(active))"
wait_settled 720 0 480 260 || fail_with_shot "the open notch kept moving"
shot opened-by-shortcut
pin_drawn 1 && fail_with_shot "the older row shows its pin before any ring"
before_tab=$(screen_digest 720 0 480 260)

# 2. The shown page's icon has the ring at once; Tab goes on through the navigation icons, then the page.
ring_on_icon() { focus_line | grep -q 'Keyboard focus on PageTab'; }
wait_for ring_on_icon || fail_with_shot "the page's icon did not have the ring at once: $(focus_line)"
focus_key Tab
focus_line | grep -qE 'Keyboard focus on (PageTab|Button)' || fail_with_shot "the first Tab did not reach an icon: $(focus_line)"
wait_redrawn "$before_tab" 720 0 480 260 || fail_with_shot "no focus ring was drawn"
shot ring-on-icon
# On to the rows: the first list item is the newest copy, then its pin, then the older copy's row.
rows=0
for _ in $(seq 1 40); do
    focus_key Tab
    if focus_line | grep -q 'Keyboard focus on ListItem'; then
        rows=$((rows + 1))
        [ "$rows" -eq 2 ] && break
    fi
done
[ "$rows" -eq 2 ] || fail_with_shot "Tab never reached the second row: $(focus_line)"
wait_settled 720 0 480 260 || fail_with_shot "the notch kept moving"
shot ring-on-second-row
# The ring on a row draws its pin, as the pointer over it does: the pin is the keyboard's only way to pin a
# copy. The row the ring has left shows none.
pin_drawn 1 || fail_with_shot "the row with the ring shows no pin"
pin_drawn 0 && fail_with_shot "the row the ring left still shows its pin"
# Shift+Tab goes back to the newest row's pin, which shows, Tab forward again to the row.
focus_key shift+Tab
focus_line | grep -q 'Keyboard focus on CheckBox' || fail_with_shot "Shift+Tab did not go back to the pin: $(focus_line)"
wait_settled 720 0 480 260 || fail_with_shot "the notch kept moving"
shot ring-on-pin
pin_drawn 0 || fail_with_shot "the pin with the ring is not drawn"
pin_drawn 1 && fail_with_shot "the older row kept its pin after the ring left it"
focus_key Tab
focus_line | grep -q 'Keyboard focus on ListItem' || fail_with_shot "Tab did not come back to the row: $(focus_line)"

# 3. Space presses the focused row as a click does: the older copy is on the clipboard again.
xdotool key space
wait_for sh -c "[ \"\$(xclip -selection clipboard -o 2>/dev/null)\" = 'first from xclip' ]" ||
    fail_with_shot "Space on the row did not copy it back (clipboard: $(clip))"
wait_settled 720 0 480 260 || fail_with_shot "the notch kept moving"
shot row-pressed

# 4. Escape closes the notch and hands the keyboard back to the terminal.
xdotool key Escape
wait_for notch_closed || fail_with_shot "Escape did not close the notch"
wait_for terminal_active || fail_with_shot "the terminal did not get the keyboard back (active $(active))"

# 5. Opened by hover, the notch takes nothing: the terminal keeps the keyboard and the X focus.
focus_before=$(xdotool getwindowfocus)
hover_notch
wait_for notch_open || fail_with_shot "hovering did not open the notch"
wait_settled 720 0 480 260 || fail_with_shot "the hovered notch kept moving"
shot opened-by-hover
terminal_active || fail_with_shot "opening by hover took the keyboard (active $(active))"
[ "$(xdotool getwindowfocus)" = "$focus_before" ] || fail_with_shot "opening by hover moved the X focus"
# Tab then goes to the terminal, not to the notch.
before=$(focus_count)
xdotool key Tab
terminal_active || fail_with_shot "Tab moved the keyboard"
[ "$(focus_count)" -eq "$before" ] || fail_with_shot "Tab reached the hovered notch"
echo "PASS"
