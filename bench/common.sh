# Shared by the benchmark scripts, sourced with the script's own path and arguments (one or more
# programs): re-runs the script with their absolute paths on a virtual X display and a session bus of its
# own, and gives it wait_for.
if [ -z "${LUMRIK_BENCH_INNER:-}" ]; then
    binaries=()
    for binary in "$@"; do binaries+=("$(realpath "$binary")"); done
    [ ${#binaries[@]} -gt 0 ] || { echo "usage: $0 path/to/lumrik [...]"; exit 2; }
    export LUMRIK_BENCH_INNER=1
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS
    # Several X servers may start at once (tests run in parallel): the search for a free display
    # number starts at a random place so that two do not take the same one.
    exec dbus-run-session -- xvfb-run -a -n "$((100 + RANDOM % 900))" -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "${binaries[@]}"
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
