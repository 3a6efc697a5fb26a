#!/usr/bin/env bash
# The real program under a German locale (a comma as the decimal separator) with the market providers
# served from the wire samples on 127.0.0.1: the closed notch shows a coin price, not "Prices are offline".
# Then, started again with only stocks in the closed notch and Apple followed, it shows the stock quote that
# the Yahoo chart sample answers and keeps it in the stock cache. The screenshots are kept in the test's output folder (notch_price_locale/ beside where ctest runs it).
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8' || fail "the de_DE.UTF-8 locale is missing (scripts/deps.sh test makes it)"
export LC_ALL=de_DE.UTF-8 LANG=de_DE.UTF-8

start_screenshots
printf '{\n  "onboardingCompleted": true\n}\n' >"$defaults"

serve_wire_samples COINBASE KRAKEN DEXSCREENER YAHOO_CHART YAHOO_SEARCH
trap 'end_journey "$server"' EXIT

start_desktop -fg white -bg white -geometry 1920x1070+0+0
xdotool mousemove --sync 20 900
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

wait_for -t 60 closed_price_shows "$out/closed.png" || fail "no price in the closed notch (requests: $(sort -u "$work/requests" 2>/dev/null | tr '\n' ' '))"
grep -q "Prices are offline" "$log" && fail "the prices were taken as offline"
kill -0 "$pid" 2>/dev/null || fail "the program ended"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"

# Stocks alone in the closed notch, Apple followed: its quote comes from the Yahoo chart sample.
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "separateCryptoAndStocks": true,' \
    '  "cryptoShowInClosedNotch": false,' '  "stocksEnabled": true,' '  "stocksShowInClosedNotch": true,' \
    '  "trackedStockSymbols": ["AAPL"]' '}' >"$defaults"
: >"$work/requests"
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel on the second start"
wait_for -t 60 closed_price_shows "$out/stock.png" || fail "no stock quote in the closed notch (requests: $(sort -u "$work/requests" 2>/dev/null | tr '\n' ' '))"
grep -qx '/v8/finance/chart/AAPL' "$work/requests" || fail "the Yahoo chart of AAPL was not asked"
cache=$XDG_DATA_HOME/Lumrik/Stocks/quotes.json
wait_for test -s "$cache" || fail "no stock cache written"
grep -q '"symbol":"AAPL"' "$cache" && grep -q '"price":244.87' "$cache" || fail "the cache lacks the quote: $(cat "$cache")"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
kill "$desktop" 2>/dev/null || true
echo "screenshots in $out/closed.png and $out/stock.png"
