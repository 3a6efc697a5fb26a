#!/usr/bin/env bash
# The settings window's drop-down menus as a person reads them: General's "Closed notch width" menu opens
# dark like the window, with light texts and a check mark before the current choice only; a click on
# another choice stores it, and the menu opened again marks that one. Screenshots in settings_menus/.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"
start_screenshots
pid=
trap 'end_journey "$pid" "${tray_pid:-}" "${wm:-}"' EXIT

# x y w h of a logged QRect(x,y wxh) — the last one of the lines matching PATTERN, or of field N of it.
rect_of() { # PATTERN [N]
    grep -F "$1" "$log" | tail -1 | grep -o 'QRect([-0-9,x ]*)' | sed -n "${2:-1}p" |
        sed 's/QRect(\([-0-9]*\),\([-0-9]*\) \([0-9]*\)x\([0-9]*\))/\1 \2 \3 \4/'
}
# Brightness figures (0–255) of a rectangle of the screen: stat mean|max X Y W H.
stat() {
    local f=mean
    [ "$1" = max ] && f=maxima
    import -window root -crop "${4}x${5}+${2}+${3}" -colorspace gray -format "%[fx:int(255*$f)]" info:
}

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
settings_file=$XDG_CONFIG_HOME/Lumrik/defaults.conf
openbox >"$work/openbox.log" 2>&1 &
wm=$!
start_trayer
"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the launch did not finish"
open_settings_from_tray
read -r wx wy ww wh < <(window_geometry "$settings")
wait_settled "$wx" "$wy" "$ww" "$wh" || fail_with_shot "the settings window did not come to rest"
wait_for grep -q "Menu picker Closed notch width at" "$log" || fail_with_shot "no notch width menu on General"
read -r px py pw ph < <(rect_of "Menu picker Closed notch width at")
import -window root -crop "${ww}x${wh}+${wx}+${wy}" "$out/general.png"

# Opens the menu and reads where it and its current choice are: $mx $my $mw $mh, $cx $cy $cw $ch.
open_menu() { # name
    local shown
    shown=$(grep -c "Menu of Closed notch width shown" "$log" || true)
    xdotool mousemove --sync $((px + pw / 2)) $((py + ph / 2)) click 1
    wait_for sh -c "[ \$(grep -c 'Menu of Closed notch width shown' '$log') -gt $shown ]" ||
        fail_with_shot "$1: the menu did not open"
    read -r mx my mw mh < <(rect_of "Menu of Closed notch width shown" 1)
    read -r cx cy cw ch < <(rect_of "Menu of Closed notch width shown" 2)
    # The pointer rests beside the menu, so no row shows the hover band.
    xdotool mousemove --sync $((mx + mw + 40)) $((my + mh / 2))
    wait_settled "$mx" "$my" "$mw" "$mh" || fail_with_shot "$1: the menu did not come to rest"
    import -window root -crop "$((mw + 20))x$((mh + 20))+$((mx - 10))+$((my - 10))" "$out/$1.png"
}
# The check column (the first 24 pixels) and the text of the row at y.
check_column_max() { stat max $((mx + 2)) "$1" 20 "$ch"; }
text_max() { stat max $((mx + 28)) "$1" $((mw - 40)) "$ch"; }

check_menu() { # name
    local mean
    mean=$(stat mean "$mx" "$my" "$mw" "$mh")
    [ "$mean" -lt 90 ] || fail_with_shot "$1: the menu is light (mean brightness $mean)"
    [ "$(check_column_max "$cy")" -gt 170 ] || fail_with_shot "$1: no check mark before the current choice"
    local y others=0
    for ((y = my + 4; y + ch <= my + mh - 2; y += ch)); do
        [ $((y + ch / 2 > cy && y + ch / 2 < cy + ch)) -eq 1 ] && continue
        [ $((y > cy - ch && y < cy + ch)) -eq 1 ] && continue
        others=$((others + 1))
        [ "$(check_column_max "$y")" -lt 120 ] || fail_with_shot "$1: a check mark beside another choice (y $y)"
        [ "$(text_max "$y")" -gt 200 ] || fail_with_shot "$1: a choice's text is not light (y $y)"
    done
    [ "$others" -ge 2 ] || fail_with_shot "$1: too few other choices read ($others)"
}

open_menu menu-full
check_menu menu-full
first_offset=$((cy - my))

# A click on the third choice (Compact) stores it; the menu closes.
xdotool mousemove --sync $((mx + mw / 2)) $((my + mh * 5 / 10)) click 1
wait_for grep -q '"closedNotchWidth"' "$settings_file" || fail_with_shot "choosing from the menu stored nothing"
chosen=$(grep '"closedNotchWidth"' "$settings_file")
wait_for grep -q "Menu of Closed notch width closed" "$log" || fail_with_shot "the menu stayed open"
wait_settled "$wx" "$wy" "$ww" "$wh"

open_menu menu-again
check_menu menu-again
echo "$chosen" | grep -q '"Compact"' || fail "the third choice stored $chosen"
[ $((cy - my)) -gt $((first_offset + ch)) ] ||
    fail_with_shot "the check mark did not move down to the new choice ($first_offset, then $((cy - my)))"
xdotool key Escape
wait_for sh -c "[ \$(grep -c 'Menu of Closed notch width closed' '$log') -ge 2 ]" || fail_with_shot "Escape left the menu open"
echo "settings menus journey passed ($chosen); screenshots in $out"
