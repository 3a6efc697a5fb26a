#!/usr/bin/env bash
# Face Unlock over a keyring that hides a locked database's items, as KeePassXC's Secret Service does: the
# session bus's org.freedesktop.secrets is a stand-in whose only keyring is locked and whose searches find
# nothing. At a lock (logind's stand-in on a private system bus), Face Unlock does not arm, and the log
# says the keyring is locked, not that no face is enrolled. Screenshot in face_locked_keyring/ beside where
# ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
printf '{\n  "onboardingCompleted": true,\n  "faceUnlockEnabled": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' \
    >"$defaults"

/usr/bin/python3 -m dbusmock --session -t "$(dirname "$0")/../support/locked_secret_service.py" \
    >"$work/secrets.log" 2>&1 &
keyring=$!
wait_for secrets_up || fail "the locked keyring did not start: $(cat "$work/secrets.log")"
start_system_bus
start_logind_mock
start_openbox
xsetroot -solid "#808080"
pid=
trap 'end_journey ${pid:+"$pid"} "$logind" "$keyring" "$system_bus" "$wm"' EXIT

"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch window"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"

lock_session
wait_for grep -q "Lock: Face Unlock not armed (" "$log" || fail_with_shot "the lock was not seen"
line=$(grep "Lock: Face Unlock not armed (" "$log" | tail -1)
echo "$line"
case $line in *"the keyring is locked"*) ;; *) fail "the arm line does not say the keyring is locked: $line" ;; esac
case $line in *"no face enrolled"*) fail "a locked keyring was taken for one without a face: $line" ;; esac
shot locked
locker_unlocks
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "face unlock over a locked keyring journey passed; screenshot in $out"
