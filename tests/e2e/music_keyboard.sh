#!/usr/bin/env bash
# The open notch's music page with the keyboard alone and a screen reader listening (every event it speaks
# from heard), a media player on the session bus recording every call:
#  1. Meta+Alt+N opens the notch with the keyboard on the Music icon at once.
#  2. While the track plays, its time labels change on the screen without a name change told every second.
#  3. Tab reaches the playing position, a slider (focusable, with a value); Right seeks the player ten seconds
#     on and the new value is heard.
#  4. Shuffle is a check box whose Space is heard checked; Repeat is a button whose Space is heard as its mode
#     ("All", then "One").
#  5. The speaker button is the "Volume" button whose value is the level and whose description says what a
#     press does ("Mutes the sound").
# Screenshots in music_keyboard/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"

start_screenshots
pid=
listener=
hearer=
player=
a11y_launcher=
a11y_registry=
sound_server=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} ${hearer:+"$hearer"} ${player:+"$player"} "${terminal_pid:-}" ${sound_server:+"$sound_server"} "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "converterEnabled": false,\n  "calendarEnabled": false,\n  "clipboardEnabled": false\n}\n' \
    >"$defaults"
export LUMRIK_LRCLIB_BASE_URL=http://127.0.0.1:9
start_sound_server speakers=Speakers
pactl set-sink-volume speakers 40%
start_openbox
xsetroot -solid '#808080'
start_terminal music-terminal "cat > /dev/null"
calls=$work/calls.txt
start_music_player "$calls" "Keyboard Song" "Keyboard Artist"
# The closed notch shows the playing track's wings: the program is on the bus once its notch panel is there.
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >"$log" 2>&1 &
pid=$!
wait_for walker registered "$pid" || fail_with_shot "the program did not come on the accessibility bus"
start_focus_listener
start_hearing
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
notch=$(printf '0x%x' "$(xdotool search --name 'Lumrik Notch' | head -1)")
wait_for grep -q 'Now playing' "$log" || fail "the track was not published"
wait_for terminal_active || fail_with_shot "the terminal does not have the keyboard"

# 1. The shortcut: the Music icon has the keyboard at once.
xdotool mousemove --sync 960 700
xdotool key super+alt+n
wait_for notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
wait_for notch_active || fail_with_shot "the shortcut's notch did not get the keyboard (active $(active))"
wait_for walker focus-reported "$pid" Music "page tab" ||
    fail_with_shot "nothing has the keyboard before the first Tab: $(walker focus-reported "$pid" Music)"
wait_settled 560 0 800 40 || true # the navigation bar (the playing time moves on below it)
shot opened

# 2. The elapsed time moves on twice on the screen; no name change is told for it.
elapsed() { walker element "$pid" "0:*" label | sed 's/.*| //'; }
heard_mark
first=$(elapsed)
[ -n "$first" ] || fail_with_shot "no elapsed time reads on the page"
moved_from() { local now; now=$(elapsed); [ -n "$now" ] && [ "$now" != "$1" ]; }
wait_for moved_from "$first" || fail_with_shot "the elapsed time stayed at $first"
second=$(elapsed)
wait_for moved_from "$second" || fail_with_shot "the elapsed time stayed at $second"
labels_told=$(heard_lines "accessible-name | [label]")
[ "$labels_told" -eq 0 ] || fail "the time labels told $labels_told name changes while playing"

# 3. The playing position: a slider Tab reaches, Right seeks ten seconds on.
notch_key_to Tab "Playback position"
walker element "$pid" "Playback position" slider | grep -qw focusable || fail_with_shot "the slider is not focusable"
heard_mark
xdotool key Right
wait_for grep -q '^SetPosition ' "$calls" || fail_with_shot "Right did not seek the player (calls: $(cat "$calls"))"
wait_for heard "object:property-change:accessible-value | [slider] Playback position = " ||
    fail_with_shot "the slider's new value was not heard"
tail -n "+$heard_from_line" "$heard_log" | grep 'accessible-value' | tail -1
shot sought

# 4. Shuffle and Repeat.
notch_key_to Tab Shuffle
[ "$(walker element "$pid" Shuffle "check box" | cut -d' ' -f1-2)" = "check box" ] ||
    fail_with_shot "Shuffle reads $(walker element "$pid" Shuffle)"
heard_mark
xdotool key space
wait_for grep -q 'Set Shuffle true' "$calls" || fail_with_shot "Space did not reach the player"
wait_for heard "object:state-changed:checked | [check box] Shuffle | 1" || fail_with_shot "Shuffle's state was not heard"
notch_key_to Tab Repeat
walker element "$pid" Repeat "push button" | grep -q . || fail_with_shot "Repeat reads $(walker element "$pid" Repeat)"
for mode in All One; do
    heard_mark
    xdotool key space
    wait_for heard "object:property-change:accessible-description | [push button] Repeat ~ $mode" ||
        fail_with_shot "Repeat's mode $mode was not heard: $(tail -n "+$heard_from_line" "$heard_log" | tail -4)"
done
grep -q 'Set LoopStatus Playlist' "$calls" && grep -q 'Set LoopStatus Track' "$calls" ||
    fail "Repeat did not reach the player: $(cat "$calls")"
wait_settled 560 0 800 40 || true # the navigation bar (the playing time moves on below it)
shot repeat-one

# 5. The speaker button reads its level as its value (0 to 1) and what a press does as its description.
volume=$(walker value "$pid" Volume "push button") || fail_with_shot "the volume button has no value: $volume"
echo "the volume button reads: $volume"
# The server keeps 40 % in its own steps (0.399994).
read -r lowest highest step current _ <<<"$volume"
[ "$lowest $highest $step" = "0 1 0" ] && awk -v v="$current" 'BEGIN { exit !(v > 0.39 && v < 0.41) }' &&
    [ "${volume#*| }" = "Mutes the sound" ] || fail_with_shot "the volume button reads $volume"
walker roles "$pid" music "Lumrik Notch" || fail_with_shot "the music page breaks a screen reader's rules"
echo "music page with the keyboard and a screen reader passed; screenshots in $out"
