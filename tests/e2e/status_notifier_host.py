#!/usr/bin/python3
"""A StatusNotifier host for the journeys: registers with the desktop's watcher, waits for the first item
it holds, checks its symbolic icon, opens its menu over com.canonical.dbusmenu and clicks the entry with
the given label. Prints what it saw, one "key: value" a line (and "host: registered" once it is a host);
exits 1 on the first thing missing.

  status_notifier_host.py LABEL
  status_notifier_host.py --hold        registers as a host and stays until it is ended
  status_notifier_host.py --entry N     prints the label of the menu's entry N (from 0) as the item
                                        exports it now, without announcing an opening (as a panel
                                        that caches the menu reads it)
"""
import os
import signal
import sys
import time

import dbus

WATCHER = "org.kde.StatusNotifierWatcher"
ITEM = "org.kde.StatusNotifierItem"
MENU = "com.canonical.dbusmenu"


def give_up(text):
    print("host: " + text)
    sys.exit(1)


def first_item(bus):
    watcher = bus.get_object(WATCHER, "/StatusNotifierWatcher")
    deadline = time.monotonic() + 30
    while time.monotonic() < deadline:
        items = watcher.Get(WATCHER, "RegisteredStatusNotifierItems", dbus_interface=dbus.PROPERTIES_IFACE)
        if items:
            service, _, path = str(items[0]).partition("/")
            return service, "/" + path if path else "/StatusNotifierItem"
        time.sleep(0.1)  # the pace of the checks, while the program starts
    give_up("no item registered")


def find(layout, label):
    _, properties, children = layout
    if str(properties.get("label", "")).replace("_", "") == label:
        return layout
    for child in children:
        found = find(child, label)
        if found:
            return found
    return None


def register(bus):
    host = f"org.kde.StatusNotifierHost-{os.getpid()}"
    bus.request_name(host)
    bus.get_object(WATCHER, "/StatusNotifierWatcher").RegisterStatusNotifierHost(host, dbus_interface=WATCHER)
    print("host: registered", flush=True)


def print_entry(bus, index):
    service, path = first_item(bus)
    item = bus.get_object(service, path)
    menu = bus.get_object(service, str(item.Get(ITEM, "Menu", dbus_interface=dbus.PROPERTIES_IFACE)))
    _, layout = menu.GetLayout(0, -1, [], dbus_interface=MENU)
    children = layout[2]
    if index >= len(children):
        give_up(f"the menu has {len(children)} entries")
    print(str(children[index][1].get("label", "---")).replace("_", ""))


def main():
    bus = dbus.SessionBus()
    if sys.argv[1] == "--entry":
        print_entry(bus, int(sys.argv[2]))
        return
    register(bus)
    if sys.argv[1] == "--hold":
        signal.pause()
        return
    label = sys.argv[1]
    service, path = first_item(bus)
    item = bus.get_object(service, path)
    properties = item.GetAll(ITEM, dbus_interface=dbus.PROPERTIES_IFACE)
    name = str(properties["IconName"])
    theme = str(properties["IconThemePath"])
    icon = os.path.join(theme, "hicolor", "scalable", "apps", name + ".svg")
    print("icon-name: " + name)
    print("icon-file: " + ("present" if os.path.isfile(icon) else "missing"))
    with open(icon, encoding="utf-8") as svg:
        print("icon-recolourable: " + ("yes" if "currentColor" in svg.read() else "no"))
    print("pixmaps: " + " ".join(f"{w}x{h}" for w, h, _ in properties["IconPixmap"]))
    print("item-is-menu: " + str(bool(properties["ItemIsMenu"])).lower())
    menu = bus.get_object(service, str(properties["Menu"]))
    menu.AboutToShow(0, dbus_interface=MENU)
    _, layout = menu.GetLayout(0, -1, [], dbus_interface=MENU)
    labels = [str(child[1].get("label", "---")) for child in layout[2]]
    print("menu: " + " | ".join(labels))
    entry = find(layout, label)
    if entry is None:
        give_up("no entry " + label)
    menu.Event(entry[0], "clicked", dbus.Int32(0), dbus.UInt32(0), dbus_interface=MENU)
    print("clicked: " + label)


if __name__ == "__main__":
    main()
