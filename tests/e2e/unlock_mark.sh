#!/usr/bin/env bash
# The unlock mark of the real test build, on a virtual X display with openbox and a tray host: logind's
# stand-in on a private system bus holds this process's session with a locker that follows logind, a
# gnome-keyring on the session bus holds a saved face, Face Unlock is on and the camera plays a picture
# without a face (LUMRIK_TEST_FRAMES). A lock arms face unlock; the locker alone unlocks it (no face): the
# closed notch draws the green check ring in its right wing, then returns to its normal content. Frames are
# read from Xvfb's screen file; screenshots and the frames with the mark in unlock_mark/ beside where ctest
# runs it.
set -euo pipefail
binary=$1
e2e_reads_frames=1
source "$(dirname "$0")/common.sh"
here=$(cd "$(dirname "$0")" && pwd)
frame() { "$here/framebuffer.py" "$@"; }
screen=$LUMRIK_E2E_FBDIR/Xvfb_screen0

out=${LUMRIK_E2E_OUTPUT:-$PWD}/unlock_mark
rm -rf "$out" && mkdir -p "$out"
shot() { import -window root "$out/$1.png"; }
fail_with_shot() { shot failure || true; fail "$* (see $out/failure.png)"; }

printf '{\n  "onboardingCompleted": true,\n  "faceUnlockEnabled": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' \
    >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"

# The Secret Service with a saved face (a template no picture matches: this lock is not unlocked by face).
printf pw | gnome-keyring-daemon --foreground --unlock --components=secrets >"$work/keyring.log" 2>&1 &
keyring=$!
secrets_up() {
    gdbus call --session --dest org.freedesktop.DBus --object-path /org/freedesktop/DBus \
        --method org.freedesktop.DBus.NameHasOwner org.freedesktop.secrets | grep -q true
}
wait_for secrets_up || fail "gnome-keyring did not start"
printf '{"version":2,"printRevision":1,"samples":[],"printThreshold":0.3,"geometryThreshold":0.1,"createdAt":0}' |
    secret-tool store --label="Lumrik face" xdg:schema com.quorvanta.app.Secret \
        service com.quorvanta.app.faceunlock account template-v2 || fail "the face was not saved"

# The camera plays a grey picture: no face, no look ends in a match.
frames=$work/frames
mkdir -p "$frames"
convert -size 320x240 xc:gray50 "$frames/empty.png"

start_system_bus
start_logind_mock

start_openbox
pid=
trap 'end_journey ${pid:+"$pid"} "$logind" "$keyring" "$system_bus" "$wm" ${tray_pid:+"$tray_pid"}' EXIT
start_trayer
xdotool mousemove --sync 300 900
LUMRIK_TEST_FRAMES=$frames "$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch window"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"
band=(560 0 800 60)
wing=(1000 0 140 60) # the closed notch's right wing and a margin around it
wait_settled "${band[@]}" || fail_with_shot "the notch did not settle"
shot before
notch_before=$(screen_digest "${band[@]}")
[ "$(frame green "$screen" "${wing[@]}" | cut -d' ' -f2)" -eq 0 ] || fail_with_shot "green in the notch before the lock"

# Lock: the session's LockedHint and its Lock signal, as a screen locker sets them; face unlock arms.
login1 $session org.freedesktop.login1.Session.SetLockedHint true >/dev/null
login1 $session org.freedesktop.login1.Session.Lock >/dev/null
wait_for grep -q "Lock: armed" "$log" || fail_with_shot "the lock was not armed"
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
notch_back() { [ "$(screen_digest "${band[@]}")" = "$notch_before" ]; }
wait_for notch_back || fail_with_shot "the notch did not return"
[ "$(frame green "$screen" "${wing[@]}" | cut -d' ' -f2)" -eq 0 ] || fail_with_shot "green left in the notch"
shot after
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "PASS"
