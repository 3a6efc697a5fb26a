#!/usr/bin/env bash
# The converter page of the open notch, driven as a user would, with coin prices and exchange rates served
# from the wire samples on 127.0.0.1 and euros to bitcoin as the default pair. Hovering opens the page
# without taking the keyboard from the terminal; a click into the amount field gives the notch the
# keyboard; "12,5" typed there is read as 12.5 and the bitcoin amount follows the typed one; leaving closes
# the notch and hands the keyboard back. The search button opens the currency picker, which filters as
# the user types and closes with Escape, leaving the page behind as it was; held down it shrinks, and a
# click beside its circle opens nothing; choosing the pound there
# converts pounds, and once the euro is chosen back, the pound pair shows as a recent-pair chip. Closed, the notch's wings show the pair and
# the converted amount. Screenshots in converter_page/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots

serve_wire_samples COINBASE KRAKEN DEXSCREENER
export LUMRIK_FRANKFURTER_BASE_URL=$origin LUMRIK_CURRENCY_API_URL=$origin

printf '{\n  "converterEnabled": true,\n  "converterDefaultFromId": "EUR",\n  "converterDefaultToId": "BTC",\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "calendarEnabled": false,\n  "clipboardEnabled": false,\n  "onboardingCompleted": true\n}\n' \
    >"$defaults"

start_openbox
xsetroot -solid '#808080'
typed=$work/typed.txt
start_terminal converter-terminal "cat > '$typed'"

"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" "$server"' EXIT
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
notch=$(printf '0x%x' "$(xdotool search --name 'Lumrik Notch' | head -1)")
notch_active() { [ "$(active)" = "$notch" ]; }
wait_for closed_notch_shown || fail_with_shot "the closed notch never showed"

hover_notch
wait_for grep -q 'Converter page shown at' "$log" || fail_with_shot "hovering did not open the converter page"
# The page grows with the notch: its place is the last one logged once the notch stands still.
page_place() { grep 'Converter page shown at' "$log" | tail -1 | sed 's/.*shown at //'; }
read -r px py pw ph < <(settled_read "${notch_area[@]}" page_place) || fail_with_shot "the converter page kept moving"
notch_settled
echo "page at $px,$py ${pw}x$ph"
# The fields that take the keyboard, where the caret blinks (notch_settled_around): the amount's line on
# the from side, and the picker's search field between its title and its Close button.
amount_line=($((px + 60)) $((py + 36)) $((pw / 2 - 90)) 48)
picker_field=($((px + 56)) $((py + 10)) $((pw - 104)) 32)
[ "$(active)" = "$terminal" ] || fail_with_shot "opening the converter took the keyboard (active $(active))"

# The result of the amount typed ($1, as the field keeps it), once the bitcoin price has come in.
result_for() { grep -o "Converter shows \"EUR $1 -> BTC [^\"]*\"" "$log" | tail -1 | sed 's/.*-> BTC //; s/"$//'; }
priced() { r=$(result_for "$1"); [ -n "$r" ] && [ "$r" != $'\u2014' ]; }
wait_for -t 60 priced 1 ||
    fail_with_shot "no bitcoin amount for 1 euro (requests: $(sort -u "$work/requests" 2>/dev/null | tr '\n' ' '))"
one=$(result_for 1)
shot one-euro

# Keys before any click go to the terminal (it has them once Return ends the line).
xdotool type --delay 30 '9'
xdotool key Return
wait_for grep -qx '9' "$typed" || fail_with_shot "the key did not reach the terminal"
grep -q 'Converter shows "EUR 19 ' "$log" && fail_with_shot "a key reached the converter before the user clicked into it"

