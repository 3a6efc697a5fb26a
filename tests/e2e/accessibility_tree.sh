#!/usr/bin/env bash
# What a screen reader hears of the program: with the desktop's accessibility bus up (at-spi2-core's bus
# launcher and registry on the journey's session bus), the program's tree is read over AT-SPI
# (accessibility_tree.py) on every step of the first-run window, every page of the open notch, every page
# of the settings window and the open window switcher. Each clickable element (one with an action, or a
# button, switch, check box, entry, list item ... by its role) must have a name and a proper role, and in
# the first-run and settings windows Tab must reach it (on the first step it does, and Space presses what it
# reached); in another language than English no element may be named with an English text its catalogue
# translates. The journey fails with a list of those that do not.
# It also holds the program to a screen reader's rules where a person meets them: each Tab stop reads as the
# one focused control and its focus is reported (a listener hears it, as Orca does), each text a sighted user
# reads is in the tree, and a control pressed through AT-SPI's actions does what a click does (the autostart
# entry written and removed, Keep Awake started and ended). The guided tour, from the first-run window and
# again from Settings › About, and the open notch's pages are used with the keyboard alone.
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

# A screen reader's rules, one helper each:
# focus_heard NAME: the listener heard the focus reach NAME since focus_mark.
focus_mark() { heard_from=$(($(wc -l <"$focus_log") + 1)); }
focus_heard()
{
    tail -n "+$heard_from" "$focus_log" |
        awk -v n="] $1" 'length($0) >= length(n) && substr($0, length($0) - length(n) + 1) == n { found = 1 }
                         END { exit !found }'
}
# tab_stop KEY NAME: KEY brings the keyboard to NAME, which alone reads as focused, and its focus is reported.
tab_stop()
{
    focus_mark
    xdotool key "$1"
    wait_for walker focus-reported "$pid" "$2" ||
        fail_with_shot "$1 did not bring the focus to $2 ($(walker focus-reported "$pid" "$2"))"
    wait_for focus_heard "$2" || fail_with_shot "the focus on $2 was not reported (heard: $(tail -3 "$focus_log"))"
}
# reads_all TEXT...: each text is in the tree (a text "re:PATTERN" is a regular expression).
reads_all() { wait_for walker reads "$pid" "$@" || fail_with_shot "$(walker reads "$pid" "$@")"; }
# A translated text with its placeholders filled: filled TEXT ARG...
filled() { translated "$@"; }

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
listener=
logind=
system_bus=
trap 'end_journey "${pid:-}" ${server:+"$server"} ${player:+"$player"} ${listener:+"$listener"} "${windows[@]}" ${logind:+"$logind"} ${system_bus:+"$system_bus"} "${a11y_registry:-}" "${a11y_launcher:-}" "${tray_pid:-}" "${wm:-}"' EXIT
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
# logind's stand-in on a private system bus: Keep Awake takes its sleep lock there.
start_system_bus
/usr/bin/python3 -m dbusmock --system -t logind >"$work/logind.log" 2>&1 &
logind=$!
login1() { gdbus call --system --dest org.freedesktop.login1 --object-path "$1" --method "${@:2}"; }
wait_for login1 /org/freedesktop/login1 org.freedesktop.login1.Manager.ListInhibitors ||
    fail "the logind stand-in did not start: $(cat "$work/logind.log")"
sleep_locks() { login1 /org/freedesktop/login1 org.freedesktop.login1.Manager.ListInhibitors | grep -o "'Lumrik Keep Awake'" | wc -l; }
sleep_locks_are() { [ "$(sleep_locks)" -eq "$1" ]; }
# Launch at login is offered by an installed copy only: the program runs from a prefix that has its desktop
# entry, as a package lays it out.
prefix=$work/prefix
mkdir -p "$prefix/bin" "$prefix/share/applications"
cp "$binary" "$prefix/bin/lumrik"
printf '[Desktop Entry]\nType=Application\nName=Lumrik\nExec=%s\n' "$prefix/bin/lumrik" \
    >"$prefix/share/applications/com.quorvanta.app.desktop"
