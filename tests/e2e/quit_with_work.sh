#!/usr/bin/env bash
# Quitting while fetches are still waiting for an answer: the market, stock and exchange-rate services
# all point at a server that takes every request and never answers. The program is quit three ways with
# that work in flight: SIGTERM, the tray menu's Quit Lumrik, and SIGTERM after a second start handed over
# and ended. Each time it ends with status 0 after its termination steps, the sanitizers (the test build
# has AddressSanitizer with leak detection) report nothing, and every file it keeps still reads whole.
set -euo pipefail
binary=$1
# shellcheck source=common.sh
source "$(dirname "$0")/common.sh" "$@"

pid=
cleanup()
{
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    kill ${server:+"$server"} ${tray_pid:+"$tray_pid"} ${wm:+"$wm"} 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

start_openbox
start_trayer
export WIRE_HANG=1
serve_wire_samples COINBASE KRAKEN DEXSCREENER YAHOO_CHART YAHOO_SEARCH
export LUMRIK_FRANKFURTER_BASE_URL=$origin LUMRIK_CURRENCY_API_URL=$origin/cdn \
    LUMRIK_CURRENCY_API_FALLBACK_URL=$origin/pages LUMRIK_LRCLIB_BASE_URL=$origin
# Coins and a stock to price, the converter in another currency than the dollar: prices, stock quotes and
# exchange rates are all asked for at launch.
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "separateCryptoAndStocks": true,' \
    '  "stocksEnabled": true,' '  "trackedStockSymbols": ["AAPL"],' '  "cryptoCurrency": "EUR"' '}' >"$defaults"

# What the program's sanitizers and termination steps said, and the files it keeps, after it ended.
check_clean_end() # round status
{
    [ "$2" -eq 0 ] || fail "$1: exit status $2"
    local term
    term=$(grep -o "Termination step [0-9]" "$log" | awk '{print $3}' | tr '\n' ' ')
    [ "$term" = "1 2 3 4 " ] || fail "$1: termination steps: $term"
    if grep -qE "LeakSanitizer|AddressSanitizer|runtime error:" "$log"; then
        fail "$1: the sanitizers reported"
    fi
    local file folders=()
    for file in "$XDG_CONFIG_HOME" "$XDG_DATA_HOME"; do
        [ -d "$file" ] && folders+=("$file")
    done
    while IFS= read -r -d '' file; do
        /usr/bin/python3 -c 'import json, sys; json.load(open(sys.argv[1]))' "$file" ||
            fail "$1: $file does not read whole after the quit"
    done < <(find "${folders[@]}" -type f \( -name '*.json' -o -name '*.conf' \) -print0)
}

# Starts the program and waits until it has asked the server for prices, stock quotes and rates, none of
# which is ever answered.
asked() { grep -q "$1" "$work/requests" 2>/dev/null; }
start_with_work_in_flight() # round
{
    : >"$work/requests"
    "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for grep -q "observations" "$log" || fail "$1: the launch did not finish"
    wait_for asked '/0/public/\|/api/v3/brokerage' || fail "$1: no price was asked for"
    wait_for asked '/v8/finance/\|/v1/finance/' || fail "$1: no stock quote was asked for"
    wait_for asked '/v1/latest\|/currencies/usd' || fail "$1: no exchange rate was asked for"
}
finish() # round
{
    wait_for process_ended "$pid" || fail "$1: the program did not end"
    local status=0
    wait "$pid" || status=$?
    pid=
    check_clean_end "$1" "$status"
}

start_with_work_in_flight sigterm
kill -TERM "$pid"
finish sigterm

start_with_work_in_flight tray
tray_pick_from_bottom 1
finish tray

start_with_work_in_flight "second start"
second=0
timeout 60 "$binary" >"$work/second.log" 2>&1 || second=$?
[ "$second" -eq 0 ] || { cat "$work/second.log"; fail "the second start ended with status $second"; }
if grep -qE "LeakSanitizer|AddressSanitizer|runtime error:" "$work/second.log"; then
    cat "$work/second.log"
    fail "the second start: the sanitizers reported"
fi
kill -0 "$pid" 2>/dev/null || fail "the running copy ended with the second start"
kill -TERM "$pid"
finish "second start"
echo "quit with work in flight passed"
