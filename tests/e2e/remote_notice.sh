#!/usr/bin/env bash
# The maker's signed documents on the real test build, pointed at a stand-in site on 127.0.0.1 over HTTPS
# (tests/e2e/remote_site.py, a certificate made here and trusted through the test build's CA setting): the
# documents are signed here with an Ed25519 key made for this run (openssl), whose public half is the build's
# key table. A signed notice shows as a banner under the notch and its "Learn More" opens its link, whose host
# is the site's; a configuration carrying a notice but signed with another key is refused and its notice
# never shows. Settings > General > Check Now reports the newer version of a signed update feed. Restarted with
# a signed configuration recommending that version, its own notice shows and General recommends the update.
# Started again without a site (as a source build is), the program asks for nothing and the Updates group says
# updates are off. Screenshots in remote_notice/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
e2e_reads_frames=1 # Xvfb keeps its screen in a file: the banner is found in it.
source "$here/common.sh"

start_screenshots
source "$here/suggestion_banner.sh"
# The General page scrolls down one wheel click at a time, each looked at once the window has come to rest,
# as a person scrolls until they see the Updates group's button.
check_now_in_view() {
    local y
    y=$(place updatesCheckNow | awk '{print $2}')
    [ -n "$y" ] && [ "$y" -lt $((wy + wh - 40)) ] && [ "$y" -gt $((wy + 40)) ]
}
scroll_to_updates() {
    for _ in $(seq 1 80); do
        check_now_in_view && break
        xdotool mousemove $((wx + ww / 2 + 100)) $((wy + wh / 2)) click 5
        wait_settled "$wx" "$wy" "$ww" "$wh" || true
    done
    check_now_in_view || fail_with_shot "the Updates group never came into view ($(place updatesCheckNow))"
}
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "cryptoShowInClosedNotch": false,\n  "musicEnabled": false\n}\n' \
    >"$defaults"

# Links are handed to xdg-open: this one writes them down.
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s/opened"\n' "$work" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH

# The site: a certificate for 127.0.0.1, the maker's key for this run and another one (a forger's).
make_site_certificate
site=$work/site
mkdir -p "$site/config"
openssl genpkey -algorithm ed25519 -out "$work/maker.pem"
openssl genpkey -algorithm ed25519 -out "$work/forger.pem"
b64url() { base64 -w0 | tr '+/' '-_' | tr -d '='; }
public_key=$(openssl pkey -in "$work/maker.pem" -pubout -outform DER | tail -c 32 | b64url)
# envelope KEY PREFIX PAYLOAD: the signature covers PREFIX and the payload's base64url text.
envelope() {
    local text
    text=$(printf '%s' "$3" | b64url)
    printf '%b%s' "$2" "$text" >"$work/signed"
    openssl pkeyutl -sign -rawin -inkey "$1" -in "$work/signed" -out "$work/sig"
    printf '{"kid":"2026-10","payload":"%s","sig":"%s"}' "$text" "$(b64url <"$work/sig")"
}
now=$(date +%s)
envelope "$work/maker.pem" 'lumrik-notice/v1\n' \
    "{\"v\":1,\"issuedAt\":$now,\"notices\":[{\"id\":\"journey-notice\",\"title\":\"Maintenance tonight\",\"body\":\"Prices may pause for a few minutes.\",\"url\":\"https://127.0.0.1/status?from=notice\",\"audience\":\"everyone\",\"startsAt\":$((now - 60)),\"endsAt\":$((now + 86400))}]}" \
    >"$site/config/notices.json"
envelope "$work/forger.pem" '' \
    "{\"v\":1,\"issuedAt\":$now,\"expires\":$((now + 86400)),\"notice\":{\"id\":\"forged-notice\",\"title\":\"Forged notice\",\"body\":\"Never shown\"}}" \
    >"$site/config/lumrik-config.json"
envelope "$work/maker.pem" 'lumrik-update/v1\n' \
    "{\"v\":1,\"issuedAt\":$now,\"version\":\"9.0\",\"build\":\"900\",\"notes\":\"https://127.0.0.1/releases/9.0\"}" \
    >"$site/appcast.json"

start_openbox
xsetroot -solid '#808080'
pid=
server=
tray_pid=
trap 'end_journey ${pid:+"$pid"} ${server:+"$server"} "$wm" ${tray_pid:+"$tray_pid"}' EXIT
start_maker_site
start_trayer

