#!/usr/bin/env bash
# Face unlock at a lock of the real test build, on a virtual X display with openbox, a tray host and a
# terminal that has the keyboard, with logind's stand-in on a private system bus holding this process's
# session (XDG_SESSION_ID) and a locker that follows logind.
# First a lock while Face Unlock is off and no face is saved: nothing arms, the log says why with the Linux
# reasons, Control pressed twice starts no look. Then a face is saved (the stored form, made from a
# public-domain portrait and put in gnome-keyring by lumrik_e2e_face_template) and Face Unlock is on. The
# camera (LUMRIK_TEST_FRAMES, paced) first plays another person's portrait: at the lock a presence probe
# looks; after 2 s without input a pointer move is someone coming back and a scan looks; Control pressed
# twice starts a keyboard scan; none ends matched, no Unlock reaches logind (the stand-in's call log), and
# the locker's own unlock plays the check ring and stops the watching. Then at the next lock the camera
# sees nobody, and the owner comes back blinking (lumrik_e2e_blinking_face): a pointer move after 2 s
# without input, a scan, a match, and exactly one Unlock of our session; the locker follows it and the
# notch plays the face success. Started again with another camera than the face's, a lock's unlock brings the
# notch's hint to set Face Unlock up for it, whose Set Up opens Settings › Lock Screen.
# While locked the notch and the keyboard focus stay as they were; no key code reaches the log. Screenshots
# in face_unlock/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

portraits=$(cd "$(dirname "$0")/../fixtures/portraits" && pwd)
if [ ! -s "$portraits/grace_hopper.jpg" ] || [ ! -s "$portraits/astronaut.png" ] ||
    [ ! -s /usr/share/dlib/shape_predictor_68_face_landmarks.dat ]; then
    echo "SKIP: portraits (scripts/fetch_portraits.sh) or the landmark model (libdlib-data) missing"
    exit 77
fi
start_screenshots

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' >"$defaults"

# The camera's pictures, one folder for each scene; LUMRIK_TEST_FRAMES names a link to the one playing,
# read as each look opens the camera. The owner's face blinks (a scan accepts a face only after a blink, and
# a still picture never blinks); the saved face is made from the same picture with open eyes.
"$LUMRIK_E2E_BLINKING_FACE" "$work/owner" >"$work/blinking_face.log" 2>&1 ||
    fail "no blinking face: $(cat "$work/blinking_face.log")"
mkdir -p "$work/other" "$work/nobody"
cp "$portraits/grace_hopper.jpg" "$work/other/"
convert -size 640x480 xc:gray50 "$work/nobody/empty.png"
frames=$work/frames
camera_plays "$work/other"

start_keyring

start_system_bus
start_logind_mock

start_openbox
pid=
terminal_pid=
trap 'end_journey ${pid:+"$pid"} ${terminal_pid:+"$terminal_pid"} "$logind" "$keyring" "$system_bus" "$wm" ${tray_pid:+"$tray_pid"}' EXIT
start_trayer
start_terminal typing "cat >$work/typed.txt"
focus_before=$(active)

start_lumrik() {
    LUMRIK_TEST_FRAMES=$frames LUMRIK_TEST_FRAMES_PACED=1 "$binary" >>"$log" 2>&1 &
    pid=$!
    wait_for xdotool search --name 'Lumrik Notch' || fail "no notch window"
    wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"
}
start_lumrik
band=(560 0 800 40)
wait_settled "${band[@]}" || fail_with_shot "the notch did not settle"
notch_before=$(screen_digest "${band[@]}")

# The program's unlocks of all sessions on the manager (its Unlock calls on our session: unlock_calls).
no_unlock_sessions() {
    local method
    for method in UnlockSessions UnlockSession; do
        ! login1 /org/freedesktop/login1 org.freedesktop.DBus.Mock.GetMethodCalls "$method" | grep -q "uint64" || return 1
    done
}
locked_hint() {
    gdbus call --system --dest org.freedesktop.login1 --object-path "$session" \
        --method org.freedesktop.DBus.Properties.Get org.freedesktop.login1.Session LockedHint
}
unlocked() { locked_hint | grep -q false; }
# Someone could come back: since_lock is the time of the lock.
away() { away_since "$since_lock"; }
notch_back() { [ "$(screen_digest "${band[@]}")" = "$notch_before" ]; }
still_as_before() {
    [ "$(active)" = "$focus_before" ] || fail_with_shot "the keyboard focus moved while locked ($1)"
    [ "$(screen_digest "${band[@]}")" = "$notch_before" ] || fail_with_shot "the notch changed while locked ($1)"
}

