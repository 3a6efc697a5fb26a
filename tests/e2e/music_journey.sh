#!/usr/bin/env bash
# A media player on the session bus plays a track with a cover: the real program shows the cover in the
# closed notch's leading wing (checked in a screenshot: the cover's orange where the wing is), and a click
# on the play/pause control in the trailing wing reaches the player, which records the call; the control
# then shows the paused state. While the track plays, the bars beside the cover move (two screenshots
# differ there). The player counts as music because its desktop entry says Audio; a video
# player that plays a film beside it never shows. When the player moves on to another track by itself, the
# closed notch grows a strip under the row for 2.5 s (it is black under the row, then white again).
# Screenshots in music_journey/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots
printf '{\n  "onboardingCompleted": true,\n  "cryptoShowInClosedNotch": false\n}\n' \
    >"$defaults"
start_desktop -fg white -bg white -geometry 1920x1070+0+0

# Only music counts as now playing: the player is known as a music player by its desktop entry.
calls=$work/calls.txt
export FAKE_MPRIS_NEXT_TITLE="Second Song"
start_music_player "$calls" "Journey Song" "Journey Artist"
# A video player playing a film (no artist) stays out: were it taken, it would win once the song pauses.
/usr/bin/python3 "$here/fake_mpris.py" "$work/film-calls.txt" "Some Film" "" "" Playing vlc &
film=$!
wait_for dbus-send --session --print-reply --dest=org.freedesktop.DBus /org/freedesktop/DBus \
    org.freedesktop.DBus.GetNameOwner string:org.mpris.MediaPlayer2.vlc || fail "the film player did not start"

# The x of the first pixel of row Y between X0 and X1 whose colour is the cover's (orange-red), or nothing.
cover_x() { # name y x0 x1
    "$magick" "$out/$1.png" -crop "$(($4 - $3))x1+$3+$2" +repage -depth 8 txt:- |
        awk -F'[(),: ]+' -v x0="$3" 'NR > 1 && $3 > 170 && $5 < 90 && $4 < 200 && $4 > 20 && !found { print x0 + $1; found = 1 }'
}

xdotool mousemove --sync 20 900
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
grep -q 'Now playing' "$log" 2>/dev/null || wait_for grep -q 'Now playing' "$log" || fail "the track was not published"

# The cover in the leading wing (left of the centre), in the closed notch's rows.
# The wings grow in: the cover counts once it stands still between screenshots.
cover_in_wing() { shot closed_cover && cover_x closed_cover 12 640 960; }
x=$(wait_stable cover_in_wing) || fail "no cover standing in the closed notch (see $out/closed_cover.png)"
echo "cover at x=$x"
# The picture itself, not a patch of its colour: red at its top, orange towards its bottom (the fixture is
# a vertical gradient).
green() { "$magick" "$out/$1.png" -crop "1x1+$2+$3" +repage -depth 8 txt:- | awk -F'[(),: ]+' 'NR > 1 { print $4 }'; }
top=$(green closed_cover $((x + 6)) 5)
bottom=$(green closed_cover $((x + 6)) 17)
[ "$top" -lt 70 ] && [ "$bottom" -gt 100 ] || fail "the cover is no gradient (green $top at the top, $bottom below)"

# The playing bars stand in the trailing wing, centred 30 points from its end, and move.
bars=$((1920 - x - 22))
crop() { "$magick" "$out/$1.png" -crop "16x14+$((bars - 8))+7" +repage "$work/$1-bars.png"; }
# Two screenshots one after the other (each takes a good part of a frame or more) differ there.
bars_move() {
    shot bars_a
    shot bars_b
    crop bars_a
    crop bars_b
    local differ
    differ=$(compare -metric AE "$work/bars_a-bars.png" "$work/bars_b-bars.png" null: 2>&1 || true)
    [ "${differ%% *}" -gt 3 ]
}
wait_for bars_move || fail "the playing bars stand still (see $out/bars_a.png, $out/bars_b.png)"
lit=$("$magick" "$work/bars_a-bars.png" -colorspace Gray -threshold 40% -format '%[fx:mean*w*h]' info:)
[ "${lit%.*}" -gt 6 ] || fail "no bars drawn beside the cover (see $out/bars_a.png)"

# The player moves on by itself (as at a track's end): the strip grows under the closed row, then leaves.
centre_level() { "$magick" "$out/$1.png" -crop "1x1+960+$2" +repage -colorspace Gray -depth 8 txt:- |
    awk -F'[(),: ]+' 'NR > 1 { print $3 }'; }
shot before_strip
[ "$(centre_level before_strip 46)" -gt 200 ] || fail "something under the closed row before the change"
strip_shown() { shot strip; [ "$(centre_level strip 46)" -lt 60 ]; }
# Timed from the change: a loaded machine may see the strip late, never gone early.
changed_at=$(date +%s.%N)
dbus-send --session --type=method_call --dest=org.mpris.MediaPlayer2.fakeplayer /org/mpris/MediaPlayer2 \
    org.mpris.MediaPlayer2.Player.Next
wait_for strip_shown || fail "no strip after the track change (see $out/strip.png)"
strip_gone() { shot strip_gone; [ "$(centre_level strip_gone 46)" -gt 200 ]; }
wait_for strip_gone || fail "the strip stayed (see $out/strip_gone.png)"
lasted=$(echo "$(date +%s.%N) - $changed_at" | bc)
echo "strip gone about ${lasted}s after the change"
[ "$(echo "$lasted > 2.4 && $lasted < 7" | bc)" = 1 ] || fail "the strip was gone ${lasted}s after the change, not about 2.5 s"

# The play/pause control mirrors the cover about the centre; a click sends PlayPause to the player.
control=$((1920 - x - 6))
xdotool mousemove --sync "$control" 12 click 1
wait_for grep -q '^PlayPause$' "$calls" || fail "the click did not reach the player (calls: $(cat "$calls"))"
[ "$(grep -c '^PlayPause$' "$calls")" = 1 ] || fail "one click, $(grep -c '^PlayPause$' "$calls") calls"
# The player answered by pausing: the control's bars turn into the play triangle.
"$magick" "$out/closed_cover.png" -crop "24x24+$((control - 12))+0" +repage "$work/before-control.png"
control_changed() {
    shot after_click
    "$magick" "$out/after_click.png" -crop "24x24+$((control - 12))+0" +repage "$work/after-control.png"
    local changed
    changed=$(compare -metric AE "$work/before-control.png" "$work/after-control.png" null: 2>&1 || true)
    [ "${changed%% *}" -gt 10 ]
}
wait_for control_changed || fail "the control did not follow the player's pause"
[ -n "$(cover_x after_click 12 640 960)" ] || fail "the cover left after the click"
xdotool search --onlyvisible --name 'Lumrik Notch' >/dev/null || fail "the panel went away"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
kill "$player" "$film" "$desktop" 2>/dev/null || true
echo "screenshots in $out"
