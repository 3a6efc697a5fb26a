#!/usr/bin/env bash
# The markets page (coins and stocks on one page) with the keyboard alone and a screen reader listening, the
# prices, quotes and both searches served from the wire samples on 127.0.0.1: Bitcoin and Apple are followed;
# Meta+Alt+N opens the page holding the keyboard. Tab goes along the strip (each stop read as the one focused
# control and heard), Space on AAPL shows Apple's band, whose chart shows its ranges while the ring is on it
# (Space on 3M chooses it), Space on "Add coin" opens the add sheet with the
# keyboard in its field: typing "eth" and Return follows Ethereum, "AAPU" and Return follows the stock, both
# stored; Tab and Shift+Tab go round an open sheet alone, and Escape closes it, leaving the notch open with
# the ring back on "Add coin". With an empty field Tab reaches every popular coin, those below the sheet's
# fold too, each scrolled whole into view, Up and Down go along them, and Escape with the ring on one gives
# the ring back to "Add coin" as well. Space on Bitcoin's bell opens the alert composer with the keyboard in
# its field (Tab never leaves the card), a typed target and Return store the alert; opened again, Tab reaches
# its "Delete alert" and Space removes it, the keyboard back in the field; Escape gives the ring back to the
# bell. Escape closes the notch and the terminal has the keyboard back. Screenshots in markets_keyboard/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"

start_screenshots
pid=
listener=
a11y_launcher=
a11y_registry=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} ${server:+"$server"} "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "separateCryptoAndStocks": false,' \
    '  "cryptoEnabled": true,' '  "musicEnabled": false,' '  "converterEnabled": false,' \
    '  "clipboardEnabled": false,' '  "calendarEnabled": false,' \
    '  "trackedCryptoIds": ["BTC"],' '  "trackedStockSymbols": ["AAPL"]' '}' >"$defaults"
stored_json() { # KEY
    /usr/bin/python3 -c 'import json, sys
v = json.load(open(sys.argv[1])).get(sys.argv[2])
print(json.dumps(v, separators=(",", ":")) if v is not None else "")' "$defaults" "$1" 2>/dev/null
}
serve_wire_samples --synthetic-coins COINBASE KRAKEN DEXSCREENER YAHOO_CHART YAHOO_SEARCH
start_openbox
xsetroot -solid '#808080'
start_terminal markets-terminal "cat > /dev/null"
start_heard_program "$binary"
sheet_open() { walker shows "$pid" "Coin, stock, ETF or index"; }
# The band shows the market whose name begins so (its heading reads the name, the price and the change).
band_shows() { walker element "$pid" "$1*" heading >/dev/null; }
sheet_closed() { ! sheet_open; }

# 1. The shortcut opens the page with the keyboard; the strip is priced.
xdotool mousemove --sync 960 700
xdotool key super+alt+n
wait_for notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
wait_for notch_active || fail_with_shot "the shortcut's notch did not get the keyboard (active $(active))"
strip_priced() { coin_strip_line | grep 'BTC@' | grep -q 'stock:AAPL@'; }
wait_for -t 30 strip_priced || fail_with_shot "the strip was not priced: $(coin_strip_line)"
notch_settled
shot page
walker roles "$pid" page "Lumrik Notch" || fail_with_shot "the markets page breaks a screen reader's rules"

# 2. Along the strip: Bitcoin, then Apple, whose band Space shows (its bell follows).
notch_key_to Tab "Bitcoin*"
notch_key_to Tab "AAPL*"
band_shows Bitcoin || fail_with_shot "the page does not open on Bitcoin's band"
xdotool key space
wait_for band_shows Apple || fail_with_shot "Space on AAPL did not show its band"
notch_settled
shot apple

# The chart's ranges: the ring on the chart shows them as the pointer does, each read as a radio button;
# Space on 3M chooses it, and they go again once the ring has left the chart.
range_checked() { walker element "$pid" "$1" "radio button" | grep -qw checked; }
ranges_gone() { ! walker shows "$pid" 3M; }
ranges_gone || fail_with_shot "the ranges show before the pointer or the ring comes"
notch_key_to Tab "Chart range"
wait_for walker shows "$pid" 3M || fail_with_shot "the ring on the chart showed no ranges"
notch_settled
shot ranges
! range_checked 3M || fail "3M reads chosen before Space"
notch_key_to Tab 3M
xdotool key space
wait_for range_checked 3M || fail_with_shot "Space on 3M did not choose it: $(walker element "$pid" 3M "radio button")"
notch_settled
shot range-chosen
notch_key_to Tab "Add coin"
wait_for ranges_gone || fail_with_shot "the ranges stayed after the ring left the chart"
notch_key shift+Tab

