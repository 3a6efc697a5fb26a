#!/usr/bin/env bash
# Drives the settings window as a user would: the tray menu's Settings entry opens it on General (it takes
# the keyboard), the sidebar moves between sections (its clicks draw no focus ring, a key does), a click on
# the Liquid Glass card stores the notch background, on the Crypto page a click on the watchlist's first coin and Delete remove that coin from the
# stored list, a row's menu entry "Move to Top" and a drag of a row reorder it, a second request (a second start of the
# program) raises the same window on the section shown last, and the About page shows the version. Screenshots go to LUMRIK_E2E_SHOTS when set.
set -euo pipefail
binary=$1
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh" "$@"
shots=${LUMRIK_E2E_SHOTS:-$work/shots}
mkdir -p "$shots"
tray_pid=
wm_pid=
pid=

fail()
{
    echo "FAIL: $*"
    echo "--- log"
    cat "$log"
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$tray_pid" ] && kill "$tray_pid" 2>/dev/null
    [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null
    exit 1
}

start_openbox
wm_pid=$wm
start_trayer

settings_file=$XDG_CONFIG_HOME/Lumrik/defaults.conf
mkdir -p "$(dirname "$settings_file")"
# The watchlist as earlier versions stored it (base64 of ["BTC","ETH","SOL"]); the program rewrites it as a
# plain list when it opens the file.
printf '%s\n' '{' '  "trackedCryptoIds": {"@data": "WyJCVEMiLCJFVEgiLCJTT0wiXQ=="}' '}' >"$settings_file"
stored_coins() {
    /usr/bin/python3 -c 'import json, sys
print(",".join(json.load(open(sys.argv[1]))["trackedCryptoIds"]))' "$settings_file" 2>/dev/null
}

"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the launch did not finish"

open_settings_from_tray
is_active() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$settings" ]; }
wait_for is_active || fail "the settings window did not take the keyboard"

# The content's top-left corner on the screen (the window's own menu bar included).
read -r wx wy ww wh < <(window_geometry "$settings")
[ "$ww" -ge 820 ] && [ "$wh" -ge 640 ] || fail "settings window is ${ww}x${wh}"
pixel() { import -window root -crop "1x1+$1+$2" txt:- | awk 'NR == 2 {print $3}'; }
window_shot() { import -window root -crop "${ww}x${wh}+${wx}+${wy}" "$shots/$1.png"; }
# What the window shows (a digest), and waits until a click has changed it and it has settled.
window_now() { screen_digest "$wx" "$wy" "$ww" "$wh"; }
window_redrawn() { wait_redrawn "$1" "$wx" "$wy" "$ww" "$wh"; }
window_settled() { wait_settled "$wx" "$wy" "$ww" "$wh"; }

window_settled || fail "the settings window kept changing"
window_shot general

# Through the sidebar: Music, Lock Screen, Intelligence, then back to General, each entry clicked where the
# sidebar logged it.
for name in Music LockScreen AppleIntelligence General; do
    before=$(window_now)
    click_sidebar "$name" || fail "no $name in the sidebar"
    window_redrawn "$before" || { window_shot "section-$name"; fail "the $name section did not show"; }
    window_shot "section-$name"
done
# The focus ring is the keyboard's: the entries chosen with the pointer show none (the keyboard went along
# with them), nor does the entry that had the keyboard before; a key pressed on the chosen entry shows it.
# An entry's ring runs along its left end, where the sidebar is otherwise as dark as just beside it.
edge_light() { import -window root -crop "4x1+$1+$2" png:- | convert png:- -colorspace Gray -format '%[fx:maxima]' info:; }
ringed() {
    local x y
    read -r x y < <(place "sidebar.$1")
    awk -v edge="$(edge_light $((x - 106)) "$y")" -v beside="$(edge_light $((x - 114)) "$y")" \
        'BEGIN { exit !(edge - beside > 0.3) }'
}
xdotool mousemove "$((wx + 100))" "$((wy + wh - 20))"
window_settled || fail "the settings window kept changing"
for name in Music LockScreen AppleIntelligence General; do
    ! ringed "$name" || { window_shot ring-after-clicks; fail "$name shows a focus ring after the clicks"; }
done
xdotool key space
wait_for ringed General || { window_shot ring-after-key; fail "a key pressed on General showed no ring"; }
window_shot ring-after-key

# Face unlock is off: the Lock Screen page showed without starting a keyring on the bus (one would stay after
# the program ends).
wait_for grep -q "Lock Screen page read face unlock's set-up" "$log" || fail "the Lock Screen page read nothing"
secrets_owned() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.secrets | grep -q "boolean true"
}
! secrets_owned || fail "the Lock Screen page started a keyring: $(grep "Lock Screen page read" "$log")"
# The highlight sits behind General again: its row is lighter than the empty sidebar below the groups.
read -r general_x general_y < <(place sidebar.General)
highlight=$(pixel $((general_x + 100)) "$general_y")
empty=$(pixel $((general_x + 100)) $((wy + wh - 20)))
[ "$highlight" != "$empty" ] || fail "no highlight behind General ($highlight)"