LUMRIK_TEST_SITE=$origin LUMRIK_TEST_KEYS="2026-10=$public_key" LUMRIK_TEST_CA=$work/tls-cert.pem \
    LUMRIK_UPDATE_FEED=$origin/appcast.json "$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the launch did not finish"

# A few seconds after the start: the configuration (forged: refused), then the notices (accepted).
wait_for grep -q "Rejected the remote config: badSignature" "$log" || fail "the forged configuration was not refused"
wait_for grep -q "Notices .* (kid 2026-10, 1 notices) accepted" "$log" || fail "the signed notices were not accepted"
wait_for grep -q "Notice banner: journey-notice" "$log" || fail_with_shot "the notice banner was not posted"
point_at_banner
banner_settled
shot banner
press_banner_button
wait_for test -s "$work/opened" || fail_with_shot "Learn More opened nothing"
[ "$(cat "$work/opened")" = "https://127.0.0.1/status?from=notice" ] ||
    fail "Learn More opened $(cat "$work/opened")"
! grep -q "forged-notice" "$log" || fail "the forged notice was shown"
grep -qx /config/lumrik-config.json "$work/requests" || fail "the configuration was never asked for"

# Settings > General > Check Now: the signed feed offers 9.0.
xdotool mousemove --sync 200 900
open_settings_from_tray
read -r wx wy ww wh < <(window_geometry "$settings")
scroll_to_updates
read -r x y < <(settled_read "$wx" "$wy" "$ww" "$wh" place updatesCheckNow)
xdotool mousemove --sync "$x" "$y" click 1
wait_for grep -q "Update check: Lumrik 9.0 is available" "$log" || fail_with_shot "Check Now did not report 9.0"
grep -qx /appcast.json "$work/requests" || fail "the update feed was never asked for"
read -r wx wy ww wh < <(window_geometry "$settings")
wait_settled "$wx" "$wy" "$ww" "$wh" || true
shot updates_available

# The site now serves a signed configuration recommending 9.0 and carrying a notice of its own: after a
# restart it is taken, its notice shows as a banner and General shows "Update recommended" above Updates.
kill "$pid"
wait "$pid" 2>/dev/null || true
envelope "$work/maker.pem" '' \
    "{\"v\":1,\"issuedAt\":$now,\"expires\":$((now + 86400)),\"minAppVersion\":\"9.0\",\"notice\":{\"id\":\"config-notice\",\"title\":\"Config notice\",\"body\":\"From the signed configuration.\"}}" \
    >"$site/config/lumrik-config.json"
LUMRIK_TEST_SITE=$origin LUMRIK_TEST_KEYS="2026-10=$public_key" LUMRIK_TEST_CA=$work/tls-cert.pem \
    LUMRIK_UPDATE_FEED=$origin/appcast.json "$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the third launch did not finish"
wait_for grep -q "Remote config $now (kid 2026-10) accepted" "$log" || fail "the signed configuration was not accepted"
wait_for grep -q "Notice banner: config-notice" "$log" || fail_with_shot "the configuration's notice was not shown"
! grep -q "Notice banner: journey-notice" "$log" || fail "a notice shown before was shown again"
xdotool mousemove --sync 200 900
open_settings_from_tray
read -r wx wy ww wh < <(window_geometry "$settings")
scroll_to_updates
wait_settled "$wx" "$wy" "$ww" "$wh" || true
shot update_recommended

# As a source build: no site, no keys, no feed. Nothing is asked for, and the group says updates are off.
kill "$pid"
wait "$pid" 2>/dev/null || true
requests_before=$(wc -l <"$work/requests")
"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the second launch did not finish"
wait_for grep -q "No maker site in this build" "$log" || fail "the source build did not say it has no site"
grep -q "Updates are off in this build" "$log" || fail "the source build did not say updates are off"
open_settings_from_tray
read -r wx wy ww wh < <(window_geometry "$settings")
scroll_to_updates
wait_settled "$wx" "$wy" "$ww" "$wh" || true
shot updates_off
[ "$(wc -l <"$work/requests")" = "$requests_before" ] || fail "the source build asked the site for something"
echo "remote notice journey passed"
