#!/usr/bin/env bash
# The open-notch shortcut on GNOME Shell 43 (headless, XWayland, its settings daemon's media keys), with a
# native Wayland window holding the keyboard, where no X11 grab sees the keys: with "Add to GNOME's keyboard
# shortcuts" on, Lumrik writes one custom shortcut of GNOME's (the user's own custom shortcut stays as it
# was), Meta+Alt+N pressed in the native window runs lumrik --toggle-notch, which opens the notch and then
# closes it; after lumrik --quit the same keys start Lumrik again with its notch open. Skipped where GNOME
# Shell is not installed. Screenshots in wayland_gnome_shortcut/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/wayland_common.sh"
source "$here/wayland_notch.sh"

wayland_needs /usr/libexec/gsd-media-keys
start_screenshots
# One custom shortcut of the user's own, before the desktop starts.
mine=/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/custom0/
mkdir -p "$(dirname "$(gnome_keyfile)")"
printf "[org/gnome/settings-daemon/plugins/media-keys]\ncustom-keybindings=['%s']\n\n[%s]\nname='Terminal'\ncommand='foot'\nbinding='<Super>t'\n\n" \
    "$mine" "${mine#/}" | sed 's|/\]|]|' >>"$(gnome_keyfile)"
start_wayland_desktop gnome
start_native_window gnome-native
bar_top=$(gnome_eval 'Main.panel.height')
# GNOME's custom shortcuts are the settings daemon's media keys.
/usr/libexec/gsd-media-keys >"$work/media-keys.log" 2>&1 &
journey_pids+=("$!")
export QT_LOGGING_RULES='com.quorvanta.app.App.debug=true'

start_with_consent()
{
    printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": true,\n  "desktopShortcutAdded": true\n}\n' \
        >"$defaults"
    "$binary" "$@" >>"$log" 2>&1 &
    pid=$!
    journey_pids=("$pid" "${journey_pids[@]}")
}
start_with_consent
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for grep -q "GNOME's custom shortcut <Super><Alt>n runs" "$log" || fail "Lumrik wrote no custom shortcut of GNOME's"
keyfile=$(gnome_keyfile)
grep -q "custom-keybindings=\['$mine', '/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/lumrik-toggle-notch/'\]" \
    "$keyfile" || fail "the list of custom shortcuts reads: $(grep custom-keybindings "$keyfile")"
grep -A3 "custom0\]" "$keyfile" | grep -q "command='foot'" || fail "the user's own custom shortcut changed"
wait_for top_notch_shown || fail_with_shot "the closed notch never showed at the top centre"

# Pressed while the native window has the keyboard: the desktop runs lumrik --toggle-notch.
press_chord super alt n
wait_for top_notch_open || fail_with_shot "Meta+Alt+N did not open the notch: $(tail -5 "$work/media-keys.log")"
notch_area=(560 0 800 $((bar_top + 420)))
notch_settled
shot opened
press_chord super alt n
wait_for top_notch_closed || fail_with_shot "Meta+Alt+N did not close the notch"

# With no copy running, the same keys start Lumrik, and its notch opens once it is up.
"$binary" --quit
wait_for process_ended "$pid" || fail "lumrik --quit did not end Lumrik"
wait "$pid" || fail "Lumrik ended with an error"
if xdotool search --name '^Lumrik Notch' >/dev/null 2>&1; then fail "a notch window stayed"; fi
press_chord super alt n
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "Meta+Alt+N started no Lumrik"
pid=$(pgrep -n -f -- "$binary --toggle-notch")
journey_pids=("$pid" "${journey_pids[@]}")
wait_for top_notch_open || fail_with_shot "the notch of the Lumrik the keys started did not open"
notch_settled
shot opened-by-a-new-start
echo PASS
