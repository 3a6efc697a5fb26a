#!/usr/bin/env bash
# The first-run window as a new user meets it, in a fresh home:
# The home is new but for a watchlist of two coins (the wire samples price BTC, ETH and SOL) and the crypto
# page of its own; onboarding has not been completed.
#  1. The window opens 760 × 640 in the middle of the screen and leaves the keyboard with the terminal.
#  2. A click gives it the keyboard; Ctrl+W (and the window manager's close) is refused with a beep on the
#     welcome, personalize and privacy pages.
#  3. Personalize: a click on the SOL chip stores SOL in the watchlist; the notch's coin strip then lists it.
#  4. "Start Using Lumrik" stores onboardingCompleted, closes the window, hands the keyboard back to the
#     terminal and asks the in-notch tour to start, once.
#  5. A second start opens no window.
# Screenshots of every page are kept in onboarding/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

out=${LUMRIK_E2E_OUTPUT:-$PWD}/onboarding
rm -rf "$out" && mkdir -p "$out"
shot() { import -window root "$out/$1.png"; }
fail_with_shot() { shot failure || true; fail "$@"; }
defaults=$XDG_CONFIG_HOME/Lumrik/defaults.conf
setting() { # key
    /usr/bin/python3 -c 'import json, sys
print(json.dumps(json.load(open(sys.argv[1])).get(sys.argv[2]), separators=(",", ":")))' "$defaults" "$1" 2>/dev/null
}

printf '%s\n' '{' '  "separateCryptoAndStocks": true,' '  "trackedCryptoIds": ["BTC","ETH"]' '}' >"$defaults"
serve_wire_samples --synthetic-coins COINBASE KRAKEN DEXSCREENER
trap 'end_journey "$server" "${pid:-}" "${tray_pid:-}" "${terminal_pid:-}" "${wm:-}"' EXIT
start_openbox
xsetroot -solid '#808080'
start_trayer bottom
typed=$work/typed.txt
start_terminal onboarding-terminal "cat > '$typed'"

"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --onlyvisible --name "Welcome to Lumrik" || fail_with_shot "no first-run window"
window=$(xdotool search --onlyvisible --name "Welcome to Lumrik" | head -1)
geometry() {
    xwininfo -id "$window" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4}
        /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}
read -r wx wy ww wh < <(wait_stable geometry)
[ "$ww" -eq 760 ] && [ "$wh" -eq 640 ] || fail_with_shot "window $ww x $wh"
# Centred across the screen and within the space the panels leave.
centre=$((wx + ww / 2))
[ "$centre" -ge 959 ] && [ "$centre" -le 961 ] || fail_with_shot "window not centred across: x $wx"
[ $((wy + wh / 2)) -ge 500 ] && [ $((wy + wh / 2)) -le 560 ] || fail_with_shot "window not centred: y $wy"
window_settled() { wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the window kept moving"; }
window_settled
[ "$(active)" = "$terminal" ] || fail_with_shot "the window took the keyboard by itself (active $(active))"
shot welcome

# A place logged by the window's buttons and choices, once the window stands still.
place() { grep "Onboarding $1 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
press() { # "button TEXT" or "choice NAME"
    local at
    at=$(settled_read "$wx" "$wy" "$ww" "$wh" place "$1") && [ -n "$at" ] || fail_with_shot "no $1"
    # shellcheck disable=SC2086 # two numbers
    xdotool mousemove --sync $at click 1
}
refusals() { grep -c "Onboarding: close refused" "$log" || true; }
refused_at_least() { [ "$(refusals)" -ge "$1" ]; }
refused() { # count
    xdotool key --clearmodifiers ctrl+w
    wait_for refused_at_least "$1" || fail_with_shot "Ctrl+W was not refused"
    xdotool search --onlyvisible --name "Welcome to Lumrik" >/dev/null || fail_with_shot "the window closed"
}

# A click on the greeting gives the window the keyboard.
xdotool mousemove --sync $((wx + 380)) $((wy + 300)) click 1
own_window() { [ "$(active)" = "$(printf '0x%x' "$window")" ]; }
wait_for own_window || fail_with_shot "the window did not take the keyboard when clicked (active $(active))"
refused 1
# The window manager's close is refused the same way.
wmctrl -i -c "$(printf '0x%x' "$window")"
wait_for refused_at_least 2 || fail_with_shot "the window manager's close was not refused"
xdotool search --onlyvisible --name "Welcome to Lumrik" >/dev/null || fail_with_shot "the window closed"

press "button Get Started"
wait_for grep -q "Onboarding choice SOL at" "$log" || fail_with_shot "no personalize page"
window_settled
shot personalize
refused 3
press "choice SOL"
sol_stored() { [ "$(setting trackedCryptoIds)" = '["BTC","ETH","SOL"]' ]; }
wait_for sol_stored || fail_with_shot "SOL not stored: $(setting trackedCryptoIds)"
window_settled
shot personalize-sol

press "button Continue"
offered() { [ "$(setting shareUsageCountsOffered)" = true ]; }
wait_for offered || fail_with_shot "the privacy page was not shown"
window_settled
shot privacy
refused 4

press "button Continue"
wait_for grep -q "Onboarding button Start Using Lumrik at" "$log" || fail_with_shot "no finish page"
window_settled
shot finish

press "button Start Using Lumrik"
window_gone() { ! xdotool search --onlyvisible --name "Welcome to Lumrik" >/dev/null 2>&1; }
wait_for window_gone || fail_with_shot "the window did not close"
[ "$(setting onboardingCompleted)" = true ] || fail_with_shot "onboardingCompleted not stored"
wait_for terminal_active || fail_with_shot "the keyboard did not go back to the terminal (active $(active))"
[ "$(grep -c "Guided tour: start asked" "$log")" -eq 1 ] || fail_with_shot "the tour was not asked once"
# The guided tour follows; once clicked into, Escape ends it.
wait_for grep -q "Tour step settled: openNotch" "$log" || fail_with_shot "the guided tour did not start"
click_tour_card
xdotool key Escape
wait_for grep -q "Guided tour ended" "$log" || fail_with_shot "Escape did not end the guided tour"
[ "$(setting guidedTourCompleted)" = true ] || fail_with_shot "the tour's completion was not stored"
[ "$(refusals)" -eq 4 ] || fail_with_shot "more refusals than closes asked for"
# The notch follows the new coin: opened, its coin strip lists SOL.
xdotool mousemove 960 300
xdotool mousemove --sync 1010 18
wait_for sh -c "grep 'Coin strip:' '$log' | tail -1 | grep -q 'SOL@'" || fail_with_shot "the notch's strip never showed SOL"
wait_settled 560 0 800 420 || fail_with_shot "the notch kept moving"
shot notch-sol
xdotool mousemove 960 700

# A second start: the launch finishes and no first-run window opens.
kill -TERM "$pid"
wait "$pid" || true
"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "Launch step 22" "$log" || fail "the second launch did not finish"
# The middle of the screen, where the window would open, stands still a while.
rest_still 2 560 200 800 680 || fail_with_shot "the screen kept changing"
! grep -q "Onboarding window shown" "$log" || fail_with_shot "a second start opened the first-run window"
window_gone || fail_with_shot "a first-run window shows on the second start"
