#!/usr/bin/env bash
# The first run with the keyboard alone and a screen reader (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, the desktop's
# accessibility bus, a listener that hears what Orca speaks from), in a fresh home:
#  1. Started by the desktop at login (its session's autostart id in the environment), the first-run window
#     leaves the keyboard with the terminal; once the window manager gives it the keyboard (as Alt+Tab
#     does), the keyboard is on its named button, not on the window's backdrop.
#  2. Started by the user, the window takes the keyboard by itself, on Get Started, and the listener hears
#     it; no ring shows until a key is pressed.
#  3. Return goes on step by step: the keyboard stays on the button that goes on, and each new step's title
#     is heard as the step comes.
#  4. The permissions step: Tab goes through its controls in the order they stand on the screen, then the
#     footer; Space on Allow is answered where the keyboard was, and the answer is heard.
#  5. The close button, shown on the last step, is named for the window it closes.
#  6. The guided tour that follows: Return on Next goes on, and the new stop's title is heard.
# A second argument, a language code (de), runs it with the program in that language. Screenshots in
# onboarding_keyboard/ beside where ctest runs it.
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

[ "$language" = en ] || printf '{\n  "language": "%s"\n}\n' "$language" >"$defaults"
start_openbox
xsetroot -solid '#808080'
start_trayer
start_terminal first-run-terminal "cat > /dev/null"
welcome=$(translated "Welcome to Lumrik")
start_button=$(translated "Get Started")
continue_button=$(translated "Continue")
finish_button=$(translated "Start Using Lumrik")

# Starts the program (with the environment's VARIABLE=VALUE words before it), waits for its first-run
# window ($window, its place in wx wy ww wh) and hears its focus from then on: start_first_run [VARIABLE=VALUE...]
start_first_run()
{
    activate_window "$terminal" || fail_with_shot "the terminal did not take the keyboard"
    # Listening before the program starts, as a screen reader does: a window that takes the keyboard as it
    # opens is heard from its first focus (the program is the only one on the bus).
    pid=0
    start_focus_listener
    env "$@" QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for walker registered "$pid" || fail_with_shot "the program did not come on the accessibility bus"
    wait_for window_named "$welcome" || fail_with_shot "no first-run window"
    window=$(printf '0x%x' "$(window_of "$welcome")")
    read -r wx wy ww wh < <(window_geometry "$window")
    wait_for onboarding_shows "button $start_button" || fail_with_shot "no $start_button"
    wait_settled "$wx" "$wy" "$ww" "$wh" || true
}
stop_program()
{
    kill -TERM "$pid"
    wait "$pid" || fail "exit status $?"
    pid=
    kill "$listener" 2>/dev/null || true
    wait "$listener" 2>/dev/null || true
    listener=
    rm -f "$focus_log"
}
own_window() { [ "$(active)" = "$window" ]; }

# 1. At login: the keyboard stays with the terminal; the window manager's activation lands on Get Started.
log_from=1
start_first_run DESKTOP_AUTOSTART_ID=journey-login-start
shot login-start
own_window && fail_with_shot "started at login, the first-run window took the keyboard"
terminal_active || fail_with_shot "started at login, the terminal lost the keyboard (active $(active))"
activate_window "$window" || fail_with_shot "the window manager could not give the first-run window the keyboard"
wait_for focused_is "$start_button" ||
    fail_with_shot "after the window manager's activation the keyboard is on '$(focused)', not on $start_button"
wait_for said "] $start_button" || fail_with_shot "the focus on $start_button was not heard: $(cat "$focus_log")"
stop_program

# 2. The user's own start: the window takes the keyboard, on Get Started, with no ring drawn yet.
start_first_run
wait_for own_window || fail_with_shot "started by the user, the first-run window did not take the keyboard (active $(active))"
wait_for focused_is "$start_button" || fail_with_shot "the first-run window has the keyboard on '$(focused)', not on $start_button"
wait_for said "] $start_button" || fail_with_shot "the focus on $start_button was not heard: $(cat "$focus_log")"
read -r bx by < <(first_run_place "button $start_button")
shot user-start
unringed=$(screen_digest $((bx - 90)) $((by - 30)) 180 60)

