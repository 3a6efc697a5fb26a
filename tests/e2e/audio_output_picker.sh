#!/usr/bin/env bash
# A sound server of the script's own with two outputs (null sinks, Speakers the default, Headphones): on
# the open notch's music page the person clicks the output button, sees both outputs in the picker and
# picks Headphones; the server's default output becomes the headphones and the picker closes. The
# keyboard stays with the terminal all along. Screenshots in audio_output_picker/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

out=${LUMRIK_E2E_OUTPUT:-$PWD}/audio_output_picker
rm -rf "$out" && mkdir -p "$out"
shot() { import -window root "$out/$1.png"; }
fail_with_shot() { shot failure || true; fail "$@"; }
active() { xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p'; }
hex() { printf '0x%x' "$1"; }

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"

pulseaudio --daemonize=no -n --exit-idle-time=-1 -F /dev/null --load=module-native-protocol-unix \
    --load="module-null-sink sink_name=speakers sink_properties=device.description=Speakers" \
    --load="module-null-sink sink_name=headphones sink_properties=device.description=Headphones" \
    >"$work/pulseaudio.log" 2>&1 &
server=$!
wait_for pactl info || fail "the sound server did not start: $(cat "$work/pulseaudio.log")"
pactl set-default-sink speakers

openbox >"$work/openbox.log" 2>&1 &
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || fail "openbox did not start"
xsetroot -solid '#808080'
xterm -geometry 80x12+80+640 -title picker-terminal -e sh -c "cat > /dev/null" &
wait_for xdotool search --name picker-terminal >/dev/null || fail "no terminal"
terminal=$(hex "$(xdotool search --name picker-terminal | head -1)")
xdotool mousemove 300 720 click 1
wait_for sh -c "[ \"\$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')\" = $terminal ]" ||
    fail "the terminal never got the keyboard"

"$binary" >"$log" 2>&1 &
pid=$!
trap 'kill "$pid" "$server" 2>/dev/null || true; rm -rf "$work"' EXIT
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"

# Open the notch by hovering and go to the music page (the second icon of the navigation row).
xdotool mousemove 960 300
xdotool mousemove --sync 1010 18
sleep 1
shot open
xdotool mousemove --sync "${LUMRIK_E2E_MUSIC_ICON_X:-751}" 25 click 1
sleep 1
xdotool mousemove --sync 960 100
shot music_page
# The output button in the page's top-right corner opens the picker; Headphones is its first row.
xdotool mousemove --sync 1172 64 click 1
sleep 1
shot picker
[ "$(active)" = "$terminal" ] || fail_with_shot "opening the picker took the keyboard (active $(active))"
xdotool mousemove --sync 1010 126 click 1
wait_for sh -c '[ "$(pactl get-default-sink)" = headphones ]' ||
    fail_with_shot "picking Headphones did not switch the output (default $(pactl get-default-sink))"
sleep 1.5
shot picked
[ "$(active)" = "$terminal" ] || fail_with_shot "picking an output took the keyboard (active $(active))"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "screenshots in $out"
