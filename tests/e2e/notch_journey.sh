#!/usr/bin/env bash
# A person's first minutes with the notch, on a real desktop: openbox as window manager, trayer as tray,
# a terminal the person is typing in, and Lumrik started as the README says. Mid-grey desktop, so that
# the black notch and its white icons both stand out.
#
#  1. The notch windows stay off task bars, pagers and window switchers.
#  2. Hovering opens the notch with a growing outline (frames taken while it opens: at least three sizes
#     between closed and open, every one with cut corners, never a black rectangle), and leaving closes
#     it, with nothing drawn outside the outline while it shrinks. The terminal keeps the keyboard all
#     along and receives what is typed afterwards.
#  3. In the open notch every navigation icon does something: a page icon changes the page, the
#     eyedropper starts a colour pick (Escape ends it), the gear opens the settings window; the keyboard
#     stays with the terminal but for the pick, and comes back to it after.
#  4. Holding an icon starts rearranging (the icons shake, a Done button shows); Escape ends it.
#  5. The same growth with a compositor running (xcompmgr).
#  6. A banner: resting the pointer on it moves nothing; its close button closes it.
# Screenshots of each step are saved in notch_journey/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
e2e_reads_frames=1 # Xvfb keeps its screen in a file: frames are read from it while the notch moves.
source "$here/common.sh"

start_screenshots

# No tour, and no prices (the providers point at a closed port: their outage banner would come and go,
# under the notch while its frames are read): the music and clipboard pages, not the markets or converter.
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": true\n}\n' \
    >"$defaults"

start_openbox
xsetroot -solid '#808080'
start_trayer bottom
typed=$work/typed.txt
start_terminal journey-terminal "cat > '$typed'"

"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" -- "$LUMRIK_E2E_FBDIR"' EXIT
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for is_dark 960 2 || fail_with_shot "the closed notch never showed"
shot closed

# 1. Window hints of every notch window the window manager manages.
notches=0
for id in $(xprop -root _NET_CLIENT_LIST | sed 's/.*# //; s/,//g'); do
    xprop -id "$id" WM_NAME | grep -q 'Lumrik Notch' || continue
    notches=$((notches + 1))
    state=$(xprop -id "$id" _NET_WM_STATE)
    for hint in _NET_WM_STATE_SKIP_TASKBAR _NET_WM_STATE_SKIP_PAGER; do
        echo "$state" | grep -q "$hint" || fail "notch window $id lacks $hint: $state"
    done
done
[ "$notches" -ge 1 ] || fail "no notch window in _NET_CLIENT_LIST"

# Hovers the closed notch while taking frames; answers in $frames.
frames_root=$work
[ -n "${LUMRIK_E2E_KEEP_FRAMES:-}" ] && frames_root=$out
# Moves the pointer to x y while frames are taken (into $frames) until the notch has long settled.
move_taking_frames() { # name x y
    # Only the last frames are kept (a few hundred MB each), unless asked to keep them all.
    [ -n "${LUMRIK_E2E_KEEP_FRAMES:-}" ] || [ -z "${frames:-}" ] || rm -rf "$frames"
    frames=$frames_root/frames-$1
    frame capture "$fb" "$frames" 2.2 >/dev/null &
    local capture=$!
    wait_for test -e "$frames/0001.fb" || fail "$1: no frames were taken"
    xdotool mousemove "$2" "$3"
    wait "$capture"
}
open_by_hover() { # name
    xdotool mousemove 960 300
    # Beside the centre column, where the frames are measured (the pointer is drawn into them).
    move_taking_frames "$1" 1010 18
    wait_for is_dark 960 120 || fail_with_shot "$1: hover did not open the notch"
}
close_by_leaving() { # name
    move_taking_frames "$1" 960 700
    wait_for is_grey 960 120 || fail_with_shot "$1: leaving did not close the notch"
}
# The frames show the notch growing through at least three sizes, each an outline with cut corners.
check_growth() { # name
    frame shape "$frames" >"$out/$1-frames.txt"
    local widths
    widths=$(awk '$2 != "none" { print $2 }' "$out/$1-frames.txt" | sort -un)
    local smallest largest
    smallest=$(echo "$widths" | head -1)
    largest=$(echo "$widths" | tail -1)
    local between
    between=$(echo "$widths" | awk -v a="$smallest" -v b="$largest" '$1 > a + 4 && $1 < b - 4' | wc -l)
    [ "$between" -ge 3 ] || fail "$1: the notch did not grow through three sizes: $(echo $widths)
frames (name, ms taken at, width): $(join "$frames.times" <(awk '{ print $1, $2 }' "$out/$1-frames.txt") |
        awk '$3 != p { print; p = $3 }' | tr '\n' ';')"
    if awk '$2 != "none" && $3 > 60 && $4 == "square"' "$out/$1-frames.txt" | grep -q .; then
        fail "$1: a frame shows a black rectangle: $(awk '$4 == "square"' "$out/$1-frames.txt" | head -3)"
    fi
}

