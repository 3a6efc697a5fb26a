#!/usr/bin/env bash
# The clipboard page on a real desktop (openbox, a terminal that has the keyboard): texts copied in other
# programs (xclip, xsel) are listed on the page of the open notch; a click on a row puts that text back
# on the clipboard; pinning one and Clear leave only the pinned one; a copy in a password manager's window
# is never kept; while the screen is cast (a PipeWire screen-cast node) the page hides what was copied.
# Nothing takes the keyboard, and nothing copied is written to disk.
# Screenshots in clipboard_journey/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/common.sh"

start_screenshots
# The list column of the open notch's page (rows, header and its buttons): it is read and acted on once it
# has stopped moving.
list_area=(927 42 272 160)
list_settled() { wait_settled "${list_area[@]}" || fail_with_shot "the clipboard list kept moving"; }
list_now() { screen_digest "${list_area[@]}"; }
list_redrawn() { wait_redrawn "$1" "${list_area[@]}" || fail_with_shot "$2"; }

# Only the clipboard page: opening the notch shows it.
printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": true\n}\n' \
    >"$defaults"

start_openbox
xsetroot -solid '#808080'
start_terminal clipboard-terminal "cat > /dev/null"

# A private PipeWire server, where a screen cast is offered later on.
cast_server=
if command -v pipewire >/dev/null && command -v gst-launch-1.0 >/dev/null; then
    export PIPEWIRE_RUNTIME_DIR="$work/pipewire"
    mkdir -p "$PIPEWIRE_RUNTIME_DIR"
    XDG_RUNTIME_DIR="$PIPEWIRE_RUNTIME_DIR" pipewire >"$work/pipewire.log" 2>&1 &
    cast_server=$!
    wait_for test -S "$PIPEWIRE_RUNTIME_DIR/pipewire-0" || fail "pipewire did not start"
fi

"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" "$cast_server"' EXIT
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
# Copies count once the launch is through (the clipboard history follows its setting from then on).
wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"

# Copies in other programs, each waited for until Lumrik has kept it (one look 0.75 s after a change).
kept() { grep -c 'Clipboard kept' "$log" || true; }
copied() { wait_for sh -c "[ \$(grep -c 'Clipboard kept' '$log') -ge $1 ]" || fail_with_shot "copy $1 was not kept"; }
# The count is taken before the copy: Lumrik may keep it before xclip has even returned.
copy() {
    local next=$(($(kept) + 1))
    printf '%s' "$1" | xclip -selection clipboard
    copied "$next"
}
copy 'alpha from xclip'
alpha_kept=$(grep -o 'Clipboard kept \[[0-9a-f]*\]' "$log" | tail -1)
before=$(kept)
printf '%s' 'beta from xsel' | xsel --clipboard --input
copied $((before + 1))
copy 'https://example.com/gamma'

# A copy made in a password manager's window is not kept, even though the terminal is activated at once.
# The vault copies once it has the keyboard (the person clicks into it; the journey tells it through a
# pipe), then stays open serving the copy until the journey ends it.
mkfifo "$work/vault-go"
xterm -class KeePassXC -geometry 40x5+900+640 -title vault -e sh -c \
    "read go < '$work/vault-go'; printf 'hunter2-secret' | xclip -selection clipboard -i -l 1; touch '$work/vault-copied'; exec cat > /dev/null" &
vault=$!
trap 'end_journey "$pid" "$vault" "$cast_server"' EXIT
wait_for xdotool search --onlyvisible --name '^vault$' || fail "no vault window"
vault_window=$(printf '0x%x' "$(xdotool search --onlyvisible --name '^vault$' | head -1)")
vault_active() { [ "$(active)" = "$vault_window" ]; }
xdotool mousemove --sync 950 665 click 1
wait_for vault_active || fail "the vault window did not get the keyboard (active $(active))"
echo go >"$work/vault-go"
wait_for test -e "$work/vault-copied" || fail "the vault did not copy"
xdotool mousemove 300 720 click 1
wait_for terminal_active || fail "the terminal did not get the keyboard back from the vault"

# Open the notch by hovering; the clipboard page lists the three copies.
hover_notch
wait_for has_rows 60 66 || fail_with_shot "the clipboard page shows no rows"
list_settled
shot listed
[ "$(active)" = "$terminal" ] || fail_with_shot "opening the notch took the keyboard (active $(active))"
grep -q 'hunter2' "$log" && fail "the password was logged"

# The rows, in the list column right of the card: newest first, 22 points each, below the header.
row_x=1000
# A click on the third row (the first copy) puts it back on the clipboard, and no row is added. The pointer
# goes there once the list stands still, and clicks once the row has taken the hover.
xdotool mousemove "$row_x" "$(clipboard_row_y 2)"
list_settled
xdotool click 1
wait_for sh -c "[ \"\$(xclip -selection clipboard -o)\" = 'alpha from xclip' ]" ||
    fail_with_shot "a click on the row did not copy it back (clipboard: $(clip))"
# For the eye: the row's check mark and "Copied" while the copy is confirmed (1.2 s).
shot confirming
list_settled
shot copied-back
# Lumrik's own copy is never kept as a new one (checked again at the end, when later copies have been
# looked at: a copy is looked at 0.75 s after it came).
has_rows "$(($(clipboard_row_y 3) - 11))" 20 && fail_with_shot "copying back added a row"
[ "$(active)" = "$terminal" ] || fail_with_shot "a click on the page took the keyboard (active $(active))"

