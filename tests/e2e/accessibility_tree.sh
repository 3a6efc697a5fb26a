#!/usr/bin/env bash
# What a screen reader hears of the program: with the desktop's accessibility bus up (at-spi2-core's bus
# launcher and registry on the journey's session bus), the program's tree is read over AT-SPI
# (accessibility_tree.py) on every step of the first-run window, every page of the open notch, every page
# of the settings window and the open window switcher. Each clickable element (one with an action, or a
# button, switch, check box, entry, list item ... by its role) must have a name and a proper role, and in
# the first-run and settings windows Tab must reach it (on the first step it does, and Space presses what it
# reached); in another language than English no element may be named with an English text its catalogue
# translates. The journey fails with a list of those that do not.
# The interface speaks the language given (default English): accessibility_tree.sh BINARY [LANGUAGE CODE].
# The trees read are kept as text, with screenshots, in accessibility_tree/ (accessibility_tree-de/ ...) beside
# where ctest runs it.
set -euo pipefail
binary=$1
language=${2:-en}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

# Each language in a folder of its own (the languages' journeys may run side by side).
[ "$language" = en ] || out=$out-$language
start_screenshots
translations=$here/../../resources/translations
# A text of the interface in the journey's language, as its catalogue has it: translated TEXT
translated()
{
    [ "$language" = en ] && { printf '%s\n' "$1"; return; }
    /usr/bin/python3 -c 'import sys, xml.etree.ElementTree as tree
for message in tree.parse(sys.argv[1]).iter("message"):
    if message.findtext("source") == sys.argv[2] and (message.findtext("translation") or "").strip():
        print(message.findtext("translation")); break
else:
    print(sys.argv[2])' "$translations/lumrik_$language.ts" "$1"
}
walker() { /usr/bin/python3 "$here/accessibility_tree.py" "$@"; }
# Names left in English count as faults too (the walker reads the language's catalogue).
[ "$language" = en ] || export LUMRIK_A11Y_CATALOGUE=$translations/lumrik_$language.ts
offences=0
# Reads the tree as it is now and keeps it as NAME.txt (with a screenshot NAME.png); counts a step whose
# tree has an offender. Inside the window titled WINDOW (one that takes the keyboard) each clickable element
# must be reached with Tab too. read_tree NAME [WINDOW]
read_tree()
{
    shot "$1"
    walker check "$pid" "$1" "$out/$1.txt" "${@:2}" || offences=$((offences + 1))
    # Roles and states as Qt's own widgets give them (accessibility_tree.py roles).
    walker roles "$pid" "$1" || offences=$((offences + 1))
}

# The accessibility bus: the launcher answers org.a11y.Bus on the session bus, the registry lists the
# applications on the bus it starts.
launcher=/usr/libexec/at-spi-bus-launcher
registry=/usr/libexec/at-spi2-registryd
[ -x "$launcher" ] || launcher=/usr/lib/at-spi2-core/at-spi-bus-launcher
[ -x "$registry" ] || registry=/usr/lib/at-spi2-core/at-spi2-registryd
if [ ! -x "$launcher" ] || [ ! -x "$registry" ] || ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
    echo "SKIP: at-spi2-core or python3-pyatspi missing (scripts/deps.sh)"
    exit 77
fi
pid=
a11y_launcher=
a11y_registry=
windows=()
player=
server=
trap 'end_journey "${pid:-}" ${server:+"$server"} ${player:+"$player"} "${windows[@]}" "${a11y_registry:-}" "${a11y_launcher:-}" "${tray_pid:-}" "${wm:-}"' EXIT
# Prices, quotes and charts from the market services' wire samples on 127.0.0.1: the markets page shows its
# strip, its price and its chart's ranges rather than only "Loading prices…".
serve_wire_samples --synthetic-coins COINBASE KRAKEN DEXSCREENER YAHOO_CHART YAHOO_SEARCH
"$launcher" --launch-immediately >"$work/at-spi-bus.log" 2>&1 &
a11y_launcher=$!
a11y_address() {
    gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.a11y.Bus.GetAddress |
        grep -q "unix:"
}
wait_for a11y_address || fail "the accessibility bus did not start: $(cat "$work/at-spi-bus.log")"
gdbus call --session --dest org.a11y.Bus --object-path /org/a11y/bus --method org.freedesktop.DBus.Properties.Set \
    org.a11y.Status IsEnabled '<true>' >/dev/null
