#!/usr/bin/env bash
# The coin watchlist as a user meets it, with prices served from the wire samples (and synthetic ETH and SOL
# tickers) on 127.0.0.1:
#  1. The closed notch shows a coin and rolls on to the next one (BTC, then ETH) on its own.
#  2. Opening the notch shows the crypto page with the coin strip; the keyboard stays where it was.
#  3. The strip's plus button opens the search panel, which then (and only then) takes the keyboard; typing
#     "sol" and Return adds Solana; the stored settings list SOL and the strip shows it; the closed panel
#     hands the keyboard back.
#  4. A long press on BTC and a drag one place to the right store the new order; Done ends the rearranging.
# Screenshots of each step are kept in coin_watchlist/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots

# The watchlist is a plain JSON list in the settings file.
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "separateCryptoAndStocks": true,' \
    '  "cryptoCycleInterval": 2,' '  "trackedCryptoIds": ["BTC","ETH"]' '}' >"$defaults"
watchlist() {
    /usr/bin/python3 -c 'import json, sys
print(json.dumps(json.load(open(sys.argv[1]))["trackedCryptoIds"], separators=(",", ":")))' "$defaults" 2>/dev/null
}

serve_wire_samples --synthetic-coins COINBASE KRAKEN DEXSCREENER YAHOO_CHART YAHOO_SEARCH
trap 'end_journey "$server" "${pid:-}"' EXIT

start_openbox
xsetroot -solid '#808080'
typed=$work/typed.txt
start_terminal watchlist-terminal "cat > '$typed'"

"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# The left half of the closed notch (where the symbol stands), as a checksum of a fresh screenshot; the
# grey desktop is dark at this threshold, the white symbol light.
wing() { # name
    shot "$1"
    "$magick" "$out/$1.png" -crop 255x24+700+0 +repage -colorspace gray -threshold 75% txt:- | md5sum | cut -d' ' -f1
}
# A coin shows when the left wing has light pixels (the symbol) on the black notch.
coin_shows() {
    shot closed
    local pixels
    pixels=$("$magick" "$out/closed.png" -crop 255x24+700+0 +repage -colorspace gray -threshold 75% txt:-)
    grep -q '#FFFFFF' <<<"$pixels"
}
wait_for -t 60 coin_shows || fail_with_shot "no coin in the closed notch (requests: $(sort -u "$work/requests" | tr '\n' ' '))"
grep -q '/0/public/Ticker' "$work/requests" || fail "Kraken was never asked for prices"

# 1. The ticker rolls: within a few intervals the left wing shows another symbol than the one it showed at
# rest.
first=$(wait_stable wing roll-0) || fail_with_shot "the closed notch's coin never stood still"
rolled_on() { [ "$(wing roll-1)" != "$first" ]; }
wait_for rolled_on || fail_with_shot "the closed notch never rolled on to another coin"
echo "the ticker rolled (shots roll-0.png, roll-1.png)"
[ "$(active)" = "$terminal" ] || fail_with_shot "the closed notch took the keyboard"

# 2. Open the notch: the crypto page with the strip.
xdotool mousemove 960 300
xdotool mousemove --sync 1010 18
wait_for sh -c "grep -q 'Coin strip:.*BTC@' '$log'" || fail_with_shot "the crypto page showed no coin strip"
# The plus button is clicked where it rests once the page has moved in.
read -r addx addy < <(settled_read "${notch_area[@]}" coin_add_place) || fail_with_shot "no plus button at rest in: $(coin_strip_line)"
notch_settled
shot open-strip
[ "$(active)" = "$terminal" ] || fail_with_shot "opening the notch took the keyboard (active $(active))"

# 3. The plus button opens the search panel, which takes the keyboard.
xdotool mousemove --sync "$addx" "$addy" click 1
panel_has_keyboard() { [ "$(active)" != "$terminal" ]; }
wait_for panel_has_keyboard || fail_with_shot "the search panel did not take the keyboard"
# The panel's search field, between its title and its Close button, blinks its caret: the rest of the notch
# stands still once the panel has come in, and the list below follows what is typed.
search_field=(800 50 360 35)
notch_settled_around "${search_field[@]}"
shot sheet-open
before=$(screen_digest "${notch_area[@]}" "${search_field[@]}")
xdotool type --delay 80 'sol'
wait_redrawn "$before" "${notch_area[@]}" "${search_field[@]}" || fail_with_shot "the typed query did not show"
shot sheet-typed
xdotool key Return
wait_for sh -c "$(declare -f watchlist); defaults='$defaults'; watchlist | grep -q SOL" ||
    fail_with_shot "SOL was not stored: $(watchlist)"
[ "$(watchlist)" = '["BTC","ETH","SOL"]' ] || fail "the watchlist is not BTC, ETH, SOL: $(watchlist)"
wait_for -t 30 sh -c "grep 'Coin strip:' '$log' | tail -1 | grep -q 'SOL@'" || fail_with_shot "the strip never showed SOL"
notch_settled
shot added
[ -s "$typed" ] && fail "keys reached the terminal while the panel had the keyboard: $(cat "$typed")"
wait_for terminal_active || fail_with_shot "the closed search panel kept the keyboard (active $(active))"

# 4. Rearranging: a long press lifts BTC, a drag of one place to the right and the release store the order.
place_of() { coin_strip_line | tr ' ' '\n' | sed -n "s/^$1@\([0-9-]*\),\([0-9-]*\)$/\1 \2/p"; }
read -r bx by < <(settled_read "${notch_area[@]}" place_of BTC) || fail "BTC has no place at rest in: $(coin_strip_line)"
xdotool mousemove --sync "$bx" "$by" mousedown 1
# The person holds BTC until it lifts: the strip is being rearranged.
wait_for grep -q 'Coin strip rearranging began' "$log" || fail_with_shot "holding BTC did not lift it"
hand_drag "$bx" "$by" 64 8
shot dragging
xdotool mouseup 1
reordered() { [ "$(watchlist)" = '["ETH","BTC","SOL"]' ]; }
wait_for reordered || fail_with_shot "the drag did not store ETH, BTC, SOL: $(watchlist)"
shot reordered
# The coins jiggle until the mode ends: Done, above the strip, ends it.
done_place() { grep 'Coin strip Done button at' "$log" | tail -1 | sed 's/.* at \([0-9]*\),\([0-9]*\)$/\1 \2/'; }
read -r dx dy < <(done_place) || fail_with_shot "no Done button was drawn"
xdotool mousemove --sync "$dx" "$dy" click 1
wait_for grep -q 'Coin strip rearranging ended' "$log" || fail_with_shot "Done did not end the rearranging"
notch_settled
shot done

# The keyboard goes back once the panel is gone: typing reaches the terminal again.
xdotool mousemove 960 700
wait_for notch_closed || fail_with_shot "leaving did not close the notch"
xdotool mousemove 300 720 click 1
xdotool type --delay 20 'after the panel'
xdotool key Return
wait_for grep -q 'after the panel' "$typed" || fail "the terminal did not get the keyboard back"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "screenshots in $out"
