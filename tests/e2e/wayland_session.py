#!/usr/bin/env python3
"""A person's hands and eyes on a Wayland desktop, through the compositor's own interfaces.

  wayland_session.py input kwin|gnome|sway
      Reads one command a line on standard input and answers "ok" (or "error: ...") once the compositor
      has taken it:
        move X Y          the pointer to X Y of the desktop (pixels from its top left corner)
        button B 1|0      presses (1) or releases (0) the Linux button code B (272 the left button)
        key CODE 1|0      presses or releases the Linux key code CODE (evdev: 56 Left Alt, 125 Left Meta)
        scroll STEPS      turns the wheel STEPS notches (down when positive), on wlroots desktops
      KWin: its fake-input protocol on the Wayland connection (the compositor must run with
      KWIN_WAYLAND_NO_PERMISSION_CHECKS=1, as its restricted interfaces are offered to no test client else).
      sway (and other wlroots desktops): a virtual pointer (zwlr_virtual_pointer_v1) on a desktop of the size
      LUMRIK_E2E_DESKTOP_SIZE (1920x1080 by default); keys go through wtype there.
      GNOME: a remote-desktop session of org.gnome.Mutter.RemoteDesktop on the session bus, held as long as
      this process runs. Its absolute motion needs a screen-cast stream (and so PipeWire): the pointer is
      moved by relative steps from the desktop's top left corner instead, where it was put first.
  wayland_session.py shot kwin|gnome FILE.png
      Saves the whole desktop as it shows now: KWin's org.kde.kwin.Screenshot (which answers only programs
      whose desktop entry lists it in X-KDE-DBUS-Restricted-Interfaces), GNOME Shell's
      org.gnome.Shell.Screenshot (which answers only in the shell's unsafe mode).
"""
import os
import shutil
import socket
import struct
import sys


def fixed(value):
    return int(round(value * 256)) & 0xFFFFFFFF


class WaylandWire:
    """The Wayland wire protocol, as much of it as a client binding one global and sending requests needs."""

    def __init__(self):
        name = os.environ.get("WAYLAND_DISPLAY", "wayland-0")
        path = name if name.startswith("/") else os.path.join(os.environ["XDG_RUNTIME_DIR"], name)
        self.socket = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
        self.socket.connect(path)
        self.socket.settimeout(10)
        self.next_id = 2
        self.buffer = b""
        self.globals = {}
        self.registry = self.new_id()
        self.send(1, 1, struct.pack("<I", self.registry))  # wl_display.get_registry
        self.roundtrip()

    def new_id(self):
        value = self.next_id
        self.next_id += 1
        return value

    @staticmethod
    def string(text):
        data = text.encode() + b"\0"
        return struct.pack("<I", len(data)) + data + b"\0" * (-len(data) % 4)

    def send(self, target, opcode, payload=b""):
        self.socket.sendall(struct.pack("<II", target, ((8 + len(payload)) << 16) | opcode) + payload)

    def roundtrip(self):
        """Waits until the compositor has handled every request sent so far (wl_display.sync)."""
        callback = self.new_id()
        self.send(1, 0, struct.pack("<I", callback))
        while True:
            target, opcode, payload = self.read_event()
            if target == callback:
                return
            if target == 1 and opcode == 0:  # wl_display.error
                object_id, code = struct.unpack_from("<II", payload)
                length = struct.unpack_from("<I", payload, 8)[0]
                raise RuntimeError("Wayland error %d on object %d: %s" % (code, object_id, payload[12:12 + length - 1].decode()))
            if target == self.registry and opcode == 0:  # wl_registry.global
                name, length = struct.unpack_from("<II", payload)
                interface = payload[8:8 + length - 1].decode()
                version = struct.unpack_from("<I", payload, 8 + length + (-length % 4))[0]
                self.globals[interface] = (name, version)

    def read_event(self):
        while len(self.buffer) < 8 or len(self.buffer) < (struct.unpack_from("<I", self.buffer, 4)[0] >> 16):
            chunk = self.socket.recv(65536)
            if not chunk:
                raise RuntimeError("the compositor closed the connection")
            self.buffer += chunk
        target, word = struct.unpack_from("<II", self.buffer)
        size = word >> 16
        payload, self.buffer = self.buffer[8:size], self.buffer[size:]
        return target, word & 0xFFFF, payload

    def bind(self, interface, version):
        if interface not in self.globals:
            raise RuntimeError("the compositor offers no %s" % interface)
        name, offered = self.globals[interface]
        object_id = self.new_id()
        self.send(self.registry, 0, struct.pack("<I", name) + self.string(interface) +
                  struct.pack("<II", min(version, offered), object_id))
        return object_id


class KWinHands:
    def __init__(self):
        self.wire = WaylandWire()
        self.device = self.wire.bind("org_kde_kwin_fake_input", 4)
        self.wire.send(self.device, 0, self.wire.string("Lumrik journey") + self.wire.string("drives the desktop"))
        self.wire.roundtrip()

    def move(self, x, y):
        self.wire.send(self.device, 9, struct.pack("<II", fixed(x), fixed(y)))
        self.wire.roundtrip()

    def button(self, code, pressed):
        self.wire.send(self.device, 2, struct.pack("<II", code, 1 if pressed else 0))
        self.wire.roundtrip()

    def key(self, code, pressed):
        self.wire.send(self.device, 10, struct.pack("<II", code, 1 if pressed else 0))
        self.wire.roundtrip()


