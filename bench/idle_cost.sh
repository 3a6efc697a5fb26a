#!/usr/bin/env bash
# Start-up and idle cost of the real program under Xvfb: time from process start to the first notch panel
# mapped, resident memory after 10 s, and voluntary context switches of all its threads over 30 s of idle.
# Usage: bench/idle_cost.sh path/to/lumrik
set -euo pipefail
binary=$(realpath "$1")
if [ -z "${LUMRIK_BENCH_INNER:-}" ]; then
    export LUMRIK_BENCH_INNER=1
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    exec xvfb-run -a -s "-screen 0 1920x1080x24 -nolisten tcp" "$0" "$binary"
fi
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Lumrik" && chmod 700 "$XDG_RUNTIME_DIR"
printf '{\n  "onboardingCompleted": true\n}\n' >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"

switches() {
    local total=0 n
    for status in /proc/"$1"/task/*/status; do
        n=$(sed -n 's/^voluntary_ctxt_switches:[[:space:]]*//p' "$status" 2>/dev/null || echo 0)
        total=$((total + ${n:-0}))
    done
    echo "$total"
}

start=$(date +%s.%N)
"$binary" >"$work/log" 2>&1 &
pid=$!
until xdotool search --onlyvisible --name 'Lumrik Notch' >/dev/null 2>&1; do
    kill -0 "$pid" 2>/dev/null || { echo "the program ended"; cat "$work/log"; exit 1; }
    sleep 0.01
done
mapped=$(date +%s.%N)
sleep 10
rss=$(sed -n 's/^VmRSS:[[:space:]]*//p' /proc/$pid/status)
before=$(switches $pid)
sleep 30
after=$(switches $pid)
kill -TERM "$pid"
wait "$pid" || true
printf 'first panel mapped: %.0f ms\n' "$(echo "($mapped - $start) * 1000" | bc -l)"
echo "resident memory after 10 s: $rss"
echo "voluntary context switches over 30 s idle: $((after - before))"