# 1. Not ready: Face Unlock off, no face saved. Nothing arms; Control twice starts no look.
lock_session
wait_for grep -q "Lock: Face Unlock not armed (" "$log" || fail_with_shot "the lock was not seen"
line=$(grep "Lock: Face Unlock not armed (" "$log" | tail -1)
for reason in "Face Unlock off" "no face enrolled"; do
    case $line in *"$reason"*) ;; *) fail "the arm line misses \"$reason\": $line" ;; esac
done
xdotool key --delay 120 ctrl ctrl a
wait_settled "${band[@]}" || true
shot not_armed
still_as_before "not armed"
! grep -q "double tap\|scan (" "$log" || fail "a look started while not armed"
locker_unlocks
wait_for grep -q "Return detector stopped\|Unlocked →" "$log" || true
kill -TERM "$pid"
wait "$pid" || fail "exit status $? after the unarmed lock"
pid=

# The owner's face saved, Face Unlock on.
# (in the keyring item's stored form, made from the owner's picture)
"$LUMRIK_E2E_FACE_TEMPLATE" "$work/owner/face.png" --save 2>"$work/face_template.log" ||
    fail "the face could not be saved: $(cat "$work/face_template.log")"
secret-tool search --all service com.quorvanta.app.faceunlock 2>&1 | grep -q "^attribute.account = template-v2" ||
    fail "no face item in the keyring"
printf '{\n  "onboardingCompleted": true,\n  "faceUnlockEnabled": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' \
    >"$defaults"
activate_window "$terminal"
start_lumrik
wait_settled "${band[@]}" || fail_with_shot "the notch did not settle"
notch_before=$(screen_digest "${band[@]}")

# 2. Lock (a presence probe looks at once), 2 s without input, a pointer move: someone is back, a scan looks.
lock_session
wait_for logged 1 "Lock: armed" || fail_with_shot "the lock was not armed: $(grep 'not armed' "$log" | tail -1)"
since_lock=$(microseconds)
wait_for logged 1 "Locked (.* → probe" || fail_with_shot "no presence probe at the lock"
wait_for logged 1 "Watching for input (4 Hz)" || fail_with_shot "no input watch while armed"
wait_for away || fail "the display never went idle (idle $(x_idle_ms) ms)"
still_as_before "armed, before the return"
shot locked
# Input while a probe looks is not a return (the watch pauses): the pointer moves once the watch runs and
# nobody has touched anything for 2 s, again after each look that came between.
come_back() {
    logged 1 "Someone is back" && return 0
    if watching_for_return && away; then
        xdotool mousemove --sync 900 600 mousemove --sync 960 640
    fi
    return 1
}
wait_for -t 90 come_back || fail_with_shot "the return was not seen"
# The return starts a scan at once, or a presence probe whose attentive face starts it.
wait_for logged 1 "Someone is back.* → scan (returned)\|Probe saw an attentive face → scan (" ||
    fail_with_shot "no scan on the return: $(grep 'Someone is back\|Probe' "$log" | tail -2)"
# Refused, or no face seen in the scan's time when the machine is slow to load the landmark model.
wait_for -t 60 logged 1 "Scan ended: notRecognized\|Scan ended: noFace" ||
    fail_with_shot "another person's face was not refused: $(grep 'Scan ended' "$log" | tail -1)"
# 3. Control pressed twice: a keyboard scan (unless the lock's camera time is spent), refused too.
xdotool key --delay 150 ctrl ctrl
wait_for logged 1 "double tap → " || fail_with_shot "Control twice was not seen"
if logged 1 "double tap → scan (keyboard)"; then
    wait_for -t 60 logged 2 "Scan ended: " || fail_with_shot "the keyboard scan did not end"
fi
still_as_before "refused faces"
shot refused
[ "$(unlock_calls)" = 0 ] || fail "an Unlock was asked for another person's face"
locked_hint | grep -q true || fail "the session was unlocked for another person's face"
grep -q "Stopped watching for input\|Watching for input" "$log" || true
# The locker unlocks by itself: the check ring, everything of the lock stops.
locker_unlocks
wait_for logged 1 "Return detector stopped" || fail "the return detector kept running after the unlock"
wait_for logged 1 "Lock-screen picture shown: .*check ring" || fail_with_shot "no check ring after the locker's unlock"
wait_for notch_back || fail_with_shot "the notch did not return"

