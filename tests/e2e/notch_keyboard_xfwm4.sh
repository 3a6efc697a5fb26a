#!/usr/bin/env bash
# The open-notch shortcut on Xfce: xfwm4 (its compositor off) with xfce4-panel across the top. xfwm4 refuses
# a request for the keyboard whose time is older than the focused window's last user time, so the notch must
# ask with the time of the shortcut's own press. With a terminal that has just been typed into, Meta+Alt+N
# opens the notch and xfwm4 hands it the keyboard (_NET_ACTIVE_WINDOW becomes the notch's window); Tab then
# walks its icons (not the terminal) and Escape closes it, the terminal getting the keyboard back. Three
# rounds from an xterm, three from a GTK window (zenity) whose every key press sets its user time, as Xfce's
# own terminal does, each after fresh typing; `LUMRIK_STRESS=N scripts/test.sh -R notch_keyboard_xfwm4` runs
# it with every core busy. Screenshots in notch_keyboard_xfwm4/.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/top_panel_common.sh"
start_screenshots

pid= panel_pid= wm= terminal_pid= entry_pid=
trap 'end_journey "$pid" ${entry_pid:+"$entry_pid"} ${terminal_pid:+"$terminal_pid"} "$panel_pid" "$wm"' EXIT
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' >"$defaults"
command -v xfwm4 >/dev/null || fail "xfwm4 is not installed"
xfwm4 --compositor=off >"$work/xfwm4.log" 2>&1 &
wm=$!
wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "xfwm4 did not start: $(cat "$work/xfwm4.log")"
xsetroot -solid '#808080'
# Its focus-stealing prevention on, as a user sets it under Window Manager Tweaks › Focus: a request whose
# time is older than the focused window's user time then only marks the window as wanting attention.
xfconf-query -c xfwm4 -p /general/prevent_focus_stealing -n -t bool -s true ||
    fail "xfconf took no focus-stealing setting"
prevents() { [ "$(xfconf-query -c xfwm4 -p /general/prevent_focus_stealing)" = true ]; }
wait_for prevents || fail "xfwm4's focus-stealing prevention did not come on"
start_panel
wait_for work_top_is 27 || fail_with_shot "xfce4-panel kept no space at the top: $(xprop -root _NET_WORKAREA)"
start_terminal keyboard-terminal "cat > /dev/null"

"$binary" >"$log" 2>&1 &
pid=$!
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"
notch_window=$(printf '0x%x' "$(xdotool search --name 'Lumrik Notch' | head -1)")
top=$(wait_stable notch_top) || fail_with_shot "the notch window kept moving"
wait_for closed_notch_below "$top" || fail_with_shot "the closed notch does not show below $top"
notch_active() { [ "$(active)" = "$notch_window" ]; }
opened() { is_dark 960 $((top + 120)); }
closed() { is_grey 960 $((top + 120)); }
focus_count() { grep -c 'Keyboard focus on' "$log" || true; }

# A GTK window beside it, whose every key press sets its _NET_WM_USER_TIME (as Xfce's own terminal does):
# the strictest case, the focused window's user time being that of the last key typed into it.
zenity --entry --title gtk-entry --text "Typed into" >/dev/null 2>&1 &
entry_pid=$!
find_window gtk-entry || fail "no GTK window"
gtk_window=$(printf '0x%x' "$found_window")
gtk_active() { [ "$(active)" = "$gtk_window" ]; }
# Its user time, on the window its _NET_WM_USER_TIME_WINDOW names (GTK makes one) or on itself.
user_time()
{
    local holder
    holder=$(xprop -id "$gtk_window" _NET_WM_USER_TIME_WINDOW | sed -n 's/.*window id # \(0x[0-9a-f]*\).*/\1/p')
    xprop -id "${holder:-$gtk_window}" _NET_WM_USER_TIME | sed -n 's/.* = \([0-9]*\)$/\1/p'
}
user_time_moved() { [ "$(user_time)" != "$stamp" ]; }

# Rounds 1 to 3 from the terminal, 4 to 6 from the GTK window.
for round in 1 2 3 4 5 6; do
    # The window has the keyboard and has just been typed into: its user time is the latest.
    if [ "$round" -le 3 ]; then
        xdotool mousemove --sync 300 720 click 1
        wait_for terminal_active || fail_with_shot "round $round: the terminal did not take the keyboard (active $(active))"
        focused_before=terminal_active
    else
        read -r gx gy gw gh < <(window_geometry "$((gtk_window))")
        xdotool mousemove --sync $((gx + gw / 2)) $((gy + gh / 2)) click 1
        wait_for gtk_active || fail_with_shot "round $round: the GTK window did not take the keyboard (active $(active))"
        focused_before=gtk_active
        stamp=$(user_time)
    fi
    xdotool type --delay 20 "typed in round $round"
    if [ "$round" -gt 3 ]; then
        wait_for user_time_moved || fail_with_shot "round $round: typing did not move the GTK window's user time"
    fi
    xdotool mousemove --sync 960 700
    # Held until the notch is open, as a hand does: the program then asks for the keyboard before it sees
    # any later event of the desktop's.
    opened_from=$(focus_count)
    xdotool keydown super+alt+n
    wait_for opened || { xdotool keyup super+alt+n; fail_with_shot "round $round: Meta+Alt+N did not open the notch"; }
    wait_for notch_active || {
        xdotool keyup super+alt+n
        fail_with_shot "round $round: xfwm4 kept the keyboard with $(active), not the notch's $notch_window"
    }
    xdotool keyup super+alt+n
    wait_settled 460 "$top" 1000 200 || fail_with_shot "round $round: the open notch kept moving"
    # The ring is on the shown page's icon at once; Tab goes on to the next icon and Shift+Tab back, one stop
    # a press.
    ring_at() { grep 'Keyboard focus on' "$log" | tail -1 | sed -n 's/.*PageTab \([0-9]*\) of.*/\1/p'; }
    wait_for sh -c "[ \$(grep -c 'Keyboard focus on' '$log') -gt $opened_from ] && grep 'Keyboard focus on' '$log' | tail -1 | grep -q 'PageTab [0-9]* of'" ||
        fail_with_shot "round $round: the ring is on no page icon as the notch opens ($(grep 'Keyboard focus on' "$log" | tail -1))"
    first=$(ring_at)
    for move in Tab shift+Tab; do
        stop=$((first + 1))
        [ "$move" = Tab ] || stop=$first
        before=$(focus_count)
        xdotool key "$move"
        wait_for sh -c "[ \$(grep -c 'Keyboard focus on' '$log') -gt $before ]" ||
            fail_with_shot "round $round: $move to $stop moved no focus in the notch (notch $notch_window, X focus on $(printf 0x%x "$(xdotool getwindowfocus)"), windows $(xdotool search --name "Lumrik" | while read -r w; do printf "0x%x " "$w"; done), $(xprop -id "$notch_window" WM_HINTS | tr '\n' ' '))"
        grep 'Keyboard focus on' "$log" | tail -1 | grep -q "PageTab $stop of" ||
            fail_with_shot "round $round: $move to $stop reached $(grep 'Keyboard focus on' "$log" | tail -1)"
    done
    [ "$round" -gt 1 ] || shot ring
    xdotool key Escape
    wait_for closed || fail_with_shot "round $round: Escape did not close the notch"
    wait_for "$focused_before" || fail_with_shot "round $round: the keyboard did not come back (active $(active))"
done
echo "the shortcut's notch took the keyboard on xfwm4 in 6 rounds; screenshots in $out"
