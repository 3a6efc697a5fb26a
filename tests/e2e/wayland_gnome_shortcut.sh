#!/usr/bin/env bash
# The program's shortcuts on GNOME Shell 43 (headless, XWayland, its settings daemon's media keys), with a
# native Wayland window holding the keyboard, where no X11 grab sees the keys: with "Add to GNOME's keyboard
# shortcuts" on under each, Lumrik writes one custom shortcut of GNOME's for each (the user's own custom
# shortcut stays as it was). Meta+Alt+N pressed in the native window runs lumrik --toggle-notch, which opens
# the notch and then closes it; Ctrl+Alt+Meta+A runs lumrik --toggle-keep-awake (Keep Awake on, then off),
# Ctrl+Alt+Meta+C lumrik --pick-color (GNOME's own picker, which Escape leaves), Ctrl+Alt+Meta+Q lumrik
# --quit-all (its countdown, and pressed again the X11 program is asked to quit). lumrik --settings brings the
# settings window forward from behind the native window that has the keyboard, and Settings › Extras shows the
# window switcher's rows, which say that GNOME keeps Super+Tab. After lumrik --quit Meta+Alt+N starts Lumrik
# again with its notch open. Skipped where GNOME Shell is not installed. Screenshots in wayland_gnome_shortcut/
# beside where ctest runs it.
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
export QT_LOGGING_RULES='com.quorvanta.app.App.debug=true;com.quorvanta.app.ColorPicker.debug=true;com.quorvanta.app.Notch.debug=true;com.quorvanta.app.Settings.debug=true'

start_with_consent()
{
    printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": true,\n  "desktopShortcutAdded": true,\n  "keepAwakeShortcutEnabled": true,\n  "keepAwakeDesktopShortcutAdded": true,\n  "colorPickerShortcutEnabled": true,\n  "colorPickerDesktopShortcutAdded": true,\n  "quitAllEnabled": true,\n  "quitAllAfterAction": "nothing",\n  "quitAllDesktopShortcutAdded": true,\n  "altTabEnabled": true\n}\n' \
        >"$defaults"
    "$binary" "$@" >>"$log" 2>&1 &
    pid=$!
    journey_pids=("$pid" "${journey_pids[@]}")
}
start_with_consent
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for grep -q "GNOME's custom shortcut <Super><Alt>n runs" "$log" || fail "Lumrik wrote no custom shortcut of GNOME's"
keyfile=$(gnome_keyfile)
# The user's own first, then Lumrik's, one for each of its shortcuts.
ours=/org/gnome/settings-daemon/plugins/media-keys/custom-keybindings/lumrik
for request in toggle-keep-awake pick-color quit-all; do
    wait_for grep -q "custom-keybindings=\[.*'$ours-$request/'" "$keyfile" || fail "no custom shortcut of GNOME's for $request"
done
grep -q "custom-keybindings=\['$mine', '$ours-toggle-notch/', '$ours-[a-z-]*/', '$ours-[a-z-]*/', '$ours-[a-z-]*/'\]" \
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

# The other shortcuts went the same way, each a custom shortcut of its own running its request.
for request in toggle-keep-awake pick-color quit-all; do
    grep -A3 "custom-keybindings/lumrik-$request\]" "$keyfile" | grep -q "command='lumrik --$request'\|command='[^']*/lumrik --$request'" ||
        fail "no custom shortcut of GNOME's runs lumrik --$request: $(grep -A3 "lumrik-$request" "$keyfile")"
done
# GNOME's own picker takes the screen as a modal of the shell's.
picker_shows() { [ "$(gnome_eval 'Main.modalCount > 0')" = true ]; }
run_other_shortcut_steps

# --settings, typed while the native window has the keyboard, brings the settings window forward, also from
# behind that window: GNOME weighs the time of the request, later than the user's last key there.
focused_title() { gnome_eval 'global.display.focus_window ? global.display.focus_window.get_title() : ""' | tr -d '"'; }
focused_is() { [ "$(focused_title)" = "$1" ]; }
"$binary" --settings
wait_for focused_is "Lumrik Settings" || fail_with_shot "--settings did not bring the settings window forward: $(focused_title)"
pointer_to 200 950
pointer_click
wait_for focused_is gnome-native || fail_with_shot "a click on the native window did not give it the keyboard"
type_line k
sources() { gnome_eval 'Main.messageTray.getSources().map(s => s.title).join()'; }
sources_before=$(sources)
"$binary" --settings
wait_for focused_is "Lumrik Settings" ||
    fail_with_shot "--settings left the settings window behind the native window: $(focused_title)"
asks_attention=$(gnome_eval 'global.get_window_actors().map(a => a.meta_window).filter(w => w.get_title() === "Lumrik Settings" && (w.demands_attention || w.urgent)).length')
[ "$asks_attention" = 0 ] && [ "$(sources)" = "$sources_before" ] ||
    fail_with_shot "GNOME says the settings window is ready instead: $(sources)"
settings_drawn() { ! is_grey 960 540; }
wait_for settings_drawn || fail_with_shot "the settings window was not drawn"
shot settings-raised

# Settings › Extras, the window made as large as the screen (GNOME's Super+Up): the Keep Awake and Quit All
# shortcuts say GNOME holds them.
open_extras()
{
    press_chord super up
    maximised() { [ "$(gnome_eval 'global.display.focus_window.get_maximized()')" = 3 ]; }
    wait_for maximised || fail_with_shot "Super+Up did not make the settings window as large as the screen"
    sidebar_place() { grep "Settings control sidebar.Extras at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
    read -r sx sy < <(wait_stable sidebar_place) || fail_with_shot "the sidebar logged no Extras entry"
    pointer_to "$sx" "$sy"
    pointer_click
    wait_for logged 1 "Settings control $1 at" || fail_with_shot "the Extras page did not show $1"
    wait_settled 0 0 1920 1080 || fail_with_shot "the Extras page kept changing"
}
open_extras keepAwakeShortcutEnabled
shot extras-shortcuts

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

# The window switcher's rows on GNOME with Super+Tab chosen (the shortcuts of Keep Awake and Quit All off, so
# that the switcher's section shows whole): they say that GNOME keeps Super+Tab, as the sentence among them
# does.
"$binary" --quit
wait_for process_ended "$pid" || fail "lumrik --quit did not end Lumrik"
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "converterEnabled": false,\n  "desktopShortcutAdded": true,\n  "altTabEnabled": true,\n  "altTabTrigger": "command"\n}\n' \
    >"$defaults"
"$binary" --settings >>"$log" 2>&1 &
pid=$!
journey_pids=("$pid" "${journey_pids[@]}")
wait_for focused_is "Lumrik Settings" || fail_with_shot "lumrik --settings showed no settings window: $(focused_title)"
open_extras altTabEnabled
shot extras-switcher
echo PASS
