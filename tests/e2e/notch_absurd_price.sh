#!/usr/bin/env bash
# Prices no market could quote, as the real program meets them, with the market providers served from the
# wire samples on 127.0.0.1. Coinbase, asked first, quotes BTC at 1e308 in one run and at 1e-320 in the next
# (a made-up answer: the recorded sample with its price replaced, wire_server.py). Each is refused as a bad
# answer: the program asks Kraken next, keeps the price Kraken's sample quotes (30303.2 dollars) in its
# last-prices file and shows it in the closed notch. Screenshots of the screen with the closed notch are kept
# in notch_absurd_price/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
# BTC alone, its price (not its change) in the closed notch.
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "converterEnabled": false,' '  "cryptoShowChange": false,' \
    '  "trackedCryptoIds": ["BTC"]' '}' >"$defaults"
export WIRE_COINBASE_PRICE=$work/coinbase-price
: >"$WIRE_COINBASE_PRICE"
serve_wire_samples COINBASE KRAKEN DEXSCREENER
trap 'end_journey "$server"' EXIT

start_desktop -fg white -bg white -geometry 1920x1070+0+0
xdotool mousemove --sync 20 900

last_prices=$XDG_DATA_HOME/Lumrik/MarketData/last-prices.json
# BTC's dollar price and its source in the last-prices file: "30303.2 Kraken".
stored_btc()
{
    /usr/bin/python3 -c 'import json, sys
prices = json.load(open(sys.argv[1]))["prices"]
print(" ".join("%r %s" % (p.get("usdPrice"), p.get("source")) for p in prices if p["coinId"] == "BTC"))' \
        "$last_prices" 2>/dev/null
}
stored_btc_is() { [ "$(stored_btc)" = "$1" ]; }

for price in 1e308 1e-320; do
    printf '%s' "$price" >"$WIRE_COINBASE_PRICE"
    rm -f "$last_prices"
    : >"$work/requests"
    "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel ($price)"
    wait_for -t 60 stored_btc_is '30303.2 Kraken' ||
        fail "with Coinbase at $price the stored BTC price is '$(stored_btc)' (requests: $(sort -u "$work/requests" | tr '\n' ' '))"
    grep -qx '/api/v3/brokerage/market/products' "$work/requests" || fail "Coinbase was not asked ($price)"
    wait_for closed_notch_shown || fail_with_shot "the closed notch kept changing ($price)"
    wait_for -t 60 closed_price_shows "$out/$price.png" || fail_with_shot "no price in the closed notch ($price)"
    grep -q "Prices are offline" "$log" && fail "the prices were taken as offline ($price)"
    kill -0 "$pid" 2>/dev/null || fail "the program ended ($price)"
    kill -TERM "$pid"
    wait "$pid" || fail "exit status $? ($price)"
done
kill "$desktop" 2>/dev/null || true
echo "notch absurd price journey passed; screenshots in $out"
