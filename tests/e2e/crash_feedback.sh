#!/usr/bin/env bash
# Crash reports and feedback on the real test build, pointed at a stand-in maker site on 127.0.0.1 over HTTPS
# (tests/e2e/remote_site.py, a certificate made here and trusted through the test build's CA setting). With
# crash sharing on, SIGSEGV ends the program and leaves one crash log; the next start offers it in a banner
# under the notch, and its Send posts the report to /api/crash. The tray's "Send Feedback…" opens the sheet
# over the settings window; "What's included" lists what goes with a message, and Ctrl+Return posts exactly
# that to /api/feedback, after which the thank-you view shows. Screenshots in crash_feedback/ beside where
# ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots
printf '{\n  "onboardingCompleted": true,\n  "shareCrashReports": true,\n  "shareUsageCountsOffered": true,\n  "cryptoEnabled": false,\n  "cryptoShowInClosedNotch": false,\n  "musicEnabled": false\n}\n' \
    >"$defaults"

make_site_certificate

start_openbox
xsetroot -solid '#808080'
pid=
server=
tray_pid=
trap 'end_journey ${pid:+"$pid"} ${server:+"$server"} "$wm" ${tray_pid:+"$tray_pid"}' EXIT
start_maker_site
start_trayer
launch() {
    LUMRIK_TEST_SITE=$origin LUMRIK_TEST_CA=$work/tls-cert.pem "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for grep -q "observations" "$log" || fail "the launch did not finish"
}
# The body the site kept of the last post to a path, once there is one: post_to PATH.
post_to() { awk -v path="$1" '$1 == "POST" && $2 == path {n = $3} END {if (n) print n; else exit 1}' "$work/requests" 2>/dev/null; }
posted() { post_to "$1" >/dev/null; }

# With crash sharing on the handler is in place; the signal ends the program with that signal.
launch
wait_for grep -q "Crash handler installed" "$log" || fail "the crash handler was not installed"
kill -SEGV "$pid"
status=0
wait "$pid" || status=$?
pid=
[ "$status" -eq $((128 + 11)) ] || fail "the program ended with $status, not SIGSEGV"
crashes=$XDG_DATA_HOME/Lumrik/CrashLogs
logs=$(find "$crashes" -maxdepth 1 -name 'Lumrik-*.ips' | wc -l)
[ "$logs" -eq 1 ] || fail "$logs crash logs after the crash: $(ls -la "$crashes")"
[ -z "$(find "$crashes" -maxdepth 1 -name '*.tmp')" ] || fail "a half-written crash log was left"
! grep -q "$HOME" "$crashes"/Lumrik-*.ips || fail "the crash log holds the home folder"

# The next start offers the report under the notch (its scan runs a while after the start); Send posts it.
xdotool mousemove --sync 20 900
launch
wait_for -t 90 grep -q "Found 1 crash logs to offer" "$log" || fail_with_shot "the crash log was not offered"
wait_for banner_has_button Send || fail_with_shot "the banner has no Send button"
read -r bx by < <(wait_stable banner_button_at Send) || fail_with_shot "the banner kept moving"
# The pointer on the banner's texts holds it up while it is looked at.
xdotool mousemove --sync $((bx - 160)) "$by"
read -r bx by < <(settled_read 560 30 800 70 banner_button_at Send) || fail_with_shot "the banner kept moving"
shot crash-banner
xdotool mousemove --sync "$bx" "$by" click 1
wait_for posted /api/crash || fail_with_shot "Send posted no report to /api/crash"
python3 - "$work/requests.posts/$(post_to /api/crash)" "$HOME" <<'PY' || fail "the posted crash report is not as it should be"
import json, sys
body = open(sys.argv[1], "rb").read()
report = json.loads(body)
assert report["source"] == "ips" and report["kind"] == "crash", report
assert len(report["payload"]["frames"]) >= 1, report
assert report["payload"]["exception"]["signal"] == "SIGSEGV", report
assert sys.argv[2].encode() not in body
PY
[ -z "$(find "$crashes" -maxdepth 1 -name 'Lumrik-*.ips')" ] || fail "the crash log stayed after it was queued"

