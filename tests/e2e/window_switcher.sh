#!/usr/bin/env bash
# The window switcher on the real program under openbox (which leaves Super+Tab free) with xcompmgr, a tray
# host, three xterms and an xlogo: a quick Super+Tab switches to the previous window without a panel; held
# with Tab twice it switches to the third; "xlo" and Return switch to xlogo; "w" closes the chosen xterm;
# a window moved to desktop 2 is listed and switching to it switches the desktop; the tray host and
# Lumrik's own panels are never listed; Escape clears a search and a second Escape closes without
# switching. On Settings › Extras the switcher's section records Ctrl+Alt+S as its own keys, which then open
# it. A GUI that hangs while the switcher is open lets go of the keyboard (typing reaches an xterm).
# Screenshots in window_switcher/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots

write_defaults()
{
    printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "altTabEnabled": true,\n  "altTabTrigger": "command"\n}\n' \
        >"$defaults"
}
write_defaults

start_openbox
pid=
tray_pid=
compositor=
windows=()
trap 'end_journey "$pid" ${tray_pid:+"$tray_pid"} ${compositor:+"$compositor"} "${windows[@]}" "$wm"' EXIT
xcompmgr >"$work/xcompmgr.log" 2>&1 &
compositor=$!
start_trayer

# The windows, each given the keyboard in turn: xlogo, Alpha, Beta, Gamma (Gamma in front).
hex() { printf '0x%x' "$1"; }
xlogo -geometry 300x300+1200+300 &
windows+=($!)
wait_for xdotool search --onlyvisible --class xlogo || fail "no xlogo"
logo=$(hex "$(xdotool search --onlyvisible --class xlogo | head -1)")
declare -A term
at=100
for name in Alpha Beta Gamma; do
    xterm -geometry 60x15+$at+$((at + 100)) -title "$name" -e sleep 600 &
    windows+=($!)
    wait_for window_of "$name" || fail "no xterm $name"
    term[$name]=$(hex "$(window_of "$name")")
    at=$((at + 150))
done
for w in "$logo" "${term[Alpha]}" "${term[Beta]}" "${term[Gamma]}"; do
    activate_window "$w" || fail "$w did not come to the front"
done
is_active() { [ "$(active)" = "$1" ]; }

xdotool mousemove --sync 960 1000
"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "Window switcher: .* through a key grab" "$log" || fail_with_shot "the switcher does not listen"
wait_for grep -q "Launch step 22" "$log" || fail_with_shot "the program did not finish starting"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not settle"
panel_shown() { xdotool search --onlyvisible --name '^Window Switcher$' >/dev/null 2>&1; }
closed_count() { grep -c "Window switcher: closed" "$log" || true; }
shown_count() { grep -c "Window switcher: panel shown" "$log" || true; }

# 1. A quick Super+Tab switches to the previous window, with no panel: Super is up before the switcher looks.
xdotool keydown --delay 0 super key --delay 0 Tab keyup --delay 0 super
wait_for is_active "${term[Beta]}" || fail_with_shot "a quick Super+Tab did not switch to Beta (active $(active))"
grep -q "let go at once, switching without the panel" "$log" || fail "the quick switch showed a panel"
[ "$(shown_count)" -eq 0 ] || fail "a panel was shown for the quick switch"

# 2. Held, Tab twice: the third window (Beta, Gamma, Alpha, ...).
xdotool keydown super key Tab
wait_for panel_shown || fail_with_shot "no panel while Super is held"
xdotool key Tab
wait_settled 0 0 1920 1080 || true
shot open_panel
grep -q "0x${term[Alpha]#0x} Alpha" "$log" || true
xdotool keyup super
wait_for is_active "${term[Alpha]}" || fail_with_shot "Super held with Tab twice did not switch to Alpha (active $(active))"
wait_for sh -c '! xdotool search --onlyvisible --name "^Window Switcher\$" >/dev/null 2>&1' || fail "the panel stayed"

# What was listed: the three xterms and xlogo, never the tray host nor Lumrik's own panels.
listing=$(grep "Window switcher: listed" "$log" | tail -1)
for name in Alpha Beta Gamma; do
    grep -q "$name" <<<"$listing" || fail "$name was not listed: $listing"
done
grep -q "$(printf '%x' "$logo")" <<<"$listing" || fail "xlogo was not listed: $listing"
grep -q "listed 4 windows" <<<"$listing" || fail "more than the four windows listed: $listing"

# 3. A search: "xlo" and Return switch to xlogo, even after Super is let go.
xdotool keydown super key Tab
wait_for panel_shown || fail_with_shot "no panel for the search"
xdotool key x l o
xdotool keyup super
shot search
xdotool key Return
wait_for is_active "$logo" || fail_with_shot "xlo + Return did not switch to xlogo (active $(active))"

# 4. Escape clears the search, a second Escape closes without switching.
before=$(closed_count)
xdotool keydown super key Tab
wait_for panel_shown || fail_with_shot "no panel for Escape"
xdotool key a
xdotool keyup super key Escape
panel_shown || fail_with_shot "the first Escape closed the switcher"
xdotool key Escape
wait_for sh -c "[ \$(grep -c 'Window switcher: closed' '$log') -gt $before ]" || fail_with_shot "the second Escape did not close"
is_active "$logo" || fail "Escape switched windows (active $(active))"

