#!/usr/bin/env bash
# The stocks pane of the settings window's Finance page, with Yahoo Finance served from the wire samples on
# 127.0.0.1: Apple is followed; the tray's Settings… opens the window, the sidebar goes to Finance, the
# wheel brings the pane's search field into view; typing "aapu" there searches after the pause, the wheel
# brings the hit into view wherever it opened, the Add button of the hit follows it, the field empties and
# the stored list holds AAPL then AAPU. Screenshots
# in settings_stocks/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "separateCryptoAndStocks": true,' \
    '  "cryptoEnabled": true,' '  "musicEnabled": false,' '  "converterEnabled": false,' \
    '  "stocksEnabled": true,' '  "trackedStockSymbols": ["AAPL"]' '}' >"$defaults"

serve_wire_samples YAHOO_CHART YAHOO_SEARCH COINBASE KRAKEN DEXSCREENER

start_openbox
pid=
tray_pid=
trap 'end_journey "$pid" "$server" "$wm" "$tray_pid"' EXIT
start_trayer

"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the launch did not finish"
open_settings_from_tray
read -r wx wy ww wh < <(window_geometry "$settings")
window_settled() { wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the settings window kept changing"; }

before=$(screen_digest "$wx" "$wy" "$ww" "$wh")
click_sidebar Crypto || fail_with_shot "no Finance in the sidebar"
wait_redrawn "$before" "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the Finance page did not show"
shot finance

# The pane lies below the watchlist: the wheel over the page brings its search field into view.
field_line() { grep 'Stocks pane search field at' "$log" | tail -1; }
field_shown() {
    local line y
    line=$(field_line)
    [ -n "$line" ] || return 1
    y=$(echo "$line" | awk '{print $NF}')
    [ "$y" -lt $((wy + 600)) ] && [ "$y" -gt $((wy + 80)) ]
}
# One wheel click at a time, as a person scrolls until they see the field: each is looked at once the page
# has come to rest.
for _ in $(seq 1 30); do
    field_shown && break
    xdotool mousemove $((wx + 500)) $((wy + 400)) click 5
    window_settled
done
field_shown || fail_with_shot "the stocks pane's search field never came into view ($(field_line))"
field_place() { field_line | awk '{print $(NF-1), $NF}'; }
read -r fx fy < <(settled_read "$wx" "$wy" "$ww" "$wh" field_place) || fail_with_shot "the search field kept moving ($(field_line))"
window_settled
shot stocks-pane
xdotool mousemove --sync "$fx" "$fy" click 1
xdotool type --delay 60 'aapu'
# From here the search field has the keyboard and its caret blinks: what must stand still is the window
# below the field's line (the hits and the list), wherever the wheel has moved the field.
window_settled() {
    local y
    read -r _ y < <(field_place)
    y=$((y + 14))
    [ "$y" -ge "$wy" ] || y=$wy
    wait_settled "$wx" "$y" "$ww" $((wy + wh - y)) || fail_with_shot "the settings window kept changing"
}
# The hits open below the field, maybe past the window's bottom, where nothing of them is drawn: the pane
# logs where a hit's Add button is laid out, drawn or not, and where it is drawn.
add_laid_out() { grep 'Stocks pane add AAPU laid out at' "$log" | tail -1; }
has_add() { [ -n "$(add_laid_out)" ]; }
add_line() { grep 'Stocks pane add AAPU at' "$log" | tail -1; }
typed_at=$(grep -c . "$log")
wait_for has_add ||
    fail_with_shot "no hit to add for aapu (requests: $(sort -u "$work/requests" | tr '\n' ' '))"
grep -q '/v1/finance/search' "$work/requests" || fail_with_shot "the search never reached the local server"
add_place() { add_line | awk '{print $(NF-1), $NF}'; }
# The wheel brings the hit into view, one click at a time, as a person scrolls until they see it.
add_shown() {
    local y
    y=$(add_line | awk '{print $NF}')
    [ -n "$y" ] && [ "$y" -lt $((wy + wh - 24)) ]
}
# The page moves the hits once more while the list is laid out: a place is read once it has come to rest.
add_at_rest() { window_settled && { [ -z "$(add_line)" ] || wait_stable add_place >/dev/null; }; }
add_at_rest || fail_with_shot "the hit's Add button kept moving ($(add_line))"
# While the hits opened below it, the field was drawn where it stood, never a frame away from it.
moved=$(tail -n +"$((typed_at + 1))" "$log" | awk -v y="$fy" '/Stocks pane search field at/ && $NF != y' | head -3)
[ -z "$moved" ] || fail_with_shot "the search field moved as the hits opened (from $fy: $(echo $moved))"
for _ in $(seq 1 30); do
    add_at_rest || fail_with_shot "the hit's Add button kept moving ($(add_line))"
    add_shown && break
    xdotool mousemove $((wx + 500)) $((wy + 400)) click 5
    window_settled
done
add_shown || fail_with_shot "the hit's Add button never came into view ($(add_laid_out); $(add_line))"
window_settled
read -r ax ay < <(wait_stable add_place) || fail_with_shot "the hit's Add button kept moving ($(add_line))"
window_settled
shot hits
xdotool mousemove --sync "$ax" "$ay" click 1
stored_symbols() { python3 -c 'import json, sys; print(" ".join(json.load(open(sys.argv[1]))["trackedStockSymbols"]))' "$defaults" 2>/dev/null; }
stored_both() { [ "$(stored_symbols)" = "AAPL AAPU" ]; }
wait_for stored_both ||
    fail_with_shot "the stored list is not AAPL AAPU: $(stored_symbols)"
window_settled
shot added
echo "stored stocks: $(stored_symbols)"

kill "$pid"
wait "$pid" || true
pid=
echo "settings stocks journey passed; screenshots in $out"
