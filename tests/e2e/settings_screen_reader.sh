#!/usr/bin/env bash
# The settings window with the keyboard alone and a screen reader listening (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1,
# the desktop's accessibility bus), on an installed copy (a prefix with its desktop entry, as the package
# lays it out, so that Launch at login is offered):
#  1. The sidebar is one Tab stop, as a list is: Tab from it goes on to the page, Shift+Tab comes back to
#     the entry chosen; Down and Up move along the entries and choose them (the page follows), and the
#     listener hears each.
#  2. Return presses a button as Space does: Export Settings… opens its dialog, Escape closes it and hands
#     the keyboard back to the button.
#  3. A slider reads its real range, its step and a value text that tells each step apart: three presses
#     of Right are heard as three values.
#  4. A switch shows a ring that stands out while it has the keyboard.
#  5. Launch at login, a switch of the installed copy, turned on and off with Space: the autostart entry
#     comes and goes, and the switch is heard.
#  6. Privacy: the rows of the permissions the first run may leave off have a control that leads to the
#     setting that turns them on.
# A second argument, a language code (de), runs it with the program in that language. Screenshots in
# settings_screen_reader/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"

language=${2:-en}
# Each language in a folder of its own (the languages' journeys may run side by side).
[ "$language" = en ] || out=$out-$language
start_screenshots
pid=
listener=
a11y_launcher=
a11y_registry=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${tray_pid:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
focused_is() { [ "$(focused)" = "$1" ]; }
tab_to() { walker tab-to "$pid" "$title" "$@" >/dev/null; }
selected() { walker element "$pid" "$1" "list item" | grep -qw selected; }

install_copy "$binary"
language_line=
[ "$language" = en ] || language_line="  \"language\": \"$language\","
printf '{\n%s\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' "$language_line" | grep -v '^$' >"$defaults"
ask_for_no_animation
start_openbox
xsetroot -solid '#808080'
start_trayer
start_terminal settings-terminal "cat > /dev/null"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$prefix/bin/lumrik" >"$log" 2>&1 &
pid=$!
wait_for walker registered "$pid" || fail_with_shot "the program did not come on the accessibility bus"
wait_for grep -q "observations" "$log" || fail "the launch did not finish"
start_focus_listener

# The settings window, asked for from the terminal.
title=$(translated "Lumrik Settings")
activate_window "$terminal" || fail_with_shot "the terminal did not take the keyboard"
"$prefix/bin/lumrik" --settings
wait_for window_named "$title" || fail_with_shot "no settings window"
settings=$(printf '0x%x' "$(window_of "$title")")
own_window() { [ "$(active)" = "$settings" ]; }
wait_for own_window || fail_with_shot "the settings window did not take the keyboard (active $(active))"
read -r sx sy sw sh < <(window_geometry "$settings")
settled() { wait_settled "$sx" "$sy" "$sw" "$sh" || true; }
settled

# 1. The sidebar: one Tab stop; the arrows move and choose.
general=$(translated "General")
finance=$(translated "Finance")
# The window takes the keyboard on its sidebar's chosen entry (Tab gives it there when nothing has it).
wait_for -t 5 focused_is "$general" || xdotool key Tab
wait_for focused_is "$general" || fail_with_shot "the window's keyboard is on '$(focused)', not on the sidebar's $general"
xdotool key Tab
past_sidebar() { local name; name=$(focused); [ -n "$name" ] && [ "$name" != "$general" ]; }
wait_for past_sidebar || fail_with_shot "Tab did not leave $general"
after=$(focused)
walker element "$pid" "$after" "list item" >/dev/null &&
    fail_with_shot "Tab from the sidebar's $general went on to its entry $after, not to the page"
echo "after the sidebar: $after"
xdotool key shift+Tab
wait_for focused_is "$general" || fail_with_shot "Shift+Tab from the page went to '$(focused)', not back to $general"
mark_said
xdotool key Down
wait_for focused_is "$finance" || fail_with_shot "Down on $general moved the keyboard to '$(focused)', not to $finance"
wait_for selected "$finance" || fail_with_shot "Down moved to $finance without choosing it: $(walker element "$pid" "$finance" "list item")"
wait_for said "] $finance" || fail_with_shot "the move to $finance was not heard: $(tail -n "+$heard_from" "$focus_log")"
settled
shot sidebar-down
xdotool key Up
wait_for selected "$general" || fail_with_shot "Up did not choose $general again"
wait_for focused_is "$general" || fail_with_shot "Up moved the keyboard to '$(focused)'"
settled

# 2. Return on a button: Export Settings… opens its dialog; Escape hands the keyboard back.
export_button=$(translated "Export Settings…")
tab_to "$export_button" "push button" || fail_with_shot "Tab did not reach $export_button (on $(focused))"
xdotool key Return
export_title=$(translated "Export Settings")
wait_for window_named "$export_title" || fail_with_shot "Return on $export_button opened no dialog"
xdotool key Escape
wait_for sh -c "! xdotool search --onlyvisible --name '^$export_title\$' >/dev/null 2>&1" || fail_with_shot "Escape did not close the dialog"
wait_for focused_is "$export_button" || fail_with_shot "after the dialog the keyboard is on '$(focused)'"

# 3. A slider's value as a screen reader reads it: the delay in seconds, a step of a tenth, every step
# told apart.
delay=$(translated "Hover open delay")
tab_to "$delay" slider || fail_with_shot "Tab did not reach the slider $delay (on $(focused))"
read -r lowest highest step current _ < <(walker value "$pid" "$delay" slider)
echo "$delay reads: $(walker value "$pid" "$delay" slider)"
[ "$lowest $highest $step" = "0 1 0.1" ] ||
    fail_with_shot "$delay reads the range $lowest to $highest in steps of $step, not 0 to 1 s in tenths"
values=()
for _ in 1 2 3; do
    before=$(walker value "$pid" "$delay" slider)
    mark_said
    xdotool key Right
    wait_for sh -c "[ \"\$(/usr/bin/python3 '$here/accessibility_tree.py' value $pid '$delay' slider)\" != '$before' ]" ||
        fail_with_shot "Right did not move $delay"
    text=$(walker value "$pid" "$delay" slider | sed 's/^[^|]*| //')
    wait_for said "$text" || fail_with_shot "the value $text of $delay was not heard: $(tail -n "+$heard_from" "$focus_log")"
    values+=("$text")
done
echo "three steps heard: ${values[*]}"
[ "$(printf '%s\n' "${values[@]}" | sort -u | wc -l)" -eq 3 ] || fail_with_shot "three steps read alike: ${values[*]}"

# 4. A switch's ring: against the same switch without the keyboard (where it stands then: Tab may scroll
# the page), a ring two pixels wide round its capsule changes plainly, by half the range or more.
hide=$(translated "Hide in full screen")
tab_to "$hide" "check box" || fail_with_shot "Tab did not reach $hide (on $(focused))"
settled
read -r hx hy hw hh < <(walker place "$pid" "$hide" "check box")
shot_area switch-ring $((hx - 4)) $((hy - 4)) $((hw + 8)) $((hh + 8))
xdotool key Tab
wait_for sh -c "! /usr/bin/python3 '$here/accessibility_tree.py' state $pid '$hide' focused 'check box'"
settled
read -r hx hy hw hh < <(walker place "$pid" "$hide" "check box")
shot_area switch-plain $((hx - 4)) $((hy - 4)) $((hw + 8)) $((hh + 8))
ring_pixels=$(compare -metric AE -fuzz 50% "$out/switch-ring.png" "$out/switch-plain.png" null: 2>&1 || true)
# A capsule's length round: its two straight sides and a circle as wide as it is high.
ring_needed=$((2 * (2 * (hw - hh) + 314 * hh / 100)))
echo "the switch's ring changes $ring_pixels pixels plainly (a two-pixel ring round it: $ring_needed)"
[ "${ring_pixels%%.*}" -ge "$ring_needed" ] ||
    fail_with_shot "the switch's ring is faint: $ring_pixels pixels change plainly, a two-pixel ring round its ${hw}x$hh capsule changes $ring_needed"

# 5. Launch at login, with Space.
login=$(translated "Launch at login")
tab_to "$login" "check box" || fail_with_shot "Tab did not reach $login (on $(focused))"
mark_said
xdotool key space
wait_for test -s "$autostart" || fail_with_shot "Space on $login wrote no autostart entry"
wait_for walker state "$pid" "$login" checked "check box" || fail_with_shot "$login does not read as checked"
xdotool key space
wait_for test ! -e "$autostart" || fail_with_shot "Space again on $login left the autostart entry"
focused_is "$login" || fail_with_shot "after the switch the keyboard is on '$(focused)'"
settled
shot launch-at-login

# 6. Privacy: Down from General along the sidebar to Privacy, then the page's stops.
privacy=$(translated "Privacy")
xdotool key shift+Tab
for _ in $(seq 1 40); do
    focused_is "$general" && break
    xdotool key shift+Tab
done
focused_is "$general" || fail_with_shot "Shift+Tab did not come back to the sidebar"
for _ in $(seq 1 13); do
    focused_is "$privacy" && break
    before=$(focused)
    xdotool key Down
    wait_for sh -c "[ \"\$(/usr/bin/python3 '$here/accessibility_tree.py' focused $pid)\" != '$before' ]"
done
wait_for selected "$privacy" || fail_with_shot "Down did not come to $privacy"
settled
shot privacy
walker tab-walk "$pid" "$title" "$privacy" --max 40 >"$out/privacy-stops.txt" 2>&1 || true
cat "$out/privacy-stops.txt"
show_setting=$(translated "Show Setting")
# One for Bluetooth, one for the downloads folder.
[ "$(grep -c "| $show_setting |" "$out/privacy-stops.txt" || true)" -ge 2 ] ||
    fail_with_shot "Settings › Privacy offers no control for Bluetooth and the downloads folder"
tab_to "$show_setting" "push button" || fail_with_shot "no $show_setting to reach on $privacy"
xdotool key Return
notifications=$(translated "Notifications & HUDs")
wait_for selected "$notifications" || fail_with_shot "Return on $show_setting did not show $notifications"
settled
shot privacy-show-setting
echo "--- heard"
cat "$focus_log"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "settings screen reader journey passed ($language); screenshots in $out"
