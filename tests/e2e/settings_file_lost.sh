#!/usr/bin/env bash
# The real program over a settings file that a crash, a full disk or "> file" emptied, that the user deleted,
# or where something else now stands. An emptied file (no bytes, or blank lines) gives the user's settings
# back at the next start, and the banner says so; a deleted one is a first run, but the start's own writes
# leave the last good copy as it was, over several starts; a folder in its place runs on the last good copy
# and writes nothing. Screenshots in settings_file_lost/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
e2e_reads_frames=1
source "$here/common.sh"

start_screenshots
source "$here/suggestion_banner.sh"
trap 'end_journey' EXIT
start_desktop -fg white -bg white -geometry 1920x1070+0+0
xdotool mousemove --sync 20 900

settings=$defaults
good=$settings.last-good
# The user's settings: a finished first run, euros and a watchlist of their own.
printf '%s\n' '{' '  "cryptoCurrency": "EUR",' '  "notchBackground": "Liquid Glass",' \
    '  "onboardingCompleted": true,' '  "trackedCryptoIds": ["BTC","DOGE"]' '}' >"$settings"
stored_currency() {
    /usr/bin/python3 -c 'import json, sys
print(json.load(open(sys.argv[1])).get("cryptoCurrency", "-"))' "$1" 2>/dev/null || echo unreadable
}

# One start of the program until its launch has finished, the first-run window (when it shows) at rest and
# the settings saved, then SIGTERM. $1 names it.
launched() { grep -q "Launch step 22" "$log" || ! kill -0 "$pid" 2>/dev/null; }
run_once()
{
    rm -f "$log"
    "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for launched || fail "the launch did not finish ($1)"
    kill -0 "$pid" 2>/dev/null || fail "the program ended during launch ($1)"
}
stop_program()
{
    kill -TERM "$pid"
    local status=0
    wait "$pid" || status=$?
    pid=
    [ "$status" -eq 0 ] || fail "exit status $status ($1)"
}

run_once first
stop_program first
[ -f "$good" ] || fail "no last good copy after a start"
cp "$good" "$work/good-before"

# Emptied: no bytes, then blank lines. The settings come back and the banner says so.
for emptied in none blank; do
    if [ "$emptied" = none ]; then : >"$settings"; else printf '\n\n  \n' >"$settings"; fi
    run_once "$emptied"
    grep -q "defaults.conf is empty; kept it as .* and brought back its last good copy" "$log" ||
        fail_with_shot "the emptied file ($emptied) was not taken for damage"
    banner_settled
    shot "emptied-$emptied"
    stop_program "$emptied"
    [ "$(stored_currency "$settings")" = EUR ] || fail "the settings did not come back ($emptied): $(cat "$settings")"
    [ "$(stored_currency "$good")" = EUR ] || fail "the last good copy was replaced ($emptied): $(cat "$good")"
done

# Deleted: a first run (the first-run window shows), twice, and the last good copy stays as it was.
rm "$settings"
for start in 1 2; do
    run_once "deleted $start"
    wait_for xdotool search --onlyvisible --name "Welcome to Lumrik" || fail_with_shot "no first-run window ($start)"
    welcome=$(xdotool search --onlyvisible --name "Welcome to Lumrik" | head -1)
    read -r ox oy ow oh < <(window_geometry "$welcome")
    wait_settled "$ox" "$oy" "$ow" "$oh" || fail_with_shot "the first-run window never came to rest"
    shot "deleted-$start"
    stop_program "deleted $start"
    [ -f "$settings" ] || fail "nothing was saved on a first run ($start)"
    [ "$(stored_currency "$settings")" = - ] || fail "a first run kept old settings ($start): $(cat "$settings")"
    cmp -s "$good" "$work/good-before" || fail "a first run replaced the last good copy ($start): $(cat "$good")"
done

# Emptied after those first runs: the user's settings are still there to come back.
: >"$settings"
run_once "emptied after first runs"
banner_settled
stop_program "emptied after first runs"
[ "$(stored_currency "$settings")" = EUR ] || fail "the settings did not come back after first runs: $(cat "$settings")"

# A folder where the file was: the session runs on the last good copy, says so, and writes nothing.
rm "$settings"
mkdir "$settings"
run_once folder
grep -q "defaults.conf is a folder; running on its last good copy and saving nothing" "$log" ||
    fail_with_shot "the folder was not reported"
banner_settled
shot folder
stop_program folder
[ -d "$settings" ] || fail "something was written in the folder's place"
[ "$(stored_currency "$good")" = EUR ] || fail "the last good copy was touched: $(cat "$good")"
echo "settings file journey passed; screenshots in $out"
