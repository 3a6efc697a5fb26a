# The clipboard page on a Wayland desktop, the steps each desktop's journey takes (sourced by
# wayland_clipboard_sway.sh, wayland_clipboard_kwin.sh and wayland_clipboard_gnome.sh after
# start_wayland_desktop and start_native_window; $bar_top is how far the desktop's top bar pushes the notch
# down, clipboard_through_x11=1 where the compositor offers no data-control interface): Lumrik follows the compositor's clipboard, so copies made by a native Wayland program
# (wl-copy) while a native window holds the keyboard are listed on the page of the open notch, and a click on
# a row puts that text back on the clipboard native programs paste from (wl-paste), without a new row. A copy
# made in a password manager's X11 window is never kept. Nothing takes the keyboard from the native window.

# Starts Lumrik with only the clipboard page (opening the notch shows it) and waits until its launch is
# through and it follows the compositor's clipboard.
start_lumrik_with_clipboard()
{
    printf '{\n  "onboardingCompleted": true,\n  "cryptoEnabled": false,\n  "musicEnabled": false,\n  "converterEnabled": false,\n  "clipboardEnabled": true\n}\n' \
        >"$defaults"
    "$binary" >"$log" 2>&1 &
    pid=$!
    journey_pids=("$pid" "${journey_pids[@]}")
    wait_for sh -c "xdotool search --name 'Lumrik Notch' >/dev/null" || fail "no notch window"
    wait_for grep -q 'Launch step 22' "$log" || fail "the launch did not finish"
    # GNOME's compositor offers no data-control interface: there Lumrik follows the X11 selection, which
    # GNOME keeps in step with native programs' copies.
    if [ "${clipboard_through_x11:-0}" = 1 ]; then
        ! grep -q 'The clipboard is followed through the Wayland compositor' "$log" ||
            fail "the clipboard is followed through a data-control interface GNOME does not offer"
    else
        grep -q 'The clipboard is followed through the Wayland compositor' "$log" ||
            fail "the clipboard is not followed through the compositor's data-control interface"
    fi
}

# Copies text in a native program: wl-copy leaves a copy of itself serving the text until the clipboard
# changes or the desktop ends. The type is named: wl-clipboard 2.1 guessing it offers a garbled type on a
# KDE desktop (and with --foreground anywhere), which no program could paste. Waits until Lumrik has kept it
# (one look shortly after a change); the count is taken before the copy.
kept() { grep -c 'Clipboard kept' "$log" || true; }
native_copy()
{
    local next=$(($(kept) + 1))
    printf '%s' "$1" | wl-copy --type 'text/plain;charset=utf-8' || fail "wl-copy failed"
    wait_for sh -c "[ \$(grep -c 'Clipboard kept' '$log') -ge $next ]" || fail_with_shot "the copy '$1' was not kept"
}
pasted() { wl-paste --no-newline 2>/dev/null; }

# A copy made in a password manager's X11 window is not kept: Lumrik asks XWayland which window was
# active. The vault copies once it has the keyboard (the journey tells it through a pipe) and is closed
# once the desktop has taken its copy (wl-paste reads it); xclip serves the copy until it ends with the
# vault. GNOME Shell then puts the copy back on the clipboard from a window of its own, while the vault's
# window is gone: that copy is not kept either. $kept_before_vault is the count of copies kept before.
run_vault_step()
{
    local vault vault_window
    mkfifo "$work/vault-go"
    xterm -class KeePassXC -title vault -e sh -c \
        "read go < '$work/vault-go'; printf 'hunter2-secret' | xclip -selection clipboard; exec cat > /dev/null" &
    vault=$!
    journey_pids+=("$vault")
    wait_for sh -c "xdotool search --onlyvisible --name '^vault$' >/dev/null" || fail_with_shot "no vault window"
    vault_window=$(xdotool search --onlyvisible --name '^vault$' | head -1)
    vault_active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$(printf '0x%x' "$vault_window")\$"; }
    if ! vault_active; then
        eval "$(xdotool getwindowgeometry --shell "$vault_window")"
        pointer_to $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
        pointer_click
    fi
    wait_for vault_active || fail_with_shot "the vault window did not get the keyboard ($(xprop -root _NET_ACTIVE_WINDOW))"
    kept_before_vault=$(kept)
    echo go >"$work/vault-go"
    wait_for sh -c '[ "$(wl-paste --no-newline 2>/dev/null)" = hunter2-secret ]' ||
        fail_with_shot "the vault's copy did not reach the desktop's clipboard (wl-paste reads: $(pasted))"
    kill "$vault"
    wait_for process_ended "$vault" || fail "the vault window did not close"
    pointer_to 480 540
    pointer_click
    wait_for native_has_keyboard || fail_with_shot "the native window did not get the keyboard back"
    ! grep -q hunter2 "$log" || fail "the password was logged"
}

