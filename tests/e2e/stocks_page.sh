#!/usr/bin/env bash
# The stocks page of the open notch, with Yahoo Finance served from the wire samples on 127.0.0.1: Apple
# is followed; hovering opens the notch on the stocks page, which shows Apple's band (price, change, chart
# and status line) above the strip. The strip's "+" opens the add-stock sheet, which takes the keyboard
# only then; typing AAPU searches, Return adds the first hit not followed yet, the sheet closes, the
# keyboard goes back to the user's window and the stored list holds AAPU; the band's "next" steps between
# the two stocks. Apple's logo comes from the relay on the same server (a magenta square made here): it
# shows in the band and lands in the logo cache; the relay has none for AAPU, which keeps its monogram.
# The band's bell opens the price alert composer, which takes the keyboard; Escape closes it again.
# Then the strip is rearranged by hand: holding Apple lifts it, a drag of one place to the right and the
# release store AAPU before AAPL, and Done ends the rearranging. The interface speaks the language given
# (default English): stocks_page.sh BINARY [LANGUAGE CODE]. The screenshots are kept in stocks_page/ (or
# stocks_page-LANGUAGE/) beside where ctest runs it.
set -euo pipefail
binary=$1
language=${2:-en}
source "$(dirname "$0")/common.sh"

[ "$language" = en ] || out=$out-$language
start_screenshots
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "separateCryptoAndStocks": true,' \
    '  "cryptoEnabled": false,' '  "musicEnabled": false,' '  "converterEnabled": false,' \
    "  \"language\": \"$language\"," '  "stocksEnabled": true,' '  "trackedStockSymbols": ["AAPL"]' '}' >"$defaults"

mkdir -p "$work/logos"
"$magick" -size 64x64 xc:'#FF00FF' "$work/logos/stock-AAPL.png"
export WIRE_LOGOS=$work/logos
serve_wire_samples YAHOO_CHART YAHOO_SEARCH RELAY
trap 'end_journey "$server" "${pid:-}"' EXIT
start_openbox
xsetroot -solid '#ffffff'
# The user's window has the keyboard before the notch opens: the sheet must hand it back there.
start_terminal 'stocks user' 'cat > /dev/null'
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# The box of the black notch at the top of a screenshot: WIDTHxHEIGHT+X+Y (the bounding box of its dark
# pixels; after -trim, '%@' would measure the trimmed image and lose the offset).
notch_box() { "$magick" "$out/$1.png" -crop 1920x420+0+0 +repage -threshold 15% -negate -format '%@' info:; }
# How many light pixels (text, chart, symbols) lie inside a rectangle of a screenshot.
light_pixels() { # shot WxH+X+Y
    "$magick" "$out/$1.png" -crop "$2" +repage -colorspace gray -threshold 35% -format '%[fx:int(mean*w*h)]' info:
}

