#!/usr/bin/env bash
# The converter page with the keyboard alone and a screen reader listening, coin prices and exchange rates
# served from the wire samples on 127.0.0.1, euros to bitcoin the default pair: Meta+Alt+N opens the page
# holding the keyboard. The currency strip is one Tab stop, on the active side's currency: Right and Left
# move the ring along it, each currency heard as the one focused radio button and scrolled whole into view
# beside the search button, to the last one and back to the first; Space on one puts it on the active side,
# and Tab leaves the strip.
# Space on "Search currencies" opens the picker with the keyboard in its field: typing "yen" lists "Japanese
# Yen, JPY", Down brings the ring onto it, Up back to the field and Return there chooses nothing; Tab and
# Shift+Tab go round the picker's field, Close and its results alone; Down and Return on the yen put it on
# the active side and close the picker, the ring back on "Search currencies"; Space on the chip of the pair
# used before puts that pair back. Escape in the picker gives the ring back to the search button too, and
# Escape closes the notch. The interface speaks the language given (default English):
# converter_keyboard.sh BINARY [LANGUAGE CODE]. Screenshots in converter_keyboard/ (converter_keyboard-de/
# ...) beside where ctest runs it.
set -euo pipefail
binary=$1
language=${2:-en}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
source "$here/accessibility_bus.sh"

[ "$language" = en ] || out=$out-$language
start_screenshots
pid=
listener=
a11y_launcher=
a11y_registry=
trap 'end_journey "${pid:-}" ${listener:+"$listener"} ${server:+"$server"} "${terminal_pid:-}" "${a11y_registry:-}" "${a11y_launcher:-}" "${wm:-}"' EXIT
start_accessibility_bus || exit $?
# Names left in English count as faults of the roles' rules too.
[ "$language" = en ] || export LUMRIK_A11Y_CATALOGUE=$here/../../resources/translations/lumrik_$language.ts
search=$(translated "Search currencies")
close=$(translated "Close")

serve_wire_samples COINBASE KRAKEN DEXSCREENER
export LUMRIK_FRANKFURTER_BASE_URL=$origin LUMRIK_CURRENCY_API_URL=$origin
printf '{\n  "converterEnabled": true,\n  "converterDefaultFromId": "EUR",\n  "converterDefaultToId": "BTC",\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "calendarEnabled": false,\n  "clipboardEnabled": false,\n  "onboardingCompleted": true,\n  "language": "%s"\n}\n' \
    "$language" >"$defaults"
start_openbox
xsetroot -solid '#808080'
start_terminal converter-keyboard-terminal "cat > /dev/null"
start_heard_program "$binary"

# 1. The shortcut opens the page with the keyboard.
xdotool mousemove --sync 960 700
xdotool key super+alt+n
wait_for notch_open || fail_with_shot "Meta+Alt+N did not open the notch"
wait_for notch_active || fail_with_shot "the shortcut's notch did not get the keyboard (active $(active))"
wait_for grep -q 'Converter page shown at' "$log" || fail_with_shot "the notch did not show the converter page"
notch_settled
shot page
walker roles "$pid" page "Lumrik Notch" || fail_with_shot "the converter page breaks a screen reader's rules"

