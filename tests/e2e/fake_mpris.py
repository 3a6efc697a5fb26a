#!/usr/bin/python3
"""A media player on the session bus for the end-to-end checks: plays one track (title, artist, cover
address from the arguments) and appends every player method it receives to a file, one line each. It
offers shuffle and repeat; a Set of Shuffle or LoopStatus is recorded ("Set Shuffle true", "Set LoopStatus
Playlist") and applied.

  fake_mpris.py CALLS_FILE TITLE ARTIST ART_URL [STATUS [NAME]]
  (STATUS: Playing, the default, or Paused; NAME: its bus name's last part and desktop entry, fakeplayer
  by default; an empty ARTIST or ART_URL is left out)
With FAKE_MPRIS_NEXT_TITLE set, Next also changes the track to one of that title. With
FAKE_MPRIS_ANNOUNCE_SECONDS set, it announces its volume (unchanged) that often, as some players do.
"""
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

PATH = "/org/mpris/MediaPlayer2"
ROOT = "org.mpris.MediaPlayer2"
PLAYER = "org.mpris.MediaPlayer2.Player"
PROPS = "org.freedesktop.DBus.Properties"


class Player(dbus.service.Object):
    def __init__(self, bus, calls, title, artist, art, status, name):
        super().__init__(bus, PATH)
        self.calls = calls
        self.root = {"Identity": "Fake Player", "DesktopEntry": name,
                     "CanQuit": False, "CanRaise": False, "HasTrackList": False,
                     "SupportedUriSchemes": dbus.Array([], signature="s"),
                     "SupportedMimeTypes": dbus.Array([], signature="s")}
        self.player = {
            "PlaybackStatus": status,
            "Metadata": dbus.Dictionary({
                "mpris:trackid": dbus.ObjectPath("/org/lumrik/track/1"),
                "xesam:title": title,
                "xesam:artist": dbus.Array([artist] if artist else [], signature="s"),
                "xesam:album": "Journey",
                "mpris:length": dbus.Int64(180_000_000),
            }, signature="sv"),
            "Position": dbus.Int64(5_000_000), "Rate": 1.0, "Volume": 1.0,
            "MinimumRate": 1.0, "MaximumRate": 1.0, "LoopStatus": "None", "Shuffle": False,
            "CanControl": True, "CanPlay": True, "CanPause": True, "CanGoNext": True,
            "CanGoPrevious": True, "CanSeek": True,
        }
        if art:
            self.player["Metadata"]["mpris:artUrl"] = art

    def record(self, line):
        with open(self.calls, "a") as f:
            f.write(line + "\n")

    @dbus.service.method(PROPS, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.root if interface == ROOT else self.player

    @dbus.service.method(PROPS, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return (self.root if interface == ROOT else self.player)[name]

    @dbus.service.method(PROPS, in_signature="ssv")
    def Set(self, interface, name, value):
        if interface != PLAYER or name not in ("Shuffle", "LoopStatus"):
            raise dbus.exceptions.DBusException("read only", name="org.freedesktop.DBus.Error.PropertyReadOnly")
        if name == "Shuffle":
            value = dbus.Boolean(bool(value))
            self.record("Set Shuffle %s" % ("true" if value else "false"))
        else:
            if value not in ("None", "Track", "Playlist"):
                raise dbus.exceptions.DBusException("bad value", name="org.freedesktop.DBus.Error.InvalidArgs")
            value = dbus.String(value)
            self.record("Set LoopStatus %s" % value)
        self.player[name] = value
        self.PropertiesChanged(PLAYER, {name: value}, dbus.Array([], signature="s"))

    @dbus.service.signal(PROPS, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass

    def set_status(self, status):
        self.player["PlaybackStatus"] = status
        self.PropertiesChanged(PLAYER, {"PlaybackStatus": status}, dbus.Array([], signature="s"))

    @dbus.service.method(PLAYER)
    def PlayPause(self):
        self.record("PlayPause")
        self.set_status("Paused" if self.player["PlaybackStatus"] == "Playing" else "Playing")

    @dbus.service.method(PLAYER)
    def Next(self):
        self.record("Next")
        title = os.environ.get("FAKE_MPRIS_NEXT_TITLE")
        if title:
            metadata = dbus.Dictionary(self.player["Metadata"], signature="sv")
            metadata["mpris:trackid"] = dbus.ObjectPath("/org/lumrik/track/2")
            metadata["xesam:title"] = title
            self.player["Metadata"] = metadata
            self.PropertiesChanged(PLAYER, {"Metadata": metadata}, dbus.Array([], signature="s"))

    @dbus.service.method(PLAYER)
    def Previous(self):
        self.record("Previous")

    @dbus.service.method(PLAYER, in_signature="ox")
    def SetPosition(self, track, position):
        self.record("SetPosition %s %d" % (track, position))

    @dbus.service.method(PLAYER, in_signature="x")
    def Seek(self, offset):
        self.record("Seek %d" % offset)


def main():
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    status = sys.argv[5] if len(sys.argv) > 5 else "Playing"
    token = sys.argv[6] if len(sys.argv) > 6 else "fakeplayer"
    player = Player(bus, sys.argv[1], sys.argv[2], sys.argv[3], sys.argv[4], status, token)
    name = dbus.service.BusName("org.mpris.MediaPlayer2." + token, bus)
    every = float(os.environ.get("FAKE_MPRIS_ANNOUNCE_SECONDS", "0"))
    if every > 0:
        def announce():
            player.PropertiesChanged(PLAYER, {"Volume": player.player["Volume"]}, dbus.Array([], signature="s"))
            return True
        GLib.timeout_add(int(every * 1000), announce)
    GLib.MainLoop().run()
    del name, player


if __name__ == "__main__":
    main()
