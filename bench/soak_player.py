#!/usr/bin/python3
"""A media player on the session bus for the soak benchmark: plays a track with a cover of its own and
changes to the next one (a new title, artist and cover) every SECONDS seconds, as a playlist does.

  soak_player.py COVER_FOLDER [SECONDS]
(the covers are the PNG files of COVER_FOLDER, taken in turn)
"""
import os
import sys

import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

PATH = "/org/mpris/MediaPlayer2"
PLAYER = "org.mpris.MediaPlayer2.Player"
PROPS = "org.freedesktop.DBus.Properties"


class Player(dbus.service.Object):
    def __init__(self, bus, covers):
        super().__init__(bus, PATH)
        self.covers = covers
        self.track = 0
        self.values = {
            "org.mpris.MediaPlayer2": {"Identity": "Soak Player", "DesktopEntry": "soakplayer",
                                       "CanQuit": False, "CanRaise": False, "HasTrackList": False,
                                       "SupportedUriSchemes": dbus.Array([], signature="s"),
                                       "SupportedMimeTypes": dbus.Array([], signature="s")},
            PLAYER: {"PlaybackStatus": "Playing", "Rate": 1.0, "Volume": 1.0, "Position": dbus.Int64(0),
                     "MinimumRate": 1.0, "MaximumRate": 1.0, "CanGoNext": True, "CanGoPrevious": True,
                     "CanPlay": True, "CanPause": True, "CanSeek": False, "CanControl": True,
                     "Metadata": self.metadata()},
        }

    def metadata(self):
        cover = self.covers[self.track % len(self.covers)]
        return dbus.Dictionary({
            "mpris:trackid": dbus.ObjectPath("/org/lumrik/soak/%d" % self.track),
            "xesam:title": "Track %d" % self.track,
            "xesam:artist": dbus.Array(["Artist %d" % (self.track % 7)], signature="s"),
            "xesam:album": "Album %d" % (self.track % 5),
            "mpris:length": dbus.Int64(180_000_000),
            "mpris:artUrl": "file://" + cover,
        }, signature="sv")

    def next_track(self):
        self.track += 1
        self.values[PLAYER]["Metadata"] = self.metadata()
        self.PropertiesChanged(PLAYER, {"Metadata": self.values[PLAYER]["Metadata"]},
                               dbus.Array([], signature="s"))
        return True

    @dbus.service.method(PROPS, in_signature="ss", out_signature="v")
    def Get(self, interface, name):
        return self.values[interface][name]

    @dbus.service.method(PROPS, in_signature="s", out_signature="a{sv}")
    def GetAll(self, interface):
        return self.values.get(interface, {})

    @dbus.service.method(PROPS, in_signature="ssv")
    def Set(self, interface, name, value):
        pass

    @dbus.service.signal(PROPS, signature="sa{sv}as")
    def PropertiesChanged(self, interface, changed, invalidated):
        pass

    @dbus.service.method(PLAYER)
    def Next(self):
        self.next_track()

    @dbus.service.method(PLAYER)
    def Previous(self):
        pass

    @dbus.service.method(PLAYER)
    def PlayPause(self):
        pass

    @dbus.service.method(PLAYER)
    def Play(self):
        pass

    @dbus.service.method(PLAYER)
    def Pause(self):
        pass


def main():
    folder = sys.argv[1]
    seconds = int(sys.argv[2]) if len(sys.argv) > 2 else 10
    covers = sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".png"))
    dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
    bus = dbus.SessionBus()
    name = dbus.service.BusName("org.mpris.MediaPlayer2.soakplayer", bus)
    player = Player(bus, covers)
    GLib.timeout_add_seconds(seconds, player.next_track)
    print("ready", flush=True)
    GLib.MainLoop().run()
    del name


if __name__ == "__main__":
    main()
