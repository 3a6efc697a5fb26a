#!/usr/bin/env bash
# Start-up and idle cost of the real program under Xvfb: time from process start to the first notch panel
# mapped, resident memory after 10 s, and the CPU time and context switches of all its threads over 30 s
# of idle, then over a further window of LUMRIK_BENCH_LONG_IDLE seconds (default 300; 0 skips it).
# Switches are counted per thread, sampled through the window: threads that start or end within it count
# too (see proc_sampler.py). Several programs are measured one after another.
# With LUMRIK_BENCH_PAUSED_PLAYER=1 a paused media player with a local cover (tests/e2e/fake_mpris.py) is on
# the bus the whole time.
# With LUMRIK_BENCH_CLIPBOARD=1 the clipboard history and its suggestions are on and a JSON text is copied
# (xclip) as soon as the notch shows; the idle windows start once its reading has settled.
# With LUMRIK_BENCH_SUPPORT=1 crash reports and usage counts are shared (the crash handler is installed and the
# crash-log scan runs once after the start).
# With LUMRIK_BENCH_SWITCHER=1 the window switcher is on (its trigger grabbed, window contents kept) and
# closed.
# With LUMRIK_BENCH_ONBOARDING=1 onboarding is not completed: the first-run window stays open on its first
# page, at rest, the whole time.
# Usage: bench/idle_cost.sh path/to/lumrik [path/to/other/lumrik ...]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
long=${LUMRIK_BENCH_LONG_IDLE:-300}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR" "$XDG_CONFIG_HOME/Lumrik" && chmod 700 "$XDG_RUNTIME_DIR"
# The downloads folder exists, so the program watches it (onboarding done counts as consent) while idle.
mkdir -p "$HOME/Downloads"
# Nothing reaches the internet: every service the program asks points at a closed local port.
for service in COINBASE_BASE_URL KRAKEN_BASE_URL DEXSCREENER_BASE_URL RELAY_BASE_URL FRANKFURTER_BASE_URL \
    CURRENCY_API_URL CURRENCY_API_FALLBACK_URL YAHOO_CHART_BASE_URL YAHOO_SEARCH_BASE_URL LRCLIB_BASE_URL; do
    export "LUMRIK_${service}=http://127.0.0.1:9"
done

measure() { # binary
    local binary=$1
    echo "== $binary"
    if [ "${LUMRIK_BENCH_CLIPBOARD:-0}" = 1 ]; then
        printf '{\n  "onboardingCompleted": true,\n  "clipboardEnabled": true,\n  "intelligenceEnabled": true\n}\n' \
            >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"
    elif [ "${LUMRIK_BENCH_SUPPORT:-0}" = 1 ]; then
        printf '{\n  "onboardingCompleted": true,\n  "shareCrashReports": true,\n  "shareUsageCountsOffered": true\n}\n' \
            >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"
    elif [ "${LUMRIK_BENCH_SWITCHER:-0}" = 1 ]; then
        printf '{\n  "onboardingCompleted": true,\n  "altTabEnabled": true,\n  "altTabTrigger": "command"\n}\n' \
            >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"
    elif [ "${LUMRIK_BENCH_ONBOARDING:-0}" = 1 ]; then
        printf '{\n  "onboardingCompleted": false\n}\n' >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"
    else
        printf '{\n  "onboardingCompleted": true\n}\n' >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"
    fi
    local start mapped pid rss
    start=$(date +%s.%N)
    "$binary" >"$work/log" 2>&1 &
    pid=$!
    until xdotool search --onlyvisible --name 'Lumrik Notch' >/dev/null 2>&1; do
        kill -0 "$pid" 2>/dev/null || { echo "the program ended"; cat "$work/log"; exit 1; }
        sleep 0.01
    done
    mapped=$(date +%s.%N)
    if [ "${LUMRIK_BENCH_CLIPBOARD:-0}" = 1 ]; then
        printf '{"bench":[1,2,3],"idle":true}' | xclip -selection clipboard
        read_done() { grep -q 'Read \[[0-9a-f]*\]' "$work/log"; }
        wait_for 15 read_done || { echo "the copy was not read"; cat "$work/log"; exit 1; }
        echo "(a JSON copy was read: $(grep -o 'Banner \[[0-9a-f]*\]: [a-z]*' "$work/log" | head -1))"
    fi
    sleep 10
    rss=$(sed -n 's/^VmRSS:[[:space:]]*//p' /proc/$pid/status)
    local short
    short=$("$here/proc_sampler.py" "$pid" 30)
    printf 'first panel mapped: %.0f ms\n' "$(echo "($mapped - $start) * 1000" | bc -l)"
    echo "resident memory after 10 s: $rss"
    echo "idle 30 s: $short"
    if [ "$long" -gt 0 ]; then
        echo "idle $long s: $("$here/proc_sampler.py" "$pid" "$long")"
    fi
    kill -TERM "$pid"
    wait "$pid" || true
}

player=
if [ "${LUMRIK_BENCH_PAUSED_PLAYER:-0}" = 1 ]; then
    fixtures=$(cd "$here/../tests/fixtures/music" && pwd)
    /usr/bin/python3 "$here/../tests/e2e/fake_mpris.py" "$work/calls" "Bench Song" "Bench Artist" \
        "file://$fixtures/cover.png" Paused &
    player=$!
    player_owned() {
        dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
            org.freedesktop.DBus.GetNameOwner string:org.mpris.MediaPlayer2.fakeplayer >/dev/null 2>&1
    }
    wait_for 10 player_owned || { echo "the media player did not start"; exit 1; }
    echo "(a paused media player is on the bus)"
fi
for binary in "$@"; do measure "$binary"; done
[ -z "$player" ] || kill "$player"
