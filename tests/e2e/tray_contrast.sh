#!/usr/bin/env bash
# The status icon on a light and on a dark panel: trayer is tinted near white, then near black, and the
# bird the tray shows must stand out from the panel around it by at least 4.5 : 1 each time (read from the
# screen: the icon's corners are the panel, its most distant colour is the bird). Then the panel changes
# under a running program: the light trayer quits and a dark one starts, embeds the icon again, and the
# icon follows it. Screenshots in tray_contrast/.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
start_screenshots
pid=
tray_pid=
trap 'end_journey "${pid:-}" "${tray_pid:-}" "${wm:-}"' EXIT
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
openbox >"$work/openbox.log" 2>&1 &
wm=$!
wait_for sh -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q window' || fail "openbox did not start"
xsetroot -solid '#808080'

# The contrast ratio between the icon's corner colour and the colour farthest from it in the icon.
icon_contrast() { # PNG
    /usr/bin/python3 - "$1" <<'PY'
import subprocess, sys
rows = subprocess.run(["convert", sys.argv[1], "-depth", "8", "txt:-"], capture_output=True, text=True).stdout
pixels = {}
for line in rows.splitlines()[1:]:
    at, _, rest = line.partition(":")
    x, y = map(int, at.split(","))
    hexa = rest.split("#")[1][:6]
    pixels[(x, y)] = tuple(int(hexa[i:i + 2], 16) for i in (0, 2, 4))
def lum(c):
    def lin(v):
        v /= 255
        return v / 12.92 if v <= 0.04045 else ((v + 0.055) / 1.055) ** 2.4
    r, g, b = map(lin, c)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b
w = max(x for x, _ in pixels) + 1
h = max(y for _, y in pixels) + 1
panel = pixels[(0, 0)]
far = max(pixels.values(), key=lambda c: abs(lum(c) - lum(panel)))
a, b = sorted((lum(panel), lum(far)))
print(f"{(b + 0.05) / (a + 0.05):.2f} {panel} {far}")
PY
}

start_tinted_trayer() { # TINT
    start_until trayer tray_ready trayer --edge top --align right --widthtype pixel --width 120 \
        --heighttype pixel --height 24 --transparent true --alpha 0 --tint "$1"
    tray_pid=$last_started
}
# The icon on the panel stands out from it by 4.5 : 1 or more (screenshots NAME-icon and NAME-panel).
icon_stands_out() { # NAME
    read -r ix iy iw ih < <(icon_geometry)
    wait_settled "$ix" "$iy" "$iw" "$ih" || fail "the icon on the $1 panel did not come to rest"
    import -window root -crop "${iw}x${ih}+${ix}+${iy}" "$out/icon-$1.png"
    import -window root -crop "160x30+$((ix - 60))+0" "$out/panel-$1.png"
    read -r ratio rest < <(icon_contrast "$out/icon-$1.png")
    echo "panel $1: contrast $ratio ($rest); $(grep 'Status icon drawn in' "$log" | tail -1)"
    awk -v r="$ratio" 'BEGIN { exit !(r >= 4.5) }' || fail "the icon stands out only $ratio : 1 on the $1 panel"
}

for tint in 0xf2f2f2 0x202020; do
    start_tinted_trayer "$tint"
    "$binary" >"$log" 2>&1 &
    pid=$!
    wait_for icon_shows || fail "no status icon on the $tint panel"
    wait_for grep -q "Status icon drawn in" "$log" || fail "the icon did not follow the $tint panel"
    icon_stands_out "$tint"
    kill "$pid" "$tray_pid"
    wait "$pid" 2>/dev/null || true
    wait "$tray_pid" 2>/dev/null || true
    pid=
    tray_pid=
done
# The panel turns dark under the running program: the light trayer quits, a dark one embeds the icon again.
start_tinted_trayer 0xf2f2f2
"$binary" >"$log" 2>&1 &
pid=$!
wait_for icon_shows || fail "no status icon on the light panel"
wait_for grep -q "Status icon drawn in #000000" "$log" || fail "the icon was not drawn black on the light panel"
# The looks at the panel after the start are over (the panel reads the same): what follows is a change.
wait_for grep -q "no more looks at the panel" "$log" || fail "the icon kept looking at a panel that stayed the same"
kill "$tray_pid"
wait "$tray_pid" 2>/dev/null || true
start_tinted_trayer 0x202020
wait_for icon_shows || fail "the icon did not come back on the dark panel"
wait_for grep -q "Status icon drawn in #ffffff" "$log" || fail "the icon stayed black when the panel turned dark"
icon_stands_out turned-dark
echo "tray contrast journey passed; screenshots in $out"