# Hovering opens the notch; its only page is the stocks page.
hover_notch
band_shows()
{
    shot page
    local box
    box=$(notch_box page)
    [ "${box%%x*}" -gt 400 ] || return 1
    [ "$(light_pixels page "${box}")" -gt 1500 ]
}
wait_for -t 60 band_shows || fail "no stock band in the open notch (box $(notch_box page); requests: $(sort -u "$work/requests" | tr '\n' ' '))"
grep -qx '/v8/finance/chart/AAPL' "$work/requests" || fail "the Yahoo chart of AAPL was not asked"
# The notch has finished opening when its box stays the same between two screenshots.
box_settled() { local before; before=$(notch_box page); shot page; [ "$(notch_box page)" = "$before" ]; }
wait_for box_settled || fail "the notch kept moving"
box=$(notch_box page)
# The chart draws itself in: the picture is taken once the notch shows it at rest.
IFS='x+' read -r width height left top <<<"$box"
wait_settled "$left" "$top" "$width" "$height" || { shot page; fail "the stock band kept changing"; }
shot page
terminal_active || fail "opening the stocks page took the keyboard"
box=$(notch_box page)
echo "open notch: $box"
# Apple's logo: asked of the relay once, cached on disk and drawn in the band (magenta pixels: the band's
# logo is over 1000 of them, the strip chip's about 250).
magenta_pixels() {
    "$magick" "$out/$1.png" -crop "$2" +repage -alpha off -fuzz 12% -fill black +opaque '#FF00FF' \
        -fill white -opaque '#FF00FF' -colorspace gray -format '%[fx:int(mean*w*h)]' info:
}
logo_shows() { shot page; [ "$(magenta_pixels page "$box")" -gt 600 ]; }
wait_for logo_shows || fail "no logo in the band ($(magenta_pixels page "$box") magenta pixels)"
[ "$(grep -cx '/px/logo/v2/stock/AAPL' "$work/requests")" -eq 1 ] || fail "the logo was not asked exactly once"
logo_cached() { find "$XDG_CACHE_HOME" -name c2-stock-AAPL.img -size +0 | grep -q .; }
wait_for logo_cached || fail "the logo was not cached on disk"
IFS='x+' read -r width height left top <<<"$box"
# The band's bell opens the price alert composer over the page, with the keyboard in its field; Escape
# closes it and the keyboard goes back to the user's window.
logged_since() { tail -n "+$1" "$log" | grep -q "$2"; }
bell_place() { grep 'Alert bell of stock:AAPL at' "$log" | tail -1 | sed 's/.* at \([0-9]*\),\([0-9]*\) .*/\1 \2/'; }
read -r bell_x bell_y < <(settled_read 560 0 800 420 bell_place) || fail "the bell kept moving"
from=$(($(wc -l <"$log") + 1))
xdotool mousemove --sync "$bell_x" "$bell_y" click 1
wait_for logged_since "$from" 'Alert composer shown' || fail_with_shot "the bell did not open the alert composer"
wait_for notch_has_keyboard || fail_with_shot "the alert composer's field did not take the keyboard"
notch_settled
shot composer
covered=$(compare -metric AE "$out/page.png" "$out/composer.png" null: 2>&1 || true)
[ "${covered%% *}" -gt 3000 ] || fail "the alert composer does not show over the band ($covered pixels differ)"
from=$(($(wc -l <"$log") + 1))
xdotool key Escape
wait_for logged_since "$from" 'Alert composer gone' || fail_with_shot "Escape did not close the alert composer"
wait_for terminal_active || fail_with_shot "the keyboard did not go back to the user's window after the composer"
notch_settled
shot composer-closed
# The strip's "+": the strip logs where its stocks and the button are.
wait_for grep -q 'Coin strip:.*add@' "$log" || fail "the stocks page did not show its strip"
read -r plus_x plus_y < <(settled_read 560 0 800 420 coin_add_place) || fail "the add button kept moving"
xdotool mousemove --sync "$plus_x" "$plus_y" click 1
wait_for notch_has_keyboard ||
    { shot no-keyboard; fail "the add-stock sheet did not take the keyboard"; }
