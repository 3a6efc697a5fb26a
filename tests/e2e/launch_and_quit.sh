#!/usr/bin/env bash
# Runs the real program on a virtual X display with a tray host: it must launch in order, stay up, show
# its first-run window, and run its termination steps when asked to quit.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

tray_pid=
if command -v trayer >/dev/null; then
    start_trayer
fi

"$binary" "lumrik://hello" "plain-text" >"$log" 2>&1 &
pid=$!

launched() { grep -q "Launch step 22" "$log" || ! kill -0 "$pid" 2>/dev/null; }
wait_for launched
kill -0 "$pid" 2>/dev/null || fail "the program ended during launch"
grep -q "Launch step 22" "$log" || fail "the launch did not finish"

# Steps 1 to 22, each once and in order.
order=$(grep -o "Launch step [0-9]*" "$log" | awk '{print $3}' | tr '\n' ' ')
[ "$order" = "$(seq -s ' ' 1 22) " ] || fail "launch steps out of order: $order"
# Both in one line, each by its scheme ("?" for none).
grep -q "Ignoring 2 URLs Lumrik does not handle: lumrik, ?" "$log" || fail "the URLs were not logged by scheme"

# The first-run window opens once the launch has returned.
wait_for xdotool search --onlyvisible --name "Welcome to Lumrik" || fail "no onboarding window"

if [ -n "$tray_pid" ] && grep -q "No system tray" "$log"; then
    fail "the tray host was not found"
fi

# The program stays up while it draws the window to its rest.
welcome=$(xdotool search --onlyvisible --name "Welcome to Lumrik" | head -1)
read -r ox oy ow oh < <(window_geometry "$welcome")
wait_settled "$ox" "$oy" "$ow" "$oh" || fail "the first-run window never came to rest"
kill -0 "$pid" 2>/dev/null || fail "the program did not stay running"

kill -TERM "$pid"
status=0
wait "$pid" || status=$?
[ "$status" -eq 0 ] || fail "exit status $status"
term=$(grep -o "Termination step [0-9]" "$log" | awk '{print $3}' | tr '\n' ' ')
[ "$term" = "1 2 3 4 " ] || fail "termination steps: $term"
# Then the windows and every service the program made are destroyed, nothing left to the process's end.
grep -q "Destroyed [0-9]* process-wide instances" "$log" || fail "the program's instances were not destroyed"
[ -z "$(ended_unclean)" ] || fail "the program did not end cleanly: $(ended_unclean)"

[ -n "$tray_pid" ] && kill "$tray_pid" 2>/dev/null || true
