#!/usr/bin/env python3
"""A native Wayland window for the journeys where foot cannot run (it divides by the output's physical size,
which KWin's virtual output leaves unknown): GTK on its Wayland back end, maximized, mid-grey, appending
what is typed to a file (a line for Return).

  native_window.py TITLE FILE
"""
import os
import sys

os.environ["GDK_BACKEND"] = "wayland"
import gi  # noqa: E402

gi.require_version("Gtk", "3.0")
gi.require_version("Gdk", "3.0")
from gi.repository import Gdk, Gtk  # noqa: E402


def main():
    title, path = sys.argv[1], sys.argv[2]
    window = Gtk.Window(title=title)
    style = Gtk.CssProvider()
    style.load_from_data(b"window { background-color: #808080; }")
    Gtk.StyleContext.add_provider_for_screen(Gdk.Screen.get_default(), style, Gtk.STYLE_PROVIDER_PRIORITY_USER)
    typed = open(path, "a", buffering=1)

    def key_pressed(_, event):
        if event.keyval == Gdk.KEY_Return:
            typed.write("\n")
        else:
            character = Gdk.keyval_to_unicode(event.keyval)
            if character:
                typed.write(chr(character))
        return True

    window.connect("key-press-event", key_pressed)
    window.connect("destroy", Gtk.main_quit)
    window.maximize()
    window.show_all()
    Gtk.main()


if __name__ == "__main__":
    main()
