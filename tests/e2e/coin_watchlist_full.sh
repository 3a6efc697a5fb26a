#!/usr/bin/env bash
# A full watchlist (30 coins) as a user meets it, with prices served from the wire samples on 127.0.0.1:
# opening the notch shows the crypto page with the coin strip; the strip's plus opens the add-coin sheet,
# whose search field is turned off: it stays dimmed, its placeholder read whole, the sheet says the watchlist
# is full, and the keyboard stays with the user's window (what the person types reaches the terminal, not
# the sheet). The interface speaks the language given (default English): coin_watchlist_full.sh BINARY
# [LANGUAGE CODE]. The screenshots are kept in coin_watchlist_full/ (or coin_watchlist_full-LANGUAGE/) beside
# where ctest runs it.
set -euo pipefail
binary=$1
language=${2:-en}
source "$(dirname "$0")/common.sh"

[ "$language" = en ] || out=$out-$language
start_screenshots

coins='"BTC","ETH","SOL","XRP","BNB","DOGE","ADA","TRX","AVAX","LINK","DOT","POL","LTC","UNI","XLM"'
coins+=',"AAVE","ATOM","NEAR","ALGO","FIL","ICP","APT","ARB","OP","SUI","SEI","INJ","RNDR","GRT","IMX"'
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "separateCryptoAndStocks": true,' \
    '  "cryptoAutoCycle": false,' "  \"language\": \"$language\"," "  \"trackedCryptoIds\": [$coins]" '}' >"$defaults"

serve_wire_samples --synthetic-coins COINBASE KRAKEN DEXSCREENER
trap 'end_journey "$server" "${pid:-}"' EXIT

start_openbox
xsetroot -solid '#808080'
typed=$work/typed.txt
start_terminal full-watchlist-terminal "cat > '$typed'"

"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# Open the notch: the crypto page with the strip and its plus button.
hover_notch
wait_for -t 60 sh -c "grep -q 'Coin strip:.*BTC@' '$log'" ||
    fail_with_shot "the crypto page showed no coin strip (requests: $(sort -u "$work/requests" | tr '\n' ' '))"
read -r addx addy < <(settled_read "${notch_area[@]}" coin_add_place) || fail_with_shot "no plus button at rest in: $(coin_strip_line)"
notch_settled
terminal_active || fail_with_shot "opening the notch took the keyboard (active $(active))"

# The plus opens the sheet over the page: it changes the page, and the keyboard stays where it was.
before=$(notch_now)
xdotool mousemove --sync "$addx" "$addy" click 1
wait_redrawn "$before" "${notch_area[@]}" || fail_with_shot "the plus button opened nothing"
notch_settled
shot sheet-full
terminal_active || fail_with_shot "the sheet over a full watchlist took the keyboard (active $(active))"
xdotool type --delay 40 'typed beside the sheet'
xdotool key Return
wait_for grep -q 'typed beside the sheet' "$typed" || fail_with_shot "what the person typed did not reach the terminal"
[ -s "$typed" ] || fail "nothing reached the terminal"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "screenshots in $out"
