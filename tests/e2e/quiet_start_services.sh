#!/usr/bin/env bash
# A start with Face Unlock and Keep Awake off asks nothing of the keyring and no sleep lock, and prints no
# warning of either, however the session's services behave: the first run (its window open), a start after
# it, and in German and Japanese; with an unlocked keyring, a keyring whose every answer is an error, and
# none; with a logind stand-in on a private system bus, and none; under openbox, under xfwm4 with
# xfce4-panel across the top and under fluxbox with its toolbar at the top. Every message on both buses is recorded
# (dbus-monitor) and searched for the program's calls to the Secret Service and to Inhibit.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/top_panel_common.sh"
export QT_MESSAGE_PATTERN='%{type} %{category}: %{message}'

pid=
keyring=
monitors=()
logind=
system_bus=
panel_pid=
trap 'end_journey "${pid:-}" "${monitors[@]}" "${keyring:-}" "${logind:-}" "${system_bus:-}" "${panel_pid:-}" "${wm:-}"' EXIT
start_openbox
xsetroot -solid '#808080'
start_system_bus

# Lines a user would see on the terminal.
printed() { grep -v '^debug ' "$log" || true; }
# The program's calls, as both buses carried them since the monitors started.
calls() { cat "$work"/bus-*.txt 2>/dev/null | grep '^method call' || true; }
keyring_calls() { calls | grep 'destination=org.freedesktop.secrets\|interface=org.freedesktop.Secret' || true; }
lock_calls() { calls | grep 'member=Inhibit' || true; }
log_size() { wc -l <"$log"; }

# run NAME SETTINGS-JSON-LINES: one start, looked at until its log stood still, then ended.
run()
{
    local name=$1 settings=$2
    printf '{\n%s\n}\n' "$settings" >"$defaults"
    rm -f "$work"/bus-*.txt
    monitors=()
    dbus-monitor --session >"$work/bus-session.txt" 2>&1 &
    monitors+=($!)
    dbus-monitor --system >"$work/bus-system.txt" 2>&1 &
    monitors+=($!)
    wait_for grep -q NameAcquired "$work/bus-session.txt" || fail "$name: no monitor on the session bus"
    wait_for grep -q NameAcquired "$work/bus-system.txt" || fail "$name: no monitor on the system bus"
    "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for xdotool search --name 'Lumrik Notch' || fail "$name: no notch panel"
    wait_for grep -q "observations" "$log" || fail "$name: the launch did not finish"
    if grep -q '"onboardingCompleted": false' "$defaults"; then
        wait_for grep -q "Onboarding .* at" "$log" || fail_with_shot "$name: no first-run window"
    fi
    # Until the log has stood still for two seconds: what the start does has been done.
    LUMRIK_E2E_STILL=2 wait_stable log_size >/dev/null || true
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    pid=
    kill "${monitors[@]}" 2>/dev/null || true
    wait "${monitors[@]}" 2>/dev/null || true
    monitors=()
    [ -z "$(keyring_calls)" ] || fail "$name: the keyring was asked: $(keyring_calls | head -5)"
    [ -z "$(lock_calls)" ] || fail "$name: a sleep lock was asked for: $(lock_calls | head -5)"
    [ -z "$(printed | grep -i 'keep awake\|keyring\|secret')" ] ||
        fail "$name: printed to the terminal: $(printed | grep -i 'keep awake\|keyring\|secret')"
    [ "$status" -eq 0 ] || fail "$name: exit status $status"
    echo "$name: no keyring call, no sleep lock, nothing printed of either"
}

first_run='  "onboardingCompleted": false'
after='  "onboardingCompleted": true,
  "cryptoEnabled": false'

# A keyring that answers every call with an error, as a broken one may; no logind. (Taken first: the bus
# would start the installed keyring for a call while none holds the name.)
/usr/bin/python3 -m dbusmock --session org.freedesktop.secrets /org/freedesktop/secrets org.freedesktop.Secret.Service \
    >"$work/secrets.log" 2>&1 &
keyring=$!
wait_for secrets_up || fail "the keyring stand-in did not start: $(cat "$work/secrets.log")"
run "first run, a failing keyring" "$first_run"
run "after the first run, a failing keyring" "$after"
kill "$keyring" 2>/dev/null || true
wait "$keyring" 2>/dev/null || true
keyring=

# An unlocked login keyring, logind on the system bus.
start_keyring
start_logind_mock
run "first run" "$first_run"
run "first run in German" "$first_run,
  \"language\": \"de\""
run "first run in Japanese" "$first_run,
  \"language\": \"ja\""
run "after the first run" "$after"
run "after the first run in Japanese" "$after,
  \"language\": \"ja\""
kill "$keyring" "$logind" 2>/dev/null || true
wait "$keyring" "$logind" 2>/dev/null || true
keyring=
logind=

# No keyring (a call would have the bus start the installed one), no logind.
run "first run, nothing on the buses" "$first_run"
run "after the first run, nothing on the buses" "$after"

# The other desktops, with the login keyring and logind.
start_keyring
start_logind_mock
stop_process "$wm" || true
xfwm4 --compositor=off >"$work/xfwm4.log" 2>&1 &
wm=$!
wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "xfwm4 did not start: $(cat "$work/xfwm4.log")"
start_panel
wait_for work_top_is 27 || fail "xfce4-panel kept no space at the top"
run "first run on xfwm4" "$first_run"
run "after the first run on xfwm4" "$after"
timeout 10 xfce4-panel --quit >>"$work/panel.log" 2>&1 || true
stop_process "$panel_pid" || true
panel_pid=
stop_process "$wm" || true
mkdir -p "$work/fluxbox"
printf 'session.screen0.toolbar.placement: TopCenter\n' >"$work/fluxbox/init"
fluxbox -rc "$work/fluxbox/init" >"$work/fluxbox.log" 2>&1 &
wm=$!
wait_for sh -c "xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'" ||
    fail "fluxbox did not start: $(cat "$work/fluxbox.log")"
run "first run on fluxbox" "$first_run"
run "after the first run on fluxbox" "$after"
echo "quiet start services journey passed"