class WlrootsHands:
    """zwlr_virtual_pointer_v1: a pointer of its own on the seat (a headless sway has none without it)."""

    def __init__(self):
        self.wire = WaylandWire()
        manager = self.wire.bind("zwlr_virtual_pointer_manager_v1", 1)
        self.pointer = self.wire.new_id()
        self.wire.send(manager, 0, struct.pack("<II", 0, self.pointer))  # create_virtual_pointer, any seat
        self.wire.roundtrip()
        self.width, self.height = [int(v) for v in os.environ.get("LUMRIK_E2E_DESKTOP_SIZE", "1920x1080").split("x")]
        self.time = 0

    def frame(self, opcode, payload):
        self.time += 10
        self.wire.send(self.pointer, opcode, struct.pack("<I", self.time) + payload)
        self.wire.send(self.pointer, 4)  # frame
        self.wire.roundtrip()

    def move(self, x, y):
        self.frame(1, struct.pack("<IIII", x, y, self.width, self.height))

    def button(self, code, pressed):
        self.frame(2, struct.pack("<II", code, 1 if pressed else 0))

    def key(self, code, pressed):
        raise RuntimeError("keys go through wtype on wlroots desktops")

    def scroll(self, steps):
        self.time += 10
        self.wire.send(self.pointer, 5, struct.pack("<I", 0))  # axis_source: a wheel
        # axis_discrete: the vertical axis, 15 units a notch, as a wheel's notches come
        self.wire.send(self.pointer, 7, struct.pack("<IIIi", self.time, 0, fixed(15 * steps), steps))
        self.wire.send(self.pointer, 4)  # frame
        self.wire.roundtrip()


class GnomeHands:
    def __init__(self):
        from gi.repository import Gio, GLib
        self.GLib = GLib
        self.bus = Gio.bus_get_sync(Gio.BusType.SESSION)
        reply = self.call("/org/gnome/Mutter/RemoteDesktop", "org.gnome.Mutter.RemoteDesktop", "CreateSession")
        self.session = reply.unpack()[0]
        self.session_call("Start")
        # From the top left corner (the pointer stops at the desktop's edges), every move is a known step.
        self.session_call("NotifyPointerMotionRelative", "(dd)", (-100000.0, -100000.0))
        self.x = self.y = 0

    def call(self, path, interface, method, signature=None, arguments=None):
        parameters = self.GLib.Variant(signature, arguments) if signature else None
        return self.bus.call_sync("org.gnome.Mutter.RemoteDesktop", path, interface, method, parameters, None, 0,
                                  10000, None)

    def session_call(self, method, signature=None, arguments=None):
        return self.call(self.session, "org.gnome.Mutter.RemoteDesktop.Session", method, signature, arguments)

    def move(self, x, y):
        self.session_call("NotifyPointerMotionRelative", "(dd)", (float(x - self.x), float(y - self.y)))
        self.x, self.y = x, y
        self.settle()

    def button(self, code, pressed):
        self.session_call("NotifyPointerButton", "(ib)", (code, pressed))
        self.settle()

    def key(self, code, pressed):
        self.session_call("NotifyKeyboardKeycode", "(ub)", (code, pressed))
        self.settle()

    def settle(self):
        # A round trip to the shell: the events sent before are handled once it answers.
        self.bus.call_sync("org.gnome.Shell", "/org/gnome/Shell", "org.freedesktop.DBus.Peer", "Ping", None, None, 0,
                           10000, None)


def run_input(kind):
    hands = {"kwin": KWinHands, "gnome": GnomeHands, "sway": WlrootsHands}[kind]()
    print("ok", flush=True)
    for line in sys.stdin:
        words = line.split()
        try:
            if words[0] == "move":
                hands.move(int(words[1]), int(words[2]))
            elif words[0] == "button":
                hands.button(int(words[1]), words[2] == "1")
            elif words[0] == "key":
                hands.key(int(words[1]), words[2] == "1")
            elif words[0] == "scroll" and hasattr(hands, "scroll"):
                hands.scroll(int(words[1]))
            else:
                raise ValueError("unknown command %r" % words[0])
            print("ok", flush=True)
        except Exception as error:  # the journey reads the answer and fails with it
            print("error: %s" % error, flush=True)


def shot_kwin(path):
    # KWin writes the picture into a file of its own choosing and names it.
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = bus.call_sync("org.kde.KWin", "/Screenshot", "org.kde.kwin.Screenshot", "screenshotFullscreen",
                          GLib.Variant("(b)", (False,)), GLib.VariantType("(s)"), 0, 10000, None)
    shutil.move(reply.unpack()[0], path)


def shot_gnome(path):
    from gi.repository import Gio, GLib
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    reply = bus.call_sync("org.gnome.Shell.Screenshot", "/org/gnome/Shell/Screenshot", "org.gnome.Shell.Screenshot",
                          "Screenshot", GLib.Variant("(bbs)", (False, False, os.path.abspath(path))), None, 0, 10000,
                          None)
    if not reply.unpack()[0]:
        raise SystemExit("the shell took no screenshot")


def main():
    if len(sys.argv) == 3 and sys.argv[1] == "input":
        run_input(sys.argv[2])
    elif len(sys.argv) == 4 and sys.argv[1] == "shot":
        {"kwin": shot_kwin, "gnome": shot_gnome}[sys.argv[2]](sys.argv[3])
    else:
        raise SystemExit(__doc__)


if __name__ == "__main__":
    main()