# A copy made later in a native program is kept: the count grows by that copy alone, so neither the vault's
# copy nor one the desktop put back was kept. (A copy taking the clipboard the moment the vault's emptied it
# would count as the vault's put back: a person's next copy comes later, as this one does, after the page.)
run_later_copy_step()
{
    native_copy 'third copy in a native program'
    [ "$(kept)" -eq $((kept_before_vault + 1)) ] || fail_with_shot "the vault's copy was kept"
    ! grep -q hunter2 "$log" || fail "the password was logged"
}

run_clipboard_steps()
{
    wayland_needs wl-copy wl-paste
    native_copy 'first copy in a native program'
    native_copy 'second copy in a native program'
    [ "$(pasted)" = 'second copy in a native program' ] || fail "wl-paste does not read the latest copy: $(pasted)"

    run_vault_step

    # Open the notch by hovering (from the native window below); the page lists the two copies, not the
    # vault's.
    local top=${bar_top:-0}
    list_area=(927 $((top + 42)) 272 160)
    pointer_to 960 600
    pointer_to 1010 $((top + 18))
    # The open notch covers the list's column first (before, the grey desktop there reads as rows).
    list_covered() { is_dark 740 $((top + 150)) && is_dark 1190 $((top + 150)); }
    wait_for list_covered || fail_with_shot "hovering did not open the notch"
    wait_for has_rows $((top + 60)) 66 || fail_with_shot "the clipboard page shows no rows"
    wait_settled "${list_area[@]}" || fail_with_shot "the clipboard list kept moving"
    shot listed
    has_rows "$(($(clipboard_row_y 1) - 11))" 20 || fail_with_shot "the first copy is not listed"
    has_rows "$(($(clipboard_row_y 2) - 11))" 20 && fail_with_shot "a third row is listed (the vault's copy?)"

    # A click on the second row (the first copy) puts it on the clipboard native programs paste from, and no
    # row is added. The pointer goes there once the list stands still, and clicks once the row has the hover.
    pointer_to 1000 "$(clipboard_row_y 1)"
    wait_settled "${list_area[@]}" || fail_with_shot "the hovered list kept moving"
    pointer_click
    wait_for sh -c '[ "$(wl-paste --no-newline 2>/dev/null)" = "first copy in a native program" ]' ||
        fail_with_shot "a click on the row did not reach wl-paste (it reads: $(pasted))"
    shot confirming
    wait_settled "${list_area[@]}" || fail_with_shot "the list kept moving after the copy"
    shot copied-back
    has_rows "$(($(clipboard_row_y 2) - 11))" 20 && fail_with_shot "copying back added a row"

    # The keyboard stayed with the native window.
    native_has_keyboard || fail_with_shot "the native window lost the keyboard"

    run_later_copy_step
    grep -q 'native program' "$log" && fail "copied text was logged"
    echo "native copies listed, the vault's left out, one picked back to wl-paste, a later one kept"
}