# The strip's currencies in its order, as a screen reader reads them (the radio buttons of the group named
# "Currencies", a panel that ends beside the search button); in_view NAME: that currency lies whole in it.
strip=$(translated Currencies)
in_view() { walker in-view "$pid" "$1" "radio button"; }
mapfile -t currencies < <(walker children "$pid" "$strip" panel)
echo "the strip: ${#currencies[@]} currencies (${currencies[*]})"
[ "${#currencies[@]}" -ge 20 ] || fail_with_shot "the strip reads only ${#currencies[@]} currencies"
last=${currencies[${#currencies[@]} - 1]}

# 2. The strip is one stop, on the active side's currency: the ring over the amount field has made the from
# side active, so the euro. Right goes along the strip to its last currency, each one heard and scrolled
# whole into view, and Space there puts that one on the from side; Left comes back to the strip's first;
# Tab leaves the strip for the search button.
# along KEY FROM TO: KEY moves the ring along the strip from the currency at FROM to the one at TO, each
# heard and scrolled whole into view.
along() {
    local i step=1
    [ "$2" -le "$3" ] || step=-1
    for ((i = $2; i != $3 + step; i += step)); do
        notch_key "$1"
        [ "$stop" = "${currencies[$i]}" ] || fail_with_shot "$1 went to '$stop', not to '${currencies[$i]}'"
        wait_for in_view "$stop" || fail_with_shot "'$stop' has the ring out of sight: $(in_view "$stop")"
    done
}
euro="Euro, EUR"
at=-1
for i in "${!currencies[@]}"; do [ "${currencies[$i]}" = "$euro" ] && at=$i; done
[ "$at" -ge 0 ] || fail "the strip has no euro"
notch_key_to Tab "$euro"
walker element "$pid" "$euro" "radio button" | grep -qw focusable ||
    fail_with_shot "the euro reads as $(walker element "$pid" "$euro" "radio button")"
along Right $((at + 1)) $((${#currencies[@]} - 1))
notch_settled
shot strip-last
mark_log
xdotool key space
wait_for sh -c "tail -n +$log_from '$log' | grep -q 'Converter shows \"${last##*, } '" ||
    fail_with_shot "Space on $last did not put it on the from side"
wait_for walker state "$pid" "$last" checked "radio button" || fail_with_shot "$last does not read checked"
notch_settled
shot strip-chosen
along Left $((${#currencies[@]} - 2)) 0
notch_settled
shot strip-first
notch_key Tab
[ "$stop" = "$search" ] || fail_with_shot "Tab from the strip went to '$stop', not to the search button"

# 3. The picker: Space on the search button, the keyboard in its field.
opened_pickers() { grep -c 'Converter picker opened' "$log" || true; }
open_picker() {
    local before
    before=$(opened_pickers)
    notch_key_to Tab "$search"
    xdotool key space
    wait_for sh -c "[ \$(grep -c 'Converter picker opened' '$log') -gt $before ]" ||
        fail_with_shot "Space on the search button opened no picker"
    wait_for walker focus-reported "$pid" "$search" "text" ||
        fail_with_shot "the picker's field has not the keyboard: $(walker focus-reported "$pid" "$search" text)"
    notch_settled_around_field "$search"
}
# The yen as the strip names it (the currencies' names are the language's).
yen=
for name in "${currencies[@]}"; do [ "${name##*, }" = JPY ] && yen=$name; done
[ -n "$yen" ] || fail "the strip has no yen"
open_picker
xdotool type --delay 60 yen
wait_for walker element "$pid" "$yen" "list item" || fail_with_shot "typing yen did not list $yen"
notch_settled_around_field "$search"
shot picker-yen
# Return in the field chooses nothing.
mark_log
xdotool key Return
notch_key Down
[ "$stop" = "$yen" ] || fail_with_shot "Down from the field went to '$stop', not to $yen"
grep -q 'Converter picker closed' <(tail -n "+$log_from" "$log") && fail_with_shot "Return in the field closed the picker"
walker element "$pid" "$yen" "list item" | grep -qw focusable || fail_with_shot "$yen reads as $(walker element "$pid" "$yen")"
notch_settled
shot picker-ring
notch_key Up
[ "$stop" = "$search" ] || fail_with_shot "Up from the first result went to '$stop', not to the field"
# Tab and Shift+Tab go round the picker alone: its field, Close and the result.
for direction in Tab shift+Tab; do
    seen=
    for i in $(seq 1 6); do
        notch_key "$direction"
        case "$stop" in
        "$close" | "$yen") seen="$seen|$stop" ;;
        # The field, named as the search button behind the picker is.
        "$search") walker focus-reported "$pid" "$search" text || fail_with_shot "$direction left the picker for the search button" ;;
        *) fail_with_shot "$direction left the picker for '$stop'" ;;
        esac
        [ "$stop" = "$search" ] && break
    done
    [ "$stop" = "$search" ] || fail_with_shot "$direction did not come round to the picker's field (on '$stop')"
    case "$seen" in *"|$close"*) ;; *) fail_with_shot "$direction did not reach Close ($seen)" ;; esac
    case "$seen" in *"|$yen"*) ;; *) fail_with_shot "$direction did not reach $yen ($seen)" ;; esac
done
# Down and Return choose the yen for the active (from) side; the picker closes, the ring back on the search
# button.
notch_key Down
[ "$stop" = "$yen" ] || fail_with_shot "Down from the field went to '$stop', not to $yen"
mark_log
xdotool key Return
wait_for sh -c "tail -n +$log_from '$log' | grep -q 'Converter shows \"JPY '" ||
    fail_with_shot "Return on $yen did not put the yen on the from side"
wait_for sh -c "tail -n +$log_from '$log' | grep -q 'Converter picker closed'" || fail_with_shot "the picker stayed open"
wait_for notch_active || fail_with_shot "the keyboard left the notch with the picker (active $(active))"
wait_for walker focus-reported "$pid" "$search" ||
    fail_with_shot "the ring did not go back to the search button: $(walker focus-reported "$pid" "$search")"
notch_settled
shot picked
# The rand's pair, used before, is a chip under the rate line: a button the ring reaches, heard by its
# name, and Space puts the pair back.
chip=$(translated "Recent pair: %1 to %2")
chip=${chip/\%1/${last##*, }}
chip=${chip/\%2/BTC}
notch_key_to Tab "$chip"
walker element "$pid" "$chip" "push button" | grep -qw focusable ||
    fail_with_shot "the recent pair reads as $(walker element "$pid" "$chip")"
mark_log
xdotool key space
wait_for sh -c "tail -n +$log_from '$log' | grep -q 'Converter shows \"${last##*, } '" ||
    fail_with_shot "Space on the recent pair did not put it back"
notch_settled
shot recent-pair

# 4. Escape in the picker closes it alone, the ring back on the search button; Escape again closes the notch.
open_picker
walker roles "$pid" picker "Lumrik Notch" || fail_with_shot "the picker breaks a screen reader's rules"
notch_key Tab
xdotool key Escape
wait_for sh -c "[ \$(grep -c 'Converter picker closed' '$log') -ge 2 ]" || fail_with_shot "Escape did not close the picker"
notch_open || fail_with_shot "Escape closed the notch with the picker"
wait_for walker focus-reported "$pid" "$search" ||
    fail_with_shot "the ring did not go back to the search button: $(walker focus-reported "$pid" "$search")"
quit_from_open_notch
echo "converter keyboard journey passed; screenshots in $out"