"$registry" >"$work/at-spi-registry.log" 2>&1 &
a11y_registry=$!
wait_for /usr/bin/python3 -c 'import pyatspi; pyatspi.Registry.getDesktop(0).childCount' ||
    fail "the accessibility registry did not answer: $(cat "$work/at-spi-registry.log")"

printf '{\n  "language": "%s",\n  "clipboardEnabled": true,\n  "calendarEnabled": true,\n  "altTabEnabled": true,\n  "altTabTrigger": "command",\n  "trackedCryptoIds": ["BTC", "ETH"],\n  "trackedStockSymbols": ["AAPL"]\n}\n' "$language" >"$defaults"
start_openbox
xsetroot -solid '#808080'
start_trayer
# Windows for the switcher to list.
xlogo -geometry 300x300+1200+400 &
windows+=($!)
xterm -geometry 60x15+200+400 -title Alpha -e sleep 600 &
windows+=($!)
wait_for window_named Alpha || fail "no xterm"
xdotool mousemove 300 700
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$binary" >"$log" 2>&1 &
pid=$!
wait_for walker registered "$pid" || fail_with_shot "the program did not come on the accessibility bus"

# 1. The first-run window, step by step.
welcome=$(translated "Welcome to Lumrik")
wait_for window_named "$welcome" || fail_with_shot "no first-run window"
window=$(window_of "$welcome")
read -r wx wy ww wh < <(window_geometry "$window")
start_button=$(translated "Get Started")
continue_button=$(translated "Continue")
finish_button=$(translated "Start Using Lumrik")
wait_for onboarding_shows "button $start_button" || fail_with_shot "no $start_button"
wait_settled "$wx" "$wy" "$ww" "$wh" || true
read_tree first-run-1 "$welcome"
# With the keyboard (a click on the greeting gives the window it), Tab reaches the button, which draws its
# ring and is announced as focused, and Space presses it.
xdotool mousemove --sync $((wx + 380)) $((wy + 300)) click 1
own_window() { [ "$(active)" = "$(printf '0x%x' "$window")" ]; }
wait_for own_window || fail_with_shot "the first-run window did not take the keyboard when clicked"
focused_is() { [ "$(walker focused "$pid")" = "$1" ]; }
xdotool key Tab
wait_for focused_is "$start_button" || fail_with_shot "Tab did not reach $start_button: $(walker focused "$pid")"
wait_settled "$wx" "$wy" "$ww" "$wh" || true
shot first-run-tab
mark_log
xdotool key space
wait_for onboarding_shows "choice SOL" || fail_with_shot "Space on $start_button did not go on"
step=2
wait_settled "$wx" "$wy" "$ww" "$wh" || true
while ! onboarding_shows "button $finish_button"; do
    [ "$step" -le 8 ] || fail_with_shot "no finish page after $step steps"
    read_tree "first-run-$step" "$welcome"
    before=$(screen_digest "$wx" "$wy" "$ww" "$wh")
    first_run_press "button $continue_button"
    wait_redrawn "$before" "$wx" "$wy" "$ww" "$wh" || fail_with_shot "$continue_button showed nothing new"
    step=$((step + 1))
done
wait_settled "$wx" "$wy" "$ww" "$wh" || true
read_tree "first-run-$step" "$welcome"
first_run_press "button $finish_button"
wait_for grep -q "Guided tour started with" "$log" || fail_with_shot "the guided tour did not start"
wait_for grep -q "Tour spotlight at" "$log" || fail_with_shot "the tour placed nothing"
click_tour_card
xdotool key Escape
wait_for grep -q "Guided tour ended" "$log" || fail_with_shot "Escape did not end the guided tour"

