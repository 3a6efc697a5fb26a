#!/usr/bin/env bash
# A terminal stays quiet through a new user's first run: the first-run window from Get Started to Start
# Using Lumrik, the guided tour that follows, and every page of the settings window. The program runs with
# its diagnosis lines on (the journey reads the places of buttons from them), each line marked with its
# level: anything but a debug line (which only --verbose shows) is something the default level would
# print to the terminal, and fails the journey, as does a helper program's own output.
# Screenshots in quiet_first_run/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
export QT_MESSAGE_PATTERN='%{type} %{category}: %{message}'

start_screenshots
# Lines a user would see on the terminal without --verbose, but for the market services' failures (they are
# unreachable here, and write those at error level).
printed() { grep -v '^debug ' "$log" | without_offline_market_lines; }

start_openbox
xsetroot -solid '#808080'
start_trayer
start_terminal quiet-first-run-terminal "cat > /dev/null"
xdotool mousemove 300 700
"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid"' EXIT

wait_for xdotool search --onlyvisible --name "Welcome to Lumrik" || fail_with_shot "no first-run window"
window=$(xdotool search --onlyvisible --name "Welcome to Lumrik" | head -1)
read -r wx wy ww wh < <(window_geometry "$window")
wait_for onboarding_shows "button Get Started" || fail_with_shot "no Get Started"
shot welcome
mark_log
first_run_press "button Get Started"
# Continue until the finish page (a button logs its place when it shows somewhere new: Continue keeps the
# last place it logged while it stays where it was).
wait_settled "$wx" "$wy" "$ww" "$wh" || true
for _ in 1 2 3 4 5 6; do
    onboarding_shows "button Start Using Lumrik" && break
    before=$(screen_digest "$wx" "$wy" "$ww" "$wh")
    first_run_press "button Continue"
    wait_redrawn "$before" "$wx" "$wy" "$ww" "$wh" || fail_with_shot "Continue showed nothing new"
    wait_settled "$wx" "$wy" "$ww" "$wh" || true
done
wait_for onboarding_shows "button Start Using Lumrik" || fail_with_shot "no finish page"
shot finish
first_run_press "button Start Using Lumrik"

# The guided tour, to its end.
wait_for grep -q "Guided tour started with" "$log" || fail_with_shot "the guided tour did not start"
wait_for grep -q "Tour spotlight at" "$log" || fail_with_shot "the tour placed nothing"
click_tour_card
shot tour
xdotool key Escape
wait_for grep -q "Guided tour ended" "$log" || fail_with_shot "Escape did not end the guided tour"

# Every page of the settings window.
open_settings_from_tray
for section in $(grep -o 'Settings control sidebar\.[A-Za-z]* at' "$log" | awk '{print $3}' | sed 's/sidebar\.//' | sort -u); do
    click_sidebar "$section" || fail_with_shot "no sidebar entry $section"
    wait_settled 0 0 1920 1080 || true
done
shot settings
xdotool mousemove 300 700

[ -z "$(printed)" ] || fail_with_shot "printed without --verbose: $(printed)"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
[ -z "$(printed)" ] || fail "printed without --verbose while quitting: $(printed)"
echo "screenshots in $out"
