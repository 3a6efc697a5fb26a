#!/usr/bin/env bash
# Every settings page with the keyboard alone, as a person without a pointer and with a screen reader uses
# it (QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1, the desktop's accessibility bus): the notch's shortcut from a
# terminal, Tab to its Settings icon and Space open the settings window; each of the fourteen pages is
# reached with Down on the sidebar (one Tab stop, its chosen entry, as a list is), and Tab walks all its
# stops until the keyboard is back on that entry (accessibility_tree.py tab-walk): at each stop one
# focusable element reads as focused, it
# has a name, its focus is reported (a listener hears it, as Orca does) and its ring shows. Then a control
# of each kind is changed with the keys (a table of steps below: switches, segments and cards, menus,
# sliders, the shortcut recorder, fields, lists with their add and remove, buttons that open dialogs, whose
# Escape closes them and hands the keyboard back) and its effect read where it lands: the settings file,
# the autostart entry, the file written.
# Screenshots and each page's Tab stops in settings_keyboard/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"

start_screenshots
pid=
a11y_launcher=
a11y_registry=
listener=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${tray_pid:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
walker() { /usr/bin/python3 "$here/accessibility_tree.py" "$@"; }
focused() { walker focused "$pid" 2>/dev/null || true; }
focused_is() { [ "$(focused)" = "$1" ]; }
# Whether the keyboard is on the one element named NAME (of the role ROLE): on NAME [ROLE]
on() { walker focus-reported "$pid" "$@" >/dev/null 2>&1; }
# Tab until the keyboard is on NAME (of the role ROLE) in the window titled WINDOW: tab_in WINDOW NAME [ROLE]
tab_in() { walker tab-to "$pid" "$@"; }
tab_to() { tab_in "$title" "$@"; }

# Launch at login is offered by an installed copy only.
install_copy "$binary"
printf '{\n  "onboardingCompleted": true,\n  "clipboardEnabled": true,\n  "calendarEnabled": true,\n  "converterEnabled": true,\n  "trackedCryptoIds": ["BTC", "ETH"],\n  "trackedStockSymbols": ["AAPL"]\n}\n' >"$defaults"
ask_for_no_animation
start_openbox
xsetroot -solid '#808080'
start_trayer
start_terminal keyboard-terminal "cat > /dev/null"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$prefix/bin/lumrik" >"$log" 2>&1 &
pid=$!
wait_for walker registered "$pid" || fail_with_shot "the program did not come on the accessibility bus"
wait_for grep -q "observations" "$log" || fail "the launch did not finish"
# What a screen reader hears of the focus, from now on: each Tab stop's focus is reported too. The
# listener is the python process itself, which the journey's end stops.
start_focus_listener

# 1. From the terminal: the notch's shortcut, Tab to its Settings icon, Space.
title="Lumrik Settings"
activate_window "$terminal" || fail_with_shot "the terminal did not take the keyboard"
xdotool key super+alt+n
wait_for notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
tab_in "Lumrik Notch" Settings || fail_with_shot "Tab did not reach the notch's Settings icon (on $(focused))"
xdotool key space
wait_for window_named "$title" || fail_with_shot "Space on the notch's Settings opened no settings window"
settings=$(window_of "$title")
own_window() { [ "$(active)" = "$(printf '0x%x' "$settings")" ]; }
wait_for own_window || fail_with_shot "the settings window did not take the keyboard (active $(active))"
read -r sx sy sw sh < <(window_geometry "$settings")
settled() { wait_settled "$sx" "$sy" "$sw" "$sh" || true; }
settled
# Ctrl+, there keeps the window and its page.
xdotool key ctrl+comma
wait_for own_window || fail_with_shot "Ctrl+, in the settings window lost the keyboard"

# 2. Each page through its sidebar entry, and every Tab stop on it until the keyboard is back on that
# entry.
pages=("General" "Finance" "Price Alerts" "Music" "Calendar" "Clipboard" "Converter" "Color Picker"
    "Notifications & HUDs" "Lock Screen" "On-device model" "Extras" "Privacy" "About")
faults=0
# Opens a page with the keyboard alone, from the sidebar's chosen entry: Down until the entry NAME has the
# keyboard and its page shows: open_page NAME
shown_page=General
open_page()
{
    tab_to "$shown_page" "list item" || fail_with_shot "Tab did not reach the sidebar's $shown_page (on $(focused))"
    selected_page() { walker element "$pid" "$1" "list item" | grep -qw selected; }
    local before
    for _ in "${pages[@]}"; do
        focused_is "$1" && break
        before=$(focused)
        xdotool key Down
        wait_for sh -c "[ \"\$(/usr/bin/python3 '$here/accessibility_tree.py' focused $pid)\" != '$before' ]" ||
            fail_with_shot "Down on the sidebar's $before moved nowhere"
    done
    wait_for selected_page "$1" || fail_with_shot "Down to $1 did not show its page"
    shown_page=$1
    settled
}
# Walks the page shown from its sidebar entry round to that entry: walk_page NAME
walk_page()
{
    local file
    file=$out/stops-$(printf '%s' "$1" | tr -c 'A-Za-z0-9' '-').txt
    if ! walker tab-walk "$pid" "$title" "$1" --max 120 >"$file" 2>&1; then
        faults=$((faults + 1))
        shot "faults-$(basename "$file" .txt)"
    fi
    echo "== $1: $(grep -c ' | ' "$file") stops"
    grep -v ' | ring$' "$file" || true
    # Each stop's focus was reported, as "[role] name".
    local role name _
    while IFS='|' read -r role name _; do
        role=${role% } name=${name# } name=${name% }
        heard() { grep -qxF "[$role] $name" "$focus_log"; }
        wait_for -t 5 heard || { echo "  the focus on [$role] $name was not reported"; faults=$((faults + 1)); }
    done < <(grep ' | ' "$file" | grep -v '^?')
}
# 3. A control of each kind changed with the keys, page by page: PAGE|CONTROL|ROLE|KEYS|CHECK, where the
# keyboard is first brought to CONTROL of ROLE with Tab (CONTROL "=": where it is), KEYS are xdotool's key names ("type:TEXT" types TEXT) and CHECK is a
# command that holds once the change has landed.
alert_count() { python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1])).get("priceAlerts", [])))' "$defaults"; }
alerts_are() { [ "$(alert_count)" = "$1" ]; }
coins_are() { [ "$(python3 -c 'import json, sys; print(len(json.load(open(sys.argv[1]))["trackedCryptoIds"]))' "$defaults")" = "$1" ]; }
# The settings file as it was before a step, and whether KEY's value differs from it now: changed KEY
snapshot() { cp "$defaults" "$work/before.conf" 2>/dev/null || echo '{}' >"$work/before.conf"; }
changed() { [ "$(stored "$1")" != "$(defaults=$work/before.conf stored "$1")" ]; }
exported=$work/exported-settings.json
steps=(
    "General|Launch at login|check box|space|test -s $autostart"
    "General|Auto|radio button|Right|changed notchDisplayMode"
    "General|Closed notch width|combo box|space Down Return|changed closedNotchWidth"
    "General|Normal|radio button|Right|stored_is notchBackground 'liquid glass'"
    "General|Hide in full screen|check box|space|changed hideInFullScreen"
    "General|Hover open delay|slider|Right Right|changed hoverOpenDelay"
    "General|Shortcut: Meta+Alt+N|push button|space ctrl+alt+k|changed globalShortcutKeyCode"
    "General|Export Settings…|push button|space|window_named 'Export Settings'"
    "General|=||ctrl+a type:$exported Return|test -s $exported"
    "General|=|||on 'Export Settings…' 'push button'"
    "General|Import Settings…|push button|space|window_named 'Import Settings'"
    "General|=||Escape|! window_named 'Import Settings'"
    "General|=|||on 'Import Settings…' 'push button'"
    "Finance|Watchlist|list|Down Delete|coins_are 1"
    "Finance|Solana, SOL|push button|space|stored trackedCryptoIds | grep -qi sol"
    "Finance|Remove AAPL|push button|space|! stored trackedStockSymbols | grep -qi aapl"
    "Price Alerts|Target price|text|type:99999 Return|alerts_are 1"
    "Price Alerts|Delete alert|push button|space|alerts_are 0"
    "Price Alerts|=|||on 'Target price' text"
    "Music|Show lyrics button|check box|space|changed musicShowLyricsButton"
    "Calendar|Continue|push button|space|window_named 'Choose a Calendar Folder'"
    "Calendar|=||Escape|! window_named 'Choose a Calendar Folder'"
    "Calendar|=|||on Calendar 'check box'"
    "Clipboard|Keep|combo box|space Down Return|changed clipboardHistorySize"
    "Converter|Fiat currencies|check box|space|changed converterFiatEnabled"
    "Converter|From currency|combo box|space Down Return|changed converterDefaultFromId"
    "Notifications & HUDs|Clock timers|check box|space|changed clockTimerHUDEnabled"
    "Notifications & HUDs|Change…|push button|space|window_named 'Choose the folder your browser saves downloads to'"
    "Notifications & HUDs|=||Escape|! window_named 'Choose the folder your browser saves downloads to'"
    "Notifications & HUDs|=|||on Change… 'push button'"
    "Lock Screen|Start automatically when you return|check box|space|changed faceUnlockStartsOnReturn"
    "On-device model|Translate|check box|space|changed intelligenceTranslate"
    "Extras|Keep the display on|check box|space|changed keepAwakeDisplayOn"
    "Extras|Quit All & Sleep|check box|space|changed quitAllEnabled"
)
# Runs the steps of a page: page_steps PAGE
page_steps()
{
    local step page control role keys check key
    for step in "${steps[@]}"; do
        IFS='|' read -r page control role keys check <<<"$step"
        [ "$page" = "$1" ] || continue
        if [ "$control" != "=" ]; then
            tab_to "$control" "$role" || fail_with_shot "on $page, Tab did not reach $control (on $(focused))"
        fi
        snapshot
        for key in $keys; do
            case $key in
            type:*) xdotool type --delay 40 "${key#type:}" ;;
            *) xdotool key "$key" ;;
            esac
        done
        wait_for eval "$check" || fail_with_shot "on $page, $keys on $control did not change it ($check)"
        echo "$page: ${keys:-(no key)} on ${control/#=/the same stop}: $check"
        settled
    done
}
# Each walk starts on the page's own entry, the sidebar's one Tab stop, and ends there again.
for page in "${pages[@]}"; do
    open_page "$page"
    shot "page-$(printf '%s' "$page" | tr -c 'A-Za-z0-9' '-')"
    walk_page "$page"
    [ -n "${LUMRIK_E2E_WALK_ONLY:-}" ] || page_steps "$page"
done

[ "$faults" -eq 0 ] || fail "$faults page(s) with keyboard faults (above)"
kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "settings keyboard journey passed; screenshots in $out"
