#!/usr/bin/env bash
# The interface in another language, as a person who chose it in General → Language sees it after the
# restart: German (the longest texts) and Japanese (CJK glyphs). The settings window comes up under its
# translated title from the tray menu, and the open notch and the settings are saved as screenshots in
# languages/ beside where ctest runs it, to look at (texts inside their places, no boxes for glyphs).
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
e2e_reads_frames=1
source "$here/common.sh"

start_screenshots

start_openbox
xsetroot -solid '#808080'
start_trayer
pid=
trap 'end_journey "${pid:-}" -- "$LUMRIK_E2E_FBDIR"' EXIT

for entry in "de:Lumrik-Einstellungen" "ja:Lumrikの設定"; do
    code=${entry%%:*}
    title=${entry#*:}
    printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "language": "%s"\n}\n' "$code" \
        >"$defaults"
    xdotool mousemove 960 700
    "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for is_dark 960 2 || fail_with_shot "$code: the closed notch never showed"
    hover_notch
    wait_for is_dark 960 120 || fail_with_shot "$code: hovering did not open the notch"
    xdotool mousemove 960 100
    wait_for top_still || fail_with_shot "$code: the open notch never settled"
    shot "notch-$code"
    xdotool mousemove 960 700
    tray_pick_from_bottom 2
    wait_for window_named "$title" || fail_with_shot "$code: no settings window titled $title"
    wait_for top_still
    shot "settings-$code"
    kill -TERM "$pid"
    wait "$pid" || fail "$code: exit status $?"
    pid=
    wait_for sh -c '! xdotool search --onlyvisible --name "Lumrik Notch"' || fail "$code: the notch stayed"
done
echo "languages journey passed; screenshots in $out"
