#!/usr/bin/env bash
# One face look of the real test build, on a virtual X display with openbox and a tray host: the test hook
# LUMRIK_TEST_FACE_LOOK starts a face scan against a template no face matches, and LUMRIK_TEST_FRAMES makes
# the program's camera play the portraits. The log must show the look open the frame source, load the
# landmark model, analyse frames with a face, end the scan once as not recognised after its 15 rejected
# frames, stop the camera and release the model; no picture or descriptor reaches the log. Until the look the
# program has none of the face libraries loaded (dlib, OpenCV, BLAS: the face analysis module); the look
# opens the module.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

portraits=$(cd "$(dirname "$0")/../fixtures/portraits" && pwd)
if [ ! -s "$portraits/grace_hopper.jpg" ] || [ ! -s /usr/share/dlib/shape_predictor_68_face_landmarks.dat ]; then
    echo "SKIP: portraits (scripts/fetch_portraits.sh) or the landmark model (libdlib-data) missing"
    exit 77
fi
# The camera plays one portrait over and over.
frames=$work/frames
mkdir -p "$frames"
cp "$portraits/grace_hopper.jpg" "$frames/"
printf '{\n  "onboardingCompleted": true\n}\n' >"$defaults"

start_openbox
start_trayer
LUMRIK_TEST_FRAMES=$frames LUMRIK_TEST_FACE_LOOK=6 "$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" "$wm" "$tray_pid"' EXIT

face_libraries='liblumrik-face\.so|libdlib|libopencv|libopenblas|liblapack|libtbb'
wait_for -t 60 closed_notch_shown || fail_with_shot "the closed notch did not show"
maps=$(cat "/proc/$pid/maps")
# A machine too slow to show the notch within the look's six seconds gives nothing to compare.
if ! grep -q "Face analysis module opened" "$log"; then
    ! grep -qE "$face_libraries" <<<"$maps" ||
        fail "face libraries loaded before any look: $(grep -oE "[^/]*($face_libraries)[^ ]*" <<<"$maps" | sort -u | tr '\n' ' ')"
fi

ended() { grep -q "Test look ended" "$log" || ! kill -0 "$pid" 2>/dev/null; }
wait_for -t 90 ended || fail "the look never ended"
kill -0 "$pid" 2>/dev/null || fail "the program ended during the look"
# The model is released once the camera has stopped.
wait_for grep -q "Face models released" "$log" || fail "the landmark model was not released"
grep -q "liblumrik-face\.so" "/proc/$pid/maps" || fail "the look did not open the face analysis module"

line() { grep -n "$1" "$log" | head -1 | cut -d: -f1; }
for text in "Frame source opened" "Face models loaded in" "Frame analysed: 1 faces" \
    "Scan notRecognized: 0 matching, 15 rejected frames" "Face camera stopped after" "Face models released" \
    "Test look ended: notRecognized"; do
    [ -n "$(line "$text")" ] || fail "no \"$text\" in the log"
done
[ "$(grep -c "Test look ended" "$log")" -eq 1 ] || fail "the scan ended more than once"
[ "$(line "Face models loaded in")" -lt "$(line "Frame analysed: 1 faces")" ] || fail "a frame analysed before the model"
last_frame=$(grep -n "Frame analysed" "$log" | tail -1 | cut -d: -f1)
[ "$last_frame" -lt "$(line "Face models released")" ] || fail "a frame analysed after the model was released"
# Only counts and times are logged: no picture bytes or vectors.
! grep -qE "([-0-9.e]+[, ]+){8}" "$log" || fail "face data in the log"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
