#!/usr/bin/env bash
# The guided tour and the share card driven as a person would.
# Tour: Settings › About › Replay tour covers the display with the tour's overlay and a card at the first
# stop, where a click in the spotlight's hole reaches a plain window below that records its clicks (xev);
# the overlay holds the keys from its start (and takes them back when clicked into after that click): Right
# moves on to the pages stop, Escape ends the tour, stores "guidedTourCompleted", gives the notch back its own
# behaviour and the keyboard back to the window that had it before. Once without a compositor, once with
# xcompmgr (the dim shows only then); screenshots of both stops each time. In the first tour the clipboard
# icon in the pages stop's spotlight shows the clipboard page with the tour's sample items, and none of them
# reaches the clipboard history or the clipboard.
# Share: the tray menu's "Share Your Notch…" opens the share window on the music page, Copy Image puts an
# image/png on the clipboard, Save… writes a PNG through the file dialog, and Escape closes the window. With a
# player publishing a titled track the saved card is byte-identical: only the samples are drawn. Screenshots in
# tour_share/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots
pid= tray_pid= wm= player= clicks_pid= compositor=
trap 'end_journey "$pid" "$tray_pid" "$wm" "$player" "$clicks_pid" "$compositor"' EXIT
# Without the market pages the share card starts on the music page. The clipboard history is on: the tour's
# clipboard samples must stay out of it.
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "stocksEnabled": false,\n  "clipboardEnabled": true\n}\n' \
    >"$defaults"
command -v trayer >/dev/null || fail "trayer is not installed"
start_openbox
start_trayer

"$binary" >"$log" 2>&1 &
pid=$!
wait_for grep -q "observations" "$log" || fail "the launch did not finish"