autostart=$XDG_CONFIG_HOME/autostart/com.quorvanta.app.desktop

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
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$prefix/bin/lumrik" >"$log" 2>&1 &
pid=$!
wait_for walker registered "$pid" || fail_with_shot "the program did not come on the accessibility bus"
# What a screen reader hears of the focus, from now on.
focus_log=$work/focus-events
# The listener itself as $listener (the walker function in the background would be a shell the journey's
# end stops, leaving the listener behind).
/usr/bin/python3 "$here/accessibility_tree.py" listen "$pid" "$focus_log" >"$work/listener.log" 2>&1 &
listener=$!
wait_for test -e "$focus_log" || fail "the focus listener did not start: $(cat "$work/listener.log")"
heard_from=1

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
# The last step's "Open Lumrik when you log in", toggled through AT-SPI as a click does: the autostart entry
# comes and goes.
login_box=$(translated "Open Lumrik when you log in")
[ ! -e "$autostart" ] || fail "an autostart entry was there before the box was touched"
walker press "$pid" "$login_box" Toggle "check box" || fail_with_shot "no $login_box to toggle"
wait_for test -s "$autostart" || fail_with_shot "toggling $login_box through AT-SPI wrote no autostart entry"
wait_for walker state "$pid" "$login_box" checked "check box" || fail_with_shot "$login_box does not read as checked"
walker press "$pid" "$login_box" Toggle "check box" || fail_with_shot "$login_box could not be toggled again"
wait_for test ! -e "$autostart" || fail_with_shot "toggling $login_box off left the autostart entry"
first_run_press "button $finish_button"
wait_for grep -q "Guided tour started with" "$log" || fail_with_shot "the guided tour did not start"
wait_for grep -q "Tour spotlight at" "$log" || fail_with_shot "the tour placed nothing"

# The guided tour with the keyboard alone: it takes the keyboard with its main button focused, Tab goes
# round its buttons, Return presses the one reached, Escape ends it (as its Skip says).
# keyboard_tour NAME: walks the tour that just started and ends it (its trees kept as NAME-*.txt).
keyboard_tour()
{
    local tour_window next skip back settled
    wait_for window_named "Lumrik Tour" || fail_with_shot "no tour overlay"
    tour_window=$(printf '0x%x' "$(window_of "Lumrik Tour")")
    tour_active() { [ "$(active)" = "$tour_window" ]; }
    wait_for tour_active || fail_with_shot "the tour did not take the keyboard (active $(active))"
    next=$(translated "Next")
    skip=$(translated "Skip tour")
    back=$(translated "Back")
    wait_for walker focus-reported "$pid" "$next" || fail_with_shot "$next is not focused ($(walker focus-reported "$pid" "$next"))"
    settled() { grep "Tour step settled:" "$log" | tail -1 | awk '{print $NF}'; }
    wait_for test -n "$(settled)" || fail_with_shot "the tour's first stop did not settle"
    wait_settled 0 0 1920 1080 || true
    # The card as read: its place in the tour, its title and message, each button named and reached by Tab.
    local part message
    part=$(filled "Part %1 of %2" 1)
    message=$(translated "Point at the notch or click it to open it, or press %1 from anywhere.")
    reads_all "$(translated "Lumrik tour")" "${part%%%2*}" "$(translated "Meet Lumrik")" "${message%%%1*}"
    read_tree "$1-first-stop" "Lumrik Tour"
    tab_stop Tab "$skip"
    tab_stop shift+Tab "$next"
    # Return on Next: the second stop, where Back comes; the focus stays on the main button.
    settled=$(settled)
    xdotool key Return
    wait_for sh -c "[ \"\$(grep 'Tour step settled:' '$log' | tail -1 | awk '{print \$NF}')\" != '$settled' ]" ||
        fail_with_shot "Return on $next did not go on from $settled"
    wait_settled 0 0 1920 1080 || true
    read_tree "$1-second-stop" "Lumrik Tour"
    tab_stop Tab "$skip"
    tab_stop Tab "$back"
    tab_stop Tab "$next"
    xdotool key Escape
    wait_for sh -c "[ \$(grep -c 'Guided tour ended' '$log') -gt $tours_ended ]" || fail_with_shot "Escape did not end the guided tour"
    tours_ended=$((tours_ended + 1))
    wait_for sh -c "[ \"\$(xprop -root _NET_ACTIVE_WINDOW | sed -n 's/.*# \(0x[0-9a-f]*\).*/\1/p')\" != '$tour_window' ]" ||
        fail_with_shot "the tour kept the keyboard after its end"
}
tours_ended=0
keyboard_tour tour

