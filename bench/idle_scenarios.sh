#!/usr/bin/env bash
# Idle cost of the test build with the desktop services a feature follows standing in beside it, one
# scenario after another on one virtual X display with openbox and a tray host: the program starts, the
# scenario's state is set up and left to settle for 10 s (LUMRIK_BENCH_SETTLE seconds), then the CPU time and
# context switches of all its threads are sampled over 30 s (LUMRIK_BENCH_IDLE seconds) by proc_sampler.py,
# with the threads that woke most named. A settling time past 30 s lets the thread pools of the start-up's
# work wind down first (each idle thread wakes once as it expires). The test build carries the sanitizers,
# so CPU times are several times a release build's; the switches (the wake-ups) are what the scenarios are
# compared by, against "baseline" measured the same way.
#
# Scenarios:
#   baseline     every default area on, nothing else
#   site         the maker's site (a signed notices document) served on 127.0.0.1 and fetched once
#   settings     the settings window open on the page it opens with
#   privacy      the settings window open on its Privacy page
#   power        UPower with a discharging battery, every live activity on
#   accessories  BlueZ with an adapter and a paired headset that stays disconnected, the monitor watching
#   earbuds      BlueZ with paired earbuds of a model whose case tells its batteries (case opening on, as by
#                default): the monitor scans for the case's messages in bursts
#   locked       the session locked (logind), Face Unlock off
#   keepawake    Keep Awake for 2 hours from the tray menu (logind's stand-in holds the lock), its countdown in
#                the closed notch
#   keytaken     the window switcher on with Super+Tab, which openbox has bound for itself: the switcher
#                waits for its key the whole time (not in the default list)
# Usage: bench/idle_scenarios.sh build/test/src/lumrik [SCENARIO...]   (default: all of them; a program
# built with -DLUMRIK_TEST_HOOKS=ON: the site and the service addresses come through test hooks)
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/../tests/e2e/common.sh"
shift
scenarios=("$@")
[ ${#scenarios[@]} -gt 0 ] || scenarios=(baseline site privacy power accessories locked)
window=${LUMRIK_BENCH_IDLE:-30}
# Only the program's own lines reach the log: Qt's debug categories stay off, as a user runs it.
unset QT_LOGGING_RULES

pid= server= system_bus= mock= tray_pid= wm=
trap 'end_journey ${pid:+"$pid"} ${server:+"$server"} ${markets_server:+"$markets_server"} ${mock:+"$mock"} ${system_bus:+"$system_bus"} ${tray_pid:+"$tray_pid"} ${wm:+"$wm"}' EXIT
start_openbox
start_trayer
xdotool mousemove --sync 300 900

# LUMRIK_BENCH_MARKETS_OFF=1 switches the market pages off in every scenario: with no server to answer,
# their price requests retry on a back-off whose wake-ups would blur a comparison.
# LUMRIK_BENCH_MARKETS_SERVED=1 keeps them on, as a user has them, and answers every price, chart, search and
# rate request from the wire samples on 127.0.0.1, so that the markets refresh on their own schedule only.
markets_off=
[ "${LUMRIK_BENCH_MARKETS_OFF:-0}" = 1 ] && markets_off=',\n  "cryptoEnabled": false,\n  "stocksEnabled": false'
markets_server=
if [ "${LUMRIK_BENCH_MARKETS_SERVED:-0}" = 1 ]; then
    serve_wire_samples --synthetic-coins COINBASE KRAKEN DEXSCREENER YAHOO_CHART YAHOO_SEARCH FRANKFURTER
    export LUMRIK_CURRENCY_API_URL=$origin
    markets_server=$server
    rm -f "$work/port" # the maker site of the site scenario writes its own
    server=
fi
defaults() { printf '{\n  "onboardingCompleted": true%b%b\n}\n' "$markets_off" "$1" >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"; }
start_program() {
    QT_LOGGING_RULES='com.quorvanta.app.*.debug=true' "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for xdotool search --onlyvisible --name 'Lumrik Notch' || fail "no notch window"
}
stop_program() {
    kill -TERM "$pid"
    wait "$pid" || true
    pid=
}
stop_services() {
    for process in ${mock:+"$mock"} ${server:+"$server"} ${system_bus:+"$system_bus"}; do
        kill "$process" 2>/dev/null || true
        wait "$process" 2>/dev/null || true
    done
    mock= server= system_bus=
    unset DBUS_SYSTEM_BUS_ADDRESS XDG_SESSION_ID
    rm -f "$work/system-bus.address"
}

site_ready() {
    make_site_certificate
    openssl genpkey -algorithm ed25519 -out "$work/maker.pem"
    local key text now
    key=$(openssl pkey -in "$work/maker.pem" -pubout -outform DER | tail -c 32 | base64 -w0 | tr '+/' '-_' | tr -d '=')
    now=$(date +%s)
    mkdir -p "$work/site/config"
    text=$(printf '{"v":1,"issuedAt":%s,"notices":[]}' "$now" | base64 -w0 | tr '+/' '-_' | tr -d '=')
    printf 'lumrik-notice/v1\n%s' "$text" >"$work/signed"
    openssl pkeyutl -sign -rawin -inkey "$work/maker.pem" -in "$work/signed" -out "$work/sig"
    printf '{"kid":"2026-10","payload":"%s","sig":"%s"}' "$text" \
        "$(base64 -w0 <"$work/sig" | tr '+/' '-_' | tr -d '=')" >"$work/site/config/notices.json"
    start_maker_site
    export LUMRIK_TEST_SITE=$origin LUMRIK_TEST_KEYS="2026-10=$key" LUMRIK_TEST_CA=$work/tls-cert.pem
}

# BlueZ's stand-in on the private system bus with an adapter and one paired device: start_bluez ADDRESS NAME
# CLASS; its process is $mock, the device's object path $device.
start_bluez() {
    start_system_bus
    /usr/bin/python3 -m dbusmock --system -t bluez5 >"$work/bluez.log" 2>&1 &
    mock=$!
    local call=(gdbus call --system --dest org.bluez --object-path /org/bluez --method)
    device=/org/bluez/hci0/dev_${1//:/_}
    wait_for "${call[@]}" org.bluez.Mock.AddAdapter hci0 desk || fail "BlueZ's stand-in did not start"
    "${call[@]}" org.bluez.Mock.AddDevice hci0 "$1" "$2" >/dev/null
    "${call[@]}" org.bluez.Mock.PairDevice hci0 "$1" "$3" >/dev/null
}

scenario() {
    local name=$1
    echo "== $name"
    case $name in
    baseline) defaults '' && start_program ;;
    site)
        defaults ''
        site_ready
        start_program
        wait_for -t 60 grep -q "Notices .* accepted" "$log" || fail "the notices were not fetched"
        ;;
    settings)
        defaults ''
        start_program
        open_settings_from_tray
        ;;
    privacy)
        defaults ''
        start_program
        open_settings_from_tray
        click_sidebar Privacy || fail "no Privacy entry in the sidebar"
        wait_for grep -q "Privacy notifications:" "$log" || fail "the Privacy page did not show"
        ;;
    power)
        defaults ',\n  "chargingHUDEnabled": true,\n  "mediaKeyHUDEnabled": true,\n  "clockTimerHUDEnabled": true,\n  "batteryAlertUnpluggedEnabled": true,\n  "batteryAlertLowEnabled": true,\n  "batteryAlertFullEnabled": true'
        start_system_bus
        start_upower_mock '{"OnBattery": true}'
        mock=$upower
        upower_call AddDischargingBattery "'mock_BAT'" "'Battery'" 62.0 3600 >/dev/null
        start_program
        ;;
    accessories)
        defaults ''
        start_bluez 11:22:33:44:55:66 "Studio Headset" 2360324
        start_program
        wait_for grep -q "Bluetooth accessories: service read" "$log" || fail "BlueZ was not read"
        ;;
    earbuds)
        defaults ''
        start_bluez 11:22:33:44:55:88 Earbuds 2360344
        gdbus call --system --dest org.bluez --object-path "$device" \
            --method org.freedesktop.DBus.Mock.UpdateProperties org.bluez.Device1 \
            "{'Class': <uint32 2360344>, 'Modalias': <'bluetooth:v004Cp2014d0100'>}" >/dev/null
        start_program
        wait_for grep -q "Bluetooth accessories: service read" "$log" || fail "BlueZ was not read"
        ;;
    keepawake)
        defaults ''
        start_system_bus
        start_logind_mock
        mock=$logind
        start_program
        # The tray menu's Keep Awake submenu, its third entry (For 2 Hours).
        open_keep_awake_submenu || fail "the Keep Awake submenu did not open"
        xdotool key Down Down Return
        wait_for grep -q "Keep Awake on until" "$log" || fail "For 2 Hours did not start Keep Awake"
        xdotool mousemove --sync 300 900
        ;;
    locked)
        defaults ''
        start_system_bus
        start_logind_mock
        mock=$logind
        start_program
        # As a screen locker does: the session's LockedHint, then its Lock signal.
        login1 "$session" org.freedesktop.login1.Session.SetLockedHint true >/dev/null
        login1 "$session" org.freedesktop.login1.Session.Lock >/dev/null
        wait_for grep -q "Lock: Face Unlock not armed (" "$log" || fail "the lock was not seen"
        ;;
    keytaken)
        mkdir -p "$XDG_CONFIG_HOME/openbox"
        sed 's|<keyboard>|<keyboard><keybind key="W-Tab"><action name="NextWindow"/></keybind>|' \
            /etc/xdg/openbox/rc.xml >"$XDG_CONFIG_HOME/openbox/rc.xml"
        openbox --reconfigure
        defaults ',\n  "altTabEnabled": true,\n  "altTabTrigger": "command"'
        start_program
        wait_for grep -q "Window switcher: .* is taken by another program" "$log" ||
            fail "openbox did not hold Super+Tab"
        ;;
    *) fail "unknown scenario $name" ;;
    esac
    sleep "${LUMRIK_BENCH_SETTLE:-10}" # the settling time before the window, as bench/idle_cost.sh waits
    kill -0 "$pid" 2>/dev/null || fail "the program ended in the scenario $name"
    local scans=0
    [ "$name" = earbuds ] && scans=$(grep -c 'StartDiscovery' "$work/bluez.log" || true)
    "$here/proc_sampler.py" --threads "$pid" "$window" >"$work/sample"
    echo "idle $window s: $(head -1 "$work/sample")"
    [ "$name" = earbuds ] &&
        echo "  scan bursts in the window: $(($(grep -c 'StartDiscovery' "$work/bluez.log" || true) - scans))"
    kill -0 "$pid" 2>/dev/null || fail "the program ended in the scenario $name"
    # The threads that woke most: the line's last field is switches=N.
    tail -n +2 "$work/sample" | awk '{n = $NF; sub("switches=", "", n); print n "\t" $0}' | sort -rn | head -3 |
        cut -f2- | sed 's/^/  /'
    stop_program
    stop_services
    if [ "$name" = keytaken ]; then
        rm -f "$XDG_CONFIG_HOME/openbox/rc.xml"
        openbox --reconfigure
    fi
}
for name in "${scenarios[@]}"; do scenario "$name"; done
