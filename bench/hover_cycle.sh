#!/usr/bin/env bash
# What hovering and banners cost the real program, on a desktop of openbox and a tray host under Xvfb,
# the program and the X server pinned to the same cores (LUMRIK_BENCH_CORES, default 1,2):
#  - the pointer moved into the notch and out again LUMRIK_BENCH_CYCLES times (default 20): CPU ms (the
#    scheduler's time of every thread of the program and what it starts, see proc_sampler.py) and context
#    switches per open+close cycle, the X server's CPU ms over the same cycles beside them, the notch
#    window's property writes and its messages to the window manager per cycle; once with the
#    defaults a user has (the markets page with the prices of the wire samples, served on 127.0.0.1) and
#    once with the markets off;
#  - a second run of fewer cycles with Qt's widget painting log on, with the defaults and with the markets
#    off: backing-store paints and paints of the notch view per cycle, the backing store's flushes and the
#    exposures the X server asked to redraw (the log's own cost stays out of the CPU figures);
#  - the sample banner shown in a closed and in an open notch: CPU ms and context switches over the 30 s
#    from just before it arrives (it shows for 5 s).
# Several programs (a build before and after a change) are measured one after another in the same run,
# LUMRIK_BENCH_RUNS times (default 1) with the programs alternating; the medians of each figure follow the
# runs, with the machine's load (1 min) beside each line.
# CopyQ's show and hide, the peer's figure beside this one, is measured by bench/peers.sh (its showhide row).
# LUMRIK_BENCH_PARTS (default "hover paints banner") picks the measurements to run; "still" adds the
# banner at rest alone (no arriving or leaving motion); "roll" the closed notch rolling from coin to coin
# (LUMRIK_BENCH_ROLLS rolls, default 10), beside the same notch with the rotation off.
# LUMRIK_BENCH_THREADS=1 adds the figures of every thread (by name) under each hover and banner line.
# LUMRIK_BENCH_PERF=FILE records the hover cycles of the program and of the X server with `perf record -g`
# (LUMRIK_BENCH_PERF_OPTIONS: other options), in FILE.prices and FILE.off; the roll's in FILE.roll.
# Usage: bench/hover_cycle.sh path/to/lumrik [path/to/other/lumrik ...]   (programs built with
# -DLUMRIK_TEST_HOOKS=ON, as build/test's: the banner comes through a test hook)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
cycles=${LUMRIK_BENCH_CYCLES:-20}
paint_cycles=${LUMRIK_BENCH_PAINT_CYCLES:-5}
cores=${LUMRIK_BENCH_CORES:-1,2}
runs=${LUMRIK_BENCH_RUNS:-1}
parts=" ${LUMRIK_BENCH_PARTS:-hover paints banner} "
start_bench_run

