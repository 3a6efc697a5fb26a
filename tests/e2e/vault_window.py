#!/usr/bin/env python3
"""A password manager's X11 window for the journeys, as KeePassXC's is: a small dark window of class
KeePassXC that, when clicked, takes the clipboard with a password (as text, under the usual text targets)
and the x-kde-passwordManagerHint target saying "secret", and serves it until another program takes the
clipboard or the window closes. With --hidden its window is never shown, as KeePassXC's while it sits in the
tray, and it copies when told: a line "copy" on its input copies, as its global shortcut would, whichever
window has the keyboard. It prints "ready" once shown (or made, hidden), "copied" once it owns the
clipboard, "served TARGET" for each transfer it answers and "lost" when another program takes the
clipboard.

  vault_window.py [--hidden] TITLE PASSWORD
"""
import os
import sys

os.environ["GDK_BACKEND"] = "x11"
import gi  # noqa: E402

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, GLib, Gtk  # noqa: E402

TEXT_TARGETS = ["UTF8_STRING", "text/plain;charset=utf-8", "text/plain", "STRING", "TEXT"]
HINT = "x-kde-passwordManagerHint"


def say(line):
    print(line, flush=True)


def main():
    arguments = sys.argv[1:]
    hidden = arguments[0] == "--hidden"
    title, password = arguments[-2], arguments[-1]
    # The window's class (WM_CLASS) is keepassxc, KeePassXC, as KeePassXC's own.
    GLib.set_prgname("keepassxc")
    Gdk.set_program_class("KeePassXC")
    clipboard = Gdk.Atom.intern("CLIPBOARD", False)
    window = Gtk.Window(title=title)
    # Of a fixed size, as a password manager's small window is: a tiling desktop (sway) floats it.
    window.set_default_size(320, 160)
    window.set_resizable(False)
    style = Gtk.CssProvider()
    style.load_from_data(b"window { background-color: #303030; }")
    Gtk.StyleContext.add_provider_for_screen(Gdk.Screen.get_default(), style, Gtk.STYLE_PROVIDER_PRIORITY_USER)
    for info, name in enumerate(TEXT_TARGETS + [HINT]):
        Gtk.selection_add_target(window, clipboard, Gdk.Atom.intern(name, False), info)

    def selection_get(_, data, info, _time):
        name = (TEXT_TARGETS + [HINT])[info]
        if name == HINT:
            data.set(Gdk.Atom.intern(HINT, False), 8, b"secret")
        else:
            data.set_text(password, -1)
        say("served " + name)

    def copy(time):
        if Gtk.selection_owner_set(window, clipboard, time):
            say("copied")

    def clicked(_, event):
        copy(event.time)
        return True

    def lost(_, event):
        if event.selection == clipboard:
            say("lost")
        return False

    window.add_events(Gdk.EventMask.BUTTON_PRESS_MASK)
    window.connect("selection-get", selection_get)
    window.connect("button-press-event", clicked)
    window.connect("selection-clear-event", lost)
    window.connect("destroy", Gtk.main_quit)

    def command(source, _condition):
        line = source.readline()
        if not line:
            return False
        if line.strip() == "copy":
            copy(Gdk.CURRENT_TIME)
        return True

    GLib.io_add_watch(sys.stdin, GLib.IO_IN | GLib.IO_HUP, command)
    if hidden:
        window.realize()
        GLib.idle_add(lambda: say("ready") and False)
    else:
        window.connect("map-event", lambda *_: GLib.idle_add(lambda: say("ready")) and False)
        window.show_all()
    Gtk.main()


if __name__ == "__main__":
    main()