# A click into the amount field hands the notch the keyboard; the typed comma becomes a point.
field_x=$((px + 16 + 10 + 36 + 10 + 30))
field_y=$((py + 10 + 40 - 29 + 20 + 19))
xdotool mousemove "$field_x" "$field_y" click 1
wait_for notch_active || fail_with_shot "a click into the amount field did not give the notch the keyboard"
xdotool key ctrl+a
xdotool type --delay 40 '12,5'
wait_for priced 12.5 || fail_with_shot "typing 12,5 did not convert 12.5 euros"
notch_settled_around "${amount_line[@]}"
shot typed
twelve=$(result_for 12.5)
/usr/bin/python3 - "$one" "$twelve" "$(cat "$(dirname "$0")/../fixtures/wire/currency-api-usd.json")" <<'PY' ||
import json, locale, sys
# The amounts are written in the program's locale, which is this script's too.
locale.setlocale(locale.LC_NUMERIC, "")
one, twelve = (locale.atof(s) for s in sys.argv[1:3])
assert one > 0 and abs(twelve / one - 12.5) < 0.01 * 12.5, (one, twelve)
eur = json.loads(sys.argv[3])["usd"]["eur"]
# One euro in bitcoin at the served rate: a bitcoin price in dollars of a plausible size.
btc_usd = 1 / (one * eur)
assert 1000 < btc_usd < 1_000_000, btc_usd
print(f"1 EUR = {one} BTC, 12.5 EUR = {twelve} BTC (bitcoin at {btc_usd:.0f} USD)")
PY
    fail_with_shot "the bitcoin amounts do not follow the typed euros ($one, $twelve)"

# The result's pixels: light digits on the to side of the page.
result_light() {
    convert "$1" -crop "$((pw / 2 - 90))x38+$((px + pw / 2 + 32 + 56))+$((py + 10 + 31))" +repage \
        -colorspace gray -threshold 60% -format '%[fx:int(mean*w*h)]' info:
}
light=$(result_light "$out/typed.png")
[ "$light" -gt 30 ] || fail_with_shot "no result drawn on the to side ($light light pixels)"

# The search button at the right end of the currency row opens the picker for the active (from) side;
# typing filters it, Escape closes it and the converter shows again.
xdotool mousemove "$((px + pw - 16 - 18))" "$((py + ph - 10 - 24))" click 1
wait_for grep -q 'Converter picker opened' "$log" || fail_with_shot "the search button did not open the picker"
wait_for notch_active || fail_with_shot "the opened picker's field did not get the keyboard"
# Types into the picker's field once it has come in, and waits until the list has followed.
type_in_picker() {
    notch_settled_around "${picker_field[@]}"
    local before
    before=$(screen_digest "${notch_area[@]}" "${picker_field[@]}")
    xdotool type --delay 40 "$1"
    wait_redrawn "$before" "${notch_area[@]}" "${picker_field[@]}" ||
        fail_with_shot "the picker did not follow the typed $1"
}
type_in_picker pound
shot picker
xdotool key Escape
wait_for grep -q 'Converter picker closed' "$log" || fail_with_shot "Escape did not close the picker"
# Once the picker has left, the page behind is itself again: the result as bright and as large as before.
page_restored() {
    shot picker-closed
    now=$(result_light "$out/picker-closed.png")
    [ "$now" -ge $((light * 9 / 10)) ] && [ "$now" -le $((light * 11 / 10)) ]
}
wait_for page_restored || fail_with_shot "the page stayed dimmed after the picker left ($now of $light light pixels)"

# Held down, the search button shrinks about its centre (its faint disc covers fewer pixels); let go
# beside it, it opens nothing and comes back to its size. A click in a corner of its square, beside the
# circle, opens nothing either.
sx=$((px + pw - 16 - 15))
sy=$((py + ph - 10 - 24))
disc_pixels() {
    convert "$out/$1.png" -crop "36x36+$((sx - 18))+$((sy - 18))" +repage -colorspace gray -threshold 4% \
        -format '%[fx:int(mean*w*h)]' info:
}
opened=$(grep -c 'Converter picker opened' "$log")
button_area=($((sx - 18)) $((sy - 18)) 36 36)
notch_settled
shot search-rest
before=$(screen_digest "${button_area[@]}")
xdotool mousemove "$sx" "$sy" mousedown 1
# Held: the picture is taken once the button has sprung to its pressed size.
wait_redrawn "$before" "${button_area[@]}" || fail_with_shot "the held search button did not change"
shot search-pressed
before=$(screen_digest "${button_area[@]}")
xdotool mousemove "$((sx - 60))" "$sy" mouseup 1
xdotool mousemove "$((sx - 14))" "$((sy - 14))" click 1
# Back at rest, the release and the click beside the circle have been handled (they came before).
wait_redrawn "$before" "${button_area[@]}" || fail_with_shot "the released search button did not change"
notch_settled
shot search-released
rest=$(disc_pixels search-rest)
pressed=$(disc_pixels search-pressed)
released=$(disc_pixels search-released)
echo "search button disc: $rest at rest, $pressed pressed, $released released"
[ "$pressed" -lt $((rest * 92 / 100)) ] && [ "$pressed" -gt $((rest * 70 / 100)) ] ||
    fail_with_shot "the held search button did not shrink to nine tenths ($pressed of $rest pixels)"
