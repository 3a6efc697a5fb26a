#!/usr/bin/env bash
# The session bus restarting under a running program (a desktop that restarts its bus daemon, a daemon that
# crashes), six times in a row. The bus runs as desktops run it: a launcher holds its socket and hands it to
# dbus-daemon (tests/e2e/bus_launcher.py), so for a moment after the daemon has gone the socket still takes
# connections that nothing answers. The daemon is killed outright (the socket file is left behind, nothing
# answering on it) or ended (the file removed), and a new one is started at the same address a tenth of a
# second, a second or three seconds after the old one is gone. Each time the program says why in its log and
# keeps running while no bus answers, and once the new daemon answers it starts over in the same process: it
# owns its name again (a later start hands over to it rather than running as a second copy) and its status
# icon is registered again with the panel's watcher on the new bus.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
command -v status-notifier-watcher >/dev/null || { echo "status-notifier-watcher is not installed"; exit 77; }
pid=
launcher=
daemon=
watcher=
host=
second=
trap 'end_journey "${pid:-}" "${second:-}" "${host:-}" "${watcher:-}" "${daemon:-}" "${launcher:-}"' EXIT
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
start_screenshots

# A bus of the journey's own at a socket file, so it can be killed and started again at the same address.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
start_bus() {
    rm -f "$work/launcher.out"
    /usr/bin/python3 "$here/bus_launcher.py" "$work/bus" >"$work/launcher.out" 2>>"$work/daemon.log" &
    launcher=$!
    wait_for test -s "$work/launcher.out" || fail "the bus launcher did not start"
    daemon=$(cat "$work/launcher.out")
    wait_for dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.GetId >/dev/null || fail "the bus daemon did not start"
    status-notifier-watcher >>"$work/watcher.log" 2>&1 &
    watcher=$!
    wait_for owned org.kde.StatusNotifierWatcher || fail "status-notifier-watcher did not start"
    # A panel that shows items: a host registered with the watcher, for as long as the bus lives.
    /usr/bin/python3 -c '
import os, dbus, dbus.mainloop.glib
from gi.repository import GLib
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()
name = "org.kde.StatusNotifierHost-%d" % os.getpid()
bus.request_name(name)
bus.get_object("org.kde.StatusNotifierWatcher", "/StatusNotifierWatcher").RegisterStatusNotifierHost(
    name, dbus_interface="org.kde.StatusNotifierWatcher")
bus.call_on_disconnection(lambda connection: os._exit(0))
GLib.MainLoop().run()' >>"$work/host.log" 2>&1 &
    host=$!
    wait_for owned_prefix org.kde.StatusNotifierHost- || fail "the panel's host did not register"
}
bus_call() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / "org.freedesktop.DBus.$1" "${@:2}" 2>/dev/null; }
owned_prefix() { bus_call ListNames | grep -q "$1"; }
owned() { bus_call NameHasOwner "string:$1" | grep -q 'boolean true'; }
# Whether the program itself (not a second copy) owns its name on the bus that runs now.
owns_its_name() { bus_call GetConnectionUnixProcessID string:com.quorvanta.app | grep -qx "   uint32 $pid"; }
# Whether the watcher on the bus that runs now lists the program's item (named after its process).
item_registered()
{
    dbus-send --session --print-reply --dest=org.kde.StatusNotifierWatcher /StatusNotifierWatcher \
        org.freedesktop.DBus.Properties.Get string:org.kde.StatusNotifierWatcher \
        string:RegisteredStatusNotifierItems 2>/dev/null | grep -q "org.kde.StatusNotifierItem-$pid-"
}
icon_shown() { logged "$1" "Status icon shown by a StatusNotifier host"; }
launched() { logged "$1" 'Launch step 22'; }
# The bus's processes gone: the daemon, its launcher, and the watcher and host that end with it.
bus_gone()
{
    local process
    for process in "$daemon" "$launcher" "$watcher" "$host"; do
        wait_for process_ended "$process" || fail "process $process did not end with its bus"
        wait "$process" 2>/dev/null || true
    done
    daemon='' launcher='' watcher='' host=''
}

start_bus
"$binary" --verbose >"$log" 2>&1 &
pid=$!
wait_for launched 1 || fail "the launch did not finish"
wait_for owns_its_name || fail "the program does not own its name"
wait_for item_registered || fail "the status icon was not registered"
wait_for icon_shown 1 || fail "the status icon was not shown"

# Each round: how the daemon goes (KILL leaves its socket file, TERM removes it) and the pause before a new
# daemon starts at the same address.
rounds=("KILL 0.1" "TERM 1" "KILL 3" "TERM 0.1" "KILL 1" "TERM 3")
round=0
for entry in "${rounds[@]}"; do
    read -r signal pause <<<"$entry"
    round=$((round + 1))
    kill -"$signal" "$daemon"
    bus_gone
    wait_for logged "$round" "The session bus went away: Lumrik starts over once a bus answers at" ||
        fail "round $round ($signal, $pause s): the program did not say the bus went away"
    kill -0 "$pid" 2>/dev/null || fail "round $round: the program ended with its bus"
    # The scenario's pause with no bus at all (the program is not waited for here).
    sleep "$pause"
    started=$(microseconds)
    start_bus
    wait_for owns_its_name || fail "round $round ($signal, $pause s): the program does not own its name on the new bus"
    named=$(microseconds)
    kill -0 "$pid" 2>/dev/null || fail "round $round: the program ended instead of starting over in place"
    wait_for launched $((round + 1)) || fail "round $round: the program did not start over on the new bus"
    wait_for item_registered || fail "round $round ($signal, $pause s): the status icon was not registered again"
    wait_for icon_shown $((round + 1)) || fail "round $round: the status icon did not come back"
    # A later start hands its arguments over and ends.
    "$binary" >"$work/second.log" 2>&1 &
    second=$!
    wait_for process_ended "$second" || fail "round $round: a later start runs as a second copy"
    wait "$second" || fail "round $round: a later start failed: $(cat "$work/second.log")"
    second=
    echo "round $round ($signal, $pause s): the name again $(((named - started) / 1000)) ms after the new bus"
done
wait_for window_named "Lumrik Settings" || fail_with_shot "the running copy did not open its settings window"
shot after_six_restarts

kill -TERM "$pid"
wait_for process_ended "$pid" || fail "the program did not end on SIGTERM"
pid=
echo "session bus restart journey passed: six restarts, each with the name and the icon again"
