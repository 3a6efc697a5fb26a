#!/usr/bin/env bash
# Settings › Calendar with the keyboard and a screen reader listening, on openbox or, with its focus-stealing
# prevention on, on xfwm4: the calendar wanted but no folder chosen, the page offers "Continue". Space on it
# opens "Choose a Calendar Folder"; a folder typed and confirmed with Return adds it, and the keyboard is
# back in Settings at once, on a named control whose focus is heard, and Tab goes on from it. The same
# through "Add Folder…" for a second folder. Each folder's button is named after it ("Remove home"); Space
# on one removes that folder and the keyboard goes on to the next folder's button, or to the module's switch
# once none is left (the section is out of use then), and is heard there. Screenshots in calendar_settings_keyboard/ (…-xfwm4/).
# The window manager given (default openbox): calendar_settings_keyboard.sh BINARY [openbox|xfwm4];
# LUMRIK_E2E_LANGUAGE=de (…) runs it with the program in that language.
set -euo pipefail
binary=$1
manager=${2:-openbox}
language=${LUMRIK_E2E_LANGUAGE:-en}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"
[ "$manager" = openbox ] || out=$out-$manager
[ "$language" = en ] || out=$out-$language
start_screenshots
pid= a11y_launcher= a11y_registry= listener=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?

# Two calendar folders of the user's own, where no calendar tool keeps one (so that only the chooser
# finds them).
for folder in home office; do
    mkdir -p "$work/$folder/personal"
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//Lumrik//e2e//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\nSUMMARY:%s\r\nDTSTART:20260105T090000Z\r\nDTEND:20260105T100000Z\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' \
        "$folder" "$folder" >"$work/$folder/personal/$folder.ics"
done
printf '{\n  "calendarEnabled": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": false,\n  "onboardingCompleted": true,\n  "language": "%s"\n}\n' "$language" >"$defaults"
case $manager in
openbox) start_openbox ;;
xfwm4) start_xfwm4 ;;
*) fail "no window manager $manager" ;;
esac
xsetroot -solid '#808080'
start_terminal settings-terminal "cat > /dev/null"
start_heard_program "$binary"
wait_for grep -q "observations" "$log" || fail "the launch did not finish"

# The settings window from the terminal, on its Calendar page.
title=$(translated "Lumrik Settings")
chooser_title=$(translated "Choose a Calendar Folder")
add_folder=$(translated "Add Folder…")
module=$(translated Calendar)
"$binary" --settings >"$work/hand-over.log" 2>&1 || fail "--settings failed: $(cat "$work/hand-over.log")"
find_window "$title" || fail_with_shot "--settings showed no settings window"
settings=$(printf '0x%x' "$found_window")
own_window() { [ "$(active)" = "$settings" ]; }
own_window || activate_window "$settings" || fail_with_shot "the settings window never got the keyboard"
read -r sx sy sw sh < <(window_geometry "$settings")
settled() { wait_settled "$sx" "$sy" "$sw" "$sh" || true; }
open_settings_section Calendar calendarEnabled.continue || fail_with_shot "no Calendar page with Continue"
settled
shot calendar-page

