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
fb=$LUMRIK_E2E_FBDIR/Xvfb_screen0
frame() { "$here/framebuffer.py" "$@"; }

out=${LUMRIK_E2E_OUTPUT:-$PWD}/languages
rm -rf "$out" && mkdir -p "$out"
shot() { import -window root "$out/$1.png"; }
fail_with_shot() { shot failure || true; fail "$@"; }
level() { frame pixel "$fb" "$1" "$2"; }
is_dark() { [ "$(level "$1" "$2")" -lt 40 ]; }
# The screen's top band no longer changes: what moved there has settled.
top_still() {
    cp "$fb" "$work/still.fb"
    sleep 0.2
    [ "$(frame differs "$work/still.fb" "$fb" 560 0 800 400)" -eq 0 ]
}
settings_named() { xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1; }

start_openbox
xsetroot -solid '#808080'
start_trayer
pid=
trap 'end_journey "${pid:-}" -- "$LUMRIK_E2E_FBDIR"' EXIT

for entry in "de:Lumrik-Einstellungen" "ja:Lumrikの設定"; do
    code=${entry%%:*}
    title=${entry#*:}
    printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "language": "%s"\n}\n' "$code" \
        >"$XDG_CONFIG_HOME/Lumrik/defaults.conf"
    xdotool mousemove 960 700
    "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for is_dark 960 2 || fail_with_shot "$code: the closed notch never showed"
    xdotool mousemove 960 300 mousemove 1010 18
    wait_for is_dark 960 120 || fail_with_shot "$code: hovering did not open the notch"
    xdotool mousemove 960 100
    wait_for top_still || fail_with_shot "$code: the open notch never settled"
    shot "notch-$code"
    xdotool mousemove 960 700
    tray_pick_from_bottom 2
    wait_for settings_named "$title" || fail_with_shot "$code: no settings window titled $title"
    wait_for top_still
    shot "settings-$code"
    kill -TERM "$pid"
    wait "$pid" || fail "$code: exit status $?"
    pid=
    wait_for sh -c '! xdotool search --onlyvisible --name "Lumrik Notch"' || fail "$code: the notch stayed"
done
echo "languages journey passed; screenshots in $out"
