#!/usr/bin/env bash
# A price alert fires in the real program: the market providers are served from the wire samples on
# 127.0.0.1 and dunst is the desktop's notification server. With an alert on BTC below its served price,
#  1. the first price list starts the crossing and the second source confirms it: a banner drops out of
#     the notch and dunst shows one notification ("BTC rose above $30,000.00");
#  2. the notification's default action (what a click does) opens the notch on BTC's page (its bell is
#     drawn for BTC);
#  3. the fired one-time alert is stored switched off.
# Screenshots are saved in price_alert/ beside where ctest runs it.
set -euo pipefail
binary=$1
# The banner shows for seconds: the screen is read from Xvfb's screen file, at once, never through a
# screenshot that a loaded machine takes seconds to write.
e2e_reads_frames=1
source "$(dirname "$0")/common.sh"

start_screenshots
command -v dunst >/dev/null || fail "dunst is not installed (scripts/deps.sh)"

alert='[{"id":"6F1D2C3B-4A59-4E68-9C7B-8A9D0E1F2A3B","coinId":"BTC","symbol":"BTC","targetPrice":30000,"currency":"USD","direction":"above","isActive":true,"createdAt":800000000,"repeatMode":"once","cooldown":3600,"awaitsReset":false}]'
printf '{\n  "onboardingCompleted": true,\n  "separateCryptoAndStocks": true,\n  "priceAlerts": %s\n}\n' \
    "$alert" >"$defaults"

serve_wire_samples COINBASE KRAKEN DEXSCREENER
start_openbox
xsetroot -solid '#808080'
dunst >"$work/dunst.log" 2>&1 &
dunst_pid=$!
owns_notifications()
{
    dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
        org.freedesktop.DBus.NameHasOwner string:org.freedesktop.Notifications | grep -q true
}
wait_for owns_notifications || fail "dunst did not start"
xdotool mousemove 960 700

"$binary" >"$log" 2>&1 &
pid=$!
# The program and dunst still write into $work as they end: wait for them before removing it.
trap 'end_journey "$pid" "$server" "$wm" "$dunst_pid" -- "$LUMRIK_E2E_FBDIR"' EXIT
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# The banner and the open notch are black where the desktop is grey.
dark_at() { is_dark "$1" "$2"; }
displayed() { [ "$(dunstctl count displayed)" -ge 1 ]; }

# 1. Banner and notification.
wait_for -t 120 dark_at 960 45 || fail_with_shot "no banner (requests: $(sort -u "$work/requests" | tr '\n' ' '))"
shot banner
wait_for -t 30 displayed || fail_with_shot "dunst shows no notification"
shot notification
[ "$(dunstctl count displayed)" -eq 1 ] || fail_with_shot "more than one notification"

# 2. Its default action opens the notch on BTC.
before=$(wc -l <"$log")
dunstctl action 0
wait_for dark_at 960 150 || fail_with_shot "the notification's action did not open the notch"
# The page it opened on is BTC's: its alert bell is drawn for BTC.
bell_drawn() { tail -n +"$((before + 1))" "$log" | grep -q 'Alert bell of BTC at'; }
wait_for bell_drawn || fail_with_shot "the notch did not open on BTC's page"
shot opened

# 3. Stored switched off.
stored=$(python3 -c 'import json,sys; d=json.load(open(sys.argv[1])); print(json.dumps(d["priceAlerts"], separators=(",", ":")))' \
    "$defaults")
grep -q '"isActive":false' <<<"$stored" || fail "the fired alert is still armed: $stored"
grep -q '"triggeredAt"' <<<"$stored" || fail "no firing time stored: $stored"
echo "price alert journey passed"
