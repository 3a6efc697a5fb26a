#!/usr/bin/env bash
# The markets page (coins and stocks on one page, the default), with prices and both searches served from
# the wire samples on 127.0.0.1: Bitcoin is followed; opening the notch shows the markets page with BTC on
# its strip and the keyboard where it was. The strip's "+" opens the add-market sheet, which then takes the
# keyboard; typing AAPL searches stocks and coins together, Return follows Apple; the sheet closes, the
# stored stock list holds AAPL and the strip shows stock:AAPL beside BTC. Closed with the sheet open and
# opened again, the page shows both without the sheet. Screenshots in markets_page/.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
# The watchlist is a plain JSON list in the settings file.
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "separateCryptoAndStocks": false,' \
    '  "cryptoEnabled": true,' '  "musicEnabled": false,' '  "converterEnabled": false,' \
    '  "trackedCryptoIds": ["BTC"]' '}' >"$defaults"

serve_wire_samples --synthetic-coins COINBASE KRAKEN DEXSCREENER YAHOO_CHART YAHOO_SEARCH
trap 'end_journey "$server" "${pid:-}"' EXIT

start_openbox
xsetroot -solid '#d8d8d8'
start_terminal 'markets user' 'cat > /dev/null'
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# Hovering opens the notch on the markets page: the strip holds BTC.
xdotool mousemove 960 300
xdotool mousemove --sync 1010 18
wait_for -t 30 sh -c "grep -q 'Coin strip:.*BTC@' '$log'" ||
    fail_with_shot "the markets page showed no strip (requests: $(sort -u "$work/requests" | tr '\n' ' '))"
# The plus button is clicked where it rests once the page has moved in.
read -r addx addy < <(settled_read "${notch_area[@]}" coin_add_place) || fail_with_shot "no plus button at rest in: $(coin_strip_line)"
notch_settled
shot page
terminal_active || fail_with_shot "opening the markets page took the keyboard"

# The plus button opens the add-market sheet, which takes the keyboard.
xdotool mousemove --sync "$addx" "$addy" click 1
wait_for notch_has_keyboard || fail_with_shot "the add-market sheet did not take the keyboard"
notch_settled
shot sheet-open
xdotool type --delay 60 'AAPL'
wait_for grep -q '/v1/finance/search' "$work/requests" || fail_with_shot "the sheet did not search stocks"
wait_for grep -q 'Markets search done: [1-9]' "$log" || fail_with_shot "the search gave no hits"
notch_settled
shot sheet-results
xdotool key Return
added() { grep -q '"trackedStockSymbols".*AAPL' "$defaults"; }
wait_for added || fail_with_shot "AAPL was not followed: $(cat "$defaults")"
wait_for terminal_active || fail_with_shot "the keyboard did not go back to the user's window"
wait_for -t 30 sh -c "grep 'Coin strip:' '$log' | tail -1 | grep -q 'stock:AAPL@'" ||
    fail_with_shot "the strip never showed AAPL: $(coin_strip_line)"
coin_strip_line | grep -q 'BTC@' || fail "BTC left the strip: $(coin_strip_line)"
notch_settled
shot added

# Closed with the sheet open and opened again: the page comes back as a new one would, its sheet closed
# and the keyboard with the user's window, both markets on its strip and the chart's line drawn.
read -r addx addy < <(settled_read "${notch_area[@]}" coin_add_place) || fail_with_shot "no plus button at rest in: $(coin_strip_line)"
xdotool mousemove --sync "$addx" "$addy" click 1
wait_for notch_has_keyboard || fail_with_shot "the add-market sheet did not open again"
xdotool mousemove 960 700
wait_for notch_closed || fail_with_shot "the notch did not close"
wait_for terminal_active || fail_with_shot "the keyboard did not go back to the user's window on closing"
strips=$(grep -c 'Coin strip:' "$log")
hover_notch
wait_for notch_open || fail_with_shot "the notch did not open again"
wait_for sh -c "[ \$(grep -c 'Coin strip:' '$log') -gt $strips ]" || fail_with_shot "the strip did not show again"
coin_strip_line | grep 'BTC@' | grep -q 'stock:AAPL@' || fail_with_shot "the strip came back without both: $(coin_strip_line)"
notch_settled
shot reopened
terminal_active || fail_with_shot "the reopened page took the keyboard (its sheet stayed open)"
# The chart's line in its colour (the page's black has no colour at all).
line=$("$magick" "$out/reopened.png" -crop 190x92+864+53 +repage -colorspace HSL -channel G -separate \
    -format '%[fx:int(1000*mean)]' info:)
[ "$line" -gt 20 ] || fail_with_shot "no chart line on the reopened page (colour $line)"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"

echo "screenshots in $out"