# 4. The owner comes back: at the lock the camera sees nobody; once the watch runs and nobody has touched
# anything for 2 s, the owner sits down blinking and moves the pointer: a scan, a match, one Unlock. The log
# from here on: since_mark TEXT.
camera_plays "$work/nobody"
# (2 s after the last input: a lock by hand keeps automatic looks quiet for a while)
wait_for idle_for 2000 || fail "the display never went idle (idle $(x_idle_ms) ms)"
mark=$(wc -l <"$log")
since_mark() { tail -n +"$((mark + 1))" "$log" | grep -q "$1"; }
lock_session
wait_for since_mark "Lock: armed" || fail_with_shot "the second lock was not armed"
since_lock=$(microseconds)
wait_for since_mark "Locked (.* → probe" || fail_with_shot "no presence probe at the second lock"
wait_for -t 60 since_mark "Probe ended: no attentive face" || fail_with_shot "the probe at the lock saw a face"
still_as_before "armed, nobody there"
owner_back() {
    since_mark "Someone is back" && return 0
    if watching_for_return && away; then
        camera_plays "$work/owner/camera"
        xdotool mousemove --sync 700 500 mousemove --sync 760 540
    fi
    return 1
}
wait_for -t 90 owner_back || fail_with_shot "the owner's return was not seen"
wait_for since_mark "Someone is back.* → scan (returned)\|Probe saw an attentive face → scan (" ||
    fail_with_shot "no scan on the owner's return: $(grep 'Someone is back\|Probe' "$log" | tail -2)"
wait_for -t 60 since_mark "Scan ended: matched" ||
    fail_with_shot "the owner's face was not recognised: $(grep 'Scan ended' "$log" | tail -1)"
wait_for since_mark "Asked logind to unlock this session" || fail_with_shot "no unlock was asked for"
wait_for unlocked || fail_with_shot "the session stayed locked"
wait_for since_mark "Return detector stopped" || fail "the return detector kept running after the face unlock"
wait_for since_mark "Lock-screen picture shown: .*face success" || fail_with_shot "no face success after the face unlock"
shot face_success
[ "$(unlock_calls)" = 1 ] || fail "$(unlock_calls) Unlock calls for one face unlock"
wait_for notch_back || fail_with_shot "the notch did not return after the face unlock"
! since_mark "did not unlock the session" || fail "the followed unlock was taken for a refusal"

no_unlock_sessions || fail "all sessions were asked to unlock"
! grep -qi "keycode\|keysym" "$log" || fail "a key code reached the log"
[ "$(log_count "Frame source opened")" = "$(log_count "Face camera stopped after")" ] || fail "a camera was left open"
# Face Unlock on: the models load with the first look and stay loaded for the looks of both locks.
[ "$(log_count "Face models loaded in")" = 1 ] ||
    fail "the face models were loaded $(log_count "Face models loaded in") times for the looks of two locks"
[ "$(log_count "Face models released")" = 0 ] || fail "the face models were released while Face Unlock is on"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
wait_settled "${band[@]}" || true
shot after
# Quits the program, which must end cleanly: quit_lumrik WHEN
quit_lumrik() {
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "exit status $status $1"
}
quit_lumrik "after the locks"

# 4. The camera in use is not the one the face was set up with: the unlock after the next lock asks, in the
# notch, to set Face Unlock up for it; its Set Up opens Settings › Lock Screen.
xdotool mousemove --sync 20 900
LUMRIK_TEST_CAMERA="1111:2222:Desk Camera" start_lumrik
lock_session
wait_for logged 2 "Lock: armed" || fail_with_shot "the lock was not armed with the other camera"
wait_for logged 1 'not set up with the camera in use ("Desk Camera")' ||
    fail_with_shot "the camera without the face was not noticed"
locker_unlocks
wait_for banner_has_button "Set Up" || fail_with_shot "no camera hint after the unlock"
read -r bx by < <(wait_stable banner_button_at "Set Up") || fail_with_shot "the hint kept moving"
# The pointer on the banner's texts holds it up while it is looked at.
xdotool mousemove --sync $((bx - 160)) "$by"
read -r bx by < <(settled_read 560 30 800 70 banner_button_at "Set Up") || fail_with_shot "the hint kept moving"
shot camera_hint
xdotool mousemove --sync "$bx" "$by" click 1
wait_for xdotool search --onlyvisible --name "^Lumrik Settings$" || fail_with_shot "Set Up did not open the settings"
wait_for place_shows faceDelete || fail_with_shot "Set Up did not open the Lock Screen page"
wait_settled 0 0 1920 1080 || true
shot camera_hint_settings
quit_lumrik "after the camera hint"
echo "PASS"
