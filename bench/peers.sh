#!/usr/bin/env bash
# The program beside the programs its users would otherwise run, on the same input: each row measured
# LUMRIK_BENCH_RUNS times (5) for the program and for the peer, the two alternating, every run on a virtual
# X display and a session bus of its own; the medians printed with the machine's load average beside each.
#   bench/peers.sh path/to/lumrik [CALENDAR-FOLDER]
# Rows (LUMRIK_PEER_ROWS, default all): copies (CopyQ; LUMRIK_PEER_COPIES copies, 1000), start (CopyQ's
# tray icon), showhide (CopyQ's show and hide beside the program's hover open+close of bench/hover_cycle.sh,
# the defaults with prices and with the markets off, each with the X server's CPU over the same cycles, the
# programs and their X servers pinned to the same cores), follow (playerctl --follow metadata beside the program's closed notch with a
# track playing, cost_measure.py's music row without the painting log), calendar (khal's next run beside
# the program's start with nothing changed, on CALENDAR-FOLDER, one collection per subfolder: by default one of 100,000 events made
# by bench/make_calendar.py, kept in LUMRIK_PEER_CALENDAR or made in a temporary folder), switcher and
# switcher_shadows (alttab beside the program's window switcher, 20 windows, CPU per opening of every thread
# with the X server's beside it, as cost_measure.py's switcher row measures them; switcher_shadows under
# xcompmgr -c; LUMRIK_BENCH_SWITCHER_OPENS openings, 30). The switcher rows run the program and alttab on
# the same two cores (LUMRIK_BENCH_CORES, 1,2, as the hover), display server, window manager and compositor
# included.
# Peers that are not installed are left out. The programs compared are named in scripts/deps.sh.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] || { echo "usage: $0 path/to/lumrik [CALENDAR-FOLDER]"; exit 2; }
lumrik=$(realpath "$1")
runs=${LUMRIK_BENCH_RUNS:-5}
rows=${LUMRIK_PEER_ROWS:-copies start showhide follow calendar switcher switcher_shadows}
cores=${LUMRIK_BENCH_CORES:-1,2}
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
# One side of the switcher rows: who (lumrik or alttab), the compositor (0 none, c xcompmgr -c).
switcher() { # who compositor
    taskset -c "$cores" dbus-run-session -- "$here/../tests/e2e/on_xvfb.sh" "$here/cost_measure.py" switcher \
        "$lumrik" "${LUMRIK_BENCH_SWITCHER_OPENS:-30}" 20 0 "$2" "$1" |
        sed 's/alttab_open_cpu_ms=/switcher_open_cpu_ms=/; s/alttab_\(x\|x_server\|compositor\)_cpu_ms=/\1_cpu_ms=/g'
}
# The program's hover figures with the defaults (prices on screen) and with the markets off, each alone and
# with the X server's, and the empty cycle's (the self-check), from bench/hover_cycle.sh.
hover() {
    LUMRIK_BENCH_PARTS=hover "$here/hover_cycle.sh" "$lumrik" |
        sed -n -e 's/^hover open+close (\(defaults, prices\|markets off\)): \([0-9.]*\) ms CPU.*the X server \([0-9.]*\) ms, together \([0-9.]*\) ms.*/open \1 \2 \3 \4/p' \
            -e 's/^hover empty cycle (\(defaults, prices\|markets off\)):.* together \([0-9.]*\) ms per cycle.*/empty \1 \2/p' |
        awk '{ key = ($2 == "defaults,") ? "hover" : "hover_markets_off"; n = NF
               if ($1 == "empty") line = line key "_empty_with_x_cpu_ms=" $n " "
               else line = line key "_cpu_ms=" $(n - 2) " " key "_x_cpu_ms=" $(n - 1) " " key "_with_x_cpu_ms=" $n " " }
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
        # The two alternate, each run starting with the other one.
        if ((run % 2 == 0)); then
            record showhide lumrik hover
            record showhide copyq peer showhide copyq -
        else
            record showhide copyq peer showhide copyq -
            record showhide lumrik hover
        fi
    fi
    if has_row follow && command -v playerctl >/dev/null; then
        record follow lumrik on_display "$here/cost_measure.py" music "$lumrik" 30 0
        record follow playerctl peer follow playerctl - 30
    fi
    if has_row calendar && command -v khal >/dev/null; then
        record calendar lumrik peer calendar lumrik "$lumrik" "$calendar"
        LUMRIK_PEER_KHAL_CACHE=$results/khal record calendar khal peer calendar khal - "$calendar"
    fi
    for compositor in 0 c; do
        row=switcher
        [ "$compositor" = 0 ] || row=switcher_shadows
        has_row "$row" && command -v alttab >/dev/null || continue
        # The two alternate, each run starting with the other one.
        if ((run % 2 == 0)); then
            record "$row" lumrik switcher lumrik "$compositor"
            record "$row" alttab switcher alttab "$compositor"
        else
            record "$row" alttab switcher alttab "$compositor"
            record "$row" lumrik switcher lumrik "$compositor"
        fi
    done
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
                if key not in ("load", "copies", "cycles", "seconds", "failed", "opens", "windows")]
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
# The hover against CopyQ's show and hide as the goal reads them, counted whole (with the X server's), and
# the self-check: an empty cycle measured the same way costs under 1 ms for both.
showhide = rows.get("showhide", {})
def median(who, key):
    values = [float(run[key]) for run in showhide.get(who, []) if key in run]
    return statistics.median(values) if values else None
peer = median("copyq", "with_x_cpu_ms")
for key, label in (("hover_with_x_cpu_ms", "defaults, prices"), ("hover_markets_off_with_x_cpu_ms", "markets off")):
    mine = median("lumrik", key)
    if mine is not None and peer:
        print(f"showhide ({label}): the program {mine / peer:.2f}x CopyQ's show and hide, with the X servers'")
for who, key in (("lumrik", "hover_empty_with_x_cpu_ms"), ("lumrik", "hover_markets_off_empty_with_x_cpu_ms"),
                 ("copyq", "empty_with_x_cpu_ms")):
    value = median(who, key)
    if value is not None:
        print(f"self-check {who} {key}: {value:g} ms per empty cycle ({'ok' if value < 1 else 'FAILED: over 1 ms'})")
# The switcher rows as the goal reads them: the program's median over alttab's, alone and with the X server.
for row in ("switcher", "switcher_shadows"):
    people = rows.get(row, {})
    medians = {}
    for who in ("lumrik", "alttab"):
        for key in ("switcher_open_cpu_ms", "x_cpu_ms"):
            values = [float(run[key]) for run in people.get(who, []) if key in run]
            if values:
                medians[who, key] = statistics.median(values)
    if ("lumrik", "switcher_open_cpu_ms") in medians and ("alttab", "switcher_open_cpu_ms") in medians:
        alone = medians["lumrik", "switcher_open_cpu_ms"] / medians["alttab", "switcher_open_cpu_ms"]
        line = f"{row}: the program {alone:.2f}x alttab"
        if ("lumrik", "x_cpu_ms") in medians and ("alttab", "x_cpu_ms") in medians:
            both = [medians[who, "switcher_open_cpu_ms"] + medians[who, "x_cpu_ms"] for who in ("lumrik", "alttab")]
            line += f", {both[0] / both[1]:.2f}x with the X server's"
        print(line)
EOF
