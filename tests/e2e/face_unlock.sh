#!/usr/bin/env bash
# Face unlock at a lock of the real test build, on a virtual X display with openbox and a tray host, with
# logind's stand-in on a private system bus holding this process's session (XDG_SESSION_ID): a lock while
# Face Unlock is off and no face is saved arms nothing and logs why, with the Linux reasons; the notch and
# the keyboard focus stay as they were while locked; Control pressed twice while locked but unarmed starts no
# look; no key code reaches the log. Screenshots in face_unlock/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

out=${LUMRIK_E2E_OUTPUT:-$PWD}/face_unlock
rm -rf "$out" && mkdir -p "$out"
shot() { import -window root "$out/$1.png"; }
fail_with_shot() { shot failure || true; fail "$* (see $out/failure.png)"; }

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' \
    >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"

start_system_bus
start_logind_mock

start_openbox
pid=
trap 'end_journey ${pid:+"$pid"} "$logind" "$system_bus" "$wm" ${tray_pid:+"$tray_pid"}' EXIT
start_trayer
xdotool mousemove --sync 300 900
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch window"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"
band=(560 0 800 40)
focus_before=$(active)
notch_before=$(screen_digest "${band[@]}")

# Lock: the session's LockedHint and its Lock signal, as a screen locker sets them.
login1 $session org.freedesktop.login1.Session.SetLockedHint true >/dev/null
login1 $session org.freedesktop.login1.Session.Lock >/dev/null
wait_for grep -q "Lock: Face Unlock not armed (" "$log" || fail_with_shot "the lock was not seen"
line=$(grep "Lock: Face Unlock not armed (" "$log" | tail -1)
for reason in "Face Unlock off" "no face enrolled"; do
    case $line in *"$reason"*) ;; *) fail "the arm line misses \"$reason\": $line" ;; esac
done
# Control twice while locked: not armed, so no look starts.
xdotool key ctrl
xdotool key ctrl
xdotool key a
wait_settled "${band[@]}" || true
shot locked
[ "$(active)" = "$focus_before" ] || fail_with_shot "the keyboard focus moved while locked"
[ "$(screen_digest "${band[@]}")" = "$notch_before" ] || fail_with_shot "the notch changed while locked"
! grep -q "double tap\|scan (" "$log" || fail "a look started while not armed"
! grep -qi "keycode\|keysym" "$log" || fail "a key code reached the log"

# Unlock: nothing was armed, so the normal notch stays as it was.
login1 $session org.freedesktop.login1.Session.SetLockedHint false >/dev/null
login1 $session org.freedesktop.login1.Session.Unlock >/dev/null
wait_settled "${band[@]}" || true
shot unlocked
kill -0 "$pid" 2>/dev/null || fail "the program ended"
echo "PASS"