# The open notch with the keyboard alone. The shortcut opens it holding the keyboard; each icon of its
# navigation bar is a Tab stop a screen reader hears; Space on Music shows its page, which reads "Nothing
# playing" while nothing plays; Escape closes the notch.
notch_window=
notch_holds_keys() { [ "$(active)" = "$notch_window" ]; }
# open_by_keyboard: opens the notch with the shortcut and sets icons to its navigation bar's names, from the
# left.
open_by_keyboard()
{
    mark_log
    xdotool mousemove 960 700
    xdotool key super+alt+n
    wait_for notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
    notch_window=$(printf '0x%x' "$(xdotool search --name 'Lumrik Notch' | head -1)")
    wait_for notch_holds_keys || fail_with_shot "the shortcut's notch did not take the keyboard (active $(active))"
    wait_settled 560 0 800 40 || fail_with_shot "the navigation row kept moving"
    mapfile -t icons < <(tail -n "+$log_from" "$log" | grep -o "Navigation icon .* at [0-9-]* [0-9-]*$" |
        sed 's/^Navigation icon \(.*\) at \([0-9-]*\) [0-9-]*$/\2 \1/' | sort -n -k1,1 | awk '!seen[$0]++' |
        awk '{ x = $1; $1 = ""; name = substr($0, 2); if (!(name in at)) { at[name] = x; order[++n] = name } }
             END { for (i = 1; i <= n; i++) print order[i] }')
    [ "${#icons[@]}" -ge 3 ] || fail_with_shot "the navigation bar logged ${#icons[@]} icons"
    # Opened by the shortcut, the ring is on the shown page's icon at once, and a screen reader hears it.
    wait_for walker focused "$pid" || fail_with_shot "nothing reads as focused as the shortcut opens the notch"
    shown_icon=$(walker focused "$pid")
    icon_index "$shown_icon" >/dev/null || fail_with_shot "the ring starts on '$shown_icon', no page icon"
    wait_for walker focus-reported "$pid" "$shown_icon" || fail_with_shot "$(walker focus-reported "$pid" "$shown_icon")"
    wait_for focus_heard "$shown_icon" || fail_with_shot "the focus on $shown_icon was not reported (heard: $(tail -3 "$focus_log"))"
}
# icon_index NAME: where NAME stands among the icons.
icon_index()
{
    local i
    for i in "${!icons[@]}"; do
        [ "${icons[$i]}" = "$1" ] && { echo "$i"; return 0; }
    done
    return 1
}
# ring_to_icon NAME: Tab (or Shift+Tab, for an icon before the one with the ring) along the icons from the
# one with the ring to NAME, each stop checked.
ring_to_icon()
{
    local from to i
    from=$(icon_index "$(walker focused "$pid")") || fail_with_shot "the ring is on no page icon"
    to=$(icon_index "$1") || fail_with_shot "no icon $1 among ${icons[*]}"
    if [ "$to" -gt "$from" ]; then
        for ((i = from + 1; i <= to; i++)); do tab_stop Tab "${icons[$i]}"; done
    else
        for ((i = from - 1; i >= to; i--)); do tab_stop shift+Tab "${icons[$i]}"; done
    fi
}
# tab_round: Tab goes through every control the open notch shows now until it comes round to the first
# icon; at each stop exactly one control reads as focused and the listener hears it.
tab_round()
{
    local steps=0 before name
    while :; do
        before=$(log_count 'Keyboard focus on')
        focus_mark
        xdotool key Tab
        wait_for sh -c "[ \$(grep -c 'Keyboard focus on' '$log') -gt $before ]" || fail_with_shot "Tab moved no focus"
        wait_for walker focused "$pid" || fail_with_shot "nothing reads as focused after Tab $steps"
        name=$(walker focused "$pid")
        [ "$name" = "${icons[0]}" ] && [ "$steps" -gt 0 ] && break
        wait_for walker focus-reported "$pid" "$name" || fail_with_shot "stop $steps: $(walker focus-reported "$pid" "$name")"
        wait_for focus_heard "$name" || fail_with_shot "the focus on $name was not reported (heard: $(tail -3 "$focus_log"))"
        echo "notch Tab stop $steps: $name"
        steps=$((steps + 1))
        [ "$steps" -le 60 ] || fail_with_shot "Tab never came round to ${icons[0]}"
    done
}
music=$(translated "Music")
open_by_keyboard
read_tree notch-keyboard
ring_to_icon "${icons[0]}"
ring_to_icon "${icons[${#icons[@]} - 1]}"
# Back to the music icon, and Space shows its page.
for ((i = ${#icons[@]} - 2; i >= 0; i--)); do
    tab_stop shift+Tab "${icons[$i]}"
    [ "${icons[$i]}" = "$music" ] && break
done
[ "${icons[$i]}" = "$music" ] || fail_with_shot "no $music icon among ${icons[*]}"
xdotool key space
wait_for walker selected "$pid" "$music" || fail_with_shot "Space on $music did not show its page"
reads_all "$(translated "Nothing playing")" "$(translated "Play something in a music player
and it shows up here." | paste -s -d ' ')"
read_tree notch-keyboard-music
xdotool key Escape
wait_for notch_closed || fail_with_shot "Escape did not close the notch"

# 2. The open notch, each page its navigation bar offers: the clipboard with a copy in its list, the music
# page with a player playing.
echo "Accessible text" | xclip -i -selection clipboard
start_music_player "$work/player-calls" "Clair de Lune" "Claude Debussy"
xdotool mousemove 960 700
# The closed notch shows the playing track (its bars move): it is there once dark.
wait_for is_dark 960 2 || fail_with_shot "no closed notch"
# (The icons the tour's sample pages showed are gone with the tour.)
mark_log
hover_notch
wait_for sh -c "tail -n '+$log_from' '$log' | grep -q 'Navigation icon .* at'" || fail_with_shot "hovering did not open the notch"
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
pages=$(tail -n "+$log_from" "$log" | grep -o "Navigation icon .* at [0-9-]* [0-9-]*$" | sed 's/^Navigation icon \(.*\) at [0-9-]* [0-9-]*$/\1/' |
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
    if [ "$name" = "$music" ]; then
        # The title block and the times under the bar are read as drawn.
        reads_all "$(filled "Now playing, %1, %2" "Clair de Lune" "Claude Debussy")" "re:^[0-9]+:[0-9][0-9]$" \
            "re:^-[0-9]+:[0-9][0-9]$"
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

# The music page of a playing track with the keyboard alone: Tab reaches each of its controls after the
# icons, every stop heard as focused.
open_by_keyboard
ring_to_icon "$music"
xdotool key space
wait_for walker selected "$pid" "$music" || fail_with_shot "Space on $music did not show its page"
wait_settled -t 5 "${notch_area[@]}" || true
tab_round
xdotool key Escape
wait_for notch_closed || fail_with_shot "Escape did not close the notch"

# 3. The window switcher, held open with Meta.
wait_for grep -q "Window switcher: .* through a key grab" "$log" || fail_with_shot "the switcher does not listen"
panel_shown() { window_named "$(translated "Window Switcher")" || window_named "Window Switcher"; }
xdotool keydown super key Tab
wait_for panel_shown || { xdotool keyup super; fail_with_shot "no switcher while Meta is held"; }
wait_settled 0 0 1920 1080 || true
read_tree switcher
# Read as a Qt window is: a frame named as the panel, holding the list of its tiles, the chosen one selected.
switcher_title=$(translated "Window Switcher")
switcher_role=$(walker window "$pid" "$switcher_title" || true)
[ "${switcher_role%% *}" = frame ] || { xdotool keyup super; fail_with_shot "the switcher reads as '$switcher_role'"; }
awk '/^ *\[frame\]/ { frame = 1 } frame && /^ *\[list\]/ { list = 1 }
     list && /^ *\[list item\] .*selected/ { chosen = 1 } END { exit !chosen }' "$out/switcher.txt" ||
    { xdotool keyup super; fail_with_shot "the switcher holds no list with a selected tile: $(cat "$out/switcher.txt")"; }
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
# Switches pressed through AT-SPI do what a click does: Launch at login writes the autostart entry and
# removes it, Keep Awake starts a session and ends it.
open_settings_section General launchAtLogin || fail_with_shot "the General page shows no Launch at login"
launch=$(translated "Launch at login")
walker press "$pid" "$launch" Toggle "check box" || fail_with_shot "no $launch switch to toggle"
wait_for test -s "$autostart" || fail_with_shot "toggling $launch through AT-SPI wrote no autostart entry"
wait_for walker state "$pid" "$launch" checked "check box" || fail_with_shot "$launch does not read as on"
walker press "$pid" "$launch" Toggle "check box" || fail_with_shot "$launch could not be toggled again"
wait_for test ! -e "$autostart" || fail_with_shot "toggling $launch off left the autostart entry"
open_settings_section Extras keepAwakeActive || fail_with_shot "the Extras page shows no Keep Awake switch"
keep_awake=$(translated "Keep Awake")
walker press "$pid" "$keep_awake" Toggle "check box" || fail_with_shot "no $keep_awake switch to toggle"
wait_for sleep_locks_are 1 || fail_with_shot "toggling $keep_awake through AT-SPI took no sleep lock ($(sleep_locks))"
wait_for walker state "$pid" "$keep_awake" checked "check box" || fail_with_shot "$keep_awake does not read as on"
walker press "$pid" "$keep_awake" Toggle "check box" || fail_with_shot "$keep_awake could not be toggled again"
wait_for sleep_locks_are 0 || fail_with_shot "toggling $keep_awake off kept the sleep lock"

# The tour again from Settings › About, with the keyboard alone; its end gives the keyboard back to the
# settings window.
open_settings_section About about.tour || fail_with_shot "the About page shows no tour row"
settings_window=$(printf '0x%x' "$settings")
activate_window "$settings" || fail_with_shot "the settings window did not take the keyboard"
walker press "$pid" "$(translated "Replay tour")" Press "push button" || fail_with_shot "no Replay tour button"
wait_for sh -c "[ \$(grep -c 'Guided tour started with' '$log') -ge 2 ]" || fail_with_shot "Replay tour started no tour"
keyboard_tour settings-tour
settings_active() { [ "$(active)" = "$settings_window" ]; }
wait_for settings_active || fail_with_shot "the tour's end did not give the keyboard back to the settings window (active $(active))"

xdotool key --window "$settings" ctrl+w 2>/dev/null || true
wmctrl -i -c "$(printf '0x%x' "$settings")" || true
wait_for settings_gone || true

[ "$offences" -eq 0 ] || fail "$offences view(s) with clickable elements a screen reader cannot announce (above)"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "accessibility tree journey passed ($language); trees and screenshots in $out"
