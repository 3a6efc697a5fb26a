#!/usr/bin/env bash
# The session bus restarting under a running program (a desktop that restarts its bus daemon): the program
# says why in its log, keeps running while no bus answers, and once a daemon listens at the same address
# starts over in the same process: it owns its name again (a later start hands over to it) and its status
# icon comes back to the panel's watcher.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
command -v status-notifier-watcher >/dev/null || { echo "status-notifier-watcher is not installed"; exit 77; }
pid=
daemon=
watcher=
host=
trap 'end_journey "${pid:-}" "${host:-}" "${watcher:-}" "${daemon:-}"' EXIT
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"

# A bus of the journey's own at a socket file, so it can be killed and started again at the same address.
export DBUS_SESSION_BUS_ADDRESS=unix:path=$work/bus
start_bus() {
    dbus-daemon --session --nofork --address="$DBUS_SESSION_BUS_ADDRESS" &
    daemon=$!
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
owned_prefix() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.ListNames 2>/dev/null |
    grep -q "$1"; }
owned() { dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
    "string:$1" 2>/dev/null | grep -q 'boolean true'; }
icon_shown() { [ "$(grep -c "Status icon shown by a StatusNotifier host" "$log")" -ge "$1" ]; }
launched() { [ "$(grep -c 'Launch step 22' "$log")" -ge "$1" ]; }

start_bus
"$binary" --verbose >"$log" 2>&1 &
pid=$!
wait_for launched 1 || fail "the launch did not finish"
wait_for owned com.quorvanta.app || fail "the program does not own its name"
wait_for icon_shown 1 || fail "the status icon was not registered"

# The daemon killed, as a crashing or restarted bus goes: its socket file stays behind, nothing answers.
kill -KILL "$daemon"
wait "$daemon" 2>/dev/null || true
wait "$watcher" 2>/dev/null || true
wait "$host" 2>/dev/null || true
daemon= watcher= host=
wait_for grep -q "The session bus went away: Lumrik starts over once a bus answers at" "$log" ||
    fail "the program did not say the bus went away"
kill -0 "$pid" 2>/dev/null || fail "the program ended with its bus"

start_bus
wait_for launched 2 || fail "the program did not start over on the new bus"
kill -0 "$pid" 2>/dev/null || fail "the program ended instead of starting over in place"
wait_for owned com.quorvanta.app || fail "the program does not own its name on the new bus"
wait_for icon_shown 2 || fail "the status icon did not come back"
"$binary" || fail "a later start did not hand over to the running copy"
wait_for window_named "Lumrik Settings" || fail_with_shot "the running copy did not open its settings window"

kill -TERM "$pid"
wait_for process_ended "$pid" || fail "the program did not end on SIGTERM"
pid=
echo "session bus restart journey passed"
