# Shared by the benchmark scripts, sourced with the script's own path and arguments (one or more
# programs): re-runs the script with their absolute paths on a virtual X display and a session bus of its
# own, and gives it wait_for.
if [ -z "${LUMRIK_BENCH_INNER:-}" ]; then
    binaries=()
    for binary in "$@"; do binaries+=("$(realpath "$binary")"); done
    [ ${#binaries[@]} -gt 0 ] || { echo "usage: $0 path/to/lumrik [...]"; exit 2; }
    export LUMRIK_BENCH_INNER=1
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
    exec dbus-run-session -- "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/on_xvfb.sh" "$0" "${binaries[@]}"
fi

# Waits up to $1 seconds for the command after it to succeed.
wait_for() {
    local until=$(($(date +%s) + $1))
    shift
    until "$@"; do
        [ "$(date +%s)" -lt "$until" ] || return 1
        sleep 0.05
    done
}

# A folder for the run's files ($work) and a list of the processes it starts ($pids), both gone when the
# script ends.
start_bench_run() {
    work=$(mktemp -d)
    pids=()
    trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done; rm -rf "$work"' EXIT
}

# A desktop of openbox and a tray host, and the market services' wire samples served on 127.0.0.1 (their
# address in $origin); each process is added to the caller's $pids, its files go into $work.
start_desktop_and_wire_samples() {
    openbox >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for 10 sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || { echo "openbox did not start"; exit 1; }
    trayer --edge bottom --align right --widthtype pixel --width 120 --height 28 >/dev/null 2>&1 &
    pids+=($!)
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/../tests/e2e/wire_server.py" "$work/port" "$work/requests" \
        >/dev/null 2>&1 &
    pids+=($!)
    wait_for 10 test -s "$work/port" || { echo "the wire sample server did not start"; exit 1; }
    origin=http://127.0.0.1:$(cat "$work/port")
}
