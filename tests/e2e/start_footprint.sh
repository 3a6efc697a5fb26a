#!/usr/bin/env bash
# A start with the markets off, as a person who turned them off starts the program: once the closed notch
# shows, the program has loaded no library of what has not been used yet (those named below), has asked no
# market service for anything, and its notch panel, which no switcher lists, carries none of the program's
# window icon. The settings window, opened from the tray, carries the icon in every size the build drew, and
# the window manager's switcher shows it (saved as start_footprint/switcher.png beside where ctest runs it).
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"

start_screenshots
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
serve_wire_samples COINBASE KRAKEN DEXSCREENER FRANKFURTER YAHOO_CHART YAHOO_SEARCH
export LUMRIK_CURRENCY_API_URL=$origin LUMRIK_CURRENCY_API_FALLBACK_URL=$origin
start_openbox
start_trayer
"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" "$wm" "$tray_pid" "$server"' EXIT

wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"
unused='/libcanberra\.so|/libvorbisfile\.so|/libtdb\.so|/libltdl\.so' # the event sounds' library and its readers
unused+='|/libpam\.so|/libaudit\.so|/libcap-ng\.so' # PAM, opened by the first password check, and under it
unused+='|/libcld2\.so' # the language reader of copied text
unused+='|/libpipewire-0\.3\.so' # PipeWire, while no media server's socket is there to connect to
unused+='|/imageformats/|/libjpeg\.so' # Qt's image plugins, and JPEG under one: the program's pictures are PNGs
loaded=$(grep -oE "[^/ ]*($unused)[^ ]*" "/proc/$pid/maps" | sort -u | tr '\n' ' ' || true)
[ -z "$loaded" ] || fail "libraries of features not yet used are loaded at start: $loaded"

# The sizes of a window's _NET_WM_ICON, in order ("16 24 ..."); nothing for none. The values are read as
# numbers (width, height, then the pixels, for each icon): xprop draws only the smaller icons as text.
icon_sizes()
{
    { xprop -id "$1" -notype -len 100000000 32c _NET_WM_ICON 2>/dev/null || true; } | /usr/bin/python3 -c '
import sys
text = sys.stdin.read()
values = [int(v) for v in text.split("=", 1)[1].replace(",", " ").split()] if "=" in text else []
at, sizes = 0, []
while at + 2 <= len(values) and values[at] > 0:
    sizes.append(str(values[at]))
    at += 2 + values[at] * values[at + 1]
print(" ".join(sizes))'
}
find_window "Lumrik Notch" || fail_with_shot "no notch panel"
# A window manager may give a window without an icon one of its own; the program's sizes are not there.
panel_icon=$(icon_sizes "$found_window")
[[ " $panel_icon " != *" 256 "* ]] || fail "the notch panel carries the program's icon: sizes $panel_icon"

open_settings_from_tray
read -r sx sy sw sh < <(window_geometry "$settings")
wait_settled "$sx" "$sy" "$sw" "$sh" || fail_with_shot "the settings window never came to rest"
[ "$(icon_sizes "$settings")" = "16 24 32 48 64 128 256" ] ||
    fail "the settings window's icon sizes: $(icon_sizes "$settings")"
# The window manager's switcher, held open on Alt.
xdotool keydown alt key Tab
wait_settled 360 240 1200 600 || true
shot switcher
xdotool keyup alt

# Nothing asked of the market services, the exchange rates included, with the markets off.
[ ! -s "$work/requests" ] || fail "market services asked with the markets off: $(tr '\n' ' ' <"$work/requests")"
