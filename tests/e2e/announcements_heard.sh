#!/usr/bin/env bash
# What the program announces (a banner as it arrives, here the sample banner of a test build) reaches a
# screen reader over AT-SPI: the listener hears the announcement shown as an alert, with the banner's text.
# Screenshots in announcements_heard/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"

start_screenshots
pid=
listener=
hearer=
a11y_launcher=
a11y_registry=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} ${hearer:+"$hearer"} "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
start_openbox
xsetroot -solid '#808080'
export LUMRIK_TEST_BANNER_AFTER=4
start_heard_program "$binary"
start_hearing
wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"
alert_heard() { heard "object:state-changed:showing | [alert] " && ! heard "object:state-changed:showing | [alert]  |"; }
wait_for alert_heard || fail_with_shot "the banner's announcement was not heard: $(tail -5 "$heard_log")"
shot banner
grep -F "[alert]" "$heard_log" | head -3
echo "announcements journey passed; screenshots in $out"
