#!/usr/bin/env bash
# Setting a price alert as a user does, with prices served from the wire samples on 127.0.0.1:
#  1. Opening the notch shows BTC's page with its bell; the keyboard stays with the terminal.
#  2. A click on the bell opens the alert composer, whose price field then (and only then) takes the
#     keyboard; typing a target and Return stores the alert (checked in the stored settings), the composer
#     closes and hands the keyboard back; the bell now counts one active alert. Opened again, the card
#     shows the alert as a chip; Escape closes it and the keyboard goes back.
#  3. The settings window's Price Alerts page lists the new alert.
#  4. Started again with the store full (50 alerts on BTC in the settings file), the card adds nothing: it
#     stays open with the keyboard and says "You can keep up to 50 alerts."; Escape then closes it.
# Screenshots are saved in price_alert_composer/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots

# The watchlist is BTC alone.
printf '%s\n' '{' '  "onboardingCompleted": true,' '  "separateCryptoAndStocks": true,' \
    '  "trackedCryptoIds": ["BTC"]' '}' >"$defaults"
stored_alerts() {
    /usr/bin/python3 -c 'import json, sys
d = json.load(open(sys.argv[1]))
print(json.dumps(d["priceAlerts"], separators=(",", ":")) if "priceAlerts" in d else "")' "$defaults" 2>/dev/null
}

serve_wire_samples COINBASE KRAKEN DEXSCREENER
tray_pid=
trap 'end_journey "$server" "${pid:-}" "$tray_pid"' EXIT

start_openbox
xsetroot -solid '#808080'
start_trayer
typed=$work/typed.txt
start_terminal alert-terminal "cat > '$typed'"

"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"

# 1. Open the notch on BTC's page: its bell is drawn.
xdotool mousemove 960 300
xdotool mousemove --sync 1010 18
bell_line() { grep 'Alert bell of BTC at' "$log" | tail -1; }
wait_for -t 60 sh -c "grep -q 'Alert bell of BTC at' '$log'" ||
    fail_with_shot "the coin page showed no bell (requests: $(sort -u "$work/requests" | tr '\n' ' '))"
# The bell is clicked where it rests once the notch has finished opening.
bell_place() { bell_line | sed -n 's/.* at \([0-9-]*\),\([0-9-]*\) .*/\1 \2/p'; }
read -r bx by < <(settled_read "${notch_area[@]}" bell_place) || fail_with_shot "the bell kept moving: $(bell_line)"
notch_settled
shot open
[ "$(active)" = "$terminal" ] || fail_with_shot "opening the notch took the keyboard (active $(active))"
[ -n "${bx:-}" ] || fail "no bell position in: $(bell_line)"

# 2. The bell opens the composer, which takes the keyboard for its field.
xdotool mousemove --sync "$bx" "$by" click 1
composer_has_keyboard() { [ "$(active)" != "$terminal" ]; }
wait_for composer_has_keyboard || fail_with_shot "the composer did not take the keyboard"
notch_settled
shot composer
# Types a target over the seeded one and waits until it shows.
type_target()
{
    local before
    before=$(notch_now)
    xdotool key ctrl+a
    xdotool type --delay 60 '9.999.999'
    wait_redrawn "$before" "${notch_area[@]}" || fail_with_shot "the typed target did not show"
}
type_target
shot composer-typed
xdotool key Return
wait_for sh -c "$(declare -f stored_alerts); defaults='$defaults'; stored_alerts | grep -q '\"targetPrice\":9999999'" ||
    fail_with_shot "the alert was not stored: $(stored_alerts)"
stored=$(stored_alerts)
grep -q '"coinId":"BTC"' <<<"$stored" || fail "stored for another coin: $stored"
grep -q '"direction":"above"' <<<"$stored" || fail "stored on the wrong side: $stored"
grep -q '"isActive":true' <<<"$stored" || fail "stored switched off: $stored"
wait_for terminal_active || fail_with_shot "the closed composer kept the keyboard (active $(active))"
[ -s "$typed" ] && fail "keys reached the terminal while the composer had the keyboard: $(cat "$typed")"
wait_for sh -c "grep -q 'Alert bell of BTC at.*(1 active)' '$log'" || fail_with_shot "the bell does not count the alert"
notch_settled
shot saved

