#!/usr/bin/env bash
# Restart Now after choosing another language, as a person who started the program from a terminal sees
# it: the program runs itself again in the same process (same PID, still the terminal's foreground job, so
# Ctrl+C still ends it) and brings the settings window back on the page it showed, now in German. The
# clipboard history lives as long as the process: what was copied before is in it after the restart too.
# Screenshots in restart_in_place/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots
launches() { grep -c 'Launch step 22' "$log" || true; }

# The notch opens on the clipboard page.
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": true\n}\n' \
    >"$defaults"
start_openbox
xsetroot -solid '#808080'
pidfile=$work/lumrik.pid
# The shell records its PID and becomes the program: the terminal's job is the program itself.
start_terminal restart-terminal "echo \$\$ >'$pidfile'; exec '$binary' --verbose >'$log' 2>&1"
wait_for test -s "$pidfile" || fail "the terminal did not start the program"
pid=$(cat "$pidfile")
trap 'end_journey "$pid"' EXIT
wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"
tty=$(ps -o tty= -p "$pid")
foreground() { [ "$(ps -o tpgid= -p "$pid" | tr -d ' ')" = "$(ps -o pgid= -p "$pid" | tr -d ' ')" ]; }
foreground || fail "the program is not the terminal's foreground job before the restart"
# Two copies in another program, kept in the history.
copy_kept 'copied before the restart'
copy_kept 'https://example.com/also-before'

# A second start opens the running copy's settings window.
"$binary" || fail "the second start failed"
wait_for window_named "Lumrik Settings" || fail_with_shot "no settings window"
wait_for place_shows language || fail_with_shot "the General page shows no language picker"
windows() { shown_windows | wc -l; }
shown=$(windows)
read -r x y < <(place language)
xdotool mousemove --sync "$x" "$y" click 1
popup_up() { [ "$(windows)" -gt "$shown" ]; }
wait_for popup_up || fail_with_shot "the language list did not open"
xdotool type --delay 120 Deutsch
xdotool key Return
wait_for place_shows language.restart || fail_with_shot "no Restart Now after choosing German"
# The restart row fades in.
wait_settled 0 0 1920 1080 || true
shot restart-offered
before=$(launches)
read -r x y < <(place language.restart)
xdotool mousemove --sync "$x" "$y" click 1

relaunched() { [ "$(launches)" -gt "$before" ]; }
wait_for relaunched || fail_with_shot "the program did not start again"
kill -0 "$pid" || fail "the process ended instead of restarting in place"
[ "$(ps -o tty= -p "$pid")" = "$tty" ] || fail "the restarted program left its terminal"
# Named after its file as before, as ps, top and pgrep show it (a start from /proc/self/exe reads "exe").
[ "$(cat "/proc/$pid/comm")" = "$(basename "$binary" | cut -c1-15)" ] ||
    fail "the restarted program is named $(cat "/proc/$pid/comm")"
foreground || fail "the restarted program is no longer the terminal's foreground job"
wait_for window_named "Lumrik-Einstellungen" || fail_with_shot "the settings window did not come back in German"
back_on_general() { [ "$(grep -c 'Settings control language at' "$log")" -ge 2 ]; }
wait_for back_on_general || fail_with_shot "the settings window came back on another page"
wait_settled 0 0 1920 1080 || true
shot settings-back

# Both copies are still listed on the clipboard page (a new start would list only what the clipboard holds).
# A row is white text on the open notch's black: brighter than black, far darker than the grey desktop.
row_shown()
{
    local m
    m=$(brightness 250 20 930 $(($(clipboard_row_y "$1") - 11)))
    awk -v m="$m" 'BEGIN { exit !(m > 0.03 && m < 0.3) }'
}
hover_notch
wait_for row_shown 0 || fail_with_shot "the notch did not open on the clipboard page"
wait_settled 927 42 272 160 || true
row_shown 1 || fail_with_shot "the clipboard page lost the copies made before the restart"
grep -q 'Clipboard history taken over: 2 entries' "$log" || fail "the clipboard history was not handed over"
shot clipboard-kept

kill -TERM "$pid"
wait_for process_ended "$pid" || fail "the restarted program did not end on SIGTERM"
echo "screenshots in $out"