# 2. Hover open and close: growth, and the keyboard stays with the terminal.
open_by_hover hover-open
shot open
check_growth hover-open
[ "$(active)" = "$terminal" ] || fail_with_shot "opening the notch took the keyboard (active $(active))"
close_by_leaving hover-close
frame shape "$frames" >"$out/hover-close-frames.txt"
if awk '$2 != "none" && $5 > 0' "$out/hover-close-frames.txt" | grep -q .; then
    fail "content was drawn outside the outline while the notch closed: $(awk '$5 > 0' "$out/hover-close-frames.txt" | head -3)"
fi
[ "$(active)" = "$terminal" ] || fail_with_shot "closing the notch left the keyboard elsewhere (active $(active))"
xdotool type --delay 20 'typed after the notch'
xdotool key Return
wait_for grep -q 'typed after the notch' "$typed" || fail "the terminal did not receive the typed text"

# 3. Every navigation icon does something.
open_by_hover nav
# The pointer rests inside the open notch, off the row of icons; the notch is read once it stands still.
xdotool mousemove 960 100
notch_settled
cp "$fb" "$work/nav-before.fb"
# The icons sit in the row along the top of the open notch, between x 715 and 1205.
icons=$(frame icons "$fb" 10 34 715 1205)
[ "$(echo $icons | wc -w)" -ge 3 ] || fail_with_shot "too few navigation icons: $icons"
echo "navigation icons at x: $icons"
pages=0
previous=$work/nav-before.fb
# What a click on an icon did, once something did: picker, settings or page (the notch stays open on
# another page).
outcome() {
    if xdotool search --onlyvisible --name '^Pick a Color$' >/dev/null 2>&1; then
        echo picker
    elif xdotool search --onlyvisible --name '^Lumrik Settings$' >/dev/null 2>&1; then
        echo settings
    elif is_dark 730 120 && [ "$(frame differs "$previous" "$fb" 720 60 480 80)" -gt 50 ]; then
        echo page
    else
        return 1
    fi
}
for x in $icons; do
    xdotool mousemove --sync "$x" 25 click 1
    wait_for outcome || fail_with_shot "a click on the icon at x $x did nothing"
    # Told once what the click brought on has come to rest (the notch may be on its way out while a
    # window comes up).
    notch_settled
    result=$(wait_stable outcome) || fail_with_shot "a click on the icon at x $x did nothing that lasted"
    case $result in
    picker)
        # The eyedropper: the colour sampler covers the screen (the notch steps aside) until Escape.
        picker=$x
        echo "eyedropper at x $x"
        shot picking
        xdotool key Escape
        wait_for sh -c "! xdotool search --onlyvisible --name '^Pick a Color$'" ||
            fail_with_shot "Escape did not end the colour pick"
        wait_for terminal_active || fail_with_shot "the keyboard did not go back to the terminal after the pick"
        wait_for is_dark 960 2 || fail_with_shot "the notch did not come back after the colour pick"
        open_by_hover after-pick
        xdotool mousemove --sync 960 100
        notch_settled
        cp "$fb" "$work/after-pick.fb"
        previous=$work/after-pick.fb
        continue
        ;;
    settings)
        settings=$x
        echo "gear at x $x"
        continue
        ;;
    page)
        pages=$((pages + 1))
        cp "$fb" "$work/page-$pages.fb"
        previous=$work/page-$pages.fb
        shot "page-$pages"
        ;;
    esac
    [ "$(active)" = "$terminal" ] || fail_with_shot "clicking a navigation icon took the keyboard (active $(active))"
