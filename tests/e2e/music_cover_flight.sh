#!/usr/bin/env bash
# The cover flies between the open music page and the closed notch's wing: a media player plays a track
# with a cover, the pointer opens the notch (the page's artwork rests at its place: progress 0) and leaves
# it again; frames read from Xvfb's screen file while the notch closes show the cover on its way, smaller
# than on the page and larger than in the wing, and never twice; at the end it rests in the wing
# (progress 1). Screenshots in music_cover_flight/ beside where ctest runs it: cover_progress_0.png,
# cover_progress_half.png (the frame closest to half-way) and cover_progress_1.png.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
e2e_reads_frames=1 # frames are read from Xvfb's screen file while the notch moves
source "$here/common.sh"

start_screenshots
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false\n}\n' \
    >"$defaults"
export LUMRIK_LRCLIB_BASE_URL=http://127.0.0.1:9
start_desktop -fg white -bg white -geometry 1920x1070+0+0
calls=$work/calls.txt
start_music_player "$calls" "Flight Song" "Flight Artist"
# The box "x0 y0 x1 y1" of the cover in the leading half of the notch now, or "none" (the bars beside
# the closed notch's trailing wing take the cover's tint).
cover_now() { frame cover "$fb" 600 950 240 | cut -d' ' -f2-; }

xdotool mousemove --sync 300 900
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
wait_for grep -q 'Now playing' "$log" || fail "the track was not published"
# The closed notch first shows the cover in its leading wing, left of the centre.
wing_cover() { set -- $(cover_now); [ "$1" != none ] && [ "$3" -lt 960 ] && [ "$4" -lt 34 ]; }
wait_for wing_cover || fail "no cover in the closed notch's wing"

# Open on the music page: the page's artwork is the 72-point tile (progress 0). The first opening never
# flies; the page measures its artwork once the notch rests open.
xdotool mousemove --sync 960 300
xdotool mousemove --sync 1010 18
page_cover() { set -- $(cover_now); [ "$1" != none ] && [ $(($3 - $1)) -gt 60 ] && [ "$4" -gt 100 ]; }
wait_for page_cover || { shot failure; fail "the music page did not open with its cover"; }
# The cover's place once the notch has settled.
open=$(wait_stable cover_now) || { shot failure; fail "the page's cover kept moving"; }
shot cover_progress_0
echo "open cover: $open"

# Leave: the notch closes and the cover flies into the wing while frames are read.
frames=$work/frames
frame capture "$fb" "$frames" 2.5 >/dev/null &
capture=$!
wait_for test -e "$frames/0001.fb" || fail "no frames were taken"
xdotool mousemove --sync 300 900
wait "$capture"
wait_for wing_cover || { shot failure; fail "the cover did not come to rest in the wing"; }
closed=$(wait_stable cover_now) || { shot failure; fail "the cover did not come to rest in the wing"; }
shot cover_progress_1
echo "closed cover: $closed"

# Every frame holds one cover: its box is never wider than the page's tile (a tile left behind beside the
# flying one would be), and some frames catch it between the two sizes on its way.
read -r ox0 oy0 ox1 oy1 <<<"$open"
read -r cx0 cy0 cx1 cy1 <<<"$closed"
ow=$((ox1 - ox0)) cw=$((cx1 - cx0))
half=$(((ow + cw) / 2))
# Whether V lies between A and B (either way round), give or take 4 pixels.
within() { local lo=$(($2 < $3 ? $2 : $3)) hi=$(($2 < $3 ? $3 : $2)); [ "$1" -ge $((lo - 4)) ] && [ "$1" -le $((hi + 4)) ]; }
best= bestd=100000 between=0
while read -r name x0 y0 x1 y1; do
    if [ "$x0" = none ]; then continue; fi
    w=$((x1 - x0))
    [ "$w" -le $((ow + 4)) ] || fail "frame $name shows covers $x0..$x1 wide apart (two at once?)"
    if [ "$w" -gt $((cw + 4)) ] && [ "$w" -lt $((ow - 4)) ]; then
        between=$((between + 1))
        # On its way the cover lies between its two places.
        within "$x0" "$ox0" "$cx0" && within "$y0" "$oy0" "$cy0" ||
            fail "frame $name: the cover at ($x0, $y0) is not between ($ox0, $oy0) and ($cx0, $cy0)"
        d=$((w > half ? w - half : half - w))
        if [ "$d" -lt "$bestd" ]; then bestd=$d best=$name; fi
    fi
done < <(frame cover "$frames" 600 950 240)
[ "$between" -gt 0 ] || fail "no frame caught the cover in flight"
frame png "$frames/$best" "$out/cover_progress_half.png"
echo "$between frames in flight; half-way frame $best"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
kill "$player" "$desktop" 2>/dev/null || true
echo "screenshots in $out"