# Where the share window logged a control ("Share control NAME at X Y").
share_place() { grep "Share control $1 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
ready_count() { grep -c "Share card ready: music" "$log" || true; }
cards_ready() { [ "$(ready_count)" -ge "$1" ]; }
share_shows() { xdotool search --onlyvisible --name "^Share Your Notch$" >/dev/null; }

# Opens the share window from the tray (Quit, Settings…, then Share Your Notch…: a build without a site
# offers no Send Feedback…) and waits for its next finished card.
open_share()
{
    local before
    before=$(ready_count)
    tray_pick_from_bottom 3
    find_window "Share Your Notch" || fail "Share Your Notch… did not open the share window"
    share=$found_window
    wait_for cards_ready $((before + 1)) || fail "the card was never finished"
}
click_control()
{
    local x y
    read -r x y < <(share_place "$1") || fail_with_shot "the share window logged no place of $1"
    xdotool mousemove --sync "$x" "$y" click 1
}
# Saves the card through Save… and its file dialog at $1.
save_card()
{
    click_control save
    find_window "Save the card" || fail "Save… showed no file dialog"
    local dialog=$found_window
    activate_window "$dialog" || fail "the file dialog never got the keyboard"
    xdotool key ctrl+a
    xdotool type --delay 5 "$1"
    xdotool key Return
    wait_for test -s "$1" || fail "Save… wrote no file at $1"
    [ "$(head -c 8 "$1" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the saved file is no PNG"
}


# The guided tour.
completed() { grep -q '"guidedTourCompleted": true' "$defaults"; }
tours_started() { grep -c "Guided tour started with" "$log" || true; }
tours_ended() { grep -c "Guided tour ended" "$log" || true; }
settled_at() { [ "$(grep "Tour step settled:" "$log" | tail -1 | awk '{print $NF}')" = "$1" ]; }
# A plain window under the top-left part of the display that records its clicks.
start_click_recorder()
{
    xev -geometry 900x200+0+0 -name "Click recorder" -event button >"$work/clicks.txt" 2>&1 &
    clicks_pid=$!
    find_window "Click recorder" || fail "xev showed no window"
    recorder=$found_window
}
clicks() { grep -c "ButtonPress" "$work/clicks.txt" || true; }
# Whether a count has grown past what it was: grown COUNTER BEFORE
grown() { [ "$($1)" -gt "$2" ]; }
# Settings › About › Replay tour; the tour runs and has come to rest on its first stop. With a name, a
# screenshot of that name is taken as soon as the tour has placed its first stop, for the eye: the card's
# entrance (without a compositor the card shows at once, never half faded through black).
start_tour()
{
    local started spots
    started=$(tours_started)
    spots=$(log_count "Tour spotlight at")
    open_settings_section About about.tour || fail "the About page shows no tour row"
    local x y
    read -r x y < <(settled_read 0 0 1920 1080 place about.tour) || fail_with_shot "the tour row did not come to rest"
    xdotool mousemove --sync "$x" "$y" click 1
    wait_for grown tours_started "$started" || fail_with_shot "Replay tour started no tour"
    if [ -n "${1:-}" ]; then
        wait_for sh -c "[ \$(grep -c 'Tour spotlight at' '$log') -gt $spots ]" || fail_with_shot "the tour placed nothing"
        shot "$1"
    fi
    wait_for settled_at openNotch || fail_with_shot "the tour did not come to rest on its first stop"
}
# Whether the window manager reports the keyboard with window $1 (xdotool's decimal id), or elsewhere.
keyboard_with() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }
# One tour from its start to Escape; $1 names its screenshots (plain: no compositor runs).
run_tour()
{
    local ended sx sy sw sh cx cy cw ch before keyboard_before
    ended=$(tours_ended)
    start_tour "tour-$1-entrance"
    # The window the tour took the keyboard from: the settings window, where Replay tour was clicked.
    keyboard_before=$(xdotool search --onlyvisible --name '^Lumrik Settings$' | head -1)
    read -r sx sy sw sh cx cy cw ch < <(tour_placement)
    # The first stop: the spotlight on the closed notch at the top centre, the card below it.
    [ "$sy" -le 2 ] && [ $((sx + sw / 2 - 960)) -le 2 ] && [ $((960 - sx - sw / 2)) -le 2 ] ||
        fail_with_shot "the first stop's spotlight is not on the notch: $sx $sy $sw $sh"
    [ "$cy" -ge $((sy + sh)) ] || fail_with_shot "the card is not below the notch: $cx $cy"
    wait_settled 0 0 1920 1080 || fail_with_shot "the overlay kept moving"
    shot "tour-$1-first-stop"

    # A click in the spotlight's hole, off the notch's rounded lower corner, reaches the window below (checked
    # without a compositor).
    if [ "$1" = plain ]; then
        before=$(clicks)
        xdotool windowraise "$recorder"
        xdotool mousemove --sync $((sx + 1)) $((sy + sh - 2)) click 1
        wait_for -t 5 grown clicks "$before" ||
            fail_with_shot "a click in the spotlight ($sx $sy $sw $sh) did not reach the window below"
        settled_at openNotch || fail_with_shot "the click in the hole moved the tour"
    fi

    # The overlay takes the tour's keys as the tour starts; after the click through the hole gave them to
    # the window below, a click on the card takes them back. Right moves on to the pages (the notch opens).
    local tour
    tour=$(xdotool search --name '^Lumrik Tour$' | head -1)
    if [ "$1" = plain ]; then
        keyboard_before=$(xdotool getactivewindow 2>/dev/null || true)
        click_tour_card
    fi
    wait_for keyboard_with "$tour" || fail_with_shot "the tour does not hold the keyboard (active $(xdotool getactivewindow))"
    xdotool key Right
    wait_for settled_at pages || fail_with_shot "Right did not move on to the pages"
    wait_settled 0 0 1920 1080 || fail_with_shot "the overlay kept moving on the pages stop"
    shot "tour-$1-pages-stop"

    # The clipboard icon in the spotlight switches to the clipboard page, which lists the tour's samples
    # (the pinned colour first, its red swatch in the card) though the history is empty.
    if [ "$1" = plain ]; then
        local ix iy
        read -r ix iy < <(settled_read 560 0 800 120 nav_icon_at Clipboard) || fail_with_shot "no clipboard icon"
        xdotool mousemove --sync "$ix" "$iy" click 1
        wait_for sample_colour_shown || fail_with_shot "the clipboard page shows no sample colour"
        wait_settled 0 0 1920 1080 || fail_with_shot "the clipboard page kept moving"
        shot "tour-$1-clipboard-page"
    fi

    # Escape ends the tour and stores its completion.
    click_tour_card
    xdotool key Escape
    wait_for grown tours_ended "$ended" || fail_with_shot "Escape did not end the tour"
    wait_for completed || fail_with_shot "the tour's completion was not stored"
    # The window that had the keyboard before the overlay took it has it back.
    wait_for keyboard_with "$keyboard_before" ||
        fail_with_shot "the keyboard went to $(xdotool getactivewindow), not back to $keyboard_before"
    # The notch has its own behaviour back: closed again, nothing of the tour left on screen.
    wait_for closed_notch_shown || fail_with_shot "the notch did not close after the tour"
    wait_settled 0 0 1920 1080
    shot "tour-$1-ended"
    # Nothing of the samples reached the history or the clipboard.
    ! grep -q "Clipboard kept" "$log" || fail "the tour put an item into the clipboard history"
    case "$(xclip -o -selection clipboard 2>/dev/null || true)" in
    "#C8242F" | *weekly-plan* | *Thursday*) fail "a tour sample reached the clipboard" ;;
    esac
}
# Pixels of the sample colour #C8242F in the open notch.
sample_colour_pixels()
{
    import -window root -crop 800x300+560+0 +repage png:- 2>/dev/null |
        convert png:- -fuzz 6% -fill black +opaque '#C8242F' -fill white -opaque '#C8242F' \
            -format '%[fx:int(mean*w*h)]' info:
}
sample_colour_shown() { [ "$(sample_colour_pixels)" -gt 400 ]; }

