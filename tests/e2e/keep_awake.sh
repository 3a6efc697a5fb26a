#!/usr/bin/env bash
# Keep Awake and Quit All & Sleep on the real program, with logind's stand-in on a private system bus and a
# screensaver stand-in on the session bus: the tray's Keep Awake › For 1 Hour shows the countdown wings and
# holds one sleep lock and a screensaver cookie; Turn Off gives both back. Quit All's shortcut, with two
# xlogos open and the journey's terminal on the keep-open list, counts down in a banner, closes the xlogos
# (asked politely) while the terminal stays, and then asks logind to suspend, once; an xlogo without the close
# request stays open and is waited for, its icon in the banner, until the banner's "Sleep anyway". Settings › Extras shows
# the Keep Awake, Quit All & Sleep and switcher blocks in that order; its Keep Awake switch starts a session
# whose lock goes with the program when it quits. Screenshots in keep_awake/ beside where
# ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "quitAllEnabled": true,\n  "quitAllAfterAction": "sleep",\n  "quitAllKeepOpen": ["xterm"]\n}\n' \
    >"$defaults"

# The xlogos' desktop entry, with an icon of its own: the waiting banner shows it.
mkdir -p "$XDG_DATA_HOME/applications"
/usr/bin/convert -size 48x48 xc:'#2e7d32' -fill '#fdd835' -draw 'circle 24,24 24,6' "$work/xlogo-icon.png"
printf '[Desktop Entry]\nType=Application\nName=X Logo\nExec=xlogo\nIcon=%s\n' "$work/xlogo-icon.png" \
    >"$XDG_DATA_HOME/applications/xlogo.desktop"

start_system_bus
/usr/bin/python3 -m dbusmock --system -t logind >"$work/logind.log" 2>&1 &
logind=$!
wait_for login1 /org/freedesktop/login1 org.freedesktop.login1.Manager.ListInhibitors || fail "the logind stand-in did not start"
/usr/bin/python3 -m dbusmock --session org.freedesktop.ScreenSaver /org/freedesktop/ScreenSaver \
    org.freedesktop.ScreenSaver >"$work/screensaver.log" 2>&1 &
saver=$!
saver_call() { gdbus call --session --dest org.freedesktop.ScreenSaver --object-path /org/freedesktop/ScreenSaver --method "$@"; }
wait_for saver_call org.freedesktop.DBus.Mock.AddMethod org.freedesktop.ScreenSaver Inhibit ss u 'ret = 42' ||
    fail "the screensaver stand-in did not start"
saver_call org.freedesktop.DBus.Mock.AddMethod org.freedesktop.ScreenSaver UnInhibit u '' '' >/dev/null
# How many sleep locks logind holds; how often a method of a stand-in was called.
inhibitors() { login1 /org/freedesktop/login1 org.freedesktop.login1.Manager.ListInhibitors | grep -o "'Lumrik Keep Awake'" | wc -l; }
# (each call is listed with its arguments, a list of variants: "[<").
saver_calls() { saver_call org.freedesktop.DBus.Mock.GetMethodCalls "$1" | grep -o "\[<" | wc -l; }
suspends() { login1 /org/freedesktop/login1 org.freedesktop.DBus.Mock.GetMethodCalls Suspend | grep -o "\[<" | wc -l; }
# Checks for wait_for, which runs them again each time: counted NAME N.
counted() { [ "$("$1" "${@:3}")" -eq "$2" ]; }

start_openbox
pid=
tray_pid=
logos=()
trap 'end_journey "$pid" ${tray_pid:+"$tray_pid"} "${logos[@]}" ${terminal_pid:+"$terminal_pid"} "$saver" "$logind" "$system_bus" "$wm"' EXIT
start_trayer
start_terminal "keep-awake journey" "sleep 600"
for at in 1000+200 1300+200; do
    xlogo -geometry 200x200+$at &
    logos+=($!)
done
logos_shown() { [ "$(xdotool search --onlyvisible --class xlogo | wc -l)" -eq 2 ]; }
wait_for logos_shown || fail "the two xlogos did not show"
xdotool mousemove --sync 300 900
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch window"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"
band=(560 0 800 40)

# The tray menu's Keep Awake entry and its submenu.
open_keep_awake_menu() { open_keep_awake_submenu || fail_with_shot "the Keep Awake submenu did not open"; }
open_keep_awake_menu
wait_settled 0 0 1920 400 || true
shot tray_submenu
xdotool key Down Return
wait_for grep -q "Keep Awake on until" "$log" || fail_with_shot "For 1 Hour did not start Keep Awake"
wings_at() { grep "Keep Awake wings at" "$log" | tail -1; }
wings_show() { wings_at | grep -q ': 1h$'; }
wait_for wings_show || fail_with_shot "the countdown wings did not show one hour: $(wings_at)"
wait_for counted inhibitors 1 || fail_with_shot "logind holds $(inhibitors) Keep Awake locks"
wait_for counted saver_calls 1 Inhibit || fail_with_shot "the screensaver was not asked to stay off"
wait_settled "${band[@]}" || fail_with_shot "the closed notch kept changing"
shot wings

