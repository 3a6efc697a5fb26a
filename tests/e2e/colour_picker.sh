#!/usr/bin/env bash
# The colour picker on the real program: over a red desktop, the picker's shortcut brings up the loupe, a
# click puts "#FF0000" on the clipboard with the transient marker (and no clipboard-history item), and the
# closed notch shows the peek; Esc during a second pick changes nothing; a restart keeps the colour, stored
# in the settings file. Screenshots in colour_picker/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

out=${LUMRIK_E2E_OUTPUT:-$PWD}/colour_picker
rm -rf "$out" && mkdir -p "$out"
shot() { import -window root "$out/$1.png"; }
fail_with_shot() { shot failure || true; fail "$* (see $out/failure.png)"; }

defaults=$XDG_CONFIG_HOME/Lumrik/defaults.conf
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "colorPickerShortcutEnabled": true\n}\n' \
    >"$defaults"

start_openbox
pid=
trap 'end_journey "$pid" "$wm"' EXIT
xsetroot -solid '#FF0000'
clipboard() { xclip -o -selection clipboard 2>/dev/null; }
targets() { xclip -o -selection clipboard -t TARGETS 2>/dev/null; }
launch()
{
    "$binary" >>"$log" 2>&1 &
    pid=$!
    wait_for xdotool search --name 'Lumrik Notch' || fail "no notch window"
    wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"
}
launch
band=(560 0 800 40)
count() { grep -c "$1" "$log" || true; }
counted() { [ "$(count "$1")" -ge "$2" ]; }

# The shortcut starts a pick: the loupe over the frozen desktop.
xdotool mousemove --sync 400 600
xdotool key ctrl+alt+super+c
wait_for counted "Loupe shown" 1 || fail_with_shot "the shortcut did not bring up the loupe"
sampler_shows() { xdotool search --onlyvisible --name '^Pick a Color$' >/dev/null; }
wait_for sampler_shows || fail_with_shot "no sampler window"
# The loupe follows the pointer.
xdotool mousemove --sync 420 620
wait_settled 0 0 1920 1080 || true
xdotool click 1
copied() { [ "$(clipboard)" = "#FF0000" ]; }
wait_for copied || fail_with_shot "the clipboard holds '$(clipboard)', not #FF0000"
targets | grep -qx 'org.nspasteboard.TransientType' || fail "no transient marker among: $(targets)"
wait_for counted "Peek shows #FF0000" 1 || fail_with_shot "the peek did not show"
wait_settled "${band[@]}" || true
shot peek
! grep -q "Clipboard kept" "$log" || fail "the picked colour became a clipboard item"
wait_for counted "Rest over" 1 || fail "the rest after the pick did not end"

# Esc during a pick changes nothing. This time over a grid of colours, to look at the loupe.
xsetroot -mod 6 6 -fg '#00C000' -bg '#2040FF'
xdotool key ctrl+alt+super+c
wait_for counted "Loupe shown" 2 || fail_with_shot "the second pick did not bring up the loupe"
wait_for sampler_shows || fail_with_shot "no sampler window for the second pick"
xdotool mousemove --sync 700 500
wait_settled 0 0 1920 1080 || true
shot loupe
xdotool key Escape
wait_for counted "Sampler answered: cancelled" 1 || fail_with_shot "Esc did not cancel the pick"
wait_for counted "Notches back" 2 || fail_with_shot "the notch did not come back after Esc"
copied || fail "Esc changed the clipboard to '$(clipboard)'"

# A restart keeps the colour: stored, and offered again by the next run's history.
kill "$pid"
wait "$pid" 2>/dev/null || true
pid=
grep -q '"colorPickerLastColor": "#FF0000"' "$defaults" || fail "the last colour was not stored: $(cat "$defaults")"
grep '"colorPickerRecentColors"' "$defaults" | grep -q '{"hex":"#FF0000","pinned":false}' ||
    fail "the recent colours were not stored: $(cat "$defaults")"
: >"$log"
launch
echo "colour picker: the shortcut picked #FF0000 (transient, no clipboard item), the peek showed, Esc kept it, stored for the next run"
