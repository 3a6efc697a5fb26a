#!/usr/bin/env bash
# A day's use compressed, on a desktop of openbox and a tray host under Xvfb, with every area on (markets
# with the wire samples served on 127.0.0.1, music, clipboard history, downloads, the file tray, calendar):
# text copies every second or so and an image copy every tenth (xclip), a download into the watched folder
# every 20 s, a hover into the notch and out every 20 s, a file dropped on the notch every 40 s, and a media
# player that changes track (and cover) every 10 s. Prints the program's resident memory and thread count
# every minute, then how far memory moved after the first five minutes (goal: within 20 MB).
# LUMRIK_SOAK_MINUTES sets the length (default 30). Drops need the journeys' drag source
# (LUMRIK_SOAK_DRAG_SOURCE, default build/test/tests/lumrik_e2e_drag_source); without it there are none.
# LUMRIK_SOAK_LOG names a file to keep the program's log in (started with --verbose then).
# Measured (RelWithDebInfo with test hooks, 15 minutes, 15-core machine at load 30; 673 copies with 67
# images, 34 downloads, 33 hovers, 17 drops, 90 track changes): with the allocator bounds 54 MB at the start,
# 80 MB from minute 2 to the end (0 MB after minute 5); the same program with them off (MALLOC_ARENA_MAX=120,
# the mapping threshold left to grow) 56 MB, 95 MB after minute 5, 96 MB at the end (91 … 96 MB).
# Usage: bench/soak.sh path/to/lumrik   (a program built with -DLUMRIK_TEST_HOOKS=ON, for the wire samples'
# addresses; build it without the sanitizers, whose allocator is not the one measured)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
drag_source=${LUMRIK_SOAK_DRAG_SOURCE:-$here/../build/test/tests/lumrik_e2e_drag_source}
[ -x "$drag_source" ] && export LUMRIK_SOAK_DRAG_SOURCE=$(realpath "$drag_source")
source "$here/common.sh"
minutes=${LUMRIK_SOAK_MINUTES:-30}
binary=$1
start_bench_run

home=$work/home
mkdir -p "$home/config/Lumrik" "$home/runtime" "$home/Downloads" "$work/served" "$work/covers" "$work/images" \
    "$work/calendar" "$work/drops"
chmod 700 "$home/runtime"
printf 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n' >"$home/config/user-dirs.dirs"

# Pictures of noise (they do not compress, as photos barely do): covers and copied images.
/usr/bin/python3 - "$work" <<'PY'
import os, random, struct, sys, zlib
def png(path, width, height, seed):
    rng = random.Random(seed)
    rows = b"".join(b"\0" + bytes(rng.getrandbits(8) for _ in range(width * 3)) for _ in range(height))
    chunk = lambda kind, data: struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
                  + chunk(b"IDAT", zlib.compress(rows, 1)) + chunk(b"IEND", b""))
work = sys.argv[1]
for i in range(12):
    png(f"{work}/covers/cover{i:02}.png", 600, 600, i)
for i in range(8):
    png(f"{work}/images/image{i}.png", 1280, 800, 100 + i)
PY
for i in $(seq 0 9); do head -c $((65536 * (i + 1))) /dev/urandom >"$work/served/file$i.bin"; done
cat >"$work/calendar/standup.ics" <<'ICS'
BEGIN:VCALENDAR
VERSION:2.0
PRODID:-//Lumrik soak//EN
BEGIN:VEVENT
UID:soak-standup@lumrik
DTSTAMP:20260101T080000Z
DTSTART:20260101T090000Z
DURATION:PT15M
RRULE:FREQ=DAILY
SUMMARY:Stand-up
END:VEVENT
END:VCALENDAR
ICS
printf '{\n  "onboardingCompleted": true,\n  "clipboardEnabled": true,\n  "calendarEnabled": true,\n  "calendar.folders": ["%s"],\n  "downloadsFolderConsent": true\n}\n' \
    "$work/calendar" >"$home/config/Lumrik/defaults.conf"

start_desktop_and_wire_samples
(cd "$work/served" && exec /usr/bin/python3 -u -m http.server --bind 127.0.0.1 0 >"$work/http.log" 2>&1) &
pids+=($!)
wait_for 10 grep -q port "$work/http.log" || { echo "no download server"; exit 1; }
files_port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/http.log" | head -1)
"$here/soak_player.py" "$work/covers" 10 >"$work/player.out" 2>&1 &
pids+=($!)
wait_for 10 grep -q ready "$work/player.out" || { echo "the media player did not start"; exit 1; }

