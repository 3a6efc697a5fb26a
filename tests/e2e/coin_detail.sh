#!/usr/bin/env bash
# A person opens the notch on the coin page (coins and stocks on separate pages) with the market providers
# served from the wire samples on 127.0.0.1, on a desktop with openbox and a terminal that has the keyboard:
#  1. the coin's chart draws itself in the hero band (the line in the market colours);
#  2. moving the pointer over the chart changes the price readout (scrubbing), leaving restores it;
#  3. the range buttons under the pointer switch the range: the chart is loaded again and drawn;
#  4. "Next coin" and "Previous coin" step round the watchlist (the samples price one coin);
#  5. with the providers gone, a range never loaded says "Chart is offline";
#  6. leaving closes the notch; the terminal kept the keyboard all along.
# Screenshots of each step are saved in coin_detail/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots

printf '{\n  "onboardingCompleted": true,\n  "separateCryptoAndStocks": true\n}\n' >"$defaults"

serve_wire_samples COINBASE KRAKEN DEXSCREENER

start_openbox
xsetroot -solid '#808080'
start_terminal coin-terminal "cat > /dev/null"
term=$terminal_pid

"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" "$server" "$term" "$wm"' EXIT
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# Pixels of the market colours (green or red line and fill) in a region of a fresh screenshot.
coloured() { # w h x y [file]
    local file=${5:-$out/now.png}
    "$magick" "$file" -crop "$1x$2+$3+$4" +repage -fx '(abs(r-g)>0.12||abs(g-b)>0.12)?1:0' -format '%[fx:int(mean*w*h)]' info:
}
is_open() { shot now; [ "$(now_level 960 150)" -lt 40 ]; }

xdotool mousemove --sync 960 400
xdotool mousemove --sync 1010 18
wait_for is_open || fail_with_shot "hovering did not open the notch"
xdotool mousemove 1200 200 # inside the notch, beside the chart

# 1. The chart draws in once its data is loaded (0.45 s after opening, then 1 s of drawing).
chart_drawn() { shot now; [ "$(coloured 200 70 860 40)" -gt 400 ]; }
wait_for -t 40 chart_drawn || fail_with_shot "no chart line in the hero band (requests: $(sort -u "$work/requests" | tr '\n' ' '))"
notch_settled # the draw-in and its ping
shot band
# The chart's dashed grid: ten lines from the chart's left edge to its right one, where the pulse ring has
# its room beyond the line's end; counted along a band of rows under the line (where the fill is faint).
grid_lines() { # file: the lines' columns
    "$magick" "$1" -crop 210x6+858+100 +repage -colorspace Gray -scale '210x1!' -depth 8 txt:- |
        awk -F'[(,):]' '/^[0-9]+,0:/ { lit = $4 > 25; if (lit && !was) printf "%d ", $1 + 858; was = lit } END { print "" }'
}
read -ra grid < <(grid_lines "$out/band.png")
[ "${#grid[@]}" -eq 10 ] || fail "the chart's grid has ${#grid[@]} lines, not 10: ${grid[*]}"
[ $((grid[9] - grid[8])) -ge 18 ] || fail "the chart's last grid line is not at its right edge: ${grid[*]}"
[ "$(active)" = "$terminal" ] || fail_with_shot "opening the notch took the keyboard"

# The readout (left column of the band) and the chart column, from the layout of a 540-point page.
readout() { # file
    "$magick" "$1" -crop 150x40+700+95 +repage -format '%#' info:
}
# 2. Scrubbing: the readout follows the pointer over the chart (each picture once the readout has taken
# the pointer's place and stands still).
readout_area=(700 95 150 40)
rest=$(readout "$out/band.png")
before=$(screen_digest "${readout_area[@]}")
xdotool mousemove 880 70
wait_redrawn "$before" "${readout_area[@]}" || fail_with_shot "scrubbing at the left did not change the readout"
notch_settled
shot scrub-left
before=$(screen_digest "${readout_area[@]}")
xdotool mousemove 1040 70
wait_redrawn "$before" "${readout_area[@]}" || fail_with_shot "moving the pointer across the chart did not change the readout"
notch_settled
shot scrub-right
left=$(readout "$out/scrub-left.png")
right=$(readout "$out/scrub-right.png")
[ "$left" != "$rest" ] || fail "scrubbing at the left did not change the readout"
[ "$left" != "$right" ] || fail "moving the pointer across the chart did not change the readout"
[ "$(coloured 200 70 860 40 "$out/scrub-left.png")" -gt 400 ] || fail "the chart went away while scrubbing"
restored() { shot after-scrub; [ "$(readout "$out/after-scrub.png")" = "$rest" ]; }
xdotool mousemove 1200 200
wait_for restored || fail "leaving the chart did not restore the readout"

# 3. The range bar shows under the pointer in the chart column; 1W (third of eight buttons) is picked.
show_range_bar() {
    local before
    before=$(notch_now)
    xdotool mousemove 960 130
    wait_redrawn "$before" "${notch_area[@]}" || fail_with_shot "the range bar did not show under the pointer"
}
show_range_bar
shot range-bar
requests_before=$(grep -cE 'OHLC|candles' "$work/requests" || true)
xdotool mousemove 919 128 click 1
xdotool mousemove 1200 200
wait_for -t 30 sh -c "[ \$(grep -cE 'OHLC|candles' '$work/requests') -gt $requests_before ]" || fail_with_shot "picking a range loaded no chart"
wait_for -t 30 chart_drawn || fail_with_shot "no chart after switching the range"
notch_settled
shot range-1w
[ "$(readout "$out/range-1w.png")" != "$rest" ] || fail "the readout did not show the week's change"

# 4. The samples price one coin: "Next coin" and "Previous coin" wrap round to it.
before=$(notch_now)
xdotool mousemove 1141 76 click 1
wait_redrawn "$before" "${notch_area[@]}" || fail_with_shot "Next coin did nothing"
before=$(notch_now)
xdotool mousemove 1104 76 click 1
wait_redrawn "$before" "${notch_area[@]}" || fail_with_shot "Previous coin did nothing"
before=$(notch_now)
xdotool mousemove 1200 200
wait_redrawn "$before" "${notch_area[@]}" || fail_with_shot "the buttons did not let go of the pointer"
shot stepped
[ "$(readout "$out/stepped.png")" = "$(readout "$out/range-1w.png")" ] || fail_with_shot "stepping round the one coin changed the readout"
[ "$(coloured 200 70 860 40 "$out/stepped.png")" -gt 400 ] || fail_with_shot "the chart went away after stepping"
[ "$(active)" = "$terminal" ] || fail_with_shot "a click in the notch took the keyboard"

# 5. With the providers gone, a range never loaded says "Chart is offline" in place of the chart.
kill "$server"
wait "$server" 2>/dev/null || true
show_range_bar
xdotool mousemove 947 128 click 1
xdotool mousemove 1200 200
notice_shows() { shot now; [ "$(coloured 200 70 860 40)" -lt 50 ] && "$magick" "$out/now.png" -crop 180x30+870+80 +repage -threshold 20% -format "%[fx:mean>0.01]" info: | grep -q 1; }
wait_for -t 60 notice_shows || fail_with_shot "no offline notice for a chart that cannot load"
shot offline

# 6. Leaving closes the notch.
xdotool mousemove 960 700
closed() { shot now; [ "$(now_level 960 150)" -gt 100 ]; }
wait_for closed || fail_with_shot "leaving did not close the notch"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "screenshots in $out"
