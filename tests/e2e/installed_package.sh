#!/usr/bin/env bash
# The Debian package as a user gets it: unpacked into a scratch root (dpkg -x), the program is started from
# its installed desktop entry's Exec with the root's bin first on PATH and its share on XDG_DATA_DIRS. The
# closed notch shows, the status icon shows in the tray, the entry's icon is installed in the icon theme,
# Settings › General offers Launch at login, and switching it on writes an autostart entry that starts the
# installed program, by a click and again by the keyboard alone with a screen reader listening (Tab reaches
# the switch, its focus is heard, Space turns it on and off). The package is $LUMRIK_PACKAGE, else the newest
# build/package/lumrik_*.deb (made by scripts/package.sh); without one the journey is skipped. Screenshots in
# installed_package/ (the notch and the settings pictures are those of docs/screenshots).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
package=${LUMRIK_PACKAGE:-}
if [ -z "$package" ]; then
    package=$(ls -t "$here"/../../build/package/lumrik_*.deb 2>/dev/null | head -1 || true)
fi
if [ -z "$package" ] || [ ! -f "$package" ]; then
    echo "SKIP: no package built (scripts/package.sh makes build/package/lumrik_*.deb)"
    exit 77
fi
package=$(realpath "$package")
export LUMRIK_PACKAGE=$package
source "$here/common.sh"
source "$here/accessibility_bus.sh"
start_screenshots
pid=
tray_pid=
listener=
a11y_launcher=
a11y_registry=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} "${tray_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
# The desktop's accessibility bus, for the keyboard walk (without at-spi2-core the rest still runs).
heard_walk=1
start_accessibility_bus || heard_walk=

root=$work/root
dpkg -x "$package" "$root" || fail "dpkg -x could not unpack $package"
entry=$root/usr/share/applications/com.quorvanta.app.desktop
[ -f "$entry" ] || fail "the package installs no desktop entry"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
icon=$(sed -n 's/^Icon=//p' "$entry")
[ -n "$exec_line" ] || fail "the desktop entry has no Exec"
for size in 16x16 48x48 256x256; do
    [ -s "$root/usr/share/icons/hicolor/$size/apps/$icon.png" ] || fail "no $size icon named $icon in the package"
done
[ -s "$root/usr/share/icons/hicolor/symbolic/apps/$icon-symbolic.svg" ] || fail "no symbolic status icon"
grep -qx '@include common-auth' "$root/etc/pam.d/lumrik" || fail "the PAM service does not include common-auth"

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
start_openbox
xsetroot -solid '#808080'
start_trayer
# As a session started from the installed copy: the package's bin first on PATH, its share a data folder.
export PATH="$root/usr/bin:$PATH" XDG_DATA_DIRS="$root/usr/share:/usr/share"
# The Exec line holds no field codes or quoting: it is a program name and its arguments.
case $exec_line in *[%\"\'\\]*) fail "unexpected Exec line: $exec_line" ;; esac
read -r -a command <<<"$exec_line"
[ "$(command -v "${command[0]}")" = "$root/usr/bin/lumrik" ] || fail "Exec does not start the installed program"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "${command[@]}" >"$log" 2>&1 &
pid=$!

wait_for grep -q "Launch step 22" "$log" || fail "the installed program did not finish its launch"
wait_for closed_notch_shown || fail_with_shot "the closed notch never showed"
wait_for icon_shows || fail_with_shot "no status icon in the tray"
read -r ix iy iw ih < <(icon_geometry)
import -window root -crop "${iw}x${ih}+${ix}+${iy}" "$out/status-icon.png"
# The bird is drawn: the icon holds pixels far from the panel's colour at its corner.
marked=$(/usr/bin/convert "$out/status-icon.png" -colorspace gray -depth 8 txt:- | /usr/bin/python3 -c '
import sys
levels = [int(line.split("gray(")[1].split(")")[0].split(",")[0].split(".")[0]) for line in sys.stdin if "gray(" in line]
print(sum(abs(level - levels[0]) > 60 for level in levels))')
[ "$marked" -ge 10 ] || fail_with_shot "the status icon shows no bird ($marked marked pixels)"
shot closed

# The notch opens under the pointer: the picture of docs/screenshots/notch.png.
xdotool mousemove --sync 960 300
xdotool mousemove --sync 1010 18
wait_for sh -c "[ \"\$(import -window root -crop 1x1+960+120 -colorspace gray -format '%[fx:int(255*u)]' info:)\" -lt 40 ]" ||
    fail_with_shot "the notch did not open under the pointer"
wait_settled 680 0 560 220 || fail_with_shot "the open notch never came to rest"
import -window root -crop 800x450+560+0 +repage "$out/notch.png"
xdotool mousemove --sync 960 700
wait_for closed_notch_shown || fail_with_shot "the notch did not close when the pointer left"

open_settings_from_tray
wait_for place_shows launchAtLogin || fail_with_shot "Settings › General offers no Launch at login switch"
! grep -q "Settings control launchAtLogin.unavailable" "$log" || fail "the installed copy counts as not installed"
read -r wx wy ww wh < <(window_geometry "$settings")
wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the settings window never came to rest"
import -window root -crop "${ww}x${wh}+${wx}+${wy}" "$out/settings-general.png"
autostart=$XDG_CONFIG_HOME/autostart/com.quorvanta.app.desktop
[ ! -e "$autostart" ] || fail "an autostart entry existed before the switch was touched"
read -r sx sy < <(wait_stable place launchAtLogin)
xdotool mousemove --sync "$sx" "$sy" click 1
wait_for test -s "$autostart" || fail_with_shot "switching Launch at login on wrote no autostart entry"
wait_stable cat "$autostart" >/dev/null || fail "the autostart entry kept changing"
grep -qx "Exec=\"$root/usr/bin/lumrik\"" "$autostart" || fail "the autostart entry does not start the installed program: $(cat "$autostart")"
grep -qx "TryExec=$root/usr/bin/lumrik" "$autostart" || fail "a removed program would still be started at login"
grep -qx "Icon=$icon" "$autostart" || fail "the autostart entry does not show the installed icon"
desktop-file-validate "$autostart" || fail "the autostart entry is not a valid desktop entry"
shot launch-at-login-on

# Switching it off again removes the entry.
xdotool mousemove --sync "$sx" "$sy" click 1
wait_for test ! -e "$autostart" || fail_with_shot "switching Launch at login off left the autostart entry"

# The same by the keyboard alone, heard: Tab to the switch, Space on and off.
if [ -n "$heard_walk" ]; then
    wait_for walker registered "$pid" || fail_with_shot "the installed program did not come on the accessibility bus"
    start_focus_listener
    activate_window "$settings" || fail_with_shot "the settings window did not take the keyboard"
    launch_name=$(translated "Launch at login")
    walker tab-to "$pid" "Lumrik Settings" "$launch_name" "check box" ||
        fail_with_shot "Tab did not reach Launch at login (on $(walker focused "$pid"))"
    wait_for focus_heard "$launch_name" || fail_with_shot "the focus on Launch at login was not heard ($(tail -3 "$focus_log"))"
    xdotool key space
    wait_for test -s "$autostart" || fail_with_shot "Space on Launch at login wrote no autostart entry"
    shot launch-at-login-keyboard
    xdotool key space
    wait_for test ! -e "$autostart" || fail_with_shot "Space again left the autostart entry"
fi
