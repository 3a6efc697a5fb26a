#!/usr/bin/env bash
# The file tray page in the real program, under openbox with a tray host: five files (a video among them, its tile showing a still) dragged from a file
# manager onto the closed notch show as tiles; a click (the tile held down dims and shrinks) and Shift+Right select two (hovering alone never
# takes the keyboard from the terminal); Space previews, Right browses, Escape closes the preview; the
# menu's Convert to › PNG writes beside the source; a tile dragged out lands in another program's window
# (tests/e2e/drop_target.cpp); when the notch closes the keyboard is back with the terminal. Screenshots
# in file_tray/ beside where ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"
drag_source=${LUMRIK_E2E_DRAG_SOURCE:?the drag source program (lumrik_e2e_drag_source)}
drop_target=${LUMRIK_E2E_DROP_TARGET:?the drop target program (lumrik_e2e_drop_target)}

start_screenshots

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
start_openbox
start_trayer
xsetroot -solid '#808080'

files=$work/files
mkdir -p "$files"
convert -size 96x64 xc:teal "$files/Beach.jpg"
convert -size 64x64 xc:orange "$files/Sunset.png"
printf 'Shopping list\nbread\nmilk\n' >"$files/Notes.txt"
# A well-formed PDF of 10,000 blank pages, more than a conversion takes.
/usr/bin/python3 - "$files/Report.pdf" <<'PDF'
import sys
pages = 10000
objects = [b"<< /Type /Catalog /Pages 2 0 R >>",
           b"<< /Type /Pages /Count %d /Kids [%s] >>" % (pages, b" ".join(b"%d 0 R" % (n + 3) for n in range(pages)))]
objects += [b"<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 200] >>"] * pages
out, offsets = bytearray(b"%PDF-1.4\n"), []
for number, body in enumerate(objects, 1):
    offsets.append(len(out))
    out += b"%d 0 obj\n%s\nendobj\n" % (number, body)
xref = len(out)
out += b"xref\n0 %d\n0000000000 65535 f \n" % (len(objects) + 1)
out += b"".join(b"%010d 00000 n \n" % offset for offset in offsets)
out += b"trailer\n<< /Size %d /Root 1 0 R >>\nstartxref\n%d\n%%%%EOF\n" % (len(objects) + 1, xref)
open(sys.argv[1], "wb").write(out)
PDF
# A video: its tile shows a still of it (red), decoded by the program's video still module.
ffmpeg -v error -f lavfi -i color=c=red:s=96x64:d=2 -pix_fmt yuv420p "$files/Clip.mp4"

"$drag_source" "$files/Beach.jpg" 800 500 "$files/Sunset.png" "$files/Notes.txt" "$files/Report.pdf" \
    "$files/Clip.mp4" >"$work/source.out" 2>"$work/source.err" &
source_pid=$!
"$drop_target" 1300 500 >"$work/target.out" 2>"$work/target.err" &
target_pid=$!
trap 'end_journey "${pid:-}" "$source_pid" "$target_pid" "${terminal_pid:-}" "${tray_pid:-}" "${wm:-}"' EXIT
wait_for grep -q ready "$work/source.out" || fail "the drag source did not show"
wait_for grep -q ready "$work/target.out" || fail "the drop target did not show"
start_terminal Terminal 'sleep 600'

# What a killed earlier run left: a drag-out folder in the cache, and a conversion's staging folder beside
# the files with the record that names it. The start removes both.
cache=$XDG_CACHE_HOME/com.quorvanta.app
left_staging=$files/.Lumrik-conversion-Left02
mkdir -p -m 700 "$cache/TrayDragExports-Left01" "$left_staging" "$cache/ConversionStaging"
mkdir -m 700 "$left_staging/Report"
printf 'page\n' >"$left_staging/Report/Report 1.png"
read -r dev ino < <(stat -c '%d %i' "$left_staging")
printf '{"path":"%s","device":"%s","inode":"%s"}' "$left_staging" "$dev" "$ino" \
    >"$cache/ConversionStaging/$dev-$ino-.Lumrik-conversion-Left02.json"

"$binary" >"$log" 2>&1 &
pid=$!
wait_for sh -c "xdotool search --onlyvisible --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for grep -q "Launch step 22" "$log" || fail "the launch did not finish"
wait_for sh -c "[ ! -e '$cache/TrayDragExports-Left01' ] && [ ! -e '$left_staging' ]" ||
    fail "the start left the folders of the earlier run"
wait_for grep -q "Removed 2 folders left by an earlier run" "$log" || fail "the start did not tell what it removed"
wait_for closed_notch_shown || fail_with_shot "the closed notch did not show"