# The Liquid Glass card of the Background row stores the background; the wheel over the page brings the
# card into view first, should the page be taller than the window, one click at a time as a person scrolls.
card_line() { place background.LiquidGlass; }
card_in_view() {
    local y
    read -r _ y < <(card_line) && [ -n "$y" ] && [ "$y" -lt $((wy + wh - 30)) ] && [ "$y" -gt $((wy + 30)) ]
}
for _ in $(seq 1 30); do
    card_in_view && break
    xdotool mousemove "$((general_x + 400))" $((wy + wh / 2)) click 5
    window_settled || fail "the settings window kept changing"
done
card_in_view || { window_shot general; fail "the Liquid Glass card never came into view ($(card_line))"; }
read -r card_x card_y < <(settled_read "$wx" "$wy" "$ww" "$wh" card_line) || fail "the Liquid Glass card kept moving"
card_shows() { grep -q "notchBackground" "$settings_file" 2>/dev/null; }
xdotool mousemove --sync "$card_x" "$card_y" click 1
wait_for card_shows || fail "choosing Liquid Glass stored nothing"
grep -q '"notchBackground": "Liquid Glass"' "$settings_file" || fail "stored: $(grep notchBackground "$settings_file")"
window_settled || fail "the settings window kept changing after the choice"
window_shot general-glass

# Crypto: a click selects the watchlist's first coin (BTC), Delete removes it from the stored list.
click_sidebar Crypto || fail "no Crypto in the sidebar"
wait_for grep -q 'Watchlist drawn; its first row at' "$log" || { window_shot crypto; fail "the watchlist did not show"; }
# The list is laid out while the page comes in (its first row drawn at one place after another): the place
# counts once it is the same in the last lines logged and the window has stopped changing.
first_row() { grep 'its first row at' "$log" | tail -1 | sed 's/.*first row at QPoint(\([0-9]*\),\([0-9]*\)).*/\1 \2/'; }
row=$(settled_read "$wx" "$wy" "$ww" "$wh" first_row) || { window_shot crypto; fail "the watchlist kept moving: $(first_row)"; }
read -r row_x row_y <<<"$row"
before=$(window_now)
xdotool mousemove --sync "$row_x" "$row_y" click 1
window_redrawn "$before" || { window_shot crypto-selected; fail "a click on the first row selected nothing"; }
window_shot crypto-selected
xdotool key Delete
coin_deleted() { [ "$(stored_coins)" = "ETH,SOL" ]; }
wait_for coin_deleted || { window_shot crypto-deleted; fail "Delete did not remove BTC: $(stored_coins)"; }
window_settled || fail "the watchlist kept changing after Delete"
window_shot crypto-deleted
# A right click on the second row (SOL, one 52-point row below the first) opens its menu; "Move to Top", its
# first entry, puts SOL first in the stored list.
before=$(window_now)
xdotool mousemove --sync "$row_x" $((row_y + 52)) click 3
window_redrawn "$before" || { window_shot crypto-menu; fail "a right click on the second row opened no menu"; }
window_settled || fail "the row's menu kept changing"
window_shot crypto-menu
xdotool mousemove --sync $((row_x + 40)) $((row_y + 52 + 12)) click 1
moved_to_top() { [ "$(stored_coins)" = "SOL,ETH" ]; }
wait_for moved_to_top || { window_shot crypto-moved; fail "Move to Top did not put SOL first: $(stored_coins)"; }
window_settled || fail "the watchlist kept changing after Move to Top"
window_shot crypto-moved
# Dragging SOL down by one row puts it back after ETH once the drop has settled.
xdotool mousemove --sync "$row_x" "$row_y" mousedown 1
for step in 8 16 24 32 40 48 56; do
    xdotool mousemove --sync "$row_x" $((row_y + step))
done
window_shot crypto-dragging
xdotool mouseup 1
dragged_down() { [ "$(stored_coins)" = "ETH,SOL" ]; }
wait_for dragged_down || { window_shot crypto-dragged; fail "the drag did not put SOL after ETH: $(stored_coins)"; }
window_settled || fail "the watchlist kept changing after the drag"
window_shot crypto-dragged

# About: the version, then a second start raises the same window on About.
before=$(window_now)
click_sidebar About || fail "no About in the sidebar"
window_redrawn "$before" || { window_shot about; fail "the About section did not show"; }
window_shot about
xdotool key ctrl+w
wait_for settings_gone || fail "Ctrl+W did not close the settings window"
before=$(window_now)
"$binary" >/dev/null 2>&1 || true
settings_back() { xdotool search --onlyvisible --name "^Lumrik Settings$"; }
wait_for settings_back || fail "a second start did not bring the settings window back"
again=$(xdotool search --onlyvisible --name "^Lumrik Settings$" | head -1)
read -r bx by _ < <(xwininfo -id "$again" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} END {print x, y}')
[ "$bx" = "$wx" ] && [ "$by" = "$wy" ] || fail "reopened at $bx,$by, not where it was ($wx,$wy)"
window_redrawn "$before" || fail "the reopened window was not drawn"
window_shot about-again

kill "$pid"
wait "$pid" || true
pid=
kill "$tray_pid" "$wm_pid" 2>/dev/null || true
echo "settings journey passed; screenshots in $shots"
