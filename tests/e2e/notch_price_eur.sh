#!/usr/bin/env bash
# The real program with the market providers and the exchange rates served from the wire samples on
# 127.0.0.1: with the display currency EUR, the closed notch shows the coin's price in euros. It runs twice,
# in US dollars and then in euros: the price's pixels differ, the rates file was fetched once and is kept,
# and the stored price is the dollar price times the served euro rate. Screenshots are kept in the test's
# output folder (notch_price_eur/ beside where ctest runs it).
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots

serve_wire_samples COINBASE KRAKEN DEXSCREENER
trap 'end_journey "$server"' EXIT
# Frankfurter answers 404 (no sample of it exists), so the rates come from the currency-api file.
export LUMRIK_FRANKFURTER_BASE_URL=$origin LUMRIK_CURRENCY_API_URL=$origin

start_desktop -fg white -bg white -geometry 1920x1070+0+0
xdotool mousemove --sync 20 900

# One run of the program in a display currency; the closed notch's price wing ends in $out/<currency>-wing.png.
run_in()
{
    local currency=$1
    # The converter page is off: it refreshes the rates whenever the notch shows, whatever the display currency.
    printf '{\n  "onboardingCompleted": true,\n  "converterEnabled": false,\n  "cryptoCurrency": "%s"\n}\n' "$currency" \
        >"$defaults"
    "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel ($currency)"
    wait_for -t 60 closed_price_shows "$out/$currency.png" ||
        fail "no $currency price in the closed notch (requests: $(sort -u "$work/requests" 2>/dev/null | tr '\n' ' '))"
    # A moment for the digits to settle after they first show (the price rolls in).
    wait_for sh -c "import -window root '$out/$currency-a.png' && import -window root '$out/$currency-b.png' && \
        [ \"\$('$magick' compare -metric AE -crop 360x30+960+0 '$out/$currency-a.png' '$out/$currency-b.png' null: 2>&1)\" = 0 ]" || true
    "$magick" "$out/$currency-b.png" -crop 360x30+960+0 +repage "$out/$currency-wing.png"
    grep -q "Prices are offline" "$log" && fail "the prices were taken as offline ($currency)"
    kill -0 "$pid" 2>/dev/null || fail "the program ended ($currency)"
    kill -TERM "$pid"
    wait "$pid" || fail "exit status $? ($currency)"
}

run_in USD
grep -q '^/v1/currencies/usd.json$' "$work/requests" && fail "rates were fetched for US dollars"
run_in EUR
[ "$(grep -c '^/v1/currencies/usd.json$' "$work/requests")" = 1 ] || fail "the rates file was not fetched once"

# The price on screen changed with the currency.
difference=$("$magick" compare -metric AE "$out/USD-wing.png" "$out/EUR-wing.png" null: 2>&1 || true)
[ "${difference%% *}" != 0 ] || fail "the closed notch shows the same price in dollars and euros"

# The fetched rates are kept, and the stored price is in euros at the served rate.
/usr/bin/python3 - "$defaults" "$XDG_DATA_HOME/Lumrik/MarketData/last-prices.json" <<'PY' || fail "stored rates or prices are wrong"
import json, sys
defaults = json.load(open(sys.argv[1]))
rates = defaults["fxRates"]  # a plain record in the settings file
assert rates["source"] == "Currency API", rates["source"]
assert abs(rates["unitsPerUSD"]["EUR"] - 0.88022588) < 1e-12
prices = json.load(open(sys.argv[2]))
records = prices if isinstance(prices, list) else prices.get("prices", prices.get("cryptos", []))
euro = [p for p in records if p.get("quoteCurrency") == "EUR" and p.get("usdPrice")]
assert euro, prices
for p in euro:
    assert abs(p["price"] - p["usdPrice"] * 0.88022588) < 1e-6 * p["usdPrice"], p
PY
kill "$desktop" 2>/dev/null || true
echo "screenshots in $out (USD-wing.png, EUR-wing.png)"