# The bell opens the composer again, with the stored alert as a chip under the form; Escape closes it.
read -r bx by < <(settled_read "${notch_area[@]}" bell_place) || fail_with_shot "the bell kept moving: $(bell_line)"
xdotool mousemove --sync "$bx" "$by" click 1
wait_for composer_has_keyboard || fail_with_shot "the composer did not open again"
notch_settled
shot reopened
xdotool key Escape
wait_for terminal_active || fail_with_shot "Escape did not close the composer"

# 3. The settings window's Price Alerts page lists it, once the notch has closed.
xdotool mousemove 960 700
wait_for notch_closed || fail_with_shot "leaving did not close the notch"
open_settings_from_tray
read -r wx wy ww wh < <(window_geometry "$settings")
click_sidebar Alerts || fail_with_shot "no Price Alerts in the sidebar"
# The amount in the locale's money form, with or without grouping.
wait_for sh -c "grep -Eq 'Alerts page lists: BTC rises above .*9[^0-9]?999[^0-9]?999([^0-9]|$)' '$log'" ||
    fail_with_shot "the alerts page does not list the alert: $(grep 'Alerts page' "$log" | tail -3)"
wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the settings window kept changing"
import -window root -crop "${ww}x${wh}+${wx}+${wy}" "$out/settings.png"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"

# 4. Started again with 50 alerts on BTC, the store's most.
/usr/bin/python3 - "$defaults" <<'PY'
import json, sys, uuid
settings = json.load(open(sys.argv[1]))
settings["priceAlerts"] = [
    {"id": str(uuid.uuid4()).upper(), "isActive": True, "coinId": "BTC", "symbol": "BTC", "targetPrice": 100000 + i,
     "currency": "USD", "direction": "above", "createdAt": 800000000, "repeatMode": "once", "cooldown": 3600,
     "awaitsReset": False} for i in range(50)]
json.dump(settings, open(sys.argv[1], "w"), indent=2)
PY
# The stored alerts as a count and their targets from the lowest: "50 100000…100049".
stored_targets() {
    /usr/bin/python3 -c 'import json, sys
targets = sorted(a["targetPrice"] for a in json.load(open(sys.argv[1]))["priceAlerts"])
print(len(targets), "%g…%g" % (targets[0], targets[-1]))' "$defaults" 2>/dev/null
}
[ "$(stored_targets)" = "50 100000…100049" ] || fail "the planted alerts do not read back: $(stored_targets)"
xdotool mousemove --sync 300 720 click 1
wait_for terminal_active || fail "the terminal did not get the keyboard back (active $(active))"
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel on the second start"
xdotool mousemove 960 300
xdotool mousemove --sync 1010 18
wait_for -t 60 sh -c "grep -q 'Alert bell of BTC at.*(50 active)' '$log'" ||
    fail_with_shot "the bell does not count the 50 alerts: $(bell_line)"
read -r bx by < <(settled_read "${notch_area[@]}" bell_place) || fail_with_shot "the bell kept moving: $(bell_line)"
xdotool mousemove --sync "$bx" "$by" click 1
wait_for composer_has_keyboard || fail_with_shot "the composer did not open on a full store"
notch_settled
type_target
before=$(notch_now)
xdotool key Return
wait_for sh -c "grep -q 'Alert not added: You can keep up to 50 alerts.' '$log'" ||
    fail_with_shot "the card did not say that the alert was not added"
wait_redrawn "$before" "${notch_area[@]}" || fail_with_shot "the card did not show why"
notch_settled
shot full
composer_has_keyboard || fail_with_shot "the card closed or handed the keyboard back"
[ "$(stored_targets)" = "50 100000…100049" ] || fail "the full store changed: $(stored_targets)"
xdotool key Escape
wait_for terminal_active || fail_with_shot "Escape did not close the composer"
[ -s "$typed" ] && fail "keys reached the terminal while the composer had the keyboard: $(cat "$typed")"
kill -0 "$pid" 2>/dev/null || fail "the program ended"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
[ "$(stored_targets)" = "50 100000…100049" ] || fail "the full store changed at the end: $(stored_targets)"
echo "price alert composer journey passed"