xdotool mousemove 960 700
env HOME="$home" XDG_CONFIG_HOME="$home/config" XDG_DATA_HOME="$home/data" XDG_CACHE_HOME="$home/cache" \
    XDG_RUNTIME_DIR="$home/runtime" \
    LUMRIK_COINBASE_BASE_URL=$origin LUMRIK_KRAKEN_BASE_URL=$origin LUMRIK_DEXSCREENER_BASE_URL=$origin \
    LUMRIK_RELAY_BASE_URL=$origin LUMRIK_FRANKFURTER_BASE_URL=$origin LUMRIK_CURRENCY_API_URL=$origin \
    LUMRIK_YAHOO_CHART_BASE_URL=$origin LUMRIK_YAHOO_SEARCH_BASE_URL=$origin \
    LUMRIK_CURRENCY_API_FALLBACK_URL=$origin LUMRIK_LRCLIB_BASE_URL=$origin \
    "$binary" ${LUMRIK_SOAK_LOG:+--verbose} >"$work/log" 2>&1 &
program=$!
pids+=($program)
wait_for 30 xdotool search --onlyvisible --name 'Lumrik Notch' >/dev/null || { echo "no notch panel"; cat "$work/log"; exit 1; }

rss_mb() { awk '/^VmRSS:/ { printf "%.0f", $2 / 1024 }' "/proc/$program/status"; }
threads() { awk '/^Threads:/ { print $2 }' "/proc/$program/status"; }
copies=0 images=0 downloads=0 hovers=0 drops=0
copy() {
    if [ $((copies % 10)) = 9 ]; then
        xclip -selection clipboard -t image/png -i "$work/images/image$((images % 8)).png"
        images=$((images + 1))
    else
        printf 'Copied text %d: %s' "$copies" "$(head -c 300 /dev/urandom | base64 -w0)" | xclip -selection clipboard
    fi
    copies=$((copies + 1))
}
download() {
    local n=$downloads
    curl -s --xattr -o "$home/Downloads/download-$n.bin" "http://127.0.0.1:$files_port/file$((n % 10)).bin" || true
    downloads=$((downloads + 1))
}
hover() {
    xdotool mousemove 1010 18
    sleep 1.5
    xdotool mousemove 960 700
    hovers=$((hovers + 1))
}
drop() {
    [ -n "${LUMRIK_SOAK_DRAG_SOURCE:-}" ] || return 0
    local file=$work/drops/Report-$drops.pdf x y step
    printf '%%PDF-1.4 dropped %d\n' "$drops" >"$file"
    "$LUMRIK_SOAK_DRAG_SOURCE" "$file" 800 500 >"$work/source.out" 2>/dev/null &
    local source=$!
    if wait_for 10 grep -q ready "$work/source.out"; then
        read -r x y < <(xdotool getwindowgeometry --shell "$(xdotool search --onlyvisible --name '^drag-source$' | head -1)" |
            awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
        xdotool mousemove --sync $((x + 60)) $((y + 60)) mousedown 1
        for step in $(seq 1 12); do
            xdotool mousemove --sync $((x + 60 + (960 - x - 60) * step / 12)) $((y + 60 + (12 - y - 60) * step / 12))
        done
        for _ in 1 2 3 4 5; do xdotool mousemove --sync 958 12 mousemove --sync 962 12; sleep 0.2; done
        xdotool mouseup 1
        wait_for 10 grep -qx -e copy -e move -e link -e ignore "$work/source.out" || true
        drops=$((drops + 1))
    fi
    kill "$source" 2>/dev/null || true
    wait "$source" 2>/dev/null || true
    xdotool mousemove 960 700
}

echo "== $binary, $minutes minutes"
echo "minute 0: $(rss_mb) MB resident, $(threads) threads"
start=$(date +%s)
tick=0
declare -a levels
for minute in $(seq 1 "$minutes"); do
    while [ $(($(date +%s) - start)) -lt $((minute * 60)) ]; do
        copy
        [ $((tick % 20)) = 5 ] && download
        [ $((tick % 20)) = 15 ] && hover
        [ $((tick % 40)) = 30 ] && drop
        tick=$((tick + 1))
        kill -0 "$program" 2>/dev/null || { echo "the program ended"; tail -20 "$work/log"; exit 1; }
        sleep 1.2
    done
    levels[$minute]=$(rss_mb)
    echo "minute $minute: ${levels[$minute]} MB resident, $(threads) threads ($copies copies, $images of them images, $downloads downloads, $hovers hovers, $drops drops)"
done
if [ "$minutes" -gt 5 ]; then
    low=${levels[5]} high=${levels[5]}
    for minute in $(seq 5 "$minutes"); do
        [ "${levels[$minute]}" -lt "$low" ] && low=${levels[$minute]}
        [ "${levels[$minute]}" -gt "$high" ] && high=${levels[$minute]}
    done
    echo "after minute 5: ${levels[5]} MB, at the end ${levels[$minutes]} MB ($((levels[minutes] - levels[5])) MB), lowest $low MB, highest $high MB"
fi
kill -TERM "$program" 2>/dev/null || true
wait "$program" 2>/dev/null || true
[ -z "${LUMRIK_SOAK_LOG:-}" ] || cp "$work/log" "$LUMRIK_SOAK_LOG"
