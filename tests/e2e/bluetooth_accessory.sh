#!/usr/bin/env bash
# Bluetooth accessories on the real program, with python-dbusmock's BlueZ on a private system bus: a paired
# headset with its battery at 80 % connects and the closed notch shows it with a green ring; with the notch
# open, a paired speaker that connects comes as a banner instead; Settings › Notifications & HUDs shows the
# accessory rows, and turning the main switch off stops the next showing. Screenshots in
# bluetooth_accessory/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' \
    >"$defaults"

start_system_bus
/usr/bin/python3 -m dbusmock --system -t bluez5 >"$work/bluez.log" 2>&1 &
bluez=$!
bluez_call() { # PATH METHOD ARG...
    local path=$1 method=$2
    shift 2
    [[ $method == *.* ]] || method=org.bluez.Mock.$method
    gdbus call --system --dest org.bluez --object-path "$path" --method "$method" "$@" >/dev/null
}
wait_for bluez_call /org/bluez AddAdapter hci0 desk || fail "the BlueZ stand-in did not start: $(cat "$work/bluez.log")"
# paired_device ADDRESS NAME CLASS MODALIAS: a paired device with its class and modalias, as BlueZ has them.
paired_device()
{
    local path=/org/bluez/hci0/dev_${1//:/_}
    bluez_call /org/bluez AddDevice hci0 "$1" "$2"
    bluez_call /org/bluez PairDevice hci0 "$1" "$3"
    bluez_call "$path" org.freedesktop.DBus.Mock.UpdateProperties org.bluez.Device1 \
        "{'Class': <uint32 $3>, 'Modalias': <'$4'>}"
}
headset=11:22:33:44:55:66
speaker=11:22:33:44:55:77
paired_device $headset "Studio Headset" 2360324 bluetooth:v0075p0100d0001
paired_device $speaker "Kitchen Speaker" 2360340 bluetooth:v0075p0200d0001
headset_path=/org/bluez/hci0/dev_${headset//:/_}
battery="{'Percentage': <byte 80>}"
bluez_call "$headset_path" org.freedesktop.DBus.Mock.AddProperties org.bluez.Battery1 "$battery"
bluez_call / org.freedesktop.DBus.Mock.EmitSignal org.freedesktop.DBus.ObjectManager InterfacesAdded \
    'oa{sa{sv}}' "[<objectpath '$headset_path'>, <{'org.bluez.Battery1': $battery}>]"

start_openbox
xsetroot -solid '#808080'
pid=
tray_pid=
trap 'end_journey "$pid" ${tray_pid:+"$tray_pid"} "$bluez" "$system_bus" "$wm"' EXIT
start_trayer
xdotool mousemove --sync 300 900
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch window"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"
wait_for grep -q "Bluetooth accessories: service read" "$log" || fail_with_shot "BlueZ was not read"

# Pixels of a colour kind in the closed notch's band (green: green well above red and blue).
band=(560 0 800 40)
greens() {
    import -window root -crop "${band[2]}x${band[3]}+${band[0]}+${band[1]}" -depth 8 txt:- | awk -F'[(),]' '
        NR > 1 { r = $3 + 0; g = $4 + 0; b = $5 + 0; if (g > 150 && r < 120 && b < 150) n++ } END { print n + 0 }'
}
has_green() { [ "$(greens)" -gt "$1" ]; }
no_green() { [ "$(greens)" -le "$1" ]; }

# The headset connects: the closed notch shows it with its battery ring.
bluez_call /org/bluez ConnectDevice hci0 $headset
wait_for grep -q "Bluetooth accessory shown: Connected <private> level 80" "$log" ||
    fail_with_shot "the connect was not shown with the battery level"
wait_for has_green 15 || fail_with_shot "no green battery ring in the closed notch"
wait_settled "${band[@]}" || true
shot compact
wait_for no_green 3 || fail_with_shot "the accessory stayed in the closed notch"

# With the notch open, the speaker's connect comes as a banner.
xdotool mousemove --sync 960 300
xdotool mousemove --sync 1010 18
wait_for notch_open || fail_with_shot "hovering did not open the notch"
bluez_call /org/bluez ConnectDevice hci0 $speaker
wait_for grep -q "Bluetooth accessory banner posted: Connected" "$log" || fail_with_shot "no banner with the notch open"
! grep -q "Bluetooth accessory shown: Connected <private> level -1" "$log" ||
    fail_with_shot "the speaker was shown in the closed notch"
wait_settled 460 0 1000 200 || true
shot banner
xdotool mousemove --sync 300 900
wait_for closed_notch_shown || fail_with_shot "the notch did not close"

# Settings › Notifications & HUDs: the accessory rows; the main switch off stops the next showing.
open_notifications_settings bluetoothAccessories || fail_with_shot "the accessory rows are not on the page"
wait_settled "$wx" "$wy" 600 500 || true
shot settings
read -r sx sy < <(settled_read "$wx" "$wy" 600 500 place bluetoothAccessories) || fail_with_shot "the rows kept moving"
xdotool mousemove --sync "$sx" "$sy" click 1
wait_for grep -q "Bluetooth accessories: not watching" "$log" || fail_with_shot "the switch did not stop watching"
wait_for grep -q '"bluetooth.connectBanners": false' "$defaults" ||
    fail_with_shot "the switch was not stored"
shown_before=$(grep -c "Bluetooth accessory shown" "$log")
bluez_call /org/bluez DisconnectDevice hci0 $headset
bluez_call /org/bluez ConnectDevice hci0 $headset
rest_still 2 "${band[@]}" || fail_with_shot "the closed notch kept changing"
[ "$(grep -c "Bluetooth accessory shown" "$log")" = "$shown_before" ] ||
    fail_with_shot "an accessory was shown with the switch off"
no_green 3 || fail_with_shot "something green in the closed notch with the switch off"
echo "bluetooth accessory: compact view, banner and the settings switch"
