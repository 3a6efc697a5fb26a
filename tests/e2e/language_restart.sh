#!/usr/bin/env bash
# A person who started the program from a terminal switches it to German with the mouse and presses Restart
# Now: in Settings › General the language list opens with a click and Deutsch is clicked in it; the program
# runs itself again in the same process and, once it is up, speaks German everywhere a person looks. The
# settings window comes back titled and labelled in German (a screen reader finds no English text that the
# German catalogue translates); the open notch's page icons are German; on the converter page the currency
# picker lists the currencies under their German names (US-Dollar, Euro, Japanischer Yen). What was copied
# before the restart is still in the clipboard history, and the file dropped into the Files Tray is still
# there. Read over AT-SPI, as a screen reader would; screenshots in language_restart/ beside where ctest
# runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"
drag_source=${LUMRIK_E2E_DRAG_SOURCE:?the drag source program (lumrik_e2e_drag_source)}

start_screenshots
pid=
a11y_launcher=
a11y_registry=
source_pid=
trap 'end_journey "${pid:-}" "${source_pid:-}" "${server:-}" "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${tray_pid:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?

# Prices and rates from the wire samples on 127.0.0.1: the converter page is priced, with no offline notice.
serve_wire_samples COINBASE KRAKEN DEXSCREENER
export LUMRIK_FRANKFURTER_BASE_URL=$origin LUMRIK_CURRENCY_API_URL=$origin
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "calendarEnabled": false,\n  "converterEnabled": true,\n  "converterDefaultFromId": "EUR",\n  "converterDefaultToId": "USD",\n  "clipboardEnabled": true\n}\n' \
    >"$defaults"
start_openbox
xsetroot -solid '#808080'
start_trayer

# A file in a file manager, to be dropped into the Files Tray.
report=$work/Report.pdf
printf '%%PDF-1.4 a report\n' >"$report"
"$drag_source" "$report" 800 500 >"$work/source.out" 2>"$work/source.err" &
source_pid=$!
wait_for grep -q ready "$work/source.out" || fail "the drag source did not show"

# Started from a terminal, as the README says: the shell records its PID and becomes the program.
pidfile=$work/lumrik.pid
start_terminal restart-terminal \
    "echo \$\$ >'$pidfile'; export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1; exec '$binary' --verbose >'$log' 2>&1"
wait_for test -s "$pidfile" || fail "the terminal did not start the program"
pid=$(cat "$pidfile")
launches() { grep -c 'Launch step 22' "$log" || true; }
wait_for logged 1 'Launch step 22' || fail "the launch did not finish"
wait_for walker registered "$pid" || fail_with_shot "the program did not come on the accessibility bus"
wait_for closed_notch_shown || fail_with_shot "the closed notch never showed"

# Two copies in another program, kept in the history; a file carried onto the closed notch, into the tray.
copy_kept 'copied before the restart'
copy_kept 'https://example.com/also-before'
read -r sx sy < <(drag_source_place)
carry $((sx + 60)) $((sy + 60)) 960 12 grep -q "File drag over the notch: targeted" "$log" ||
    fail_with_shot "the notch never took the file drag"
xdotool mouseup 1
wait_for grep -q "File drop taken into the tray: 1 items" "$log" || fail_with_shot "the drop did not reach the tray"
xdotool mousemove --sync 960 700
wait_for notch_closed || fail_with_shot "the notch stayed open after the drop"

# Settings… from the status icon's menu; the General page shows the language list.
open_settings_from_tray
wait_for place_shows language || fail_with_shot "the General page shows no language picker"
wait_settled 0 0 1920 1080 || true
shot settings-english
windows() { shown_windows | wc -l; }
shown=$(windows)
read -r x y < <(place language)
xdotool mousemove --sync "$x" "$y" click 1
popup_up() { [ "$(windows)" -gt "$shown" ]; }
wait_for popup_up || fail_with_shot "a click did not open the language list"
# Deutsch is clicked where the open list shows it.
deutsch_place() { walker place "$pid" Deutsch "list item"; }
read -r dx dy dw dh < <(wait_stable deutsch_place) || fail_with_shot "the open list shows no Deutsch"
shot language-list
xdotool mousemove --sync $((dx + dw / 2)) $((dy + dh / 2)) click 1
wait_for place_shows language.restart || fail_with_shot "no Restart Now after choosing German"
# The restart row fades in.
wait_settled 0 0 1920 1080 || true
shot restart-offered
before=$(launches)
read -r x y < <(place language.restart)
xdotool mousemove --sync "$x" "$y" click 1