# The X server this script runs beside (tests/e2e/on_xvfb.sh started it), on the program's cores.
x_server=
for child in $(cat /proc/"$PPID"/task/*/children); do
    [ "$(cat /proc/"$child"/comm 2>/dev/null)" != Xvfb ] || x_server=$child
done
[ -n "$x_server" ] && taskset -a -p -c "$cores" "$x_server" >/dev/null
# Records the program and the X server with perf into $1 while the command after it runs.
recording() { # file command...
    local file=$1
    shift
    if [ -z "${LUMRIK_BENCH_PERF:-}" ]; then
        "$@"
        return
    fi
    # shellcheck disable=SC2086 # the options are words
    perf record -g ${LUMRIK_BENCH_PERF_OPTIONS:-} -o "$file" -p "$program${x_server:+,$x_server}" \
        >/dev/null 2>&1 &
    local perf=$!
    "$@"
    kill -INT "$perf" && wait "$perf" || true
}
load() { cut -d' ' -f1 /proc/loadavg; }
# Keeps one figure of a run for the medians: "binary|what|value".
keep() { echo "$binary|$1|$2" >>"$work/figures"; }

# The market services' wire samples on 127.0.0.1 are for the runs with the defaults.
start_desktop_and_wire_samples

program=
markets=off
# How the lines of a run name its markets setting.
markets_label() { if [ "$markets" = on ]; then echo "defaults, prices"; else echo "markets off"; fi; }
extra_defaults=
# Starts the program with a fresh home; sets $program and $panel. With markets=on the program has the
# defaults and its prices come from the wire samples; otherwise the markets are off and unreachable.
start() { # binary [env assignments...]
    local binary=$1
    shift
    rm -rf "$work/home" && mkdir -p "$work/home/config/Lumrik" "$work/home/runtime"
    chmod 700 "$work/home/runtime"
    local server=http://127.0.0.1:9
    if [ "$markets" = on ]; then
        server=$origin
        printf '{\n  "onboardingCompleted": true%b\n}\n' "$extra_defaults" >"$work/home/config/Lumrik/defaults.conf"
    else
        printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$work/home/config/Lumrik/defaults.conf"
    fi
    xdotool mousemove 960 700
    env HOME="$work/home" XDG_CONFIG_HOME="$work/home/config" XDG_DATA_HOME="$work/home/data" \
        XDG_CACHE_HOME="$work/home/cache" XDG_RUNTIME_DIR="$work/home/runtime" \
        LUMRIK_COINBASE_BASE_URL=$server LUMRIK_KRAKEN_BASE_URL=$server \
        LUMRIK_DEXSCREENER_BASE_URL=$server LUMRIK_RELAY_BASE_URL=$server \
        LUMRIK_FRANKFURTER_BASE_URL=$server LUMRIK_CURRENCY_API_URL=$server \
        LUMRIK_YAHOO_CHART_BASE_URL=$server LUMRIK_YAHOO_SEARCH_BASE_URL=$server \
        LUMRIK_CURRENCY_API_FALLBACK_URL=$server LUMRIK_LRCLIB_BASE_URL=$server \
        "$@" taskset -c "$cores" "$binary" >"$work/log" 2>&1 &
    program=$!
    wait_for 20 xdotool search --onlyvisible --name 'Lumrik Notch' >/dev/null || { echo "no notch panel"; cat "$work/log"; exit 1; }
    panel=$(xdotool search --onlyvisible --name 'Lumrik Notch' | head -1)
}
stop() {
    kill -TERM "$program" 2>/dev/null || true
    wait "$program" 2>/dev/null || true
}
# The pointer into the notch and out again, as a hand moves it there; with "empty", the same moves between
# two places of the desktop away from the notch (the self-check: what the moves and the sampling cost alone).
# Every move comes from one xdotool, waiting between moves itself: each xdotool is an X client of its own,
# and the X server spends some 0.6 ms on a client's connection and its ending, with no program on the
# desktop at all (more than the moves themselves); one client per move would count that as the program's.
hover_cycles() { # count [empty]
    local into_x=1010 into_y=18
    [ "${2:-}" = empty ] && into_x=300 into_y=400
    local moves=()
    for _ in $(seq "$1"); do
        moves+=(mousemove "$into_x" "$into_y" sleep 1.5 mousemove 960 700 sleep 1.5)
    done
    xdotool "${moves[@]}"
}
# Cycles measured the same way that open nothing cost less than this per cycle, program and X server
# together, or the figures measure the bench as much as the program.
empty_limit_ms=1
self_check_failed=
per_cycle() { awk -v total="$1" -v n="$2" 'BEGIN { printf "%.1f", total / n }'; }
# The value of key $1 in the first line of $2 (a key of its own: x_cpu_ms is not cpu_ms).
field() { head -1 <<<"$2" | sed -n "s/.*\(^\| \)$1=\([0-9]*\).*/\2/p"; }

measure() { # binary
    local binary=$1 result cpu switches
    echo "== $binary"

    # Hover cycles: CPU, switches, window-manager traffic; with the defaults, then with the markets off.
    if [[ $parts == *" hover "* ]]; then
    for markets in on off; do
    start "$binary"
    sleep 3
    # Nothing of the bench's own runs while the cycles are measured: the listeners of the window manager's
    # traffic come after, over cycles of their own.
    "$here/proc_sampler.py" ${LUMRIK_BENCH_THREADS:+--threads} --x-server "$program" >"$work/sample" &
    local sample=$!
    recording "${LUMRIK_BENCH_PERF:-}.$( [ "$markets" = on ] && echo prices || echo off)" hover_cycles "$cycles"
    kill -TERM "$sample" && wait "$sample" || true
    result=$(cat "$work/sample")
    # The same, opening nothing.
    "$here/proc_sampler.py" --x-server "$program" >"$work/sample" &
    sample=$!
    hover_cycles "$cycles" empty
    kill -TERM "$sample" && wait "$sample" || true
    local empty
    empty=$(cat "$work/sample")
    local traffic_cycles=${LUMRIK_BENCH_TRAFFIC_CYCLES:-5}
    stdbuf -oL xev -root -event substructure >"$work/root-events" 2>/dev/null &
    local root_events=$!
    stdbuf -oL xev -id "$panel" -event property >"$work/panel-events" 2>/dev/null &
    local panel_events=$!
    sleep 0.5
    : >"$work/root-events" && : >"$work/panel-events"
    hover_cycles "$traffic_cycles"
    kill "$root_events" "$panel_events" 2>/dev/null || true
    cpu=$(field cpu_ms "$result")
    switches=$(field switches "$result")
    local server
    server=$(field x_cpu_ms "$result")
    local messages properties
    messages=$(grep -c '^ClientMessage event' "$work/root-events" || true)
    properties=$(grep -c '^PropertyNotify event' "$work/panel-events" || true)
    stop
    local label
    label=$(markets_label)
    local empty_cpu empty_server empty_total
    empty_cpu=$(field cpu_ms "$empty")
    empty_server=$(field x_cpu_ms "$empty")
    empty_total=$(per_cycle "$((empty_cpu + empty_server))" "$cycles")
    echo "hover empty cycle ($label): $(per_cycle "$empty_cpu" "$cycles") ms CPU, the X server $(per_cycle "$empty_server" "$cycles") ms, together $empty_total ms per cycle (self-check: under $empty_limit_ms ms)"
    if ! awk -v t="$empty_total" -v l="$empty_limit_ms" 'BEGIN { exit !(t < l) }'; then
        echo "SELF-CHECK FAILED: an empty cycle costs $empty_total ms ($label)"
        self_check_failed=1
    fi
    keep "hover ($label): empty cycle, ms with the X server's" "$empty_total"
    echo "hover open+close ($label): $(per_cycle "$cpu" "$cycles") ms CPU per cycle, $(per_cycle "$switches" "$cycles") context switches per cycle; the X server $(per_cycle "$server" "$cycles") ms, together $(per_cycle "$((cpu + server))" "$cycles") ms ($cycles cycles, cores $cores, load $(load))"
    keep "hover ($label): ms CPU per cycle" "$(per_cycle "$cpu" "$cycles")"
    keep "hover ($label): the X server's ms per cycle" "$(per_cycle "$server" "$cycles")"
    keep "hover ($label): ms with the X server's" "$(per_cycle "$((cpu + server))" "$cycles")"
    keep "hover ($label): switches per cycle" "$(per_cycle "$switches" "$cycles")"
    [ -z "${LUMRIK_BENCH_THREADS:-}" ] || tail -n +2 <<<"$result" | sed 's/^/    /'
    echo "hover window-manager traffic ($label): $(per_cycle "$messages" "$traffic_cycles") client messages to the root window, $(per_cycle "$properties" "$traffic_cycles") property changes of the panel per cycle ($traffic_cycles cycles of their own)"
    done
    markets=off
    fi

    # Paints, counted from Qt's own log.
    if [[ $parts == *" paints "* ]]; then
    for markets in on off; do
    start "$binary" QT_LOGGING_RULES='qt.widgets.painting.info=true' QT_MESSAGE_PATTERN='%{category}: %{message}'
    sleep 3
    local before_lines
    before_lines=$(wc -l <"$work/log")
    hover_cycles "$paint_cycles"
    stop
    tail -n +"$((before_lines + 1))" "$work/log" >"$work/paint-log"
    local paints views flushes exposures
    paints=$(grep -c 'Painting and flushing' "$work/paint-log" || true)
    views=$(grep -c '^qt.widgets.painting: Drawing .* of lumrik::NotchView(' "$work/paint-log" || true)
    flushes=$(grep -c '^qt.widgets.painting: Flushing QRegion' "$work/paint-log" || true)
    exposures=$(grep -c '^qt.widgets.painting: Syncing QRegion' "$work/paint-log" || true)
    local label
    label=$(markets_label)
    echo "hover paints ($label): $(per_cycle "$paints" "$paint_cycles") backing-store paints and $(per_cycle "$views" "$paint_cycles") notch view paints per cycle ($paint_cycles cycles)"
    echo "hover flushes ($label): $(per_cycle "$flushes" "$paint_cycles") backing-store flushes and $(per_cycle "$exposures" "$paint_cycles") exposures the window system asked to redraw per cycle"
    done
    markets=off
    fi

    # The closed notch rolling between a coin and a stock every 4 s (the defaults, prices on screen, and
    # Apple followed): every thread's CPU time and switches per roll, less those of the same notch with the
    # rotation off.
    if [[ $parts == *" roll "* ]]; then
    local rolls=${LUMRIK_BENCH_ROLLS:-10} rolling still
    markets=on
    local stocks=',\n  "stocksEnabled": true,\n  "trackedStockSymbols": ["AAPL"]'
    for extra_defaults in "$stocks" "$stocks"',\n  "cryptoAutoCycle": false'; do
        start "$binary"
        sleep 8
        if [ "$extra_defaults" = "$stocks" ]; then
            result=$(recording "${LUMRIK_BENCH_PERF:-}.roll" "$here/proc_sampler.py" --x-server "$program" "$((rolls * 4))")
        else
            result=$("$here/proc_sampler.py" --x-server "$program" "$((rolls * 4))")
        fi
        stop
        [ "$extra_defaults" = "$stocks" ] && rolling=$result || still=$result
    done
    extra_defaults=
    markets=off
    local roll_cpu roll_switches roll_server
    roll_cpu=$(per_cycle "$(($(field cpu_ms "$rolling") - $(field cpu_ms "$still")))" "$rolls")
    roll_switches=$(per_cycle "$(($(field switches "$rolling") - $(field switches "$still")))" "$rolls")
    roll_server=$(per_cycle "$(($(field x_cpu_ms "$rolling") - $(field x_cpu_ms "$still")))" "$rolls")
    echo "closed notch roll (defaults, prices, a stock): $roll_cpu ms CPU and $roll_switches context switches per roll beyond the still notch, the X server $roll_server ms ($(field cpu_ms "$rolling") and $(field cpu_ms "$still") ms over $((rolls * 4)) s, cores $cores, load $(load))"
    keep "roll: ms CPU per roll" "$roll_cpu"
    keep "roll: switches per roll" "$roll_switches"
    keep "roll: the X server's ms per roll" "$roll_server"
    fi

    # A banner in a closed and in an open notch.
    local where
    [[ $parts == *" banner "* ]] || return 0
    for where in closed open; do
        banner_run "$binary" "$where" 2.5 30 "banner in a $where notch"
        # Only the banner at rest: from 1.5 s after it arrives to 1 s before it leaves.
        if [[ $parts == *" still "* ]]; then
            banner_run "$binary" "$where" 5 2.5 "banner at rest in a $where notch"
        fi
    done
}

# Shows the sample banner (6 s after the start) in a closed or open notch and samples the program from
# a wait after the notch is set for a while.
banner_run() { # binary closed|open wait seconds label
    local result
    start "$1" LUMRIK_TEST_BANNER_AFTER=6
    sleep 2.5
    [ "$2" = open ] && xdotool mousemove 1010 18
    sleep "$3"
    # Proof that the banner showed: the top of the screen before it arrives and while it shows differ
    # (a build without the banner hook would otherwise measure an idle program).
    # Only a run that starts sampling before the banner arrives (6 s after the start) can check this.
    local shot=
    if awk -v w="$3" 'BEGIN { exit !(w < 3) }'; then
        import -window root -crop 1000x600+460+0 "$work/before.png"
        (sleep "$(awk -v w="$3" 'BEGIN { print 8.5 - 2.5 - w }')" &&
            import -window root -crop 1000x600+460+0 "$work/during.png") &
        shot=$!
    fi
    result=$("$here/proc_sampler.py" ${LUMRIK_BENCH_THREADS:+--threads} "$program" "$4")
    stop
    if [ -n "$shot" ]; then
        wait "$shot"
        local changed
        changed=$(compare -metric AE "$work/before.png" "$work/during.png" null: 2>&1 || true)
        [ "${changed%% *}" != 0 ] || {
            echo "$5: the banner did not show (is the program built with the tests or the benchmarks?)"
            exit 1
        }
    fi
    echo "$5: $(field cpu_ms "$result") ms CPU, $(field switches "$result") context switches over $4 s"
    tail -n +2 <<<"$result" | sed 's/^/    /'
}

# A program without the test hooks reads no address of the wire samples: its "defaults, prices" runs would
# show no prices and measure what the markets-off runs measure.
for binary in "$@"; do
    # shellcheck disable=SC2046 # the program's own libraries, a path each
    grep -qs LUMRIK_COINBASE_BASE_URL "$binary" $(ldd "$binary" | awk '$3 ~ /liblumrik/ { print $3 }') || {
        echo "$binary has no test hooks (build it with -DLUMRIK_TEST_HOOKS=ON): its prices would not come"
        exit 1
    }
done
for ((run = 0; run < runs; run++)); do
    for binary in "$@"; do measure "$binary"; done
done
if [ "$runs" -gt 1 ] && [ -s "$work/figures" ]; then
    echo "== medians of $runs runs (load now $(load))"
    /usr/bin/python3 - "$work/figures" <<'EOF'
import statistics
import sys

figures = {}
for line in open(sys.argv[1]):
    binary, what, value = line.rstrip("\n").split("|")
    figures.setdefault(binary, {}).setdefault(what, []).append(float(value))
for binary, rows in figures.items():
    print(binary)
    for what, values in rows.items():
        print(f"    {what}: {statistics.median(values):g} ({', '.join(f'{v:g}' for v in values)})")
EOF
fi
[ -z "$self_check_failed" ] || exit 1