# Pin the top row (now the copied-back one), then Clear: only the pinned row stays.
xdotool mousemove "$row_x" "$(clipboard_row_y 0)"
list_settled
# Clear is at 1160, at the right end of the header (the pin at pin_x).
clear_x=1160
before=$(list_now)
xdotool mousemove "$pin_x" "$(clipboard_row_y 0)" click 1
list_redrawn "$before" "pinning changed nothing in the list"
# Three rows, the top one pinned: its pin stays drawn with the pointer away from the rows, no other row has one.
before=$(list_now)
xdotool mousemove 1000 $((42 + 12 + 8))
list_redrawn "$before" "the hovered row did not let go of the pointer"
shot pinned
for row in 0 1 2; do has_rows "$(($(clipboard_row_y "$row") - 11))" 20 || fail_with_shot "row $row is missing before Clear"; done
pin_drawn 0 || fail_with_shot "the pinned row shows no pin"
pin_drawn 1 && fail_with_shot "an unpinned row shows a pin without the pointer"
xdotool mousemove "$clear_x" $((42 + 12 + 8)) click 1
unpinned_gone() { ! has_rows "$(($(clipboard_row_y 1) - 11))" 44; }
wait_for unpinned_gone || fail_with_shot "Clear left unpinned rows"
list_settled
shot cleared
has_rows "$(($(clipboard_row_y 0) - 11))" 20 || fail_with_shot "Clear removed the pinned row"
has_rows "$(($(clipboard_row_y 1) - 11))" 44 && fail_with_shot "Clear left unpinned rows"

# A colour text is listed with a swatch of its colour, and the card previews the colour. The page spans
# x 721...1199: the card from 737 (176 wide), the list from 927, a row's glyph 8 points in.
list_x=931
card_x=752
# Pixels of the colour (within a few percent) in a region: orange_pixels W H X Y
orange_pixels() { import -window root -crop "$1x$2+$3+$4" png:- | convert png:- -fuzz 6% -fill black +opaque '#FF8800' \
    -fill white -opaque '#FF8800' -colorspace Gray -format '%[fx:round(mean*w*h)]' info:; }
copy '#FF8800'
# The colour lists under the pinned row; once the list stands still, the pointer on its row previews it in
# the card.
list_settled
xdotool mousemove "$row_x" "$(clipboard_row_y 1)"
card_previews() { [ "$(orange_pixels 150 60 "$card_x" 70)" -ge 3000 ]; }
wait_for card_previews || fail_with_shot "the card does not preview the colour ($(orange_pixels 150 60 "$card_x" 70) orange pixels)"
wait_settled 720 42 480 160 || fail_with_shot "the page kept moving with the colour"
shot colour
swatch=$(orange_pixels 24 22 "$list_x" "$(($(clipboard_row_y 1) - 11))")
[ "$swatch" -ge 50 ] || fail_with_shot "the colour row shows no swatch ($swatch orange pixels)"
other=$(orange_pixels 24 22 "$list_x" "$(($(clipboard_row_y 0) - 11))")
[ "$other" -eq 0 ] || fail_with_shot "a text row is drawn orange ($other pixels)"
card=$(orange_pixels 150 60 "$card_x" 70)
[ "$card" -ge 3000 ] || fail_with_shot "the card does not preview the colour ($card orange pixels)"

# Every copy is read off the GUI thread: the log names what was found (a date with its time, tidy JSON),
# never the text itself.
copy 'Dentist tomorrow at 3pm'
wait_for grep -q 'Read \[[0-9a-f]*\]: date with time' "$log" || fail "a copied date was not read"
copy '{"dentist":[1,2]}'
wait_for grep -q 'Read \[[0-9a-f]*\]: JSON, tidy' "$log" || fail "copied JSON was not read"
grep -qi 'dentist' "$log" && fail "copied text was logged"

# While the screen is cast the page hides its rows at once; they come back by themselves about two seconds
# after the cast ends.
if [ -n "$cast_server" ]; then
    XDG_RUNTIME_DIR="$PIPEWIRE_RUNTIME_DIR" gst-launch-1.0 -q videotestsrc is-live=true ! video/x-raw,width=64,height=64 ! \
        pipewiresink mode=provide stream-properties=props,media.class=Video/Source >"$work/cast.log" 2>&1 &
    cast=$!
    wait_for grep -q 'Screen capture started: clipboard hidden' "$log" || fail_with_shot "the screen cast was not seen"
    list_settled
    shot hidden
    has_rows 60 66 && fail_with_shot "rows shown while the screen is cast"
    kill "$cast"
    wait_for grep -q 'Screen capture stopped: clipboard shown' "$log" || fail_with_shot "the clipboard stayed hidden"
    wait_for has_rows 60 66 || fail_with_shot "the rows did not come back after the cast"
    shot shown-again
else
    echo "no pipewire or gst-launch-1.0: screen cast leg skipped"
fi

[ "$(grep -cF "$alpha_kept" "$log")" -eq 1 ] || fail "copying back was kept as a new copy ($alpha_kept)"
# Nothing copied was written to disk; nothing of it reached the log.
if grep -rqs -e 'alpha from xclip' -e 'beta from xsel' -e 'hunter2' "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_CACHE_HOME"; then
    fail "copied text was written to disk"
fi
grep -q -e 'alpha from xclip' -e 'hunter2' "$log" && fail "copied text was logged"
[ "$(active)" = "$terminal" ] || fail_with_shot "the terminal lost the keyboard (active $(active))"
echo "clipboard journey passed"