relaunched() { [ "$(launches)" -gt "$before" ]; }
wait_for relaunched || fail_with_shot "the program did not start again"
kill -0 "$pid" || fail "the process ended instead of restarting in place"
wait_for walker registered "$pid" || fail_with_shot "the restarted program did not come on the accessibility bus"
wait_for window_named "Lumrik-Einstellungen" || fail_with_shot "the settings window did not come back in German"

# From here on the texts are those of the German catalogue.
language=de
export LUMRIK_A11Y_CATALOGUE=$here/../../resources/translations/lumrik_de.ts
reads_all() { wait_for walker reads "$pid" "$@" || fail_with_shot "$(walker reads "$pid" "$@")"; }
wait_settled 0 0 1920 1080 || true
shot settings-german
reads_all "$(translated General)" "$(translated Language)" "$(translated Clipboard)" "$(translated Converter)"
walker check "$pid" settings-german "$out/settings-german.txt" || fail_with_shot "the settings window after the restart: faults above"

# The open notch: its page icons in German.
hover_notch
wait_for sh -c "grep -q 'Navigation icon $(translated Converter) at' '$log'" ||
    fail_with_shot "the open notch shows no $(translated Converter) icon ($(grep -o 'Navigation icon .* at' "$log" | sort -u | tr '\n' ';'))"
nav_row=(560 0 800 40)
open_page() {
    local x y
    notch_open || { hover_notch && wait_for notch_open; }
    read -r x y < <(settled_read "${nav_row[@]}" nav_icon_at "$1") || fail_with_shot "no icon $1"
    xdotool mousemove --sync "$x" "$y" click 1
    wait_for walker selected "$pid" "$1" || fail_with_shot "a click on $1 did not show its page"
}

# The clipboard history kept both copies.
open_page "$(translated Clipboard)"
reads_all 'copied before the restart' 're:example\.com/also-before'
grep -q 'Clipboard history taken over: 2 entries' "$log" || fail "the clipboard history was not handed over"
notch_settled
shot clipboard-kept

# The Files Tray kept the file.
open_page "$(translated "Files Tray")"
reads_all "re:Report\.pdf"
notch_settled
shot tray-kept

# The converter's currency picker lists the currencies under their German names.
open_page "$(translated Converter)"
page_place() { grep 'Converter page shown at' "$log" | tail -1 | sed 's/.*shown at //'; }
read -r px py pw ph < <(settled_read "${notch_area[@]}" page_place) || fail_with_shot "the converter page kept moving"
opened=$(log_count 'Converter picker opened')
closed=$(log_count 'Converter picker closed')
xdotool mousemove --sync "$((px + pw - 16 - 18))" "$((py + ph - 10 - 24))" click 1
wait_for logged $((opened + 1)) 'Converter picker opened' || fail_with_shot "the search button did not open the picker"
reads_all "$(translated "Search currencies")" "re:^US-Dollar\b" "re:^Euro\b"
# Its two sections are headed in German too.
reads_all KRYPTO FIAT
picker_field=($((px + 56)) $((py + 10)) $((pw - 104)) 32)
notch_settled_around "${picker_field[@]}"
shot currency-picker
# Japanese yen is further down the list: the search finds it by its German name.
xdotool type --delay 60 Yen
reads_all "re:^Japanischer Yen\b"
notch_settled_around "${picker_field[@]}"
shot currency-picker-yen
walker check "$pid" currency-picker "$out/currency-picker.txt" ||
    fail_with_shot "the currency picker after the restart: faults above"
xdotool key Escape
wait_for logged $((closed + 1)) 'Converter picker closed' || fail_with_shot "Escape did not close the picker"

xdotool mousemove 960 700
wait_for notch_closed || fail_with_shot "the notch did not close"
kill -TERM "$pid"
wait_for process_ended "$pid" || fail "the restarted program did not end on SIGTERM"
echo "language restart journey passed; screenshots in $out"
