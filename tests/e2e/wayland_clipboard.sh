# The clipboard page on a Wayland desktop, the steps each desktop's journey takes (sourced by
# wayland_clipboard_sway.sh, wayland_clipboard_kwin.sh and wayland_clipboard_gnome.sh after
# start_wayland_desktop and start_native_window; $bar_top is how far the desktop's top bar pushes the notch
# down, clipboard_through_x11=1 where the compositor offers no data-control interface): Lumrik follows the
# compositor's clipboard and XWayland's X11 selection, so copies made by a native Wayland program (wl-copy)
# and by an X11 program (xclip) while a native window holds the keyboard are listed on the page of the open
# notch, and a click on a row puts that text back on the clipboard native programs paste from (wl-paste) and
# on the one X11 programs paste from, without a new row. A copy made by a password manager (from its tray,
# or in its X11 window) is never kept. Nothing takes the keyboard from the native window.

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
        grep -q "The clipboard is followed on XWayland's X11 selection too" "$log" ||
            fail "XWayland's X11 selection is not followed"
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
    wait_for sh -c "[ \$(grep -c 'Clipboard kept' '$log') -ge $next ]" || fail_with_shot "the copy '$1' was not kept (wl-paste reads: $(pasted); X11: $(x11_pasted))"
}
# What a native program pastes (wl-paste) and what an X11 program does (xclip reads the X11 selection), each
# read given up after two seconds: a desktop's own copy may never answer (KWin's of an X11 copy whose program
# has gone). Whether they paste TEXT: pastes TEXT, x11_pastes TEXT.
pasted() { timeout 2 wl-paste --no-newline 2>/dev/null; }
x11_pasted() { timeout 2 xclip -o -selection clipboard 2>/dev/null; }
pastes() { [ "$(pasted)" = "$1" ]; }
x11_pastes() { [ "$(x11_pasted)" = "$1" ]; }

# Copies text in an X11 program while the native window keeps the keyboard (xclip, started from a terminal
# or a script): KWin and sway take it over to native programs only while an X11 window has the keyboard, and
# still it is kept. Waits until Lumrik has kept it.
x11_copy()
{
    local next=$(($(kept) + 1))
    printf '%s' "$1" | xclip -selection clipboard || fail "xclip failed"
    wait_for sh -c "[ \$(grep -c 'Clipboard kept' '$log') -ge $next ]" ||
        fail_with_shot "the X11 copy '$1' was not kept (the X11 programs paste: $(x11_pasted))"
}

# A password manager sitting in the tray (KeePassXC's window hidden, vault_window.py --hidden) copies a
# password by its shortcut while the native window keeps the keyboard: an X11 copy of class KeePassXC with the
# hint x-kde-passwordManagerHint "secret". Waits until X11 programs are served the password; whether it was
# kept shows in the count of the page's rows and of the copies kept. The password manager is $tray_vault,
# its output $work/tray-vault.out.
run_tray_vault_step()
{
    mkfifo "$work/tray-vault-in"
    /usr/bin/python3 "$wayland_here/vault_window.py" --hidden vault-tray hunter2-tray <"$work/tray-vault-in" \
        >"$work/tray-vault.out" 2>&1 &
    tray_vault=$!
    journey_pids+=("$tray_vault")
    exec {tray_vault_input}>"$work/tray-vault-in"
    wait_for grep -q '^ready$' "$work/tray-vault.out" || fail "the tray's password manager did not start: $(cat "$work/tray-vault.out")"
    echo copy >&"$tray_vault_input"
    wait_for grep -q '^copied$' "$work/tray-vault.out" || fail "the tray's password manager did not copy"
    wait_for x11_pastes hunter2-tray ||
        fail "X11 programs are not served the tray's password (they read: $(x11_pasted))"
    native_has_keyboard || fail_with_shot "the native window lost the keyboard to the tray's password manager"
}

# An X11 window of class CLASS titled TITLE that copies TEXT (xclip in an xterm) once told (a line into
# $work/TITLE-go), given the keyboard: x11_window CLASS TITLE TEXT. Its process is $x11_window; xclip serves
# the copy until it ends with the window.
x11_window()
{
    local title=$2 window
    mkfifo "$work/$title-go"
    xterm -class "$1" -title "$title" -e sh -c \
        "read go < '$work/$title-go'; printf '%s' '$3' | xclip -selection clipboard; exec cat > /dev/null" &
    x11_window=$!
    journey_pids+=("$x11_window")
    wait_for sh -c "xdotool search --onlyvisible --name '^$title\$' >/dev/null" || fail_with_shot "no $title window"
    window=$(printf '0x%x' "$(xdotool search --onlyvisible --name "^$title\$" | head -1)")
    window_active() { xprop -root _NET_ACTIVE_WINDOW | grep -qi "$window\$"; }
    if ! window_active; then
        eval "$(xdotool getwindowgeometry --shell "$window")"
        pointer_to $((X + WIDTH / 2)) $((Y + HEIGHT / 2))
        pointer_click
    fi
    wait_for window_active || fail_with_shot "the $title window did not get the keyboard ($(xprop -root _NET_ACTIVE_WINDOW))"
}

