#!/usr/bin/env bash
# The coin the closed notch shows stays that coin when the watchlist is reordered in the settings, with
# prices served from the wire samples (and synthetic ETH and SOL tickers) on 127.0.0.1 and the rotation off:
#  1. The closed notch shows BTC, the watchlist's first coin.
#  2. Opening the notch and clicking ETH on the coin strip makes ETH the shown coin; once the notch has
#     closed, its wings show ETH.
#  3. In the settings window's Crypto page, SOL's menu entry "Move to Top" stores SOL, BTC, ETH: ETH's place
#     in the list changes, and the closed notch goes on showing ETH (not BTC, which took ETH's old place).
# Screenshots of each step are kept in closed_coin_reorder/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "separateCryptoAndStocks": true,' \
    '  "cryptoAutoCycle": false,' '  "trackedCryptoIds": ["BTC","ETH","SOL"]' '}' >"$defaults"
stored_coins() {
    /usr/bin/python3 -c 'import json, sys
print(",".join(json.load(open(sys.argv[1]))["trackedCryptoIds"]))' "$defaults" 2>/dev/null
}

serve_wire_samples --synthetic-coins COINBASE KRAKEN DEXSCREENER
trap 'end_journey "$server" "${pid:-}"' EXIT

start_openbox
start_trayer
xsetroot -solid '#808080'
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# The left half of the closed notch (where the symbol stands), as a checksum of a fresh screenshot; the
# grey desktop is dark at this threshold, the white symbol light.
wing() { # name
    shot "$1"
    "$magick" "$out/$1.png" -crop 255x24+700+0 +repage -colorspace gray -threshold 75% txt:- | md5sum | cut -d' ' -f1
}
coin_shows() {
    shot closed
    local pixels
    pixels=$("$magick" "$out/closed.png" -crop 255x24+700+0 +repage -colorspace gray -threshold 75% txt:-)
    grep -q '#FFFFFF' <<<"$pixels"
}

# 1. BTC in the wings.
wait_for -t 60 coin_shows || fail_with_shot "no coin in the closed notch (requests: $(sort -u "$work/requests" | tr '\n' ' '))"
btc=$(wait_stable wing closed-btc) || fail_with_shot "the closed notch's coin never stood still"

# 2. ETH chosen on the strip, then the notch closed.
hover_notch
wait_for sh -c "grep -q 'Coin strip:.*ETH@' '$log'" || fail_with_shot "the crypto page showed no ETH on its strip"
place_of() { coin_strip_line | tr ' ' '\n' | sed -n "s/^$1@\([0-9-]*\),\([0-9-]*\)$/\1 \2/p"; }
read -r ex ey < <(settled_read "${notch_area[@]}" place_of ETH) || fail_with_shot "ETH has no place at rest in: $(coin_strip_line)"
xdotool mousemove --sync "$ex" "$ey" click 1
notch_settled
shot open-eth
xdotool mousemove 960 700
wait_for notch_closed || fail_with_shot "leaving did not close the notch"
shows_other() { [ "$(wing closed-other)" != "$btc" ]; }
wait_for shows_other || fail_with_shot "the closed notch did not show the chosen ETH"
eth=$(wait_stable wing closed-eth) || fail_with_shot "the closed notch's coin never stood still"

# 3. SOL moved to the top in the settings: SOL, BTC, ETH.
open_settings_from_tray
read -r wx wy ww wh < <(window_geometry "$settings")
window_shot() { import -window root -crop "${ww}x${wh}+${wx}+${wy}" "$out/$1.png"; }
window_settled() { wait_settled "$wx" "$wy" "$ww" "$wh"; }
click_sidebar Crypto || fail "no Crypto in the sidebar"
wait_for grep -q 'Watchlist drawn; its first row at' "$log" || { window_shot crypto; fail "the watchlist did not show"; }
first_row() { grep 'its first row at' "$log" | tail -1 | sed 's/.*first row at QPoint(\([0-9]*\),\([0-9]*\)).*/\1 \2/'; }
read -r row_x row_y < <(settled_read "$wx" "$wy" "$ww" "$wh" first_row) || { window_shot crypto; fail "the watchlist kept moving: $(first_row)"; }
# SOL is the third row, two 52-point rows below the first; "Move to Top" is its menu's first entry.
xdotool mousemove --sync "$row_x" $((row_y + 104)) click 3
window_settled || fail "the row's menu kept changing"
window_shot crypto-menu
xdotool mousemove --sync $((row_x + 40)) $((row_y + 104 + 12)) click 1
moved() { [ "$(stored_coins)" = "SOL,BTC,ETH" ]; }
wait_for moved || { window_shot crypto-moved; fail "Move to Top did not store SOL, BTC, ETH: $(stored_coins)"; }
window_settled || fail "the watchlist kept changing after Move to Top"
window_shot crypto-moved
after=$(wait_stable wing closed-after) || fail_with_shot "the closed notch's coin never stood still"
[ "$after" = "$eth" ] || fail_with_shot "the closed notch no longer shows ETH after the reorder$([ "$after" = "$btc" ] && echo ' (it shows BTC)')"
echo "the closed notch kept ETH (shots closed-eth.png, closed-after.png)"

kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "screenshots in $out"
