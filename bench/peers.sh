#!/usr/bin/env bash
# The program beside the programs its users would otherwise run, on the same input: each row measured
# LUMRIK_BENCH_RUNS times (3) for the program and for the peer, the two alternating, every run on a virtual
# X display and a session bus of its own; the medians printed with the machine's load average beside each.
#   bench/peers.sh path/to/lumrik [CALENDAR-FOLDER]
# Rows (LUMRIK_PEER_ROWS, default all): copies (CopyQ; LUMRIK_PEER_COPIES copies, 1000), start (CopyQ's
# tray icon), showhide (CopyQ's show and hide beside the program's hover open+close of bench/hover_cycle.sh,
# the defaults with prices and with the markets off, each with the X server's CPU over the same cycles, the
# programs and their X servers pinned to the same cores), follow (playerctl --follow metadata beside the program's closed notch with a
# track playing, cost_measure.py's music row without the painting log), calendar (khal's next run beside
# the program's start with nothing changed, on CALENDAR-FOLDER, one collection per subfolder: by default one of 100,000 events made
# by bench/make_calendar.py, kept in LUMRIK_PEER_CALENDAR or made in a temporary folder).
# Peers that are not installed are left out. The programs compared are named in scripts/deps.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 path/to/lumrik [CALENDAR-FOLDER]"; exit 2; }
lumrik=$(realpath "$1")
runs=${LUMRIK_BENCH_RUNS:-3}
rows=${LUMRIK_PEER_ROWS:-copies start showhide follow calendar}
results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM DBUS_SESSION_BUS_ADDRESS

load() { cut -d' ' -f1 /proc/loadavg; }
has_row() { [[ " $rows " == *" $1 "* ]]; }
# Appends "ROW WHO key=value ... load=L" to the results for one run.
record() { # row who command...
    local row=$1 who=$2 out
    shift 2
    out=$("$@" 2>>"$results/errors" | grep "=" | tail -1) || true
    echo "$row $who ${out:-failed=1} load=$(load)" >>"$results/lines"
}
on_display() { dbus-run-session -- "$here/../tests/e2e/on_xvfb.sh" "$@"; }
peer() { on_display "$here/peers.py" "$@"; }
# The program's hover figures with the defaults (prices on screen) and with the markets off, each alone and
# with the X server's, from bench/hover_cycle.sh.
hover() {
    LUMRIK_BENCH_PARTS=hover "$here/hover_cycle.sh" "$lumrik" |
        sed -n 's/^hover open+close (\(defaults, prices\|markets off\)): \([0-9.]*\) ms CPU.*the X server \([0-9.]*\) ms, together \([0-9.]*\) ms.*/\1 \2 \3 \4/p' |
        awk '{ key = ($1 == "defaults,") ? "hover" : "hover_markets_off"; n = NF
               line = line key "_cpu_ms=" $(n - 2) " " key "_x_cpu_ms=" $(n - 1) " " key "_with_x_cpu_ms=" $n " " }
            END { if (line != "") print line }'
}

calendar=${2:-${LUMRIK_PEER_CALENDAR:-}}
if has_row calendar && [ -z "$calendar" ]; then
    calendar=$results/calendar
    /usr/bin/python3 "$here/make_calendar.py" "$calendar/bench" 100000
fi

for ((run = 0; run < runs; run++)); do
    if has_row copies && command -v copyq >/dev/null; then
        record copies lumrik peer copies lumrik "$lumrik" "${LUMRIK_PEER_COPIES:-1000}"
        record copies copyq peer copies copyq - "${LUMRIK_PEER_COPIES:-1000}"
    fi
    if has_row start && command -v copyq >/dev/null; then
        record start lumrik peer start lumrik "$lumrik"
        record start copyq peer start copyq -
    fi
    if has_row showhide && command -v copyq >/dev/null; then
        record showhide lumrik hover
        record showhide copyq peer showhide copyq -
    fi
    if has_row follow && command -v playerctl >/dev/null; then
        record follow lumrik on_display "$here/cost_measure.py" music "$lumrik" 30 0
        record follow playerctl peer follow playerctl - 30
    fi
    if has_row calendar && command -v khal >/dev/null; then
        record calendar lumrik peer calendar lumrik "$lumrik" "$calendar"
        LUMRIK_PEER_KHAL_CACHE=$results/khal record calendar khal peer calendar khal - "$calendar"
    fi
done

if grep -q 'failed=1' "$results/lines"; then
    echo "Some runs failed; what they said:" >&2
    grep -v '_XSERV\|fd limit\|^X connection\|Fatal IO' "$results/errors" | tail -20 >&2 || true
fi
/usr/bin/python3 - "$results/lines" <<'EOF'
import statistics
import sys

rows = {}
for line in open(sys.argv[1]):
    row, who, *pairs = line.split()
    figures = dict(pair.split("=", 1) for pair in pairs)
    rows.setdefault(row, {}).setdefault(who, []).append(figures)
print("| row | who | figure | median (runs) | load (1 min) |")
print("|---|---|---|---|---|")
for row, people in rows.items():
    for who, runs in people.items():
        keys = [key for key in dict.fromkeys(key for run in runs for key in run)
                if key not in ("load", "copies", "cycles", "seconds", "failed")]
        failed = sum(1 for run in runs if "failed" in run)
        if failed:
            print(f"| {row} | {who} | failed runs | {failed} of {len(runs)} | |")
        loads = [float(run["load"]) for run in runs]
        for key in keys:
            try:
                values = sorted(float(run[key]) for run in runs if key in run)
            except ValueError:
                continue
            print(f"| {row} | {who} | {key} | {statistics.median(values):g} ({', '.join(f'{v:g}' for v in values)}) "
                  f"| {min(loads):.1f}–{max(loads):.1f} |")
EOF