done
[ "$pages" -ge 2 ] || fail_with_shot "clicking the page icons changed the page only $pages times"
[ -n "${settings:-}" ] || fail_with_shot "no icon opened the settings window"
[ -n "${picker:-}" ] || fail_with_shot "no icon started the colour picker"
shot settings
xdotool search --onlyvisible --name '^Lumrik Settings$' | while read -r window; do xdotool windowclose "$window" || true; done

# 4. Holding an icon starts rearranging; Escape ends it.
xdotool mousemove 300 720 click 1
wait_for terminal_active ||
    fail "the terminal did not get the keyboard back after the settings"
open_by_hover rearrange
xdotool mousemove 960 100
notch_settled
first=$(frame icons "$fb" 10 34 715 1205 | awk '{ print $1 }')
# The pointer rests on the icon (its hover drawn) before the press, so that only the long press changes the
# row's surroundings.
xdotool mousemove "$first" 25
notch_settled
cp "$fb" "$work/rearrange-before.fb"
xdotool mousedown 1
# The person holds the icon until the Done button appears below the row.
wait_for sh -c "[ \$('$here/framebuffer.py' differs '$work/rearrange-before.fb' '$fb' 600 40 720 30) -gt 20 ]" ||
    fail_with_shot "holding an icon did not start rearranging"
xdotool mouseup 1
shot rearranging
cp "$fb" "$work/rearranging.fb"
xdotool key Escape
wait_for sh -c "[ \$('$here/framebuffer.py' differs '$work/rearranging.fb' '$fb' 600 40 720 30) -gt 20 ]" ||
    fail_with_shot "Escape did not end rearranging"
shot rearranged
close_by_leaving rearrange-close
wait_for terminal_active ||
    fail_with_shot "the keyboard did not go back to the terminal after rearranging (active $(active))"

# 5. With a compositor.
xcompmgr >/dev/null 2>&1 &
compositor=$!
wait_for sh -c 'xprop -root | grep -q .' || true
open_by_hover composited-open
shot composited-open
check_growth composited-open
close_by_leaving composited-close
frame shape "$frames" >"$out/composited-close-frames.txt"
if awk '$2 != "none" && $5 > 0' "$out/composited-close-frames.txt" | grep -q .; then
    fail "with a compositor content was drawn outside the outline while the notch closed"
fi
[ "$(active)" = "$terminal" ] || fail_with_shot "with a compositor the notch took the keyboard (active $(active))"
kill "$compositor" 2>/dev/null || true

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"

# 6. A banner under the closed notch: resting the pointer on it opens nothing and moves nothing, and its
#    close button closes it.
xdotool mousemove 960 700
LUMRIK_TEST_BANNER_AFTER=1 "$binary" >>"$log" 2>&1 &
pid=$!
wait_for is_dark 960 62 || fail_with_shot "the banner never showed"
# Its edges are read once it has come to rest (it springs in).
wait_settled 560 0 800 120 || fail_with_shot "the banner kept moving as it came in"
shot banner
# The banner's capsule: the black run along its middle row; its close button sits at its right end.
row=62
read -r left right < <(frame edges "$fb" $row 600 1320)
[ "$left" != none ] || fail_with_shot "no banner on row $row"
xdotool mousemove $((left + 40)) $row
# The person rests the pointer on the banner until the notch and the banner have stood still for longer
# than the notch's hover delay.
rest_still 1.2 560 0 800 120 || fail_with_shot "the notch or the banner kept moving"
is_grey 960 120 || fail_with_shot "resting on the banner opened the notch"
[ "$(frame edges "$fb" $row 600 1320)" = "$left $right" ] ||
    fail_with_shot "the banner moved under the pointer: $left $right became $(frame edges "$fb" $row 600 1320)"
xdotool mousemove $((right - 28)) $row click 1
wait_for sh -c "[ \"\$('$here/framebuffer.py' edges '$fb' $row 600 1320)\" = none ]" ||
    fail_with_shot "the banner's close button did not close it"
shot banner_closed

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "screenshots in $out"
