#!/usr/bin/env bash
# Setting a stock alert from the stocks page, with Yahoo Finance served from the wire samples on
# 127.0.0.1: Apple is followed and the user's terminal has the keyboard. Hovering opens the notch on the
# stocks page with Apple's bell; a click on the bell opens the alert composer, whose field then takes the
# keyboard; a typed target and Return store the alert under "stockAlerts" (never among the coin alerts),
# the composer closes, the keyboard goes back to the terminal and the bell counts one active alert.
# Screenshots are saved in stocks_alert/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "separateCryptoAndStocks": true,' \
    '  "cryptoEnabled": false,' '  "musicEnabled": false,' '  "converterEnabled": false,' \
    '  "stocksEnabled": true,' '  "trackedStockSymbols": ["AAPL"]' '}' >"$defaults"
stored_json() { # key
    /usr/bin/python3 -c 'import json, sys
d = json.load(open(sys.argv[1]))
v = d.get(sys.argv[2])
print(json.dumps(v, separators=(",", ":")) if v is not None else "")' \
        "$defaults" "$1" 2>/dev/null
}

serve_wire_samples YAHOO_CHART YAHOO_SEARCH
trap 'end_journey "$server" "${pid:-}"' EXIT
start_openbox
xsetroot -solid "#808080"
start_terminal 'stocks user' 'cat > /dev/null'
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# The stocks page opens with Apple's bell.
xdotool mousemove 960 300
xdotool mousemove --sync 1010 18
bell_line() { grep -E 'Alert bell of stock:AAPL at' "$log" | tail -1; }
wait_for -t 60 sh -c "grep -q 'Alert bell of stock:AAPL at' '$log'" ||
    fail_with_shot "the stocks page showed no bell (requests: $(sort -u "$work/requests" | tr '\n' ' '))"
# The bell is clicked where it rests once the notch has finished opening.
bell_place() { bell_line | sed -n 's/.* at \([0-9-]*\),\([0-9-]*\) .*/\1 \2/p'; }
read -r bx by < <(settled_read "${notch_area[@]}" bell_place) || fail_with_shot "the bell kept moving: $(bell_line)"
notch_settled
shot page
terminal_active || fail_with_shot "opening the stocks page took the keyboard"
[ -n "${bx:-}" ] || fail "no bell position in: $(bell_line)"

# The bell opens the composer, which takes the keyboard for its field.
xdotool mousemove --sync "$bx" "$by" click 1
wait_for notch_has_keyboard || fail_with_shot "the composer did not take the keyboard"
# The target field, between the direction buttons and Set alert, blinks its caret: the rest of the notch
# stands still once the composer has come in, and the typed target shows in the field as more than a caret.
target_field=(900 86 185 44)
notch_settled_around "${target_field[@]}"
shot composer
field_shot() { shot_area "$1" "${target_field[@]}"; }
field_shot field-before
xdotool key ctrl+a
xdotool type --delay 60 '9999'
typed_shows() {
    field_shot field-now
    local differ
    differ=$(compare -metric AE "$out/field-before.png" "$out/field-now.png" null: 2>&1 || true)
    awk -v n="${differ%% *}" 'BEGIN { exit !(n + 0 > 100) }'
}
wait_for typed_shows || fail_with_shot "the typed target did not show"
notch_settled_around "${target_field[@]}"
shot composer-typed
xdotool key Return
wait_for sh -c "$(declare -f stored_json); defaults='$defaults'; stored_json stockAlerts | grep -q '\"targetPrice\":9999'" ||
    fail_with_shot "the stock alert was not stored: $(stored_json stockAlerts)"
alerts=$(stored_json stockAlerts)
grep -q '"coinId":"stock:AAPL"' <<<"$alerts" || fail "stored for another symbol: $alerts"
grep -q '"direction":"above"' <<<"$alerts" || fail "stored on the wrong side: $alerts"
grep -q '"isActive":true' <<<"$alerts" || fail "stored switched off: $alerts"
[ -z "$(stored_json priceAlerts | tr -d '[]')" ] || fail "the stock alert went among the coin alerts: $(stored_json priceAlerts)"
wait_for terminal_active || fail_with_shot "the closed composer kept the keyboard"
wait_for sh -c "grep -q 'Alert bell of stock:AAPL at.*(1 active)' '$log'" ||
    fail_with_shot "the bell does not count the alert"
notch_settled
shot saved
kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "stocks alert journey passed"