# The keyboard is on one named control of Settings whose focus was heard, and Tab goes on to another one,
# heard too: keyboard_back WHAT
keyboard_back()
{
    wait_for own_window || fail_with_shot "after $1 the settings window has not the keyboard (active $(active))"
    named_focus() { stop=$(focused) && [ -n "$stop" ] && walker focus-reported "$pid" "$stop" >/dev/null; }
    wait_for named_focus || fail_with_shot "after $1 nothing in Settings has the keyboard ($(walker focus-reported "$pid" "${stop:-}"))"
    wait_for focus_heard "$stop" || fail_with_shot "after $1 the focus on $stop was not heard (heard: $(tail -3 "$focus_log"))"
    echo "after $1 the keyboard is on $stop"
    back_on=$stop
    heard_from=$(($(wc -l <"$focus_log") + 1))
    xdotool key Tab
    moved() { stop=$(focused) && [ -n "$stop" ] && [ "$stop" != "$back_on" ]; }
    wait_for moved || fail_with_shot "after $1 Tab moved the keyboard nowhere (on '$(focused)')"
    wait_for focus_heard "$stop" || fail_with_shot "after $1 Tab's focus on $stop was not heard"
    xdotool key shift+Tab
    on_again() { [ "$(focused)" = "$back_on" ]; }
    wait_for on_again || fail_with_shot "Shift+Tab did not come back to $back_on (on '$(focused)')"
}
# Space on the control with the keyboard opens the chooser; FOLDER is typed into it and Return confirms:
# choose FOLDER
choose()
{
    xdotool key space
    chooser=
    chooser_shows() { chooser=$(xdotool search --onlyvisible --name "^$chooser_title\$" | head -1) && [ -n "$chooser" ]; }
    wait_for chooser_shows || fail_with_shot "Space opened no folder chooser"
    wait_for sh -c "[ \"\$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')\" = \"$(printf '0x%x' "$chooser")\" ]" ||
        fail_with_shot "the folder chooser did not take the keyboard"
    settled
    shot "chooser-$(basename "$1")"
    xdotool type --delay 20 "$1"
    xdotool key Return
    chooser_gone() { ! xdotool search --onlyvisible --name "^$chooser_title\$" >/dev/null; }
    wait_for chooser_gone || fail_with_shot "the folder chooser stayed open"
    chosen() { stored calendar.folders | grep -qiF "$1"; }
    wait_for chosen "$1" || fail_with_shot "the chooser added no $1: $(stored calendar.folders)"
}

# 1. Continue, the chooser, Return: the keyboard is back in Settings.
walker tab-to "$pid" "$title" "$(translated Continue)" "push button" ||
    fail_with_shot "Tab did not reach Continue (on $(focused))"
choose "$work/home"
settled
shot home-added
keyboard_back "the first folder"

# 2. Add Folder…, the chooser, Return: back on Add Folder… or the new folder's row.
walker tab-to "$pid" "$title" "$add_folder" "push button" || fail_with_shot "Tab did not reach Add Folder… (on $(focused))"
choose "$work/office"
settled
shot office-added
keyboard_back "the second folder"
[ "$back_on" = "$add_folder" ] || [ "$back_on" = "$(translated 'Remove %1' office)" ] ||
    fail_with_shot "after the second folder the keyboard is on $back_on, not Add Folder… or the new row"

# 3. Remove: the keyboard goes on to the next folder's button, then (none left) to the module's switch.
walker roles "$pid" folders "$title" --distinct || fail_with_shot "two of the page's buttons share a name"
walker tab-to "$pid" "$title" "$(translated 'Remove %1' home)" "push button" ||
    fail_with_shot "Tab did not reach Remove home (on $(focused))"
xdotool key space
removed() { ! stored calendar.folders | grep -qiF "$work/home"; }
wait_for removed || fail_with_shot "Space on Remove home kept the folder: $(stored calendar.folders)"
keyboard_back "removing home"
[ "$back_on" = "$(translated 'Remove %1' office)" ] ||
    fail_with_shot "after removing home the keyboard is on $back_on, not Remove office"
settled
shot home-removed
xdotool key space
none_left() { stored_is calendar.folders '[]'; }
wait_for none_left || fail_with_shot "Space on Remove office kept it: $(stored calendar.folders)"
keyboard_back "removing office"
# The section goes out of use without a folder (Add Folder… with it): the keyboard goes before it, to the
# module's switch.
[ "$back_on" = "$module" ] || fail_with_shot "after the last folder went the keyboard is on $back_on, not the switch"
walker element "$pid" "$module" "check box" >/dev/null ||
    fail_with_shot "the module's switch reads as $(walker element "$pid" "$module")"
settled
shot none-left

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "calendar settings keyboard journey passed ($manager); screenshots in $out"
