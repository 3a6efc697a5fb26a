#!/usr/bin/env bash
# Finished downloads and dropped files reach the tray, in the real program under openbox with a tray host.
# curl downloads a file (with its origin address) from a server on 127.0.0.1 into the watched Downloads
# folder: the notch shows the banner; its Show in Folder reaches the file manager on the session bus
# (tests/e2e/fake_filemanager.py) with the file's URI; a second download's Add to Tray puts the file in the
# tray and opens the tray page, after its Copy put it on the clipboard. Then a file dragged over the closed notch brings up the Files Tray card and
# the drop lands in the tray. Screenshots are saved in the test's output folder (downloads/ beside where
# ctest runs it).
set -euo pipefail
binary=$1
here=$(dirname "$0")
source "$here/common.sh"

start_screenshots
drag_source=${LUMRIK_E2E_DRAG_SOURCE:?the drag source program (lumrik_e2e_drag_source)}
downloads=$HOME/Downloads
mkdir -p "$downloads" "$work/served"
printf 'XDG_DOWNLOAD_DIR="$HOME/Downloads"\n' >"$XDG_CONFIG_HOME/user-dirs.dirs"
printf '{\n  "onboardingCompleted": true,\n  "downloadsFolderConsent": true,\n  "cryptoShowInClosedNotch": false\n}\n' \
    >"$defaults"
head -c 204800 /dev/urandom >"$work/served/file.bin"
head -c 4096 /dev/urandom >"$work/served/notes.bin"
printf 'dragged\n' >"$work/dragged.txt"

start_openbox
start_trayer
/usr/bin/python3 "$here/fake_filemanager.py" "$work/filemanager.calls" &
filemanager=$!
wait_for sh -c "dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner string:org.freedesktop.FileManager1 | grep -q true" ||
    fail "the fake file manager did not start"
(cd "$work/served" && exec /usr/bin/python3 -u -m http.server --bind 127.0.0.1 0 >"$work/http.log" 2>&1) &
server=$!
server_port() { sed -n 's/.*port \([0-9]*\).*/\1/p' "$work/http.log" | head -1; }
has_port() { [ -n "$(server_port)" ]; }
wait_for has_port || fail "no local server"
port=$(server_port)
trap 'end_journey "${pid:-}" "${source_pid:-}" "$server" "$filemanager" "${tray_pid:-}" "${wm:-}"' EXIT

xdotool mousemove --sync 20 900
"$binary" >"$log" 2>&1 &
pid=$!
wait_for xdotool search --name 'Lumrik Notch' || fail "no notch panel"
wait_for grep -q 'Downloads access watching' "$log" || fail "the downloads folder is not watched"

banner_area=(560 30 800 70)
# The person goes for the banner: the pointer on it holds it up (it would leave after its time otherwise,
# which a slow reading of the screen may outlast).
# It rests on the texts, left of the Add to Tray button, where no button's hover look comes and goes.
hold_banner() {
    local x y
    read -r x y < <(wait_stable banner_button_at 'Add to Tray') || fail_with_shot "no Add to Tray button"
    xdotool mousemove --sync $((x - 140)) "$y"
}
# Presses a button of the banner where it rests.
press_button() {
    local x y
    read -r x y < <(settled_read "${banner_area[@]}" banner_button_at "$1") || fail_with_shot "the $1 button kept moving"
    xdotool mousemove --sync "$x" "$y" click 1
}
download() { curl -s --xattr -o "$downloads/$1" "http://127.0.0.1:$port/$1" || fail "curl failed"; }

# A name that would turn the words after it around ("invoice", RIGHT-TO-LEFT OVERRIDE, "fdp.exe" once read
# "invoice…exe.pdf downloaded") shows as it is stored: its banner is drawn pixel for pixel as the one of
# "invoicefdp.exe". Each banner is left to go before the next download, so that each is a batch of its own.
cp "$work/served/notes.bin" "$work/served/invoicefdp.exe"
disguised=$(printf 'invoice\342\200\256fdp.exe')
cp "$work/served/notes.bin" "$work/served/$disguised"
shown_banners() { grep -c 'Banner button Show in Folder at' "$log" || true; }
banner_digest() {
    local before=$1
    wait_for sh -c "[ \"\$(grep -c 'Banner button Show in Folder at' '$log')\" -gt $before ]" ||
        fail_with_shot "no banner for the download"
    hold_banner
    wait_settled "${banner_area[@]}" || fail_with_shot "the banner kept moving"
    screen_digest "${banner_area[@]}"
}
# The banner is closed with its close button; it has gone when its place shows what it showed before.
wait_for closed_notch_shown || fail_with_shot "the notch did not settle"
no_banner=$(screen_digest "${banner_area[@]}")
banner_gone() { [ "$(screen_digest "${banner_area[@]}")" = "$no_banner" ]; }
close_banner() {
    press_button 'Dismiss notification'
    xdotool mousemove --sync 20 900
    wait_for banner_gone || fail_with_shot "the banner did not go"
}
before=$(shown_banners)
curl -s --xattr -o "$downloads/invoicefdp.exe" "http://127.0.0.1:$port/invoicefdp.exe" || fail "curl failed"
plain_digest=$(banner_digest "$before")
shot banner-plain-name
close_banner
before=$(shown_banners)
curl -s --xattr -o "$downloads/$disguised" "http://127.0.0.1:$port/invoice%E2%80%AEfdp.exe" || fail "curl failed"
disguised_digest=$(banner_digest "$before")
shot banner-disguised-name
[ -n "$plain_digest" ] && [ "$disguised_digest" = "$plain_digest" ] ||
    fail "the disguised name's banner differs from the plain name's"
