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
