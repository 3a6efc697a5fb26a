#!/usr/bin/env bash
# A terminal stays quiet: Lumrik started from a terminal at the default log level through a session of
# copies (a date and JSON, each read and offered in a banner), hovering the notch open, every page of the
# navigation bar, the settings window and a colour pick prints nothing (what it logs for diagnosis is
# debug, shown with --verbose) but the failures of the market services, unreachable here. Screenshots in quiet_session/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
e2e_reads_frames=1
source "$here/common.sh"
# The default level, as a user gets it.
unset QT_LOGGING_RULES QT_MESSAGE_PATTERN

start_screenshots
terminal_output() { cat "$work/stdout" "$work/stderr" 2>/dev/null; }
fail_with_terminal() { shot failure || true; echo "--- terminal"; terminal_output; fail "$@"; }

calendars=$XDG_DATA_HOME/calendars
mkdir -p "$calendars/home"
printf 'Home\n' >"$calendars/home/displayname"
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "clipboardEnabled": true,\n  "calendarEnabled": true,\n  "calendar.folders": ["%s"]\n}\n' \
    "$calendars" >"$defaults"

start_openbox
xsetroot -solid '#808080'
start_trayer
start_terminal quiet-terminal "cat > /dev/null"

xdotool mousemove 300 700
"$binary" >"$work/stdout" 2>"$work/stderr" &
pid=$!
trap 'end_journey "$pid" -- "$LUMRIK_E2E_FBDIR"' EXIT
wait_for is_dark 960 2 || fail_with_terminal "the closed notch never showed"
wait_for icon_shows || fail_with_terminal "no status icon"

# Copies: each is read once copying settles and offered in a banner under the closed notch.
source "$here/suggestion_banner.sh"
printf 'alpha from xclip' | xclip -selection clipboard
printf 'Lunch with Sam tomorrow at 1pm' | xclip -selection clipboard
wait_for banner_up || fail_with_terminal "no banner for the copied date"
shot event-banner
wait_for banner_gone || fail_with_terminal "the event banner stayed"
printf '{"dentist":[1,2]}' | xclip -selection clipboard
wait_for banner_up || fail_with_terminal "no banner for the copied JSON"
wait_for banner_gone || fail_with_terminal "the JSON banner stayed"

# Hover the notch open; every icon of its navigation bar: pages, the settings window, a colour pick.
open_by_hover() {
    hover_notch
    wait_for is_dark 960 120 || fail_with_terminal "hovering did not open the notch"
    xdotool mousemove 960 100
    wait_for top_still || fail_with_terminal "the open notch never settled"
}
open_by_hover
shot open
icons=$(frame icons "$fb" 10 34 715 1205)
[ "$(echo $icons | wc -w)" -ge 3 ] || fail_with_terminal "too few navigation icons: $icons"
# The page icons come first; the eyedropper and the gear close the row at its right end.
set -- $icons
gear=${!#}
eyedropper=${*: -2:1}
page_icons=${*:1:$(($# - 2))}
picker_shows() { xdotool search --onlyvisible --name '^Pick a Color$' >/dev/null 2>&1; }
settings_shows() { xdotool search --onlyvisible --name '^Lumrik Settings$' >/dev/null 2>&1; }
page_changed() { [ "$(frame differs "$work/before.fb" "$fb" 720 60 480 80)" -gt 50 ]; }
# Each page in turn (the one already shown stays as it is).
changes=0
for x in $page_icons; do
    cp "$fb" "$work/before.fb"
    xdotool mousemove --sync "$x" 25 click 1
    wait_for top_still || fail_with_terminal "the page never settled"
    page_changed && changes=$((changes + 1))
    shot "page-$x"
done
[ "$changes" -ge 1 ] || fail_with_terminal "clicking the page icons changed no page"

# A colour pick: the grey of the desktop.
xdotool mousemove --sync "$eyedropper" 25 click 1
wait_for picker_shows || fail_with_terminal "the eyedropper at x $eyedropper started no colour pick"
xdotool mousemove --sync 300 400 click 1
wait_for sh -c "xclip -selection clipboard -o | grep -qi '^#\?808080'" ||
    fail_with_terminal "the pick did not copy the desktop's grey (clipboard: $(clip))"
wait_for is_dark 960 2 || fail_with_terminal "the notch did not come back after the pick"

# The settings window through the gear.
open_by_hover
xdotool mousemove --sync "$gear" 25 click 1
wait_for settings_shows || fail_with_terminal "the gear at x $gear opened no settings window"
shot settings
xdotool search --onlyvisible --name '^Lumrik Settings$' | while read -r window; do xdotool windowclose "$window"; done
wait_for sh -c "! xdotool search --onlyvisible --name '^Lumrik Settings$'" || fail_with_terminal "the settings stayed"
open_by_hover
xdotool mousemove 960 700
wait_for is_grey 960 120 || fail_with_terminal "leaving did not close the notch"

kill -TERM "$pid"
wait "$pid" || fail_with_terminal "exit status $?"
# The market services are unreachable here: their failures are written at error level, and only they may be.
if [ -n "$(terminal_output | without_offline_market_lines)" ]; then
    fail_with_terminal "the session printed to the terminal"
fi
echo "quiet session journey passed"