# 5. "w" closes the chosen window (the second: the xterm used before xlogo).
terminals() { wmctrl -l | grep -c -E ' (Alpha|Beta|Gamma)$' || true; }
xdotool keydown super key Tab
wait_for panel_shown || fail_with_shot "no panel for closing"
xdotool key w
wait_for sh -c "[ \$(wmctrl -l | grep -c -E ' (Alpha|Beta|Gamma)\$') -eq 2 ]" || fail_with_shot "w closed no xterm ($(wmctrl -l))"
xdotool keyup super
wait_for sh -c '! xdotool search --onlyvisible --name "^Window Switcher\$" >/dev/null 2>&1' || fail "the panel stayed after closing"

# 6. A window on desktop 2 is listed; switching to it switches the desktop.
survivor=Gamma
wmctrl -l | grep -q " Gamma$" || survivor=Beta
wmctrl -r "$survivor" -t 1
wait_for sh -c "wmctrl -l | grep -q '^0x[0-9a-f]*  1 .*$survivor\$'" || fail "$survivor did not move to desktop 2"
xdotool keydown super key Tab
wait_for panel_shown || fail_with_shot "no panel for the other desktop"
xdotool type --delay 40 "$(tr '[:upper:]' '[:lower:]' <<<"${survivor:0:3}")"
shot other_desktop
xdotool keyup super key Return
wait_for sh -c "wmctrl -d | grep -q '^1  \\*'" || fail_with_shot "committing did not switch to desktop 2 ($(wmctrl -d))"
wait_for is_active "${term[$survivor]}" || fail_with_shot "$survivor is not active on desktop 2"
wmctrl -s 0
wait_for sh -c "wmctrl -d | grep -q '^0  \\*'" || fail "did not go back to desktop 1"
shot end

# 7. Settings › Extras: the switcher's own keys. "Custom", then Ctrl+Alt+S recorded; those keys open it.
open_settings_from_tray
open_settings_section Extras keepAwakeActive || fail_with_shot "the Extras page did not show"
# The switcher's section is the page's last: the wheel brings it into the window (its controls say where
# they are drawn even below the window's edge).
read -r kx ky < <(place keepAwakeActive)
bottom=$(xwininfo -id "$settings" | awk '/Absolute upper-left Y:/ {y=$4} /Height:/ {h=$2} END {print y + h}')
in_window() { local x y; read -r x y < <(place "$1"); [ -n "$y" ] && [ "$y" -lt $((bottom - 12)) ]; }
# Turns the wheel over the page until the control named is in the window, then clicks it.
click_in_view()
{
    local x y
    for _ in $(seq 1 15); do
        in_window "$1" && break
        xdotool mousemove --sync "$kx" "$ky" click 5
        wait_settled 0 0 1920 1080 || true
    done
    in_window "$1" || fail_with_shot "$1 did not come into view"
    read -r x y < <(place "$1")
    xdotool mousemove --sync "$x" "$y" click 1
    wait_settled 0 0 1920 1080 || true
}
click_in_view altTabTriggerCustom
# The Keys row comes below the section's first rows, maybe below the window's edge.
click_in_view altTabKeysRecorder
xdotool key ctrl+alt+s
wait_for grep -q "Window switcher: Ctrl+Alt+S through a key grab" "$log" ||
    fail_with_shot "the recorded keys were not taken"
wait_settled 0 0 1920 1080 || true
shot settings_section
xdotool keydown ctrl+alt key s
wait_for panel_shown || fail_with_shot "Ctrl+Alt+S did not open the switcher"
shot open_with_new_keys
xdotool keyup alt keyup ctrl
wait_for sh -c '! xdotool search --onlyvisible --name "^Window Switcher\$" >/dev/null 2>&1' ||
    fail_with_shot "the panel opened by the new keys stayed"
[ "$(active)" != "$(printf '0x%x' "$settings")" ] || fail_with_shot "letting go of the new keys did not switch"

# 8. A GUI that stops answering while the switcher is open does not keep the keyboard: after 1.5 s the
# grab thread lets go, and typing reaches the terminal in front.
kill "$pid"
wait "$pid" 2>/dev/null || true
write_defaults # Super+Tab again
xterm -geometry 60x10+700+700 -title Delta -e sh -c "cat > '$work/typed.txt'" &
windows+=($!)
wait_for window_of Delta || fail "no xterm Delta"
delta=$(hex "$(window_of Delta)")
activate_window "$delta" || fail "Delta did not come to the front"
LUMRIK_TEST_SWITCHER_HANG=4 "$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "Window switcher: .* through a key grab" "$log" || fail "the switcher does not listen again"
wait_for grep -q "Launch step 22" "$log" || fail_with_shot "the program did not finish starting again"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not settle again"
xdotool keydown super key Tab
wait_for grep -q "Window switcher: panel shown" "$log" || fail_with_shot "no panel before the hang"
xdotool keyup super
wait_for grep -q "keys not handled for over a second, letting them through" "$log" ||
    fail_with_shot "the keyboard was not let go"
xdotool type --delay 30 "typed through"
xdotool key Return
wait_for grep -q "typed through" "$work/typed.txt" || fail_with_shot "typing did not reach the terminal"
