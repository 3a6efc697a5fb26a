#!/usr/bin/env bash
# A file dragged from a file manager onto the closed notch lands in the tray and stays where it was: the
# source (tests/e2e/drag_source.cpp) offers Copy, Move and Link and proposes Move, as file managers do; the
# notch answers Copy, so the source leaves the original alone. Screenshots in file_drop/ beside where
# ctest runs it.
set -euo pipefail
binary=$1
source "$(dirname "$0")/common.sh"
drag_source=${LUMRIK_E2E_DRAG_SOURCE:?the drag source program (lumrik_e2e_drag_source)}

start_screenshots

printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false\n}\n' >"$defaults"
start_openbox
xsetroot -solid '#808080'

original=$work/Report.pdf
printf '%%PDF-1.4 a report\n' >"$original"
"$drag_source" "$original" 800 500 >"$work/source.out" 2>"$work/source.err" &
source_pid=$!
"$binary" >"$log" 2>&1 &
pid=$!
trap 'end_journey "$pid" "$source_pid"' EXIT
wait_for grep -q ready "$work/source.out" || fail "the drag source did not show"
wait_for sh -c "xdotool search --onlyvisible --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
wait_for grep -q "Launch step 22" "$log" || fail "the launch did not finish"
read -r sx sy < <(drag_source_place)

# Press on the file and carry it to the centre of the top edge, until the notch takes it as its target.
carry $((sx + 60)) $((sy + 60)) 960 12 grep -q "File drag over the notch: targeted" "$log" ||
    fail_with_shot "the notch never took the file drag"
shot targeted
xdotool mouseup 1
wait_for -t 10 grep -qx -e copy -e move -e link -e ignore "$work/source.out" || fail_with_shot "the drag did not end"
answer=$(grep -x -e copy -e move -e link -e ignore "$work/source.out")
wait_for grep -q "File drop taken into the tray: 1 items" "$log" || fail_with_shot "the drop did not reach the tray"
[ "$answer" = copy ] || fail_with_shot "the notch answered $answer to a drag that offered copy, move and link"
[ -f "$original" ] || fail "the original was moved away"
[ -e "$original.moved" ] && fail "the source moved the file"
shot dropped
echo "file drop journey passed"
