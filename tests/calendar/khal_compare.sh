#!/bin/bash
# Reads the producers' calendar files (tests/fixtures/calendar/producers) with khal and with Lumrik's
# calendar store, in the same zone (Europe/Berlin, or LUMRIK_COMPARE_TZ) over the same days, and checks that
# every occurrence khal lists agrees in start, end and title with what Lumrik reads, and that Lumrik reads
# nothing more. The differences by design (named in the fixtures' README): a cancelled occurrence, which
# khal lists as CANCELLED, is left out; an event without an end (no DTEND, no DURATION), which khal makes an
# hour long, lasts no time; its titles are listed in no-end.txt.
#   khal_compare.sh DUMP-TOOL PRODUCERS-FOLDER [FIRST-DAY LAST-DAY]
# Exit 0 when they agree, 1 with the differences shown, 77 when khal is not installed.
set -euo pipefail

dump=$1
producers=$(cd "$2" && pwd)
first=${3:-2025-03-17}
last=${4:-2025-04-06}
if ! command -v khal >/dev/null; then
    echo "khal is not installed; nothing compared"
    exit 77
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export TZ=${LUMRIK_COMPARE_TZ:-Europe/Berlin} HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data
export LC_ALL=C.UTF-8

{
    echo "[calendars]"
    for collection in "$producers"/*/; do
        printf '[[%s]]\npath = %s\n' "$(basename "$collection")" "${collection%/}"
    done
    cat <<CONFIG
[locale]
timeformat = %H:%M
dateformat = %Y-%m-%d
longdateformat = %Y-%m-%d
datetimeformat = %Y-%m-%d %H:%M
longdatetimeformat = %Y-%m-%d %H:%M
default_timezone = $TZ
local_timezone = $TZ
[sqlite]
path = $work/khal.db
CONFIG
} >"$work/khal.conf"

# khal lists an event under every day it touches: once each is enough.
khal -c "$work/khal.conf" list --day-format '' --format '{start}|{end}|{title}|{status}' "$first" "$last" \
    2>"$work/khal.log" | sed '/^$/d' | sort -u >"$work/khal.txt"
"$dump" "$first" "$last" "$producers" 2>"$work/lumrik.log" | sort -u >"$work/lumrik.txt"

# What Lumrik should read, from khal's list and the differences by design.
touch "$work/no-end.txt"
[ -f "$producers/no-end.txt" ] && grep -v '^#' "$producers/no-end.txt" | sed '/^$/d' >"$work/no-end.txt"
awk -F'|' -v OFS='|' '
    FILENAME == ARGV[1] { noEnd[$0] = 1; next }
    $4 ~ /CANCELLED/ { next }
    { if ($3 in noEnd) { $2 = $1; seen[$3] = 1 } print $1, $2, $3 }
    END { for (title in noEnd) if (!(title in seen)) print "no-end title not listed by khal: " title > "/dev/stderr" }
' "$work/no-end.txt" "$work/khal.txt" | sort -u >"$work/expected.txt"

khalCount=$(wc -l <"$work/khal.txt")
cancelled=$(grep -c '|[^|]*CANCELLED' "$work/khal.txt" || true)
echo "khal lists $khalCount occurrences ($cancelled cancelled); Lumrik reads $(wc -l <"$work/lumrik.txt")"
if [ "$khalCount" -eq 0 ]; then
    echo "khal listed nothing:"
    cat "$work/khal.log"
    exit 1
fi
if ! diff -u --label 'khal (less the differences by design)' --label lumrik \
    "$work/expected.txt" "$work/lumrik.txt"; then
    echo "--- khal's log:"
    cat "$work/khal.log"
    echo "--- Lumrik's log:"
    cat "$work/lumrik.log"
    exit 1
fi
echo "every occurrence agrees in start, end and title"
