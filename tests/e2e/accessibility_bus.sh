# The desktop's accessibility bus for a journey (sourced after common.sh): at-spi2-core's bus launcher and
# registry on the journey's session bus, as a desktop starts them for a screen reader. start_accessibility_bus
# sets a11y_launcher and a11y_registry (the journey ends them); it returns 77 when at-spi2-core or
# python3-pyatspi is missing (scripts/deps.sh), so that the journey can skip.
start_accessibility_bus()
{
    local launcher=/usr/libexec/at-spi-bus-launcher registry=/usr/libexec/at-spi2-registryd
    [ -x "$launcher" ] || launcher=/usr/lib/at-spi2-core/at-spi-bus-launcher
    [ -x "$registry" ] || registry=/usr/lib/at-spi2-core/at-spi2-registryd
    if [ ! -x "$launcher" ] || [ ! -x "$registry" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
        echo "SKIP: at-spi2-core or python3-pyatspi missing (scripts/deps.sh)"
        return 77
    fi
    "$launcher" --launch-immediately >"$work/at-spi-bus.log" 2>&1 &
    a11y_launcher=$!
    a11y_address() {
        gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress |
            grep -q "unix:"
    }
    wait_for a11y_address || fail "the accessibility bus did not start: $(cat "$work/at-spi-bus.log")"
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus \
        --method org.freedesktop.DBus.Properties.Set org.a11y.Status IsEnabled '<true>' >/dev/null
    "$registry" >"$work/at-spi-registry.log" 2>&1 &
    a11y_registry=$!
    wait_for /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' ||
        fail "the accessibility registry did not answer: $(cat "$work/at-spi-registry.log")"
}

# The keyboard alone with a screen reader listening, for journeys on the notch (sourced after common.sh, with
# $pid the program): walker runs accessibility_tree.py; start_focus_listener hears each focus the program
# reports (the events Orca speaks from) into $focus_log, as $listener (the journey ends it).
walker() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessibility_tree.py" "$@"; }
start_focus_listener()
{
    focus_log=$work/focus-events
    # The listener itself as $listener (a function in the background would be a shell the journey's end
    # stops, leaving the listener behind).
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessibility_tree.py" listen "$pid" "$focus_log" \
        >"$work/listener.log" 2>&1 &
    listener=$!
    wait_for test -e "$focus_log" || fail "the focus listener did not start: $(cat "$work/listener.log")"
    heard_from=1
}
# start_heard_program BINARY: the program on the accessibility bus as $pid, its focus heard, its notch panel
# ($notch) shown closed; notch_active: the notch has the keyboard.
start_heard_program()
{
    QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$1" >"$log" 2>&1 &
    pid=$!
    wait_for walker registered "$pid" || fail_with_shot "the program did not come on the accessibility bus"
    start_focus_listener
    wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
    notch=$(printf '0x%x' "$(xdotool search --name 'Lumrik Notch' | head -1)")
    wait_for closed_notch_shown || fail_with_shot "the closed notch never showed"
}
notch_active() { [ "$(active)" = "$notch" ]; }
# notch_settled_around (common.sh) around the text field that a screen reader names so, where the program
# places it (whatever motion draws it elsewhere meanwhile): notch_settled_around_field NAME
notch_settled_around_field()
{
    local place
    read -r -a place < <(walker place "$pid" "$1" text) && [ "${#place[@]}" -eq 4 ] ||
        fail_with_shot "no text field '$1'"
    notch_settled_around "${place[@]}"
}
# quit_from_open_notch: Escape closes the notch that holds the keyboard and the terminal has it back; then the
# program ends on SIGTERM with status 0.
quit_from_open_notch()
{
    wait_for notch_active || fail_with_shot "the keyboard left the notch (active $(active))"
    xdotool key Escape
    wait_for notch_closed || fail_with_shot "Escape did not close the notch"
    wait_for terminal_active || fail_with_shot "the terminal did not get the keyboard back (active $(active))"
    kill -TERM "$pid"
    wait "$pid" || fail "exit status $?"
    pid=
}
focused() { walker focused "$pid" 2>/dev/null || true; }
# focus_heard NAME: the listener heard the focus reach NAME since the last key.
focus_heard()
{
    tail -n "+$heard_from" "$focus_log" |
        awk -v n="] $1" 'length($0) >= length(n) && substr($0, length($0) - length(n) + 1) == n { found = 1 }
                         END { exit !found }'
}
# said TEXT: the focus listener said TEXT (in a focus, or in what changed on the element with the keyboard)
# since mark_said.
said() { tail -n "+$heard_from" "$focus_log" | grep -qF -- "$1"; }
mark_said() { heard_from=$(($(wc -l <"$focus_log") + 1)); }
# notch_key KEY: presses KEY while the notch holds the keyboard; the ring (or a field) then has a control that
# alone reads as focused and is focusable, its focus is heard, its name is in $stop and its role in $stop_role,
# all from one walk of the tree per key (journeys press hundreds of keys). A control whose name carries a live
# value (a coin's price) may be renamed while it is read: $stop is the name of the read that found it alone
# focused, and its focus may have been heard under that name or under the one the first read gave it.
notch_key()
{
    local before reading first
    before=$(grep -c 'Keyboard focus on' "$log" || true)
    heard_from=$(($(wc -l <"$focus_log") + 1))
    xdotool key "$1"
    wait_for sh -c "[ \$(grep -c 'Keyboard focus on' '$log') -gt $before ]" || fail_with_shot "$1 moved no focus"
    reading=$(walker focus-stop "$pid") || {
        walker check "$pid" failure "$out/failure-tree.txt" >/dev/null || true
        fail_with_shot "after $1: $reading (the tree in $out/failure-tree.txt)"
    }
    { IFS= read -r stop_role && IFS= read -r stop && IFS= read -r first; } <<<"$reading"
    wait_for stop_heard "$first" || fail_with_shot "the focus on '$stop' was not reported (heard: $(tail -3 "$focus_log"))"
    echo "$1: $stop"
}
stop_heard() { focus_heard "$stop" || focus_heard "$1"; }
# notch_key_to KEY NAME [LIMIT]: presses KEY (each stop heard) until the control named NAME (a prefix with *)
# has the keyboard, at most LIMIT times (30).
notch_key_to()
{
    local i
    for i in $(seq 1 "${3:-30}"); do
        notch_key "$1"
        # shellcheck disable=SC2053 # NAME may end with *
        [[ "$stop" == $2 ]] && return 0
    done
    fail_with_shot "$1 never reached '$2' (on '$stop')"
}

# Every event a screen reader speaks from, not the focus alone (a selection that moved, a changed name or value,
# an alert shown): start_hearing writes them (accessibility_tree.py hear) into $heard_log, as $hearer (the
# journey ends it); heard_mark notes where the log is now, and heard TEXT finds TEXT in a line since then
# ("object:state-changed:selected | [list item] Beta | 1").
start_hearing()
{
    heard_log=$work/heard-events
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/accessibility_tree.py" hear "$pid" "$heard_log" \
        >"$work/hearer.log" 2>&1 &
    hearer=$!
    wait_for test -e "$heard_log" || fail "the event listener did not start: $(cat "$work/hearer.log")"
    heard_from_line=1
}
heard_mark() { heard_from_line=$(($(wc -l <"$heard_log") + 1)); }
heard() { tail -n "+$heard_from_line" "$heard_log" | grep -qF -- "$1"; }
# heard_lines TEXT: how many lines since the mark hold TEXT.
heard_lines() { tail -n "+$heard_from_line" "$heard_log" | grep -cF -- "$1" || true; }