shot sheet-open
xdotool type --delay 60 'AAPU'
wait_for grep -q '/v1/finance/search' "$work/requests" || { shot no-search; fail "the sheet did not search"; }
wait_for grep -q 'Stock search done: [1-9]' "$log" || { shot no-hits; fail "the search gave no hits"; }
shot sheet-results
xdotool key Return
added() { grep -q '"trackedStockSymbols".*AAPU' "$defaults" || tr -d ' \n' <"$defaults" | grep -q '"trackedStockSymbols":\["AAPL","AAPU"\]'; }
wait_for added || { shot not-added; fail "AAPU was not added: $(cat "$defaults")"; }
wait_for terminal_active || { shot kept-keyboard; fail "the keyboard did not go back to the user's window after the sheet closed"; }
# AAPU's quote arrives and the band shows it; the band's "next" steps back to AAPL (wrapping).
wait_for grep -qx '/v8/finance/chart/AAPU' "$work/requests" || fail "AAPU's quote was not asked"
# The relay has no logo for AAPU (404): that is remembered on disk and the strip keeps its monogram.
wait_for grep -qx '/px/logo/v2/stock/AAPU' "$work/requests" || fail "AAPU's logo was not asked"
no_logo_noted() { find "$XDG_CACHE_HOME" -name c2-stock-AAPU.none | grep -q .; }
wait_for no_logo_noted || fail "the missing logo of AAPU was not noted in the cache"
next_place() { grep 'its next button at' "$log" | tail -1 | sed 's/.*next button at QPoint(\([0-9]*\),\([0-9]*\)).*/\1 \2/'; }
read -r next_x next_y < <(settled_read 560 0 800 420 next_place) || fail "the next button kept moving"
band="480x90+$((next_x - 560))+$((next_y - 45))" # the logo, price and chart column left of the button
# The new stock's chart draws itself in: the band is taken once it is at rest.
wait_settled $((next_x - 560)) $((next_y - 45)) 480 90 || { shot added; fail "the band kept changing"; }
shot added
"$magick" "$out/added.png" -crop "$band" +repage "$work/band-before.png"
xdotool mousemove --sync "$next_x" "$next_y" click 1
stepped() {
    shot stepped
    "$magick" "$out/stepped.png" -crop "$band" +repage "$work/band-after.png"
    [ "$(compare -metric AE "$work/band-before.png" "$work/band-after.png" null: 2>&1 || true)" -gt 500 ]
}
wait_for stepped || fail "the band did not step to the other stock"
terminal_active || fail "stepping took the keyboard"
[ "$(grep -cx '/px/logo/v2/stock/AAPL' "$work/requests")" -eq 1 ] || fail "AAPL's logo was asked again"
[ "$(grep -cx '/px/logo/v2/stock/AAPU' "$work/requests")" -eq 1 ] || fail "AAPU's logo was asked again after its 404"

# Rearranging by hand: the person holds Apple until it lifts, drags it one place to the right in small
# steps and lets go; the followed list stores AAPU before AAPL.
place_of() { coin_strip_line | tr ' ' '\n' | sed -n "s/^stock:$1@\([0-9-]*\),\([0-9-]*\)$/\1 \2/p"; }
read -r ax ay < <(settled_read 560 0 800 420 place_of AAPL) || fail "AAPL has no place at rest in: $(coin_strip_line)"
xdotool mousemove --sync "$ax" "$ay" mousedown 1
wait_for grep -q 'Coin strip rearranging began' "$log" || { shot no-lift; fail "holding AAPL did not lift it"; }
hand_drag "$ax" "$ay" 64 8
shot dragging
xdotool mouseup 1
reordered() { tr -d ' \n' <"$defaults" | grep -q '"trackedStockSymbols":\["AAPU","AAPL"\]'; }
wait_for reordered || { shot not-reordered; fail "the drag did not store AAPU, AAPL: $(cat "$defaults")"; }
shot reordered
# The stocks jiggle until the mode ends: Done, above the strip, ends it.
done_place() { grep 'Coin strip Done button at' "$log" | tail -1 | sed 's/.* at \([0-9]*\),\([0-9]*\)$/\1 \2/'; }
read -r dx dy < <(done_place) || { shot no-done; fail "no Done button was drawn"; }
xdotool mousemove --sync "$dx" "$dy" click 1
wait_for grep -q 'Coin strip rearranging ended' "$log" || { shot still-rearranging; fail "Done did not end the rearranging"; }
read -r ax ay < <(settled_read 560 0 800 420 place_of AAPL) || fail "AAPL has no place at rest in: $(coin_strip_line)"
read -r ux uy < <(place_of AAPU)
[ "$ux" -lt "$ax" ] || fail "the strip does not show AAPU before AAPL: $(coin_strip_line)"
shot done
terminal_active || fail "rearranging took the keyboard"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "screenshots in $out"