# Turn Off, the first entry of the submenu while a session runs, gives both back.
open_keep_awake_menu
xdotool key Return
wait_for grep -q "Keep Awake off" "$log" || fail_with_shot "Turn Off did not end Keep Awake"
wait_for counted inhibitors 0 || fail_with_shot "a Keep Awake lock stayed with logind"
wait_for counted saver_calls 1 UnInhibit || fail_with_shot "the screensaver cookie was not given back"

# Quit All & Sleep: the shortcut counts down in a banner, then the xlogos are asked to close.
wait_for xdotool search --onlyvisible --class xlogo || fail "the xlogos went early"
xdotool key ctrl+alt+super+q
wait_for grep -q "Banner button Cancel at" "$log" || fail_with_shot "no countdown banner"
# The banner grows out of the notch as it fades in; the picture is taken once it stands in its place.
cancel_at() { grep "Banner button Cancel at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
read -r _ _ < <(wait_stable cancel_at) || fail_with_shot "the countdown banner kept moving"
shot quit_all_banner
logos_gone() { ! xdotool search --onlyvisible --class xlogo >/dev/null; }
wait_for logos_gone || fail_with_shot "the xlogos were not closed"
wait_for counted suspends 1 || fail_with_shot "logind was not asked to suspend"
xdotool search --onlyvisible --name "keep-awake journey" >/dev/null || fail_with_shot "the kept terminal was closed"
grep -q "Quit all: suspending" "$log" || fail "the run did not end in a suspend"
[ "$(suspends)" -eq 1 ] || fail "logind was asked to suspend $(suspends) times"

# A window that does not take the close request is never closed: the run waits for it, and the waiting
# banner's "Sleep anyway" suspends with it still open.
xlogo -geometry 200x200+1000+500 &
logos+=($!)
wait_for xdotool search --onlyvisible --class xlogo || fail "the third xlogo did not show"
stubborn=$(xdotool search --onlyvisible --class xlogo | head -1)
xprop -id "$stubborn" -remove WM_PROTOCOLS
xdotool key ctrl+alt+super+q
anyway_at() { grep "Banner button Sleep anyway at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
anyway_shows() { [ -n "$(anyway_at)" ]; }
wait_for anyway_shows || fail_with_shot "no waiting banner for the xlogo that cannot be asked"
# The person goes for the banner: the pointer rests on its texts first (which holds it up), then presses.
read -r bx by < <(wait_stable anyway_at) || fail_with_shot "no Sleep anyway button"
xdotool mousemove --sync $((bx - 200)) "$by"
read -r bx by < <(settled_read 560 0 800 120 anyway_at) || fail_with_shot "the waiting banner kept moving"
shot waiting_banner
# The banner shows the xlogo's icon (its yellow disc) from the desktop entry.
icon_pixels=$(/usr/bin/convert "$out/waiting_banner.png" -crop 800x120+560+0 +repage -fuzz 6% -fill black \
    +opaque '#fdd835' -fill white -opaque '#fdd835' -format '%[fx:round(mean*w*h)]' info:)
[ "$icon_pixels" -ge 30 ] || fail_with_shot "the waiting banner does not show the xlogo's icon ($icon_pixels pixels)"
xdotool mousemove --sync "$bx" "$by" click 1
wait_for counted suspends 2 || fail_with_shot "Sleep anyway did not suspend"
xdotool search --onlyvisible --class xlogo >/dev/null || fail_with_shot "the xlogo that was not asked was closed"

# Settings › Extras: the three blocks in order.
xdotool mousemove --sync 300 900
open_settings_from_tray
read -r wx wy _ _ < <(window_geometry "$settings")
open_settings_section Extras keepAwakeActive || fail_with_shot "the Extras page did not show"
wait_for place_shows quitAllEnabled || fail_with_shot "the Quit All & Sleep group is not on the page"
[ "$(place_y keepAwakeActive)" -lt "$(place_y quitAllEnabled)" ] || fail_with_shot "the groups are out of order"
wait_settled "$wx" "$wy" 400 400 || true
shot extras

# Lumrik's end gives the locks back too: Keep Awake on again (its switch on the page), then Quit Lumrik.
read -r kx ky < <(place keepAwakeActive)
xdotool mousemove --sync "$kx" "$ky" click 1
wait_for counted inhibitors 1 || fail_with_shot "the page's switch did not start Keep Awake"
xdotool mousemove --sync 300 900
tray_pick_from_bottom 1
wait_for sh -c "! kill -0 $pid 2>/dev/null" || fail "Quit Lumrik did not end the program"
wait_for counted inhibitors 0 || fail "a Keep Awake lock outlived the program"
echo "keep awake: wings, locks given back, quit all closed the xlogos and suspended once, Extras shown"