start_click_recorder
open_settings_from_tray
run_tour plain
# With a compositor the display is dimmed around the spotlight.
xcompmgr >"$work/xcompmgr.log" 2>&1 &
compositor=$!
wait_for grep -q "A compositor runs" "$log" || fail_with_shot "the program did not see xcompmgr start"
run_tour composited
# The compositor goes: the program has seen it go and the screen is at rest before the share window.
uncomposited() { log_count "No compositor runs"; }
before=$(uncomposited)
kill "$compositor" 2>/dev/null || true
wait "$compositor" 2>/dev/null || true
compositor=
wait_for grown uncomposited "$before" || fail_with_shot "the program did not see xcompmgr end"
wait_settled 0 0 1920 1080 || fail_with_shot "the screen kept moving once the compositor ended"

open_share
shot share_window

# Copy Image: the clipboard offers image/png.
click_control copy
clip_offers_png() { xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx image/png; }
wait_for clip_offers_png || fail "the clipboard offers no image/png: $(xclip -o -selection clipboard -t TARGETS 2>&1)"
# The status under the buttons says so (in green) once the desktop took the copy.
read -r _ cy < <(share_place copy) || fail "the share window logged no place of copy"
geometry=$(xdotool getwindowgeometry --shell "$share") || fail "the share window is gone"
eval "$geometry"
copied_status_shown()
{
    local green
    shot now
    green=$("$magick" "$out/now.png" -crop "${WIDTH}x30+${X}+$((cy + 14))" +repage -fuzz 12% -fill black \
        +opaque '#30d158' -fill white -opaque '#30d158' -format '%[fx:int(mean*w*h)]' info:)
    [ "$green" -gt 20 ]
}
wait_for copied_status_shown || fail_with_shot "no copied status under the buttons"
wait_settled "$X" "$Y" "$WIDTH" "$HEIGHT" || fail_with_shot "the share window kept moving"
shot share_copied
xclip -o -selection clipboard -t image/png >"$work/copied.png" || fail "the copied image could not be read"
[ "$(head -c 8 "$work/copied.png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the copy is no PNG"

save_card "$work/first.png"

# Escape closes the window.
xdotool windowactivate --sync "$share" 2>/dev/null || true
xdotool key Escape
share_gone() { ! share_shows; }
wait_for share_gone || fail "Escape did not close the share window"

# A player publishes a titled track; the card still shows the sample song, byte for byte.
calls=$work/calls.txt
start_music_player "$calls" "Real Title Track" "Real Artist"
wait_for grep -q 'Now playing' "$log" || fail "the track was not published"
open_share
shot share_window_with_player
save_card "$work/second.png"
cmp -s "$work/first.png" "$work/second.png" || {
    cp "$work/first.png" "$work/second.png" "$out/"
    fail "the card changed when a track played (see $out/first.png and second.png)"
}
cp "$work/first.png" "$out/card.png"
echo "screenshots in $out"
