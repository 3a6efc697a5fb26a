#!/usr/bin/env bash
# The first-run window as a new user meets it, in a fresh home:
# The home is new but for a watchlist of two coins (the wire samples price BTC, ETH and SOL) and the crypto
# page of its own; onboarding has not been completed. The test build's camera plays a head turning once
# around (LUMRIK_TEST_FRAMES, paced, as in face_enrolment.sh), the login password is checked by PAM over the
# journey's own service folder (libpam-wrapper's pam_matrix) and gnome-keyring keeps the saved face.
#  1. The window opens 760 × 640 in the middle of the screen with five pages and, the program being the
#     user's own start, takes the keyboard (a start at login leaves it: onboarding_keyboard.sh).
#  2. A click keeps it the keyboard; Ctrl+W (and the window manager's close) is refused with a beep on the
#     welcome, personalize and privacy pages.
#  3. Personalize: a click on the SOL chip stores SOL in the watchlist; the notch's coin strip then lists it.
#     Tab reaches the first chip, where Space unfollows BTC and follows it again.
#  4. Face Unlock: "Set Up Face Unlock" asks for the login password with the keyboard in the field (typed
#     without a click); a wrong one is refused with its message and an empty field, the right one starts
#     the scan; the ring fills, "Continue" shows "Face Unlock is on": the face is in the keyring
#     (secret-tool) and faceUnlockEnabled is stored. No password lands in the keyring, the settings, the log
#     or the terminal.
#  5. "Start Using Lumrik" stores onboardingCompleted, closes the window, hands the keyboard back to the
#     terminal and asks the in-notch tour to start, once.
#  6. A second start opens no window.
# Screenshots of every page are kept in onboarding/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

portraits=$(cd "$(dirname "$0")/../fixtures/portraits" && pwd)
module=/usr/lib/x86_64-linux-gnu/pam_wrapper/pam_matrix.so
if [ ! -s "$portraits/grace_hopper.jpg" ] || [ ! -s /usr/share/dlib/shape_predictor_68_face_landmarks.dat ] ||
    [ ! -e "$module" ]; then
    echo "SKIP: portraits (scripts/fetch_portraits.sh), the landmark model (libdlib-data) or libpam-wrapper missing"
    exit 77
fi
start_screenshots
setting() { # key
    /usr/bin/python3 -c 'import json, sys
print(json.dumps(json.load(open(sys.argv[1])).get(sys.argv[2]), separators=(",", ":")))' "$defaults" "$1" 2>/dev/null
}

printf '%s\n' '{' '  "separateCryptoAndStocks": true,' '  "trackedCryptoIds": ["BTC","ETH"]' '}' >"$defaults"
serve_wire_samples --synthetic-coins COINBASE KRAKEN DEXSCREENER
trap 'end_journey "$server" "${pid:-}" "${keyring:-}" "${tray_pid:-}" "${terminal_pid:-}" "${wm:-}"' EXIT

# The camera's pictures, the system's password check of this account, the keyring.
make_turning_head
make_password_check
start_keyring
start_openbox
xsetroot -solid '#808080'
start_trayer bottom
typed=$work/typed.txt
start_terminal onboarding-terminal "cat > '$typed'"