# Tab and Shift+Tab from the field of a sheet over the page (NAME, FIELD) stay in it, never on the dimmed
# page behind, and come round to its field again.
stays_in_layer() {
    local direction i
    for direction in Tab shift+Tab; do
        for i in $(seq 1 12); do
            notch_key "$direction"
            case "$stop" in
            "Add coin" | Bitcoin* | AAPL* | "Previous coin" | "Next coin" | "Set a price alert" | "Price alerts"* | \
                Markets | Settings)
                fail_with_shot "$direction left $1 for '$stop'" ;;
            esac
            [ "$stop" = "$2" ] && [ "$i" -gt 1 ] && break
        done
        [ "$stop" = "$2" ] || fail_with_shot "$direction did not come round to the field of $1 (on '$stop')"
    done
}

# 3. The add sheet: Space on "Add coin", the keyboard in its field; a coin and a stock followed.
field="Coin, stock, ETF or index"
add_from_sheet() { # QUERY KEY (the stored list) WANTED
    notch_key_to Tab "Add coin"
    xdotool key space
    wait_for sheet_open || fail_with_shot "Space on Add coin opened no sheet"
    wait_for walker focus-reported "$pid" "$field" || fail_with_shot "the sheet's field has not the keyboard: $(walker focus-reported "$pid" "$field")"
    notch_settled_around_field "$field"
    shot "sheet-$1"
    mark_log
    xdotool type --delay 60 "$1"
    wait_for sh -c "tail -n +$log_from '$log' | grep -q 'Markets search done: [1-9]'" ||
        fail_with_shot "typing $1 found nothing"
    notch_settled_around_field "$field"
    xdotool key Return
    wait_for sh -c "$(declare -f stored_json); defaults='$defaults'; stored_json $2 | grep -q '\"$3\"'" ||
        fail_with_shot "Return did not follow $3: $(stored_json "$2")"
    wait_for sheet_closed || fail_with_shot "the sheet stayed open after the add"
    notch_open || fail_with_shot "the notch closed with the sheet"
    wait_for notch_active || fail_with_shot "the keyboard left the notch with the sheet (active $(active))"
}
add_from_sheet eth trackedCryptoIds ETH
add_from_sheet AAPU trackedStockSymbols AAPU
# Escape closes the sheet alone.
notch_key_to Tab "Add coin"
xdotool key space
wait_for sheet_open || fail_with_shot "Space on Add coin opened no sheet"
notch_settled_around_field "$field"
walker roles "$pid" sheet "Lumrik Notch" || fail_with_shot "the add sheet breaks a screen reader's rules"
# Tab and Shift+Tab go round the sheet's controls alone, as a dialog's, back to its field.
stays_in_layer "the add sheet" "$field"
xdotool key Escape
wait_for sheet_closed || fail_with_shot "Escape did not close the sheet"
notch_open || fail_with_shot "Escape closed the notch with the sheet"
wait_for notch_active || fail_with_shot "the keyboard left the notch with the sheet (active $(active))"
wait_for walker focus-reported "$pid" "Add coin" ||
    fail_with_shot "the ring did not go back to Add coin: $(walker focus-reported "$pid" "Add coin")"
notch_key Tab

# The sheet's rows below its fold (the popular coins of an empty field): Tab brings each row whole into view
# inside the sheet's list, Up and Down move along them too, and Escape with the ring on a row closes the
# sheet and gives the ring back to "Add coin".
notch_key_to Tab "Add coin"
xdotool key space
wait_for sheet_open || fail_with_shot "Space on Add coin opened no sheet"
wait_for walker focus-reported "$pid" "$field" || fail_with_shot "the sheet's field has not the keyboard"
notch_settled_around_field "$field"
on_row() { [ "$stop_role" = "list item" ]; }
for i in $(seq 1 4); do
    notch_key Tab
    on_row && break
