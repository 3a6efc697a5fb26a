#!/usr/bin/env bash
# The real program with every market service unreachable (the closed local port common.sh points them at):
# once the prices are taken as offline and the offline banner has gone, the closed notch is not an empty
# black bar: a quiet offline mark stands at its centre. With coins and stocks on
# pages of their own, the open crypto page then says it in the banner's words ("Prices are offline",
# "Lumrik will keep trying."), in English, German and Japanese. Screenshots in notch_prices_offline/ beside
# where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
start_desktop -fg white -bg white -geometry 1920x1070+0+0

# Light pixels (the mark, nothing bigger) at the centre of the dark closed notch, on a fresh screenshot NAME.
offline_mark_shows()
{
    shot "$1"
    local light
    light=$("$magick" "$out/$1.png" -crop "40x20+940+2" +repage -colorspace gray -threshold 30% \
        -format '%[fx:int(mean*w*h)]' info:)
    [ "$light" -gt 4 ] && [ "$light" -lt 150 ] && [ "$(shot_level "$1" 874 2)" -lt 40 ]
}

run_offline()
{
    local language=$1
    printf '{\n  "onboardingCompleted": true,\n  "language": "%s",\n  "separateCryptoAndStocks": true\n}\n' \
        "$language" >"$defaults"
    : >"$log"
    xdotool mousemove --sync 20 900
    "$binary" >"$log" 2>&1 &
    pid=$!
    trap 'end_journey "$pid"' EXIT
    wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel ($language)"
    wait_for -t 120 grep -q "Prices offline: notifying" "$log" || fail "the prices were never taken as offline ($language)"
    # The banner stays 7 s; the mark is read once it has gone and the closed notch stands still.
    wait_for -t 30 offline_mark_shows "closed-$language" ||
        fail "no offline mark in the closed notch ($language)"
    hover_notch
    wait_for notch_open || fail_with_shot "the notch did not open ($language)"
    notch_settled
    shot "open-$language"
    xdotool mousemove --sync 20 900
    kill -TERM "$pid"
    wait "$pid" || fail "exit status $? ($language)"
    trap - EXIT
}

run_offline en
run_offline de
run_offline ja
kill "$desktop" 2>/dev/null || true
echo "screenshots in $out"