# 3. Return after Return: the keyboard stays on the button that goes on, the new step's title is heard.
# next_step TITLE: Return, then TITLE is heard with the keyboard on Continue.
next_step()
{
    mark_said
    xdotool key Return
    wait_for walker shows "$pid" "$1" || fail_with_shot "Return did not go on to the step $1"
    wait_for focused_is "$continue_button" || fail_with_shot "after Return the keyboard is on '$(focused)', not on $continue_button"
    wait_for said "$1" || fail_with_shot "the step $1 came unheard: $(tail -n "+$heard_from" "$focus_log")"
    wait_settled "$wx" "$wy" "$ww" "$wh" || true
}
next_step "$(translated "Make it yours")"
shot personalize
# The ring showed once a key was pressed: Shift+Tab and Tab come back to Continue with its ring.
xdotool key shift+Tab Tab
wait_for focused_is "$continue_button" || fail_with_shot "Tab did not come back to $continue_button"
[ "$(screen_digest $((bx - 90)) $((by - 30)) 180 60)" != "$unringed" ] ||
    fail_with_shot "no ring shows round $continue_button with the keyboard on it"
next_step "$(translated "A few permissions")"
shot permissions

# 4. The permissions step, walked from its first control to Continue: the stops in the screen's order.
walker tab-walk "$pid" "$welcome" "$continue_button" --max 20 >"$out/permissions-stops.txt" 2>&1 || true
cat "$out/permissions-stops.txt"
stops=$(grep ' | ' "$out/permissions-stops.txt" | awk -F' [|] ' '{print $2}' | tr '\n' '/')
allow_downloads="$(translated "Allow"), $(translated "Download banners")"
not_now_downloads="$(translated "Not now"), $(translated "Download banners")"
sharing=$(translated "Share anonymous usage counts")
back_button=$(translated "Back")
expected="$continue_button/$not_now_downloads/$allow_downloads/$sharing/$back_button/$continue_button/"
case $stops in
*"$not_now_downloads/$allow_downloads/$sharing/$back_button/$continue_button/") ;;
*) fail_with_shot "the permissions step's Tab stops go $stops, where the screen reads $expected" ;;
esac
walker tab-to "$pid" "$welcome" "$allow_downloads" >/dev/null || fail_with_shot "Tab did not reach $allow_downloads"
mark_said
xdotool key space
answered() { tail -n "+$heard_from" "$focus_log" | grep -E "$(translated "Download banners").*($(translated "Allowed")|$(translated "Not allowed")|$(translated "Not found"))"; }
wait_for answered || fail_with_shot "the answer to $allow_downloads was not heard: $(tail -n "+$heard_from" "$focus_log")"
echo "heard: $(answered | tail -1)"
[ -n "$(focused)" ] || fail_with_shot "after the answer nothing has the keyboard"
shot permissions-answered

# On to the last step and the tour.
walker tab-to "$pid" "$welcome" "$continue_button" >/dev/null || fail_with_shot "Tab did not come back to $continue_button"
mark_said
xdotool key Return
wait_for walker shows "$pid" "$(translated "You’re all set")" || fail_with_shot "Return did not go on to the last step"
wait_for said "$(translated "You’re all set")" || fail_with_shot "the last step came unheard: $(tail -n "+$heard_from" "$focus_log")"
wait_for focused_is "$finish_button" || fail_with_shot "on the last step the keyboard is on '$(focused)', not on $finish_button"
shot finish
# 5. The close button, shown on the last step, is named for the window it closes.
close_name=$(translated "Close the tour")
wait_for walker element "$pid" "$close_name" "push button" ||
    fail_with_shot "no close button named $close_name: $(walker element "$pid" "$(translated "Close the tour")" || true)"
xdotool key Return
wait_for grep -q "Guided tour started with" "$log" || fail_with_shot "Return on $finish_button started no tour"

# 6. The tour: its Next has the keyboard; Return goes on and the new stop's title is heard.
wait_for window_named "Lumrik Tour" || fail_with_shot "no tour overlay"
next=$(translated "Next")
wait_for walker focus-reported "$pid" "$next" || fail_with_shot "$next is not focused ($(walker focus-reported "$pid" "$next"))"
settled() { grep "Tour step settled:" "$log" | tail -1 | awk '{print $NF}'; }
wait_for test -n "$(settled)" || fail_with_shot "the tour's first stop did not settle"
first=$(settled)
mark_said
xdotool key Return
wait_for sh -c "[ \"\$(grep 'Tour step settled:' '$log' | tail -1 | awk '{print \$NF}')\" != '$first' ]" ||
    fail_with_shot "Return on $next did not go on from $first"
wait_settled 0 0 1920 1080 || true
shot tour-second
second_title=$(translated "Switch pages")
wait_for said "$second_title" || fail_with_shot "the tour's second stop came unheard: $(tail -n "+$heard_from" "$focus_log")"
xdotool key Escape
wait_for grep -q "Guided tour ended" "$log" || fail_with_shot "Escape did not end the guided tour"
echo "--- heard"
cat "$focus_log"

stop_program
echo "first run keyboard journey passed ($language); screenshots in $out"
