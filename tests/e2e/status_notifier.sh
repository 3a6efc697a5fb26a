#!/usr/bin/env bash
# The status icon on a StatusNotifier panel: with status-notifier-watcher and a host on the session bus and
# no XEmbed tray, the program registers an item whose icon is a symbolic theme icon it ships, shows no tray window of
# its own, and its menu, read and clicked over D-Bus by a host, quits it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
watcher=
host=
pid=
trap 'end_journey "${pid:-}" "${host:-}" "${watcher:-}"' EXIT
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"

start_notifier_watcher

/usr/bin/python3 "$here/status_notifier_host.py" "Quit Lumrik" >"$work/host.txt" 2>&1 &
host=$!
wait_for grep -q "host: registered" "$work/host.txt" || fail "the test host did not register"

"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "Status icon shown by a StatusNotifier host" "$log" || fail "the item was not registered"
wait "$host" || { cat "$work/host.txt"; fail "the host"; }
host=
cat "$work/host.txt"
grep -qx "icon-name: .*-symbolic" "$work/host.txt" || fail "the icon is no symbolic theme icon"
grep -qx "icon-file: present" "$work/host.txt" || fail "the icon's file is not in its theme path"
grep -qx "icon-recolourable: yes" "$work/host.txt" || fail "the icon cannot take the panel's colour"
grep -qx "item-is-menu: false" "$work/host.txt" || fail "ItemIsMenu"
grep -q "^menu: Lumrik | --- | Open Notch.* | Keep Awake | .* | Quit Lumrik$" "$work/host.txt" ||
    fail "the menu lacks its entries"
# The open-notch entry names its shortcut as the rest of the desktop's words do, after a tab (a host would
# write the protocol's keys in its own order and words: GTK's panels read Alt+Super+N).
grep -q "^menu: Lumrik | --- | Open Notch"$'\t'"Meta+Alt+N | " "$work/host.txt" ||
    fail "the open-notch entry does not read Meta+Alt+N: $(grep '^menu:' "$work/host.txt")"
# The tray icon never started beside the item (it would have looked for a tray).
! grep -q "No system tray on this desktop\|Status icon drawn in" "$log" || fail "a tray icon was made beside the item"
wait_for process_ended "$pid" || fail "clicking Quit Lumrik over D-Bus did not quit"
wait "$pid" 2>/dev/null || true
pid=
echo "status notifier journey passed"
