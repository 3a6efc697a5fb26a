#!/usr/bin/env bash
# The cost table of two builds side by side: each row measured 3 times per build (LUMRIK_BENCH_RUNS), the
# builds alternating, and the medians printed with the machine's load average beside each row. The rows of
# the real program are measured by cost_measure.py, each run on a virtual X display and a session bus of its
# own; the idle row's runs go side by side (they are idle) while the other rows run one after another.
# The benches' rows run the benchmark programs of each build tree (built with -DLUMRIK_BUILD_BENCH=ON).
#   bench/cost_table.sh BEFORE/src/lumrik AFTER/src/lumrik
# LUMRIK_BENCH_FAST_COPIES (10000), LUMRIK_BENCH_HISTORY_COPIES (10000), LUMRIK_BENCH_LONG_IDLE (300 s),
# LUMRIK_BENCH_MUSIC_SECONDS (30), LUMRIK_BENCH_SWITCHER_OPENS (30) and LUMRIK_BENCH_PICKS (10) size the runs;
# LUMRIK_BENCH_ROWS picks rows (default all of them: start copy stood fast music music_cpu idle analysis
# history calendar switcher switcher_prices switcher_bare switcher_shadows picker picker_composited; music_cpu
# is the music row without the painting log, with its CPU time per 30 s). The switcher row (prices off)
# measures alttab beside the program, on the same windows and keys, when it is installed; switcher_prices is
# the same with the defaults' prices on screen; switcher_bare has no compositor and switcher_shadows runs
# xcompmgr -c (client shadows), both with alttab beside; the switcher rows give every thread's CPU per
# opening and the X server's beside it, and run on two cores (LUMRIK_BENCH_CORES, 1,2), the display server,
# window manager, compositor and alttab with them. The picker rows (the defaults, prices on) measure gpick -p beside the program
# when it is installed; picker_composited runs xcompmgr -c.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -eq 2 ] || { echo "usage: $0 BEFORE/src/lumrik AFTER/src/lumrik"; exit 2; }
builds=("$(realpath "$1")" "$(realpath "$2")")
names=(before after)
runs=${LUMRIK_BENCH_RUNS:-3}
rows=${LUMRIK_BENCH_ROWS:-start copy stood fast music music_cpu idle analysis history calendar switcher switcher_prices switcher_bare switcher_shadows picker picker_composited}
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS

load() { cut -d' ' -f1 /proc/loadavg; }
# Appends "ROW BUILD key=value ... load=L" to the results for one run.
record() { # row build command...
    local row=$1 build=$2 out
    shift 2
    out=$("$@" 2>/dev/null | grep '=' | tail -1) || true
    echo "$row $build ${out:-failed=1} load=$(load)" >>"$results/lines"
}
program() { # what build [numbers...]
    local what=$1 build=$2
    shift 2
    dbus-run-session -- "$here/../tests/e2e/on_xvfb.sh" "$here/cost_measure.py" "$what" "${builds[$build]}" "$@"
}
# The switcher rows: the program, its display and alttab on the same two cores.
pinned() { # what build [numbers...]
    local what=$1 build=$2
    shift 2
    taskset -c "${LUMRIK_BENCH_CORES:-1,2}" dbus-run-session -- "$here/../tests/e2e/on_xvfb.sh" \
        "$here/cost_measure.py" "$what" "${builds[$build]}" "$@"
}
benches() { echo "$(dirname "${builds[$1]}")/../bench"; }
analysis() {
    "$(benches "$1")/lumrik_bench_clipboard_analysis" --benchmark_filter=BM_MixedCopy --benchmark_format=json |
        /usr/bin/python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print("analysis_ms=%.3f" % (b["cpu_time"] / 1000))'
}
history() {
    "$here/clipboard_history.sh" "$(benches "$1")/lumrik_bench_clipboard_history" "${LUMRIK_BENCH_HISTORY_COPIES:-10000}" |
        sed -n 's/.*p95 \([0-9.]*\) ms.*/history_p95_ms=\1/p'
}
calendar() {
    "$(benches "$1")/lumrik_bench_calendar_page" --benchmark_format=json 2>/dev/null |
        /usr/bin/python3 -c 'import json,sys; b=json.load(sys.stdin)["benchmarks"][0]; print("calendar_p95_ms=%.2f" % b["frame_p95_ms"])'
}
has_row() { [[ " $rows " == *" $1 "* ]]; }

idle=()
if has_row idle; then
    for ((run = 0; run < runs; run++)); do
        for build in 0 1; do
            record idle "${names[$build]}" program idle "$build" "${LUMRIK_BENCH_LONG_IDLE:-300}" &
            idle+=($!)
        done
    done
fi
for ((run = 0; run < runs; run++)); do
    for build in 0 1; do
        name=${names[$build]}
        ! has_row start || record start "$name" program start "$build"
        ! has_row copy || record copy "$name" program copy "$build" 30
        ! has_row stood || record stood "$name" program stood "$build" 50 100
        ! has_row fast || record fast "$name" program fast "$build" "${LUMRIK_BENCH_FAST_COPIES:-10000}"
        ! has_row music || record music "$name" program music "$build" "${LUMRIK_BENCH_MUSIC_SECONDS:-30}"
        ! has_row music_cpu || record music_cpu "$name" program music "$build" "${LUMRIK_BENCH_MUSIC_SECONDS:-30}" 0
        ! has_row analysis || record analysis "$name" analysis "$build"
        ! has_row history || record history "$name" history "$build"
        ! has_row calendar || record calendar "$name" calendar "$build"
        ! has_row switcher || record switcher "$name" pinned switcher "$build" "${LUMRIK_BENCH_SWITCHER_OPENS:-30}"
        ! has_row switcher_prices ||
            record switcher_prices "$name" pinned switcher "$build" "${LUMRIK_BENCH_SWITCHER_OPENS:-30}" 20 1
        ! has_row switcher_bare ||
            record switcher_bare "$name" pinned switcher "$build" "${LUMRIK_BENCH_SWITCHER_OPENS:-30}" 20 0 0
        ! has_row switcher_shadows ||
            record switcher_shadows "$name" pinned switcher "$build" "${LUMRIK_BENCH_SWITCHER_OPENS:-30}" 20 0 c
        ! has_row picker || record picker "$name" program picker "$build" "${LUMRIK_BENCH_PICKS:-10}"
        ! has_row picker_composited ||
            record picker_composited "$name" program picker "$build" "${LUMRIK_BENCH_PICKS:-10}" 1
    done
done
for process in ${idle[@]+"${idle[@]}"}; do wait "$process"; done

/usr/bin/python3 - "$results/lines" <<'EOF'
import statistics
import sys

rows = {}
for line in open(sys.argv[1]):
    row, build, *pairs = line.split()
    figures = dict(pair.split("=", 1) for pair in pairs)
    rows.setdefault(row, {}).setdefault(build, []).append(figures)
print("| row | figure | before | after | load (1 min) |")
print("|---|---|---|---|---|")
for row, builds in rows.items():
    keys = [key for key in next(iter(builds.values()))[0] if key not in ("load", "copies", "seconds", "stand_ms", "opens", "windows")]
    for key in keys:
        cells = []
        for build in ("before", "after"):
            values = sorted(float(run[key]) for run in builds.get(build, []) if key in run)
            cells.append(f"{statistics.median(values):g} ({', '.join(f'{v:g}' for v in values)})" if values else "-")
        loads = [float(run["load"]) for runs in builds.values() for run in runs]
        print(f"| {row} | {key} | {cells[0]} | {cells[1]} | {min(loads):.1f}–{max(loads):.1f} |")
EOF