# A copy made in a password manager's X11 window is not kept: Lumrik asks XWayland which window was
# active. The vault copies once it has the keyboard (the journey tells it through a pipe) and is closed
# once the desktop has taken its copy (wl-paste reads it); xclip serves the copy until it ends with the
# vault. GNOME Shell then puts the copy back on the clipboard from a window of its own, while the vault's
# window is gone: that copy is not kept either. $kept_before_vault is the count of copies kept before.
run_vault_step()
{
    local vault
    x11_window KeePassXC vault hunter2-secret
    vault=$x11_window
    kept_before_vault=$(kept)
    echo go >"$work/vault-go"
    wait_for pastes hunter2-secret ||
        fail_with_shot "the vault's copy did not reach the desktop's clipboard (wl-paste reads: $(pasted))"
    kill "$vault"
    wait_for process_ended "$vault" || fail "the vault window did not close"
    pointer_to 480 540
    pointer_click
    wait_for native_has_keyboard || fail_with_shot "the native window did not get the keyboard back"
    ! grep -q hunter2 "$log" || fail "the password was logged"
    # The desktop puts a copy back the moment its program ends (GNOME Shell) or not at all; a person's next
    # copy comes later than Lumrik takes a copy for one put back (a second): the clipboard stands still
    # that long first.
    clipboard_now() { echo "[$(pasted)] [$(x11_pasted)]"; }
    LUMRIK_E2E_STILL=1.5 wait_stable clipboard_now >/dev/null || fail "the clipboard kept changing after the vault closed"
}

# An X11 window that has the keyboard copies (xclip in an xterm, left open: GNOME Shell would put the copy
# back as it closed, a copy kept again under the same row): the copy reaches native programs too, the
# compositor carrying it over, and it is kept once. Then the password manager in the tray copies again while
# that window has the keyboard: the compositor hands the password to native programs at once, without the
# password manager's hint (sway keeps only the targets named as MIME types) and while another program's
# window has the keyboard; it is kept out all the same. The native window then gets the keyboard back.
run_x11_window_copy_step()
{
    x11_window XTerm x11-copier 'a copy in an X11 window'
    local next=$(($(kept) + 1))
    echo go >"$work/x11-copier-go"
    wait_for pastes 'a copy in an X11 window' ||
        fail_with_shot "the X11 window's copy did not reach native programs (wl-paste reads: $(pasted))"
    wait_for sh -c "[ \$(grep -c 'Clipboard kept' '$log') -ge $next ]" || fail_with_shot "the X11 window's copy was not kept"
    echo copy >&"$tray_vault_input"
    wait_for pastes hunter2-tray ||
        fail_with_shot "the tray's password did not reach native programs (wl-paste reads: $(pasted))"
    pointer_to 480 540
    pointer_click
    wait_for native_has_keyboard || fail_with_shot "the native window did not get the keyboard back"
}

# A copy made later in a native program is kept: the count grows by that copy and the X11 window's alone, so
# neither the vault's copy, nor one the desktop put back, nor the tray's password handed to native programs
# was kept, and each copy was kept once, though both clipboards told it.
run_later_copy_step()
{
    native_copy 'third copy in a native program'
    [ "$(kept)" -eq $((kept_before_vault + 2)) ] ||
        fail_with_shot "$(($(kept) - kept_before_vault)) copies kept since the vault's, not the X11 window's and this one (a password?)"
    ! grep -q hunter2 "$log" || fail "the password was logged"
}

run_clipboard_steps()
{
    wayland_needs wl-copy wl-paste xclip
    native_copy 'first copy in a native program'
    native_copy 'second copy in a native program'
    [ "$(pasted)" = 'second copy in a native program' ] || fail "wl-paste does not read the latest copy: $(pasted)"
    x11_copy 'a copy in an X11 program'
    local kept_before_tray
    kept_before_tray=$(kept)
    run_tray_vault_step

    # Open the notch by hovering (from the native window below); the page lists the three copies, not the
    # tray's password.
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
    has_rows "$(($(clipboard_row_y 2) - 11))" 20 || fail_with_shot "the first copy is not listed"
    has_rows "$(($(clipboard_row_y 3) - 11))" 20 && fail_with_shot "a fourth row is listed (the tray's password?)"

    # A click on the third row (the first copy) puts it on the clipboard native programs paste from and on
    # the one X11 programs do, where the password manager served its password until then; no row is added.
    # The pointer goes there once the list stands still, and clicks once the row has the hover.
    pointer_to 1000 "$(clipboard_row_y 2)"
    wait_settled "${list_area[@]}" || fail_with_shot "the hovered list kept moving"
    pointer_click
    wait_for pastes 'first copy in a native program' ||
        fail_with_shot "a click on the row did not reach wl-paste (it reads: $(pasted))"
    shot confirming
    wait_for x11_pastes 'first copy in a native program' ||
        fail_with_shot "a click on the row did not reach X11 programs (they paste: $(x11_pasted))"
    wait_settled "${list_area[@]}" || fail_with_shot "the list kept moving after the copy"
    shot copied-back
    has_rows "$(($(clipboard_row_y 3) - 11))" 20 && fail_with_shot "copying back added a row"
    [ "$(kept)" -eq "$kept_before_tray" ] || fail_with_shot "the tray's password was kept"
    wait_for grep -q '^lost$' "$work/tray-vault.out" || fail "the tray's password manager still holds the clipboard"
    ! grep -q hunter2 "$log" || fail "the password was logged"

    # The keyboard stayed with the native window.
    native_has_keyboard || fail_with_shot "the native window lost the keyboard"

    run_vault_step
    run_x11_window_copy_step
    run_later_copy_step
    grep -q 'native program' "$log" && fail "copied text was logged"
    echo "native and X11 copies listed, the password managers' left out, one picked back to both clipboards, later ones kept once"
}