close_banner

# A name far wider than the banner's window: the banner keeps within the window, its four buttons inside it.
# A name padded with invisible Hangul fillers is drawn as the bare name.
notch_span() {
    xdotool getwindowgeometry --shell "$(xdotool search --name 'Lumrik Notch' | head -1)" |
        awk -F= '/^X=/{x=$2} /^WIDTH=/{w=$2} END{print x, x + w}'
}
long=$(printf 'Quarterly-report-%.0s' $(seq 12))final.pdf
cp "$work/served/notes.bin" "$work/served/$long"
before=$(shown_banners)
download "$long"
banner_digest "$before" >/dev/null
read -r left right < <(notch_span)
for button in 'Add to Tray' 'Show in Folder' Copy 'Dismiss notification'; do
    read -r x _ < <(banner_button_at "$button")
    [ "$x" -gt "$left" ] && [ "$x" -lt "$right" ] ||
        fail_with_shot "the $button button of a long name's banner is at x $x, outside the window ($left … $right)"
done
shot banner-long-name
close_banner
filler=$(printf '\343\205\244%.0s' $(seq 40))
cp "$work/served/notes.bin" "$work/served/report.pdf"
cp "$work/served/notes.bin" "$work/served/${filler}report.pdf"
before=$(shown_banners)
download report.pdf
bare_digest=$(banner_digest "$before")
close_banner
before=$(shown_banners)
curl -s --xattr -o "$downloads/${filler}report.pdf" \
    "http://127.0.0.1:$port/$(printf '%%E3%%85%%A4%.0s' $(seq 40))report.pdf" || fail "curl failed"
padded_digest=$(banner_digest "$before")
shot banner-filler-name
[ -n "$bare_digest" ] && [ "$padded_digest" = "$bare_digest" ] ||
    fail_with_shot "the name padded with fillers is not drawn as the bare name"
close_banner

# The first download: its banner, then Show in Folder.
download file.bin
wait_for banner_has_button 'Show in Folder' || fail_with_shot "no downloads banner"
hold_banner
read -r _ _ < <(settled_read "${banner_area[@]}" banner_button_at 'Show in Folder') || fail_with_shot "the banner kept moving"
shot banner
press_button 'Show in Folder'
uri="file://$downloads/file.bin"
wait_for grep -qxF "ShowItems $uri" "$work/filemanager.calls" ||
    fail_with_shot "the file manager was not asked to show $uri: $(cat "$work/filemanager.calls" 2>/dev/null)"
grep -q "127.0.0.1:$port" "$log" && fail "the origin address was logged"

# The second download: Add to Tray lists it on the tray page.
marks=$(grep -c 'Banner button Add to Tray at' "$log" || true)
download notes.bin
new_banner() { [ "$(grep -c 'Banner button Add to Tray at' "$log")" -gt "$marks" ]; }
wait_for new_banner || fail_with_shot "no banner for the second download"
hold_banner
# Copy puts the file on the clipboard as file managers paste it; the banner stays, saying so. Posted again,
# it counts down again though the pointer rests on it: the pointer leaves it and comes back, as a hand
# would, and it waits again (on a loaded machine the steps below take longer than its 4 s).
press_button Copy
read -r x y < <(banner_button_at 'Add to Tray')
xdotool mousemove --sync $((x - 140)) $((y + 200)) mousemove --sync $((x - 140)) "$y"
copied() { xclip -selection clipboard -t text/uri-list -o 2>/dev/null | grep -qF "file://$downloads/notes.bin"; }
wait_for copied || fail_with_shot "Copy did not put the file on the clipboard"
wait_settled "${banner_area[@]}" || fail_with_shot "the copied banner kept changing"
shot banner-copied
press_button 'Add to Tray'
wait_for grep -q 'Tray took 1 files; it holds 1' "$log" || fail_with_shot "the file did not reach the tray"
wait_settled 460 0 1000 260 || fail_with_shot "the tray page kept moving"
shot tray-page
xdotool mousemove --sync 20 900
wait_for closed_notch_shown || fail_with_shot "the notch did not close"

# A file dragged over the closed notch: the Files Tray card, and the drop lands in the tray.
"$drag_source" "$work/dragged.txt" 300 700 >"$work/drag.out" 2>"$work/drag.log" &
source_pid=$!
wait_for grep -q ready "$work/drag.out" || fail "the drag source did not show"
read -r sx sy < <(drag_source_place)
wait_settled "$sx" "$sy" 120 120 || fail "the drag source kept changing"
# Press on the file and carry it to the centre of the top edge, until the notch takes it as its target.
carry $((sx + 60)) $((sy + 60)) 960 12 grep -q 'File drop chooser shown' "$log" ||
    fail_with_shot "the notch never took the file drag"
wait_settled 460 0 1000 200 || fail_with_shot "the chooser kept moving"
shot drop-card
xdotool mouseup 1
wait_for grep -q 'Tray took 1 dropped files; it holds 2' "$log" || fail_with_shot "the drop did not land in the tray"

kill -TERM "$pid"
wait "$pid" || fail "exit status $?"
pid=
echo "downloads journey passed; screenshots in $out"
