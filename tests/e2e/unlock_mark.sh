#!/usr/bin/env bash
# The unlock marks of the real test build, on a virtual X display with openbox and a tray host: logind's
# stand-in on a private system bus holds this process's session with a locker that follows logind, a
# gnome-keyring on the session bus holds the owner's saved face (made from a public-domain portrait by
# lumrik_e2e_face_template) and Face Unlock is on. First the camera (LUMRIK_TEST_FRAMES) plays the owner
# blinking (lumrik_e2e_blinking_face): a lock arms face unlock, the probe at the lock sees her, a scan
# matches, logind is asked to unlock and the locker follows: the closed notch plays the face success. Then
# the camera plays a picture without a face: a lock arms face unlock, the locker alone unlocks it, and the
# closed notch draws the green check ring in its right wing. Each time the notch returns to its normal
# content. Frames are read from Xvfb's screen file; screenshots and the frames with the marks in
# unlock_mark/ beside where ctest runs it.
set -euo pipefail
binary=$1
e2e_reads_frames=1
source "$(dirname "$0")/common.sh"
portraits=$(cd "$(dirname "$0")/../fixtures/portraits" && pwd)
if [ ! -s "$portraits/astronaut.png" ] || [ ! -s /usr/share/dlib/shape_predictor_68_face_landmarks.dat ]; then
    echo "SKIP: portraits (scripts/fetch_portraits.sh) or the landmark model (libdlib-data) missing"
    exit 77
fi
here=$(cd "$(dirname "$0")" && pwd)
screen=$LUMRIK_E2E_FBDIR/Xvfb_screen0

start_screenshots

printf '{\n  "onboardingCompleted": true,\n  "faceUnlockEnabled": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' \
    >"$defaults"

# The Secret Service with the owner's saved face.
start_keyring
# The camera's pictures: the owner blinking, or a grey picture (no face, no look ends in a match).
# LUMRIK_TEST_FRAMES names a link to the one playing, read as each look opens the camera.
"$LUMRIK_E2E_BLINKING_FACE" "$work/owner" >"$work/blinking_face.log" 2>&1 ||
    fail "no blinking face: $(cat "$work/blinking_face.log")"
"$LUMRIK_E2E_FACE_TEMPLATE" "$work/owner/face.png" --save 2>"$work/face_template.log" ||
    fail "the face was not saved: $(cat "$work/face_template.log")"
mkdir -p "$work/nobody"
convert -size 320x240 xc:gray50 "$work/nobody/empty.png"
frames=$work/frames
camera_plays "$work/owner/camera"

start_system_bus
start_logind_mock

start_openbox
pid=
trap 'end_journey ${pid:+"$pid"} "$logind" "$keyring" "$system_bus" "$wm" ${tray_pid:+"$tray_pid"}' EXIT
start_trayer
xdotool mousemove --sync 300 900
LUMRIK_TEST_FRAMES=$frames LUMRIK_TEST_FRAMES_PACED=1 "$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch window"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"
band=(560 0 800 60)
wing=(1000 0 140 60) # the closed notch's right wing and a margin around it
wait_settled "${band[@]}" || fail_with_shot "the notch did not settle"
shot before
notch_before=$(screen_digest "${band[@]}")
[ "$(frame green "$screen" "${wing[@]}" | cut -d' ' -f2)" -eq 0 ] || fail_with_shot "green in the notch before the lock"

notch_back() { [ "$(screen_digest "${band[@]}")" = "$notch_before" ]; }

# 1. The owner in front of the camera: a lock (2 s after the last input: not a lock by hand, whose looks wait)
# is unlocked by her face, and the face success plays in the closed notch while frames are taken. A probe
# may see her (unless the landmark model takes longer to load than a probe looks), else she moves the
# pointer once the watch runs and nobody has touched anything for 2 s: a scan.
wait_for idle_for 2000 || fail "the display never went idle"
lock_session
wait_for logged 1 "Lock: armed" || fail_with_shot "the lock was not armed"
since_lock=$(microseconds)
face_unlocked() {
    logged 1 "Scan ended: matched" && return 0
    if watching_for_return && away_since "$since_lock"; then
        xdotool mousemove --sync 700 500 mousemove --sync 760 540
    fi
    return 1
}
wait_for -t 90 face_unlocked ||
    fail_with_shot "the owner's face did not unlock: $(grep 'Probe\|Scan ended\|No automatic look' "$log" | tail -2)"
frame capture "$screen" "$work/face_marks" 4 >/dev/null &
capture=$!
wait_for grep -q "Lock-screen picture shown: .*face success" "$log" || fail_with_shot "no face success"
wait "$capture"
[ "$(unlock_calls)" = 1 ] || fail "$(unlock_calls) Unlock calls for one face unlock"
frame green "$work/face_marks" "${wing[@]}" >"$work/face_green"
most=$(sort -k2 -n "$work/face_green" | tail -1)
[ "$(echo "$most" | cut -d' ' -f2)" -gt 30 ] ||
    fail_with_shot "no green face success in the wing: $(tr '\n' ' ' <"$work/face_green")"
frame png "$work/face_marks/$(echo "$most" | cut -d' ' -f1)" "$out/face_success.png"
wait_for notch_back || fail_with_shot "the notch did not return after the face success"
rm -rf "$work/face_marks"

# 2. Nobody in front of the camera: a lock arms face unlock and no look unlocks it.
camera_plays "$work/nobody"
lock_session
wait_for logged 2 "Lock: armed" || fail_with_shot "the second lock was not armed"
[ "$(screen_digest "${band[@]}")" = "$notch_before" ] || fail_with_shot "the notch changed while locked"

# The locker alone unlocks (the session's Unlock, as after a typed password): the check ring plays in the
# closed notch while frames are taken.
frame capture "$screen" "$work/marks" 6 >/dev/null &
capture=$!
login1 $session org.freedesktop.login1.Session.Unlock >/dev/null
wait_for grep -q "Lock-screen picture shown: Unlocked, check ring" "$log" || fail_with_shot "no check ring"
wait "$capture"
frame green "$work/marks" "${wing[@]}" >"$work/green"
most=$(sort -k2 -n "$work/green" | tail -1)
[ "$(echo "$most" | cut -d' ' -f2)" -gt 30 ] || fail_with_shot "no green check ring in the wing: $(tr '\n' ' ' <"$work/green")"
frame png "$work/marks/$(echo "$most" | cut -d' ' -f1)" "$out/check_ring.png"
# Then the notch returns to its normal content.
wait_for notch_back || fail_with_shot "the notch did not return"
[ "$(frame green "$screen" "${wing[@]}" | cut -d' ' -f2)" -eq 0 ] || fail_with_shot "green left in the notch"
shot after
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "PASS"
