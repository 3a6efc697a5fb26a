#!/usr/bin/env bash
# The closed notch's live activities on the real program, with a private system bus carrying the upower
# stand-in (a laptop on battery at 60 %) and a sound server of the journey's own: a volume step made with
# pactl shows the volume heads-up; the battery set charging shows the charging heads-up, which leaves by
# itself; a Clock timers store with a running timer shows the countdown wings, and a click on the timer
# control starts the desktop entry the settings name (a test entry that records its start). The tray's
# Settings… then shows the Notifications & HUDs page with its three blocks in order: live activities (with
# the battery rows), banners, sound. Screenshots in live_activities/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots

# The Clock timers store's folder (empty for now) and the test's Clock application.
store=$work/clock-timers
mkdir -p "$store" "$XDG_DATA_HOME/applications"
started=$work/clock-started
printf '[Desktop Entry]\nType=Application\nName=Test Clock\nExec=touch %s\n' "$started" \
    >"$XDG_DATA_HOME/applications/lumrik-test-clock.desktop"
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "clockTimerHUDEnabled": true,\n  "clockTimerStoreFolder": "%s",\n  "clockAppDesktopEntry": "lumrik-test-clock"\n}\n' \
    "$store" >"$defaults"

start_sound_server speakers=Speakers headphones=Headphones
server=$sound_server
pactl set-sink-volume speakers 40%
pactl set-sink-volume headphones 20%

start_system_bus
start_upower_mock '{"OnBattery": true}'
battery=$(upower_call AddDischargingBattery BAT0 "Test Battery" 60.0 3600 | sed "s/^('\(.*\)',)$/\1/")
[ -n "$battery" ] || fail "no battery in the upower stand-in"

start_openbox
pid=
tray_pid=
trap 'end_journey "$pid" ${tray_pid:+"$tray_pid"} "$upower" "$system_bus" "$server" "$wm"' EXIT
start_trayer
xdotool mousemove --sync 300 900
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch window"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"
wait_for grep -q "Power source: a battery, on battery" "$log" || fail_with_shot "the battery was not read"
shot closed

# Pixels of a colour kind in a rectangle of the screen: count_pixels KIND X Y W H (white: all channels
# above 200; green: green well above red and blue).
count_pixels()
{
    import -window root -crop "${4}x${5}+${2}+${3}" -depth 8 txt:- | awk -F'[(),]' -v kind="$1" '
        NR > 1 { r = $3 + 0; g = $4 + 0; b = $5 + 0
                 if (kind == "white" && r > 200 && g > 200 && b > 200) n++
                 if (kind == "green" && g > 150 && r < 120 && b < 150) n++ }
        END { print n + 0 }'
}
# The closed notch's band: what the live activities draw in.
band=(560 0 800 40)
has_pixels() { [ "$(count_pixels "$1" "${band[@]}")" -gt "$2" ]; }
no_pixels() { [ "$(count_pixels "$1" "${band[@]}")" -le "$2" ]; }
wait_settled "${band[@]}" || fail_with_shot "the closed notch kept changing"
white_before=$(count_pixels white "${band[@]}")

# Another output becoming the default is followed without a heads-up, however far its level is.
wait_for grep -q "Volume: following speakers" "$log" || fail_with_shot "the default output was not followed"
pactl set-default-sink headphones
wait_for grep -q "Volume: following headphones" "$log" || fail_with_shot "the new default output was not followed"
rest_still 1 "${band[@]}" || fail_with_shot "the closed notch kept changing"
! grep -q "Volume heads-up shown" "$log" || fail_with_shot "switching the default output raised the heads-up"

# Volume: a step made outside Lumrik shows the level in the closed notch.
pactl set-sink-volume headphones 70%
wait_for grep -q "Volume heads-up shown" "$log" || fail_with_shot "the volume step raised no heads-up"
wait_for has_pixels white $((white_before + 40)) || fail_with_shot "no level drawn in the closed notch"
wait_settled "${band[@]}" || true
shot volume
wait_for no_pixels white $((white_before + 10)) || fail_with_shot "the volume heads-up stayed"

# The charger: plugged in, the battery charges; the heads-up shows and leaves by itself.
upower_call org.freedesktop.DBus.Properties.Set org.freedesktop.UPower OnBattery '<false>' >/dev/null
upower_call SetDeviceProperties "$battery" "{'State': <uint32 1>, 'Percentage': <61.0>}" >/dev/null
wait_for grep -q "Charging heads-up shown" "$log" || fail_with_shot "plugging in raised no heads-up"
wait_for has_pixels green 30 || fail_with_shot "no charging badge in the closed notch"
shot charging
wait_for grep -q "Charging heads-up hidden" "$log" || fail_with_shot "the charging heads-up stayed"
wait_for no_pixels green 5 || fail_with_shot "the charging badge stayed on the screen"

# A running Clock timer: the store appears whole (written beside it, then renamed into place).
/usr/bin/python3 - "$store" <<'PY'
import os, sqlite3, struct, sys
folder = sys.argv[1]
path = os.path.join(folder, "making.sqlite")
db = sqlite3.connect(path)
db.execute("CREATE TABLE ZMTCDTIMER (Z_PK INTEGER PRIMARY KEY, ZDURATION REAL, ZTITLE TEXT, ZFIRETIME BLOB, "
           "ZSTATE INTEGER, ZLASTMODIFIEDDATE REAL)")
db.execute("INSERT INTO ZMTCDTIMER VALUES (1, 900, 'Tea', ?, 3, 1)", (struct.pack("<d", 725.0),))
db.commit()
db.close()
os.rename(path, os.path.join(folder, "local.sqlite"))
PY
wait_for grep -q "Clock timers: running" "$log" || fail_with_shot "the running timer was not read"
control_at() { grep "Clock timer control at" "$log" | tail -1 | sed 's/.*control at \([0-9]*\) \([0-9]*\),.*/\1 \2/'; }
control_shows() { [ -n "$(control_at)" ]; }
wait_for control_shows || fail_with_shot "the countdown wings did not show"
# The countdown's digits roll with every second: the control's wing, left of the housing, is what must
# stand still before the click.
read -r cx cy < <(settled_read 560 0 380 40 control_at) || fail_with_shot "the countdown wings kept moving"
shot countdown
xdotool mousemove --sync "$cx" "$cy" click 1
wait_for test -e "$started" || fail_with_shot "a click on the timer control did not start the Clock entry"

# Settings › Notifications & HUDs: live activities with the battery rows, then banners, then sound.
xdotool mousemove --sync 300 900
open_notifications_settings mediaKeyHUDEnabled || fail_with_shot "the Notifications & HUDs page did not show"
for control in clockTimerHUDEnabled chargingHUDEnabled batteryAlertUnpluggedEnabled batteryAlertLowEnabled \
    batteryAlertFullEnabled liveActivities notificationSound; do
    wait_for place_shows "$control" || fail_with_shot "$control is not on the page"
done
# The banner switches show only where a banner of theirs can come (none may here); the blocks shown keep
# their order.
order="$(place_y liveActivities)"
place_shows notificationBanners && order="$order $(place_y notificationBanners)"
order="$order $(place_y notificationSound)"
[ "$(echo "$order" | tr ' ' '\n' | sort -n | tr '\n' ' ')" = "$order " ] ||
    fail_with_shot "the blocks are out of order: $order"
wait_settled "$wx" "$wy" 400 400 || true
shot settings
echo "live activities: volume, charging, countdown and the settings page shown"
