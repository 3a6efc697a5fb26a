#!/usr/bin/env bash
# The window switcher under fluxbox, whose keys file binds Super+Tab: the switcher's grab is refused, the
# refusal is logged once, nothing listens, no grab of ours is left (Super+Tab never reaches the switcher, typing
# reaches a terminal) and the retries, each later than the one before, stay quiet. Once fluxbox lets go of the key
# (it quits), the switcher takes it at the next sign of it (a window going away) and Super+Tab is the switcher's.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "altTabEnabled": true,\n  "altTabTrigger": "command"\n}\n' \
    >"$defaults"
mkdir -p "$work/fluxbox"
printf 'session.keyFile: %s\nsession.screen0.workspaces: 2\n' "$here/../fixtures/fluxbox/keys" >"$work/fluxbox/init"

fluxbox -rc "$work/fluxbox/init" >"$work/fluxbox.log" 2>&1 &
wm=$!
pid=
windows=()
trap 'end_journey "$pid" "${windows[@]}" "$wm"' EXIT
wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "fluxbox did not start: $(cat "$work/fluxbox.log")"

at=100
for name in One Two; do
    xterm -geometry 60x10+100+$at -title "$name" -e sh -c "cat > '$work/$name.txt'" &
    at=400
    windows+=($!)
    wait_for window_of "$name" || fail "no xterm $name"
done
activate_window "$(window_of One)" || fail "One did not come to the front"

"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "Launch step 22" "$log" || fail "the program did not start"
wait_for grep -q "Window switcher: .* is taken by another program" "$log" || fail "the refusal was not logged"
! grep -q "through a key grab" "$log" || fail "the switcher says it listens"

# No grab of ours is left: Super+Tab never reaches the switcher, and typing reaches the terminal.
xdotool key super+Tab
# fluxbox cycles windows on that press until Super goes up; a lone Super ends any cycle it still runs.
xdotool key super
activate_window "$(window_of One)" || fail "One did not come back to the front"
xdotool type --delay 30 "still free"
xdotool key Return
wait_for grep -q "still free" "$work/One.txt" || fail "the keyboard did not reach the terminal"
! grep -q "trigger pressed" "$log" || fail "the switcher took the trigger"

# The retries (after 2 s, then 4 s more) ask again without another line.
retries() { [ "$(grep -c "asking for the trigger again" "$log")" -ge 2 ]; }
wait_for retries || fail "the trigger was not asked for again"
[ "$(grep -c "is taken by another program" "$log")" -eq 1 ] || fail "the refusal was logged more than once"

# fluxbox quits, and its grab of Super+Tab goes with it: its windows going away is the sign to ask again, well
# before the next try of the back-off (14 s after the refusal).
let_go=$SECONDS
stop_process "$wm" || true
wait_for grep -q "through a key grab" "$log" || fail "the switcher did not take the key fluxbox let go of"
echo "the key was taken $((SECONDS - let_go)) s after fluxbox quit"
[ "$(grep -c "asking for the trigger again" "$log")" -le 6 ] || fail "the switcher kept polling for the key"
xdotool key super+Tab
wait_for grep -q "trigger pressed" "$log" || fail "Super+Tab did not reach the switcher"