done
on_row || fail_with_shot "Tab from the sheet's field reached no row (on '$stop')"
mapfile -t rows < <(walker siblings "$pid" "$stop" "list item")
echo "the sheet's rows: ${rows[*]}"
row_in_view() { walker in-view "$pid" "$1" "list item"; }
beyond=0
for i in "${!rows[@]}"; do row_in_view "${rows[$i]}" >/dev/null || beyond=$((beyond + 1)); done
[ "$beyond" -gt 0 ] || fail_with_shot "every row of the sheet shows at once: nothing to scroll to"
[ "$stop" = "${rows[0]}" ] || fail_with_shot "Tab came to '$stop', not to the first row ${rows[0]}"
for ((i = 1; i < ${#rows[@]}; i++)); do
    notch_key Tab
    [ "$stop" = "${rows[$i]}" ] || fail_with_shot "Tab went to '$stop', not to the row ${rows[$i]} below"
    wait_for row_in_view "$stop" || fail_with_shot "the row '$stop' has the ring out of sight: $(row_in_view "$stop")"
done
notch_settled
shot sheet-last-row
for ((i = ${#rows[@]} - 2; i >= 0; i--)); do
    notch_key Up
    [ "$stop" = "${rows[$i]}" ] || fail_with_shot "Up went to '$stop', not to the row ${rows[$i]} above"
    wait_for row_in_view "$stop" || fail_with_shot "the row '$stop' has the ring out of sight: $(row_in_view "$stop")"
done
notch_key Down
[ "$stop" = "${rows[1]}" ] || fail_with_shot "Down went to '$stop', not to the row ${rows[1]} below"
xdotool key Escape
wait_for sheet_closed || fail_with_shot "Escape on a row did not close the sheet"
notch_open || fail_with_shot "Escape on a row closed the notch with the sheet"
wait_for walker focus-reported "$pid" "Add coin" ||
    fail_with_shot "the ring did not go back to Add coin: $(walker focus-reported "$pid" "Add coin")"
notch_key Tab

# 4. A price alert on Bitcoin: its bell, the composer's field, a target and Return.
notch_key_to Tab "Bitcoin*"
xdotool key space
wait_for band_shows Bitcoin || fail_with_shot "Space on Bitcoin did not show its band"
notch_key_to Tab "Set a price alert"
xdotool key space
wait_for walker focus-reported "$pid" "Target price" || fail_with_shot "the composer's field has not the keyboard: $(walker focus-reported "$pid" "Target price")"
notch_settled_around_field "Target price"
shot composer
walker roles "$pid" composer "Lumrik Notch" || fail_with_shot "the alert composer breaks a screen reader's rules"
stays_in_layer "the alert composer" "Target price"
xdotool key ctrl+a
xdotool type --delay 60 '99999'
xdotool key Return
alert_stored() { stored_json priceAlerts | grep -q '"targetPrice":99999'; }
wait_for alert_stored || fail_with_shot "Return stored no alert: $(stored_json priceAlerts)"
stored_json priceAlerts | grep -q '"coinId":"BTC"' || fail "the alert is not Bitcoin's: $(stored_json priceAlerts)"
wait_for walker shows "$pid" "Price alerts, 1 active" || fail_with_shot "the bell does not count the alert"
notch_active || fail_with_shot "the keyboard left the notch with the composer (active $(active))"
# Opened again, the composer lists the alert; Tab reaches its Delete alert, Space removes it.
notch_key_to Tab "Price alerts, 1 active"
xdotool key space
wait_for walker shows "$pid" "Delete alert" || fail_with_shot "the composer does not list the alert"
notch_key_to Tab "Delete alert"
xdotool key space
alert_gone() { [ -z "$(stored_json priceAlerts | tr -d '[]')" ]; }
wait_for alert_gone || fail_with_shot "Space on Delete alert left $(stored_json priceAlerts)"
# With no alert left, the keyboard is back in the field a new one is typed into.
wait_for walker focus-reported "$pid" "Target price" ||
    fail_with_shot "after the delete the keyboard is not in the field: $(walker focus-reported "$pid" "Target price")"
notch_settled
shot alert-deleted
xdotool key Escape
composer_closed() { ! walker shows "$pid" "Target price"; }
wait_for composer_closed || fail_with_shot "Escape did not close the composer"
notch_open || fail_with_shot "Escape closed the notch with the composer"
wait_for walker focus-reported "$pid" "Set a price alert" ||
    fail_with_shot "the ring did not go back to the bell: $(walker focus-reported "$pid" "Set a price alert")"

# 5. Escape closes the notch; the terminal has the keyboard back.
quit_from_open_notch
echo "markets keyboard journey passed; screenshots in $out"