# The tray's Send Feedback… opens the sheet over the settings window.
xdotool mousemove --sync 200 900
# From the bottom: Quit Lumrik, Settings…, Send Feedback… (no update feed here, so no Check for Updates…).
tray_pick_from_bottom 3
wait_for grep -q "Feedback form opened" "$log" || fail_with_shot "Send Feedback… did not open the form"
sheet_shows() { xdotool search --onlyvisible --name "^Send Feedback$" >/dev/null; }
wait_for sheet_shows || fail_with_shot "the feedback sheet did not show"
sheet=$(xdotool search --onlyvisible --name "^Send Feedback$" | head -1)
sheet_frame() {
    xwininfo -id "$sheet" | awk '/Absolute upper-left X:/ {x=$4} /Absolute upper-left Y:/ {y=$4} /Width:/ {w=$2}
        /Height:/ {h=$2} END {print x, y, w, h}'
}
read -r sx sy sw sh < <(wait_stable sheet_frame) || fail_with_shot "the sheet kept moving"
# Where the sheet logged a control (from its corner), on the screen: in_sheet NAME.
in_sheet() {
    grep "Settings control feedback.$1 inside at" "$log" | tail -1 | awk -v x="$sx" -v y="$sy" '{print x + $(NF-1), y + $NF}'
}
# The sheet from the What's included row down (below the message editor).
below_editor() {
    local y
    read -r _ y < <(in_sheet included) && [ -n "$y" ] && echo "$sx $((y - 20)) $sw $((sy + sh - y + 20))"
}
# The message editor has the keyboard when the sheet comes up, its caret blinking: what must stand still
# before typing is the sheet below it (on a loaded machine a screenshot of the whole sheet may never miss a
# blink).
read -r _ _ < <(wait_stable in_sheet message) || fail_with_shot "the sheet did not place its message editor"
read -r bx by bw bh < <(wait_stable below_editor) || fail_with_shot "no What's included"
wait_settled "$bx" "$by" "$bw" "$bh" || fail_with_shot "the sheet kept changing"
xdotool type --delay 20 "The notch flickers after waking up"
# What's included opens the list of what goes with the message.
# The message editor's caret blinks now: what must stand still is the sheet below it.
read -r sx sy sw sh < <(wait_stable sheet_frame) || fail_with_shot "the sheet kept moving"
read -r bx by bw bh < <(wait_stable below_editor) || fail_with_shot "no What's included"
read -r x y < <(settled_read "$bx" "$by" "$bw" "$bh" in_sheet included) || fail_with_shot "no What's included"
xdotool mousemove --sync "$x" "$y" click 1
wait_for grep -q "What's included opened" "$log" || fail_with_shot "What's included did not open"
read -r sx sy sw sh < <(wait_stable sheet_frame) || fail_with_shot "the sheet kept moving"
read -r bx by bw bh < <(wait_stable below_editor) || fail_with_shot "What's included moved away"
wait_settled "$bx" "$by" "$bw" "$bh" || fail_with_shot "the sheet kept changing"
shot feedback-sheet
xdotool key ctrl+Return
wait_for posted /api/feedback || fail_with_shot "Ctrl+Return posted nothing to /api/feedback"
wait_for grep -q "Feedback sent" "$log" || fail "the program did not take the answer"
wait_redrawn "$(screen_digest "$sx" "$sy" "$sw" "$sh")" "$sx" "$sy" "$sw" "$sh" || true
shot feedback-sent
python3 - "$work/requests.posts/$(post_to /api/feedback)" "$HOME" <<'PY' || fail "the posted feedback is not as it should be"
import json, sys
body = open(sys.argv[1], "rb").read()
sent = json.loads(body)
assert sorted(sent) == sorted(["type", "message", "email", "appVersion", "osVersion", "model", "deviceHash",
                               "diagnostics"]), sorted(sent)
assert sent["type"] == "bug" and sent["message"] == "The notch flickers after waking up", sent
assert sent["email"] is None, sent
assert sent["diagnostics"] is not None and isinstance(sent["diagnostics"]["logs"], list), sent
assert sorted(sent["diagnostics"]["modules"]) and sent["diagnostics"]["system"]["architecture"], sent
assert sys.argv[2].encode() not in body
PY
# After the thank-you the sheet closes by itself.
wait_for bash -c '! xdotool search --onlyvisible --name "^Send Feedback$" >/dev/null' || fail_with_shot "the sheet stayed"
cp "$log" "$out/lumrik.log"
! grep -q 'QPainter::' "$log" || fail "the sheet painted with warnings"
echo "crash and feedback journey passed"
