#!/usr/bin/env bash
# The share card driven as a person would: the tray menu's "Share Your Notch…" opens the share window on the
# music page, Copy Image puts an image/png on the clipboard, Save… writes a PNG through the file dialog, and
# Escape closes the window. With a player publishing a titled track the saved card is byte-identical: only
# the samples are drawn. Screenshots in tour_share/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

out=${LUMRIK_E2E_OUTPUT:-$PWD}/tour_share
mkdir -p "$out"
pid= tray_pid= wm= player=
trap 'end_journey "$pid" "$tray_pid" "$wm" "$player"' EXIT
# Without the market pages the share card starts on the music page.
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' \
    >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"
command -v trayer >/dev/null || fail "trayer is not installed"
start_openbox
start_trayer

"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the launch did not finish"

shot() { import -window root "$out/$1.png"; }
# Where the share window logged a control ("Share control NAME at X Y").
share_place() { grep "Share control $1 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
ready_count() { grep -c "Share card ready: music" "$log" || true; }
cards_ready() { [ "$(ready_count)" -ge "$1" ]; }
share_shows() { xdotool search --onlyvisible --name "^Share Your Notch$" >/dev/null; }

# Opens the share window from the tray (Quit, Settings…, Send Feedback…, then Share Your Notch…) and waits
# for its next finished card.
open_share()
{
    local before
    before=$(ready_count)
    tray_pick_from_bottom 4
    wait_for share_shows || fail "Share Your Notch… did not open the share window"
    share=$(xdotool search --onlyvisible --name "^Share Your Notch$" | head -1)
    wait_for cards_ready $((before + 1)) || fail "the card was never finished"
}
click_control()
{
    local x y
    read -r x y < <(share_place "$1")
    xdotool mousemove --sync "$x" "$y" click 1
}
# Saves the card through Save… and its file dialog at $1.
save_card()
{
    click_control save
    wait_for xdotool search --onlyvisible --name "^Save the card$" || fail "Save… showed no file dialog"
    local dialog
    dialog=$(xdotool search --onlyvisible --name "^Save the card$" | head -1)
    activate_window "$dialog" || fail "the file dialog never got the keyboard"
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    wait_for test -s "$1" || fail "Save… wrote no file at $1"
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the saved file is no PNG"
}

open_share
shot share_window

# Copy Image: the clipboard offers image/png.
click_control copy
clip_offers_png() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx image/png; }
wait_for clip_offers_png || fail "the clipboard offers no image/png: $(xclip -o -selection clipboard -t TARGETS 2>&1)"
xclip -o -selection clipboard -t image/png >"$work/copied.png"
[ "$(head -c 8 "$work/copied.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the copy is no PNG"

save_card "$work/first.png"

# Escape closes the window.
xdotool windowactivate --sync "$share" 2>/dev/null || true
xdotool key Escape
share_gone() { ! share_shows; }
wait_for share_gone || fail "Escape did not close the share window"

# A player publishes a titled track; the card still shows the sample song, byte for byte.
calls=$work/calls.txt
start_music_player "$calls" "Real Title Track" "Real Artist"
wait_for grep -q 'Now playing' "$log" || fail "the track was not published"
open_share
shot share_window_with_player
save_card "$work/second.png"
cmp -s "$work/first.png" "$work/second.png" || {
    cp "$work/first.png" "$work/second.png" "$out/"
    fail "the card changed when a track played (see $out/first.png and second.png)"
}
cp "$work/first.png" "$out/card.png"
echo "screenshots in $out"
