#!/usr/bin/env bash
# The status icon's menu on a StatusNotifier panel follows the notch while nobody opens the menu: a host
# that reads the exported menu (com.canonical.dbusmenu GetLayout, no opening announced) and one that keeps
# what the item's change signals told it both read "Close Notch" while the notch is open, by the pointer
# or by the open-notch shortcut, and "Open Notch" again once it closed.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
watcher=
host=
monitor=
pid=
trap 'end_journey "${pid:-}" "${monitor:-}" "${host:-}" "${watcher:-}" "${desktop:-}"' EXIT
start_screenshots
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
start_desktop -fg white -bg white -geometry 1920x1070+0+0

start_notifier_watcher
/usr/bin/python3 "$here/status_notifier_host.py" --hold >"$work/host.txt" 2>&1 &
host=$!
wait_for grep -q "host: registered" "$work/host.txt" || fail "the test host did not register"
# What a panel that caches the menu is told: the menu's change signals, as they go out.
dbus-monitor --session "type='signal',interface='com.canonical.dbusmenu'" >"$work/menu_signals.txt" 2>&1 &
monitor=$!
wait_for grep -q "NameAcquired" "$work/menu_signals.txt" || fail "dbus-monitor did not start"

xdotool mousemove --sync 20 900
"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "Status icon shown by a StatusNotifier host" "$log" || fail "the item was not registered"
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# The entry after the header and its separator, read afresh, and as the signals last told it (its words
# before the tab that sets off its shortcut).
toggle_entry() { /usr/bin/python3 "$here/status_notifier_host.py" --entry 2 | cut -f1; }
signalled_entry() {
    grep -o 'string "\(Open\|Close\) Notch[^"]*"' "$work/menu_signals.txt" | tail -1 | cut -d'"' -f2 | cut -f1
}
entry_reads() { [ "$(toggle_entry)" = "$1" ]; }
# A panel that cached the menu at the start holds its first label until a signal changes it.
cached_reads() { [ "$(signalled_entry)" = "$1" ] || { [ "$1" = "Open Notch" ] && [ -z "$(signalled_entry)" ]; }; }
menu_reads()
{
    wait_for entry_reads "$1" || fail_with_shot "$2: the exported menu reads \"$(toggle_entry)\", not \"$1\""
    wait_for cached_reads "$1" ||
        fail_with_shot "$2: the menu's signals last said \"$(signalled_entry)\", not \"$1\""
    echo "$2: the menu reads \"$1\""
}

wait_for notch_closed || fail_with_shot "the notch is not closed at the start"
menu_reads "Open Notch" "at the start"

hover_notch
wait_for notch_open || fail_with_shot "hovering did not open the notch"
notch_settled
shot hovered_open
menu_reads "Close Notch" "hovered open"

xdotool mousemove --sync 20 900
wait_for notch_closed || fail_with_shot "the notch stayed open once the pointer left"
notch_settled
menu_reads "Open Notch" "left"

xdotool key super+alt+n
wait_for notch_open || fail_with_shot "the shortcut did not open the notch"
notch_settled
shot shortcut_open
menu_reads "Close Notch" "opened by the shortcut"

xdotool key super+alt+n
wait_for notch_closed || fail_with_shot "the shortcut did not close the notch"
notch_settled
shot shortcut_closed
menu_reads "Open Notch" "closed by the shortcut"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "status notifier toggle journey passed"