[ "$released" -ge $((rest * 95 / 100)) ] || fail_with_shot "the search button stayed small ($released of $rest pixels)"
[ "$(grep -c 'Converter picker opened' "$log")" = "$opened" ] ||
    fail_with_shot "a release beside the search button or a click beside its circle opened the picker"

# Choosing a currency in the picker puts it on the side; the former pair becomes a recent-pair chip.
xdotool mousemove "$((px + pw - 16 - 18))" "$((py + ph - 10 - 24))" click 1
wait_for sh -c "[ \$(grep -c 'Converter picker opened' '$log') -ge 2 ]" || fail_with_shot "the picker did not open again"
type_in_picker pound
notch_settled_around "${picker_field[@]}"
# The first row, British Pound, lies below the panel's search capsule and the section header.
xdotool mousemove "$((px + 120))" "$((py + 84))" click 1
wait_for grep -q 'Converter shows "GBP 12.5 -> BTC' "$log" || fail_with_shot "choosing the pound did not put it on the from side"
notch_settled
shot picked
# Back to euros: the pound pair is now a chip under the rate line.
xdotool mousemove "$((px + pw - 16 - 18))" "$((py + ph - 10 - 24))" click 1
wait_for sh -c "[ \$(grep -c 'Converter picker opened' '$log') -ge 3 ]" || fail_with_shot "the picker did not open a third time"
type_in_picker EUR
notch_settled_around "${picker_field[@]}"
xdotool mousemove "$((px + 120))" "$((py + 84))" click 1
wait_for grep -q 'Converter recent pairs: "GBP->BTC' "$log" || fail_with_shot "no chip for the pound pair"
notch_settled
shot recent-pair

# Leaving closes the notch, and it hands the keyboard back to the terminal.
xdotool mousemove 960 700
wait_for terminal_active || fail_with_shot "the notch kept the keyboard after closing (active $(active))"

# The closed notch keeps the converter: its wings show the pair at the left and the bitcoin amount of
# the 12.5 euros at the right, drawn in light pixels beside the camera housing.
wings_line() { grep 'Converter wings show' "$log" | tail -1; }
wings_priced() { wings_line | grep -q "EUR "$'\u2192'" BTC | [0-9]"; }
wait_for wings_priced || fail_with_shot "the closed wings do not show the conversion ($(wings_line))"
wings_place() { wings_line | sed 's/.* at //'; }
read -r wx wy ww wh < <(settled_read 560 0 800 40 wings_place) || fail_with_shot "the closed wings kept moving"
wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the closed wings kept changing"
shot closed
echo "closed wings: $(wings_line | sed 's/.*show //')"
[ "$(wings_line | sed 's/.*| //; s/ at .*//')" = "$twelve" ] || fail_with_shot "the wings show another amount than the page ($twelve)"
light_in() { convert "$out/closed.png" -crop "$1" +repage -colorspace gray -threshold 60% -format '%[fx:int(mean*w*h)]' info:; }
left=$(light_in "$((ww / 2 - 4))x${wh}+${wx}+${wy}")
right=$(light_in "$((ww / 2 - 4))x${wh}+$((wx + ww / 2 + 4))+${wy}")
echo "closed wings light pixels: left $left, right $right"
[ "$left" -gt 20 ] && [ "$right" -gt 20 ] || fail_with_shot "the closed wings drew no text (left $left, right $right)"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "converter page journey passed; screenshots in $out"
