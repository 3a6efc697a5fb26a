#!/usr/bin/python3
"""avahi-daemon's service browsing on the session bus for the end-to-end checks (the program is pointed
at it as its system bus): browsers made with ServiceBrowserPrepare announce, once started, the network
speakers below (Kitchen and Living Room with both kinds, Bedroom with AirPlay only), then AllForNow;
ResolveService answers their TXT records.

  fake_avahi.py
"""
import dbus
import dbus.mainloop.glib
import dbus.service
from gi.repository import GLib

SERVER = "org.freedesktop.Avahi.Server"
SERVER2 = "org.freedesktop.Avahi.Server2"
BROWSER = "org.freedesktop.Avahi.ServiceBrowser"

SERVICES = {
    "_airplay._tcp": {"Kitchen": ["model=AudioAccessory5,1"], "Living Room": ["model=AppleTV11,1"],
                      "Bedroom": ["model=AudioAccessory6,1"]},
    "_raop._tcp": {"001122334455@Kitchen": ["am=AudioAccessory5,1"],
                   "AABBCCDDEEFF@Living Room": ["am=AppleTV11,1"]},
}


class Browser(dbus.service.Object):
    def __init__(self, bus, path, service_type):
        super().__init__(bus, path)
        self.service_type = service_type

    @dbus.service.method(BROWSER, in_signature="", out_signature="")
    def Start(self):
        GLib.idle_add(self.announce)

    @dbus.service.method(BROWSER, in_signature="", out_signature="")
    def Free(self):
        self.remove_from_connection()

    def announce(self):
        for name in SERVICES[self.service_type]:
            self.ItemNew(2, 0, name, self.service_type, "local", dbus.UInt32(4))
        self.AllForNow()
        return False

    @dbus.service.signal(BROWSER, signature="iisssu")
    def ItemNew(self, interface, protocol, name, service_type, domain, flags):
        pass

    @dbus.service.signal(BROWSER, signature="")
    def AllForNow(self):
        pass


class Server(dbus.service.Object):
    def __init__(self, bus):
        super().__init__(bus, "/")
        self.bus = bus
        self.count = 0

    @dbus.service.method(SERVER2, in_signature="iissu", out_signature="o")
    def ServiceBrowserPrepare(self, interface, protocol, service_type, domain, flags):
        self.count += 1
        path = "/Client1/ServiceBrowser%d" % self.count
        Browser(self.bus, path, str(service_type))
        return dbus.ObjectPath(path)

    @dbus.service.method(SERVER, in_signature="", out_signature="s")
    def GetHostName(self):
        return "lumrik-e2e"

    @dbus.service.method(SERVER, in_signature="iisssiu", out_signature="iissssisqaayu")
    def ResolveService(self, interface, protocol, name, service_type, domain, aprotocol, flags):
        txt = SERVICES.get(str(service_type), {}).get(str(name))
        if txt is None:
            raise dbus.exceptions.DBusException("Timeout reached", name="org.freedesktop.Avahi.TimeoutError")
        records = dbus.Array([dbus.ByteArray(entry.encode()) for entry in txt], signature="ay")
        return (interface, protocol, name, service_type, domain, "speaker.local", 0, "192.0.2.7",
                dbus.UInt16(7000), records, dbus.UInt32(0))


dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
session = dbus.SessionBus()
keep = dbus.service.BusName("org.freedesktop.Avahi", session)
server = Server(session)
GLib.MainLoop().run()
