#!/usr/bin/env bash
# Face enrolment of the real test build, on a virtual X display with openbox, a tray host and gnome-keyring on
# the journey's session bus. PAM reads the journey's own service folder (LUMRIK_TEST_PAM_DIR, through
# pam_start_confdir: preloading libpam-wrapper is refused by the test build's sanitizers), whose "lumrik"
# service stacks libpam-wrapper's pam_matrix with a password file of this account; the camera plays a head turning once around
# (LUMRIK_TEST_FRAMES, pictures made from the public-domain portrait by lumrik_e2e_turning_head, paced: each
# is analysed once, in order, however fast the machine analyses). Settings ›
# Lock Screen › Set Up…, the login password typed, the ring fills, Done: the face item is in the keyring
# (secret-tool), Face Unlock is on and reads ready; Delete takes the item away. No password lands in the
# keyring, the settings file or the log. Screenshots in face_enrolment/ beside where ctest runs it.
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

# The camera's pictures.
make_turning_head
# The system's password check: this account with a password only this journey knows.
make_password_check
printf '{\n  "onboardingCompleted": true\n}\n' >"$defaults"

# The keyring: its login keyring made and unlocked in the journey's home.
keyring=
pid=
tray_pid=
trap 'end_journey "$pid" "$keyring" "$wm" "$tray_pid"' EXIT
start_keyring

start_openbox
start_trayer
# LUMRIK_E2E_FACE_MODEL_DIR: the face print network of another copy (an unpacked package's) in place of the
# one installed on this machine.
LUMRIK_TEST_FACE_MODEL_DIR=${LUMRIK_E2E_FACE_MODEL_DIR:-} LUMRIK_TEST_PAM_DIR=$pam LUMRIK_TEST_FRAMES=$frames \
    LUMRIK_TEST_FRAMES_PACED=1 "$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the launch did not finish"
open_settings_from_tray
read -r wx wy ww wh < <(window_geometry "$settings")

open_settings_section LockScreen faceSetUp || fail_with_shot "the Lock Screen page did not show"
wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the page kept changing"
shot page
[ "$(face_items)" = 0 ] || fail "a face item before the set-up"

read -r sx sy < <(place faceSetUp)
xdotool mousemove --sync "$sx" "$sy" click 1
wait_for place_shows faceUnlockPassword || fail_with_shot "the set-up sheet did not ask for the password"
sheet=$(xdotool search --onlyvisible --name "^Set Up Face Unlock$" | head -1)
[ -n "$sheet" ] || fail_with_shot "no set-up sheet window"
read -r fx fy < <(place faceUnlockPassword)
xdotool mousemove --sync "$fx" "$fy" click 1
shot password
# A wrong password first: the system refuses it and nothing moves on.
xdotool type --delay 40 "not-the-password"
xdotool key Return
wait_for grep -q "Owner check refused the password" "$log" || fail_with_shot "the wrong password was not refused"
xdotool type --delay 40 "$password"
xdotool key Return
wait_for grep -q "Owner check passed" "$log" || fail_with_shot "the login password was not accepted"

# The ring fills: a picture of it while some ticks are green and the scan goes on (a machine that finishes
# the scan between two looks gets none).
sheet_box() {
    window_geometry "$sheet"
}
# Thousandths of the sheet drawn in the ticks' green.
green_share() {
    local kx ky kw kh
    read -r kx ky kw kh < <(sheet_box)
    import -window root -crop "${kw}x${kh}+${kx}+${ky}" +repage "$work/ring.png"
    convert "$work/ring.png" -fuzz 12% -fill black +opaque "rgb(48,209,88)" -fill white -opaque "rgb(48,209,88)" \
        -format "%[fx:int(mean*1000)]" info:
}
scan_ended() { grep -qE "Enrolled|Enrolment failed" "$log"; }
mid_scan() { scan_ended || [ "$(green_share)" -ge 3 ]; }
# The scan takes as long as the machine needs for the pictures (the camera plays them at its pace).
scan_began=$SECONDS
wait_progressing frames_analysed mid_scan || fail_with_shot "the ring never turned green"
scan_ended || cp "$work/ring.png" "$out/ring-mid-scan.png"
wait_progressing frames_analysed scan_ended || fail_with_shot "the scan did not end"
echo "the scan ended after $((SECONDS - scan_began)) s and $(frames_analysed) analysed frames"
grep -q "Enrolled" "$log" || fail_with_shot "the scan did not complete: $(grep 'Enrolment failed' "$log" | tail -1)"
wait_for place_shows faceSheetDone || fail_with_shot "no Done after the scan"
read -r kx ky kw kh < <(sheet_box)
wait_settled "$kx" "$ky" "$kw" "$kh" || fail_with_shot "the sheet kept changing"
shot complete
[ "$(face_items)" = 1 ] || fail_with_shot "no face item in the keyring after the scan"
read -r dx dy < <(place faceSheetDone)
xdotool mousemove --sync "$dx" "$dy" click 1
gone() { ! xdotool search --onlyvisible --name "^Set Up Face Unlock$" >/dev/null; }
wait_for gone || fail_with_shot "Done did not close the sheet"

# Face Unlock switched itself on; the page reads ready.
enabled() { grep -q '"faceUnlockEnabled": true' "$defaults"; }
wait_for enabled || fail_with_shot "Face Unlock was not switched on"
wait_for place_shows faceDelete || fail_with_shot "the page shows no saved face"
wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the page kept changing"
shot ready

# No password anywhere of the program's: keyring items, settings, log, the home folder's files.
secret-tool search --all service com.quorvanta.app.faceunlock >"$work/items.txt" 2>&1 || true
! grep -q "$password" "$work/items.txt" || fail "the password is in the keyring"
! grep -q "$password" "$log" || fail "the password is in the log"
! grep -rlq --exclude-dir=pam "$password" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME" ||
    fail "the password is in a file of the program"

# Delete takes the face away.
read -r ex ey < <(place faceDelete)
xdotool mousemove --sync "$ex" "$ey" click 1
no_face() { [ "$(face_items)" = 0 ]; }
wait_for no_face || fail_with_shot "Delete left the face item"
wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the page kept changing"
shot deleted

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq 0 ] || fail "exit status $status"