LUMRIK_TEST_PAM_DIR=$pam LUMRIK_TEST_FRAMES=$frames LUMRIK_TEST_FRAMES_PACED=1 "$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --onlyvisible --name "Welcome to Lumrik" || fail_with_shot "no first-run window"
grep -q "Onboarding window shown (required) steps 5" "$log" || fail_with_shot "the tour has no Face Unlock page"
window=$(xdotool search --onlyvisible --name "Welcome to Lumrik" | head -1)
geometry() {
    window_geometry "$window"
}
read -r wx wy ww wh < <(wait_stable geometry)
[ "$ww" -eq 760 ] && [ "$wh" -eq 640 ] || fail_with_shot "window $ww x $wh"
# Centred across the screen and within the space the panels leave.
centre=$((wx + ww / 2))
[ "$centre" -ge 959 ] && [ "$centre" -le 961 ] || fail_with_shot "window not centred across: x $wx"
[ $((wy + wh / 2)) -ge 500 ] && [ $((wy + wh / 2)) -le 560 ] || fail_with_shot "window not centred: y $wy"
window_settled() { wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the window kept moving"; }
window_settled
own_window() { [ "$(active)" = "$(printf '0x%x' "$window")" ]; }
wait_for own_window || fail_with_shot "the window of the user's start did not take the keyboard (active $(active))"
shot welcome
# No compositor draws here: the window is cut to its rounded shape, so its corners show the desktop's grey
# rather than black squares.
shot now
for corner in "$((wx + 2)) $((wy + 2))" "$((wx + ww - 3)) $((wy + 2))" "$((wx + 2)) $((wy + wh - 3))" \
    "$((wx + ww - 3)) $((wy + wh - 3))"; do
    read -r x y <<<"$corner"
    value=$(now_level "$x" "$y")
    [ "$value" -ge 100 ] || fail_with_shot "a black corner at $x,$y (level $value; the desktop is 128)"
done

# A place logged by the window's buttons and choices (each time one shows or moves), once the window stands
# still.
onboarding_place() { grep "Onboarding $1 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
press() { # "button TEXT" or "choice NAME"
    local at
    at=$(settled_read "$wx" "$wy" "$ww" "$wh" onboarding_place "$1") && [ -n "$at" ] || fail_with_shot "no $1"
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

# A click on the greeting keeps the window the keyboard.
xdotool mousemove --sync $((wx + 380)) $((wy + 300)) click 1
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
# The keyboard reaches the chips too: Tab lands on the first one (BTC, ringed), Space unfollows it and a second
# Space follows it again, at the end of the watchlist.
xdotool key --clearmodifiers Tab space
btc_left() { [ "$(setting trackedCryptoIds)" = '["ETH","SOL"]' ]; }
wait_for btc_left || fail_with_shot "Space on the first chip did not unfollow BTC: $(setting trackedCryptoIds)"
window_settled
shot personalize-keyboard
xdotool key --clearmodifiers space
btc_back() { [ "$(setting trackedCryptoIds)" = '["ETH","SOL","BTC"]' ]; }
wait_for btc_back || fail_with_shot "a second Space did not follow BTC again: $(setting trackedCryptoIds)"

press "button Continue"
offered() { [ "$(setting shareUsageCountsOffered)" = true ]; }
wait_for offered || fail_with_shot "the privacy page was not shown"
window_settled
shot privacy
refused 4

mark_log
press "button Continue"
wait_for onboarding_shows "button Set Up Face Unlock" || fail_with_shot "no Face Unlock page"
window_settled
shot face-intro
[ "$(face_items)" = 0 ] || fail "a face item before the set-up"

# The password field takes the keyboard as it shows: typed without a click. A wrong password first.
mark_log
press "button Set Up Face Unlock"
wait_for onboarding_shows "button Save" || fail_with_shot "no password field"
window_settled
xdotool type --delay 40 "not-the-password"
xdotool key Return
wait_for grep -q "Owner check refused the password" "$log" || fail_with_shot "the wrong password was not refused"
window_settled
shot face-password-refused
# The field is empty again and keeps the keyboard; the right password starts the scan.
mark_log
xdotool type --delay 40 "$password"
xdotool key Return
wait_for grep -q "Owner check passed" "$log" || fail_with_shot "the login password was not accepted"
wait_for onboarding_shows "button Cancel" || fail_with_shot "the scan did not start"
# The scan takes as long as the machine needs for the pictures (the camera plays them at its pace).
scan_began=$SECONDS
wait_progressing frames_analysed grep -qE "Enrolled|Enrolment failed" "$log" || fail_with_shot "the scan did not end"
echo "the scan ended after $((SECONDS - scan_began)) s and $(frames_analysed) analysed frames"
grep -q "Enrolled" "$log" || fail_with_shot "the scan failed: $(grep 'Enrolment failed' "$log" | tail -1)"
wait_for onboarding_shows "button Continue" || fail_with_shot "no Continue after the scan"
window_settled
shot face-scanned
[ "$(face_items)" = 1 ] || fail_with_shot "no face item in the keyring after the scan"

mark_log
press "button Continue"
wait_for onboarding_shows "button Continue" || fail_with_shot "the footer's Continue did not show"
enabled() { [ "$(setting faceUnlockEnabled)" = true ]; }
wait_for enabled || fail_with_shot "Face Unlock was not switched on"
window_settled
shot face-done
[ ! -s "$typed" ] || fail_with_shot "the terminal got keys: $(cat "$typed")"
secret-tool search --all service com.quorvanta.app.faceunlock >"$work/items.txt" 2>&1 || true
! grep -q "$password" "$work/items.txt" || fail "the password is in the keyring"
! grep -q "$password" "$log" || fail "the password is in the log"
! grep -rlq --exclude-dir=pam "$password" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" ||
    fail "the password is in a file of the program"

mark_log
press "button Continue"
wait_for onboarding_shows "button Start Using Lumrik" || fail_with_shot "no finish page"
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
