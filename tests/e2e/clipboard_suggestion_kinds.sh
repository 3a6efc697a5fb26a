#!/usr/bin/env bash
# Suggestions of the real program for more kinds of copies, with the clipboard history on: of three copies
# made within one second only the last, a link with utm_ parameters, is read, 1.5 s after it, and offered as
# "Clean this link?"; the banner's button copies the cleaned link, which gets no banner of its own. A Spanish
# text (with apertium-eng-spa installed) then offers "Translate from Spanish?"; the button opens the clipboard
# page at it with the translation in the card's result panel. An image's Copy Text chip copies the text
# Tesseract reads in it. Nothing takes the keyboard. Screenshots in
# clipboard_suggestion_kinds/ beside where ctest runs it.
set -euo pipefail
binary=$1
here=$(cd "$(dirname "$0")" && pwd)
e2e_reads_frames=1 # Xvfb keeps its screen in a file: the banner is found in it.
source "$here/common.sh"

start_screenshots

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "cryptoShowInClosedNotch": false,\n  "musicEnabled": false,\n  "clipboardEnabled": true\n}\n' \
    >"$defaults"

start_openbox
xsetroot -solid '#808080'
start_terminal suggestion-terminal "cat > /dev/null"

xdotool mousemove 300 700
"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid"' EXIT
wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
# Copies count once the launch is through (the clipboard history follows its setting from then on).
wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"

source "$here/suggestion_banner.sh"
reads() { grep -c 'Read \[' "$log" || true; }
banners() { grep -c 'Banner \[[0-9a-f]*\]: shown' "$log" || true; }

# 1. Three copies in a row, each made once the one before is on the clipboard: only the last (a tracked
# link) is read, 1.5 s after it.
on_clipboard() { [ "$(xclip -selection clipboard -o 2>/dev/null)" = "$1" ]; }
for text in 'first of the burst' 'second of the burst'; do
    printf '%s' "$text" | xclip -selection clipboard
    wait_for on_clipboard "$text" || fail "the copy of '$text' did not reach the clipboard"
done
printf 'https://shop.example.com/item?id=7&utm_source=news&utm_medium=mail' | xclip -selection clipboard
copied=$(date +%s%N)
wait_for grep -q 'Banner \[[0-9a-f]*\]: shown (cleanLink)' "$log" || fail_with_shot "no clean-link banner"
shown=$(date +%s%N)
[ $(((shown - copied) / 1000000)) -ge 1400 ] || fail "the link was offered $(((shown - copied) / 1000000)) ms after the copy"
# The two texts before it were never read (a link's reading logs no "Read" line).
[ "$(reads)" -eq 0 ] || fail "$(reads) texts of the burst were read"
wait_for banner_up || fail_with_shot "the clean-link banner is not under the notch"
point_at_banner
banner_settled
shot clean-link-banner
[ "$(active)" = "$terminal" ] || fail_with_shot "the banner took the keyboard (active $(active))"
press_banner_button
cleaned() { [ "$(xclip -selection clipboard -o)" = 'https://shop.example.com/item?id=7' ]; }
wait_for cleaned || fail_with_shot "the button did not copy the cleaned link: $(xclip -selection clipboard -o)"
# Lumrik's own copy is read like any copy once it settles, and declined a banner.
wait_for grep -q 'No banner \[[0-9a-f]*\]' "$log" || fail_with_shot "the cleaned link was not looked at"
[ "$(banners)" -eq 1 ] || fail_with_shot "the cleaned link got a banner"
xdotool mousemove 300 700
wait_for banner_gone || fail_with_shot "the clean-link banner stayed"

# 2. Spanish: "Translate from Spanish?" (20 s after the last banner); the button shows the translation.
if [ -n "$(apertium -l 2>/dev/null | grep spa-eng)" ]; then
    printf '%s' 'El ayuntamiento ha decidido cerrar la biblioteca municipal durante las obras de reforma, que durarán varios meses, y los vecinos podrán usar mientras tanto la sala del centro cultural.' |
        xclip -selection clipboard
    wait_for -t 40 grep -q 'Banner \[[0-9a-f]*\]: shown (translate' "$log" || fail_with_shot "no translate banner"
    wait_for banner_up || fail_with_shot "the translate banner is not under the notch"
    point_at_banner
    banner_settled
    shot translate-banner
    press_banner_button
    wait_for -t 30 grep -q 'translate \[[0-9a-f]*\]: done' "$log" || fail_with_shot "the translation did not come"
    # The page opens at the text with the translation in its result panel, the chips under it.
    wait_for notch_open || fail_with_shot "the page did not open"
    notch_settled
    shot translation-panel
    [ "$(active)" = "$terminal" ] || fail_with_shot "the result panel took the keyboard (active $(active))"
else
    echo "apertium-eng-spa is not installed: the translation step is skipped"
fi

# 3. An image with text: the card's Copy Text chip puts the text it reads on the clipboard. First the
# person leaves the notch: the pointer rests beside it (where the banner's button was), so it goes over the
# open notch and away.
xdotool mousemove --sync 960 150
notch_settled
xdotool mousemove 300 700
wait_for notch_closed || fail_with_shot "the notch stayed open"
xclip -selection clipboard -t image/png -i "$here/../fixtures/clipboard/text_sample.png"
wait_for grep -q 'Clipboard kept' "$log" || fail "the image was not kept"
xdotool mousemove --sync 960 300
xdotool mousemove --sync 1010 18
wait_for notch_open || fail_with_shot "the notch did not open"
notch_settled
# The page buttons: clipboard, then converter. The card shows the item last pointed at (the translated text,
# which its banner opened the page at): the person points at the image's row, the newest, to see its card.
xdotool mousemove 750 21 click 1
notch_settled
xdotool mousemove 1000 87
chip_at() { grep "Clipboard chip $1 at" "$log" | tail -1 | awk '{print $(NF-1), $NF}'; }
has_chip() { [ -n "$(chip_at textFromImage)" ]; }
wait_for has_chip || fail_with_shot "no Copy Text chip on the image's card"
# The chip is pressed where it rests, once it has taken the hover.
read -r cx cy < <(settled_read "${notch_area[@]}" chip_at textFromImage) || fail_with_shot "the Copy Text chip kept moving"
notch_settled
shot copy-text-chip
xdotool mousemove "$cx" "$cy"
notch_settled
xdotool click 1
read_text() { xclip -selection clipboard -o 2>/dev/null | grep -q 'Lumrik reads this'; }
wait_for -t 30 read_text || fail_with_shot "Copy Text did not copy the image's text: $(xclip -selection clipboard -o 2>&1 | head -c 200)"
notch_settled
shot text-from-image
[ "$(active)" = "$terminal" ] || fail_with_shot "Copy Text took the keyboard (active $(active))"
grep -q 'ayuntamiento\|utm_source' "$log" && fail "copied text was logged"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
echo "clipboard suggestion kinds journey passed; screenshots in $out"