# 2. The open notch, each page its navigation bar offers: the clipboard with a copy in its list, the music
# page with a player playing.
echo "Accessible text" | xclip -i -selection clipboard
start_music_player "$work/player-calls" "Clair de Lune" "Claude Debussy"
xdotool mousemove 960 700
# The closed notch shows the playing track (its bars move): it is there once dark.
wait_for is_dark 960 2 || fail_with_shot "no closed notch"
hover_notch
wait_for grep -q "Navigation icon .* at" "$log" || fail_with_shot "hovering did not open the notch"
# The navigation row stands still while a page below it may move (the track's progress).
row=(560 0 800 40)
wait_settled "${row[@]}" || fail_with_shot "the navigation row kept moving"
read_tree notch
# A screen reader meets the navigation bar first, as it stands above the page: of the elements that act at
# the navigation bar's depth or deeper (the bar and the page; a banner over the notch stands apart, higher
# up the tree), the first is one of its page tabs.
nav_first() {
    awk '{ match($0, /^ */); depth[NR] = RLENGTH; line[NR] = $0 }
         /^ *\[page tab\]/ && !tabs { tabs = depth[NR] }
         END { if (!tabs) exit 1
               for (i = 1; i <= NR; i++)
                   if (depth[i] >= tabs - 2 && line[i] ~ /actions=\[\047/) exit line[i] ~ /^ *\[page tab\]/ ? 0 : 1
               exit 1 }' "$out/$1.txt"
}
nav_first notch || fail_with_shot "the open notch lists its page before the navigation bar: $(grep -m1 "actions=\['" "$out/notch.txt")"
# The eyedropper (which starts picking a colour) and the settings button (the window, read below) open no page.
pages=$(grep -o "Navigation icon .* at [0-9-]* [0-9-]*$" "$log" | sed 's/^Navigation icon \(.*\) at [0-9-]* [0-9-]*$/\1/' |
    grep -v -x -F -e "$(translated "Color Picker")" -e "$(translated "Settings")" | sort -u)
page=0
markets=$(translated "Markets")
markets_priced=
strip_priced() { grep 'Coin strip:' "$log" | tail -1 | grep 'BTC@' | grep -q 'stock:AAPL@'; }
while IFS= read -r name; do
    [ -n "$name" ] || continue
    notch_open || { hover_notch && wait_for notch_open; }
    read -r x y < <(settled_read "${row[@]}" nav_icon_at "$name") || fail_with_shot "no icon $name"
    xdotool mousemove --sync "$x" "$y" click 1
    wait_for walker selected "$pid" "$name" || fail_with_shot "a click on $name did not show its page"
    if [ "$name" = "$markets" ]; then
        wait_for -t 30 strip_priced ||
            fail_with_shot "the markets page showed no prices (requests: $(sort -u "$work/requests" | tr '\n' ' '))"
        # The chart's ranges show while the pointer is over the chart (the hero band's middle column).
        xdotool mousemove --sync 950 115
        wait_for walker shows "$pid" "$(translated "Chart range")" || fail_with_shot "no chart ranges under the pointer"
        markets_priced=1
    fi
    wait_settled -t 5 "${notch_area[@]}" || true # a playing track keeps moving
    page=$((page + 1))
    read_tree "notch-page-$page"
    nav_first "notch-page-$page" || fail_with_shot "the $name page is listed before the navigation bar"
    echo "notch page $page: $name"
done <<<"$pages"
[ "$page" -ge 1 ] || fail_with_shot "the notch offered $page pages"
[ -n "$markets_priced" ] || fail_with_shot "the notch offered no $markets page"
xdotool mousemove 960 700
wait_for notch_closed || true

# 3. The window switcher, held open with Meta.
wait_for grep -q "Window switcher: .* through a key grab" "$log" || fail_with_shot "the switcher does not listen"
panel_shown() { window_named "$(translated "Window Switcher")" || window_named "Window Switcher"; }
xdotool keydown super key Tab
wait_for panel_shown || { xdotool keyup super; fail_with_shot "no switcher while Meta is held"; }
wait_settled 0 0 1920 1080 || true
read_tree switcher
xdotool key Escape keyup super
wait_for sh -c '! xdotool search --onlyvisible --name "Window Switcher" >/dev/null 2>&1' || true

# 4. The settings window, every page of its sidebar.
tray_pick_from_bottom 2
settings_title=$(translated "Lumrik Settings")
wait_for window_named "$settings_title" || fail_with_shot "no settings window titled $settings_title"
settings=$(window_of "$settings_title")
read -r sx sy sw sh < <(window_geometry "$settings")
wait_for place_shows "sidebar.General" || fail_with_shot "the settings sidebar logged no places"
wait_settled "$sx" "$sy" "$sw" "$sh" || true
for section in $(grep -o 'Settings control sidebar\.[A-Za-z]* at' "$log" | awk '{print $3}' | sed 's/sidebar\.//' | sort -u); do
    click_sidebar "$section" || fail_with_shot "no sidebar entry $section"
    wait_settled "$sx" "$sy" "$sw" "$sh" || true
    read_tree "settings-$section" "$settings_title"
done
xdotool key --window "$settings" ctrl+w 2>/dev/null || true
wmctrl -i -c "$(printf '0x%x' "$settings")" || true
wait_for settings_gone || true

[ "$offences" -eq 0 ] || fail "$offences view(s) with clickable elements a screen reader cannot announce (above)"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "accessibility tree journey passed ($language); trees and screenshots in $out"