# Five files carried from the file manager to the top edge's centre, as a hand would.
read -r sx sy < <(drag_source_place)
carry $((sx + 60)) $((sy + 60)) 960 12 grep -q "File drag over the notch: targeted" "$log" ||
    fail_with_shot "the notch never took the file drag"
xdotool mouseup 1
wait_for grep -q "Tray took 5 dropped files; it holds 5" "$log" || fail_with_shot "the five files did not reach the tray"
wait_for grep -q "File drop chooser hidden" "$log" || fail_with_shot "the drop card stayed"
# The person goes back to typing in the terminal (pressing into the file manager gave it the keyboard).
xdotool mousemove --sync 300 720 click 1
wait_for closed_notch_shown || fail_with_shot "the notch did not settle after the drop"
wait_for terminal_active || fail_with_shot "the terminal did not take the keyboard back"

# Hovering opens the notch; its tray icon brings the tray page.
# (Just after a drop the notch does not open on a hover for a moment: the pointer comes again.)
hover_open() { xdotool mousemove --sync 960 300 mousemove --sync 1010 18; wait_for -t 3 sh -c "[ \$(import -window root -crop 1x1+960+120 -colorspace gray -format '%[fx:int(255*u)]' info:) -lt 40 ]"; }
wait_for hover_open || fail_with_shot "hovering did not open the notch"
tray_icon() { grep "Navigation icon .*Tray at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
read -r ix iy < <(settled_read 460 0 1000 260 tray_icon) || fail_with_shot "no tray icon in the open notch"
terminal_active || fail_with_shot "opening the notch by hovering took the keyboard (active $(active))"
xdotool mousemove --sync "$ix" "$iy" click 1
wait_for grep -q "Tray page shows 5 files" "$log" || fail_with_shot "the tray page did not open with five files"
read -r x0 y0 < <(settled_read 460 0 1000 260 tray_tile_at 0) || fail_with_shot "the tiles did not settle"
read -r x1 y1 < <(tray_tile_at 1)
read -r x2 y2 < <(tray_tile_at 2)
echo "tiles at $x0,$y0 $x1,$y1 $x2,$y2"
# The video's tile (the fifth) shows its still: red where the picture stands.
read -r x4 y4 < <(tray_tile_at 4)
video_red() {
    import -window root -crop "86x106+$((x4 - 43))+$((y4 - 53))" png:- |
        convert - -fuzz 20% -fill black +opaque red -fill white -opaque red -colorspace gray \
            -format '%[fx:int(mean*w*h)]' info:
}
video_still_shown() { [ "$(video_red)" -gt 400 ]; }
wait_for video_still_shown || fail_with_shot "the video's tile shows no still ($(video_red) red pixels)"
shot video-still

# Hovering over the tiles never takes the keyboard.
xdotool mousemove --sync "$x1" "$y1"
xdotool mousemove --sync "$x0" "$y0"
wait_settled 460 0 1000 260
terminal_active || fail_with_shot "hovering took the keyboard (active $(active))"

# A click selects the first file; Shift+Right adds the second. Held down, the tile shrinks and dims on the
# press spring: the mean light of the tile's box, held and let go (selected both times), once the picture
# stands still.
tile_light() { brightness 86 106 $((x0 - 43)) $((y0 - 53)); }
xdotool mousedown 1
wait_settled 460 0 1000 260
shot tile-held
held=$(tile_light)
xdotool mouseup 1
wait_settled 460 0 1000 260
released=$(tile_light)
awk -v h="$held" -v r="$released" 'BEGIN { exit !(h < r * 0.92) }' ||
    fail_with_shot "the held tile did not dim and shrink (light $held held, $released let go)"
wait_for grep -q "Tray selection: Beach.jpg$" "$log" || fail_with_shot "the press did not select the first tile"
wait_for grep -q "Tray tile clicked" "$log" || fail_with_shot "the press and release made no click"
wait_for sh -c '[ "$(xprop -root _NET_ACTIVE_WINDOW | sed -n "s/.*# \(0x[0-9a-f]*\).*/\1/p")" != "'"$terminal"'" ]' ||
    fail_with_shot "the press into the tray did not take the keyboard"
xdotool key shift+Right
wait_for grep -q "Tray selection: Beach.jpg, Sunset.png$" "$log" || fail_with_shot "Shift+Right did not select two"
wait_settled 460 0 1000 260
shot two-selected

# Space previews the two; Right moves on (the preview follows); Escape closes it.
xdotool key space
wait_for grep -q "Tray preview shown" "$log" || fail_with_shot "Space did not preview"
wait_for grep -q "Tray preview shows Sunset.png" "$log" || fail_with_shot "the preview did not start at the cursor"
xdotool key Right
wait_for grep -q "Tray preview shows Notes.txt" "$log" || fail_with_shot "Right did not browse"
preview=$(xdotool search --onlyvisible --name '^Preview$' | head -1)
[ -n "$preview" ] || fail_with_shot "no preview window"
wait_settled 0 0 1920 1080
shot preview
xdotool key Escape
wait_for grep -q "Tray preview closed" "$log" || fail_with_shot "Escape did not close the preview"
wait_for sh -c "! xdotool search --onlyvisible --name '^Preview\$' >/dev/null" || fail_with_shot "the preview stayed"

menus() {
    local window count=0
    for window in $(shown_windows); do
        xwininfo -id "$window" 2>/dev/null | awk '/Width:/ {w=$2} /Override Redirect State:/ {o=$4}
            END {exit !(o == "yes" && w >= 64)}' && count=$((count + 1))
    done
    echo "$count"
}
two_menus() { [ "$(menus)" -ge 2 ]; }

# Convert to › PNG from the menu of the 10,000-page PDF (the fourth tile): it stops at its budget at once, and
# the tile says so on its details line (in orange, where the size and type were) and in its tool tip.
read -r x3 y3 < <(tray_tile_at 3)
xdotool mousemove --sync "$x3" "$y3" click 3
wait_for menu_shows || fail_with_shot "no menu on the PDF's tile"
xdotool key Down Down Down Down Right
wait_for two_menus || fail_with_shot "the PDF's Convert to menu did not open"
xdotool key Return
wait_for grep -q "converting a .pdf file to png failed: tooManyPages" "$log" ||
    fail_with_shot "the long PDF was not stopped at its budget"
ls -a "$files" | grep -q '^\.Lumrik-conversion-' && fail_with_shot "the stopped conversion left its staging folder"
xdotool mousemove --sync "$x3" $((y3 + 70))
details=(-t 60 $((x3 - 43)) $((y3 + 28)) 86 22)
wait_settled "${details[@]}" || fail_with_shot "the PDF's tile kept changing"
shot pdf-stopped
orange=$(import -window root -crop "86x22+$((x3 - 43))+$((y3 + 28))" png:- |
    convert - -fuzz 18% -fill black +opaque '#f29655' -fill white -opaque '#f29655' -colorspace gray \
        -format '%[fx:int(mean*w*h)]' info:)
[ "$orange" -gt 20 ] || fail_with_shot "the PDF's tile does not say why it stopped ($orange orange pixels)"

# Convert to › PNG from the menu of the JPEG (the first tile: the first file dropped).
xdotool mousemove --sync "$x0" "$y0" click 3
wait_for menu_shows || fail_with_shot "no menu on the tile"
shot menu
xdotool key Down Down Down Down Right
wait_for two_menus || fail_with_shot "the Convert to menu did not open"
xdotool key Return
wait_for test -s "$files/Beach.png" || fail_with_shot "Convert to PNG wrote nothing beside the source"
file "$files/Beach.png" | grep -q 'PNG image' || fail "the converted file is no PNG"
wait_for grep -q "Tray page shows 6 files" "$log" || fail_with_shot "the converted file did not join the tray"

# A tile dragged out lands in the other program's window.
wait_settled 460 0 1000 260
read -r x1 y1 < <(settled_read 460 0 1000 260 tray_tile_at 1)
target_window=$(xdotool search --onlyvisible --name '^drop-target$' | head -1)
read -r tx ty < <(xdotool getwindowgeometry --shell "$target_window" | awk -F= '/^X=/{x=$2} /^Y=/{y=$2} END{print x, y}')
carry "$x1" "$y1" $((tx + 80)) $((ty + 80)) grep -qx over "$work/target.out" ||
    fail_with_shot "the drag out never reached the drop target"
xdotool mouseup 1
wait_for grep -q "^dropped " "$work/target.out" || fail_with_shot "nothing landed in the drop target: $(cat "$work/target.out" "$work/target.err")"
wait_for grep -q "Tray drag out ended: dropped" "$log" || fail_with_shot "the tray did not see the drop"
grep -q "^dropped $files/" "$work/target.out" || fail "the drop target got $(cat "$work/target.out")"

# The pointer left the notch during the drag: it closes, and the keyboard is back with the terminal.
xdotool mousemove --sync 300 1000
wait_for notch_closed || fail_with_shot "the notch stayed open once the pointer had left it"
wait_for terminal_active ||
    fail_with_shot "the keyboard did not come back to the terminal (active $(active): $(xprop -id "$(active)" WM_NAME))"
shot closed
echo "file tray journey passed"
