#!/usr/bin/env bash
# The real program where some of its writes fail, as on a full disk: the market listings' cache cannot be
# written (a plain file stands where its folder goes), and in the later runs the settings file cannot be
# rewritten either (it is larger than the run may write: ulimit -f, with SIGXFSZ ignored, so a write past
# the limit fails as a full disk's does). The banner of a failed save names what failed: a cache is never
# announced as the settings, and the settings file's failure is announced in every run, whatever failed
# before it. Screenshots in full_disk/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
e2e_reads_frames=1
source "$here/common.sh"

start_screenshots
source "$here/suggestion_banner.sh"

serve_wire_samples COINBASE KRAKEN DEXSCREENER
trap 'end_journey "$server"' EXIT
export LUMRIK_FRANKFURTER_BASE_URL=$origin LUMRIK_CURRENCY_API_URL=$origin

start_desktop -fg white -bg white -geometry 1920x1070+0+0
xdotool mousemove --sync 20 900

# The listings' cache folder cannot be made: a plain file has its name.
mkdir -p "$XDG_CACHE_HOME/com.quorvanta.app"
: >"$XDG_CACHE_HOME/com.quorvanta.app/MarketData"
settings=$XDG_CONFIG_HOME/Lumrik/defaults.conf

# The banners the program posted for failed saves, one "FILE: TITLE" a line.
banners() { sed -n 's/^com.quorvanta.app.App: Save failure banner for \(.*\)$/\1/p' "$log"; }
cache_refused() { grep -q "Could not save .*/com.quorvanta.app/MarketData/listings-" "$log"; }
settings_told() { banners | grep -q "defaults.conf: "; }

# One run: $1 names it; with $2 = padded the settings file is larger than the run may write.
run()
{
    local name=$1 padded=${2:-}
    # Euros as the display currency: the exchange rates fetched are written into the settings file.
    /usr/bin/python3 - "$settings" "$padded" <<'PY'
import json, sys
values = {"onboardingCompleted": True, "converterEnabled": False, "cryptoCurrency": "EUR"}
if sys.argv[2]:
    values["journeyPadding"] = "p" * (3 * 1024 * 1024)
json.dump(values, open(sys.argv[1], "w"))
PY
    rm -f "$log"
    if [ -n "$padded" ]; then
        # The log goes through a pipe, which the limit does not bound.
        (
            trap '' XFSZ
            ulimit -f 2048
            exec "$binary"
        ) > >(cat >"$log") 2>&1 &
    else
        "$binary" >"$log" 2>&1 &
    fi
    pid=$!
    wait_for -t 60 cache_refused || fail_with_shot "no cache write failed ($name)"
    if [ -n "$padded" ]; then
        wait_for -t 60 settings_told || fail_with_shot "the settings file's failure was not announced ($name)"
    else
        wait_for banners || fail_with_shot "no banner for the failed cache write ($name)"
    fi
    banner_settled
    shot "$name"
    kill -0 "$pid" 2>/dev/null || fail "the program ended ($name)"
    kill -TERM "$pid"
    wait "$pid" || fail "exit status $? ($name)"

    # Only the settings file is announced as the settings; a cache is a cache, and its file is not named.
    local told
    told=$(banners)
    echo "$name: $told"
    ! grep -v "defaults.conf: " <<<"$told" | grep -q "Settings" || fail "a cache was announced as the settings ($name): $told"
    grep -q "listings-.*: A cache could not be saved" <<<"$told" || [ -n "$padded" ] ||
        fail "the failed cache write was not announced as a cache ($name): $told"
    if [ -n "$padded" ]; then
        [ "$(grep -c "defaults.conf: Settings could not be saved" <<<"$told")" = 1 ] ||
            fail "the settings file's failure was not announced once ($name): $told"
        # The file on disk is still the one written before the run.
        /usr/bin/python3 -c 'import json, sys; v = json.load(open(sys.argv[1])); assert "fxRates" not in v and len(v["journeyPadding"]) == 3 * 1024 * 1024' "$settings" ||
            fail "the settings file was changed ($name)"
    else
        ! grep -q "defaults.conf" <<<"$told" || fail "the settings were announced though they were saved ($name)"
    fi
}

run cache-only
run settings-too padded
run settings-again padded
kill "$desktop" 2>/dev/null || true
echo "screenshots in $out (cache-only.png, settings-too.png, settings-again.png)"
