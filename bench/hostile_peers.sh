#!/usr/bin/env bash
# The real program against hostile peers, measured (not a test: it takes minutes).
#  calendar  a vdir folder given as $LUMRIK_BENCH_CALENDAR (e.g. hostile time-zone rules, or the 100k-event
#            calendar of bench/make_calendar.py): resident memory above idle at its peak, the CPU time of the
#            first read, the CPU time of a re-read provoked by an unrelated file in the folder (nothing
#            changed), the CPU time and peak memory of a second start with nothing changed (the first
#            start's reading kept in the cache folder), and how long SIGTERM takes while a read is running.
#  headers   a local server streaming header lines without end as the coin-market server: resident memory
#            sampled every 10 s over $LUMRIK_BENCH_HEADER_SECONDS (default 120).
# Usage: LUMRIK_BENCH_CALENDAR=/path bench/hostile_peers.sh calendar path/to/lumrik
#        bench/hostile_peers.sh headers path/to/lumrik
set -euo pipefail
if [ -z "${LUMRIK_BENCH_INNER:-}" ]; then
    export LUMRIK_BENCH_MODE=${1:?usage: $0 calendar|headers path/to/lumrik}
    shift
fi
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
mode=$LUMRIK_BENCH_MODE
work=$(mktemp -d)
server=
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Lumrik" && chmod 700 "$XDG_RUNTIME_DIR"
for provider in COINBASE KRAKEN DEXSCREENER RELAY; do
    export "LUMRIK_${provider}_BASE_URL=http://127.0.0.1:9"
done
export ASAN_OPTIONS=detect_leaks=0

rss_mb() { awk '/VmRSS/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
hwm_mb() { awk '/VmHWM/ {printf "%.0f", $2 / 1024}' "/proc/$1/status"; }
cpu_s() { awk '{printf "%.2f", ($14 + $15) / 100}' "/proc/$1/stat"; }
started() { xdotool search --onlyvisible --name 'Lumrik Notch' >/dev/null 2>&1; }
# Seconds for the program to end after SIGTERM (gives up at 30).
term_seconds() {
    local pid=$1 start
    start=$(date +%s.%N)
    kill -TERM "$pid"
    for _ in $(seq 600); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -0 "$pid" 2>/dev/null && { kill -KILL "$pid"; echo ">30"; return; }
    echo "$(date +%s.%N) - $start" | bc -l | xargs printf '%.2f'
}

binary=$1
# Waits until the CPU time of $1 stops growing for 3 s (at most 300 s); leaves it in $last.
settle_cpu() {
    local now steady=0
    last=$(cpu_s "$1")
    for _ in $(seq 300); do
        sleep 1
        now=$(cpu_s "$1")
        if [ "$(echo "$now - $last < 0.2" | bc -l)" = 1 ]; then steady=$((steady + 1)); else steady=0; fi
        last=$now
        [ "$steady" -ge 3 ] && break
    done
}

if [ "$mode" = calendar ]; then
    folder=${LUMRIK_BENCH_CALENDAR:?set LUMRIK_BENCH_CALENDAR to a calendar folder}
    # Idle first: the program without the calendar.
    printf '{\n  "onboardingCompleted": true\n}\n' >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"
    "$binary" >"$work/idle.log" 2>&1 &
    pid=$!
    wait_for 60 started
    sleep 5
    idle=$(rss_mb "$pid")
    term_seconds "$pid" >/dev/null
    wait "$pid" 2>/dev/null || true

    printf '{\n  "onboardingCompleted": true,\n  "calendarEnabled": true,\n  "calendar.folders": ["%s"]\n}\n' \
        "$folder" >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"
    "$binary" >"$work/log" 2>&1 &
    pid=$!
    wait_for 60 started
    # The first read.
    settle_cpu "$pid"
    echo "calendar: idle RSS ${idle} MB, peak RSS $(hwm_mb "$pid") MB ($(($(hwm_mb "$pid") - idle)) MB above idle)"
    echo "calendar: CPU after the first read ${last} s"
    touch "$folder/unrelated-$$.txt"
    sleep 6
    echo "calendar: CPU of the re-read after an unrelated change $(echo "$(cpu_s "$pid") - $last" | bc -l) s"
    rm -f "$folder/unrelated-$$.txt"
    echo "calendar: SIGTERM after the read ended in $(term_seconds "$pid") s"
    wait "$pid" 2>/dev/null || true
    # A second start with nothing changed: what the first one read is kept in the cache folder.
    "$binary" >"$work/log3" 2>&1 &
    pid=$!
    wait_for 60 started
    settle_cpu "$pid"
    echo "calendar: second start, CPU ${last} s, peak RSS $(hwm_mb "$pid") MB ($(($(hwm_mb "$pid") - idle)) MB above idle)"
    term_seconds "$pid" >/dev/null
    wait "$pid" 2>/dev/null || true
    # SIGTERM while a read runs (nothing kept, so that one runs long): the program ends within 2 s.
    rm -rf "$XDG_CACHE_HOME"
    "$binary" >"$work/log2" 2>&1 &
    pid=$!
    wait_for 60 started
    sleep 1.5
    echo "calendar: SIGTERM during the read ended in $(term_seconds "$pid") s"
    wait "$pid" 2>/dev/null || true
    grep -h "calendar" "$work/log" | sort | uniq -c | head -5 || true
else
    seconds=${LUMRIK_BENCH_HEADER_SECONDS:-120}
    python3 "$here/../tests/fixtures/http/header_flood.py" "$((seconds + 60))" >"$work/flood" &
    server=$!
    wait_for 10 test -s "$work/flood"
    port=$(head -1 "$work/flood")
    for provider in COINBASE KRAKEN DEXSCREENER; do
        export "LUMRIK_${provider}_BASE_URL=http://127.0.0.1:$port"
    done
    printf '{\n  "onboardingCompleted": true\n}\n' >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"
    "$binary" >"$work/log" 2>&1 &
    pid=$!
    wait_for 60 started
    samples=()
    for _ in $(seq 0 10 "$seconds"); do
        samples+=("$(rss_mb "$pid")")
        sleep 10
    done
    echo "headers: RSS every 10 s (MB): ${samples[*]}"
    echo "headers: peak RSS $(hwm_mb "$pid") MB, CPU $(cpu_s "$pid") s"
    echo "headers: SIGTERM ended it in $(term_seconds "$pid") s"
fi
