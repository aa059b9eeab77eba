#!/usr/bin/python3
# Waits until the program's window shows every given text: the texts are read from the
# window's accessibility tree (AT-SPI over D-Bus, as a screen reader reads them), and
# only items that are showing count, so a text on a hidden page or a closed drawer does
# not. The program must run with QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 on the session bus
# named here.
#
#   a11y_texts.py SESSION_BUS_ADDRESS SECONDS TEXT...
# Exit 0 once every TEXT shows; 1 after SECONDS, printing the texts that did show.
import sys
import time

from gi.repository import Gio, GLib

ACCESSIBLE = "org.a11y.atspi.Accessible"
ROOT = "/org/a11y/atspi/accessible/root"
# Bits of the state set of AT-SPI 2 (atspi-constants.h): SHOWING and VISIBLE.
SHOWING, VISIBLE = 25, 30
WINDOW_NAME = "Corvanta"


def connect(address):
    flags = Gio.DBusConnectionFlags.AUTHENTICATION_CLIENT | Gio.DBusConnectionFlags.MESSAGE_BUS_CONNECTION
    return Gio.DBusConnection.new_for_address_sync(address, flags, None, None)


def call(bus, name, path, interface, method, args=None, signature=None):
    reply = GLib.VariantType(signature) if signature else None
    return bus.call_sync(name, path, interface, method, args, reply, Gio.DBusCallFlags.NONE, 5000, None).unpack()


def accessibility_bus(session_address):
    session = connect(session_address)
    address = call(session, "org.a11y.Bus", "/org/a11y/bus", "org.a11y.Bus", "GetAddress", signature="(s)")[0]
    return connect(address)


def name_of(bus, name, path):
    args = GLib.Variant("(ss)", (ACCESSIBLE, "Name"))
    return call(bus, name, path, "org.freedesktop.DBus.Properties", "Get", args, "(v)")[0]


def shows(bus, name, path):
    low, high = call(bus, name, path, ACCESSIBLE, "GetState", signature="(au)")[0]
    bits = low | (high << 32)
    return bool(bits >> SHOWING & 1) and bool(bits >> VISIBLE & 1)


def children(bus, name, path):
    return call(bus, name, path, ACCESSIBLE, "GetChildren", signature="(a(so))")[0]


def shown_texts(bus):
    """The names of the showing items of the program's applications (once each)."""
    found = set()
    for app, path in children(bus, "org.a11y.atspi.Registry", ROOT):
        try:
            if name_of(bus, app, path) != WINDOW_NAME:
                continue
        except GLib.Error:
            continue
        stack = [(app, path)]
        while stack:
            node = stack.pop()
            try:
                for child in children(bus, *node):
                    if shows(bus, *child):
                        found.add(name_of(bus, *child))
                        stack.append(child)
            except GLib.Error:
                # An item that went away while it was read: the next round sees the rest.
                continue
    return found


def main():
    if len(sys.argv) < 4:
        sys.exit("usage: a11y_texts.py SESSION_BUS_ADDRESS SECONDS TEXT...")
    address, limit, wanted = sys.argv[1], float(sys.argv[2]), set(sys.argv[3:])
    until = time.monotonic() + limit
    shown = set()
    bus = None
    while time.monotonic() < until:
        try:
            bus = bus or accessibility_bus(address)
            shown = shown_texts(bus)
        except GLib.Error:
            bus = None
        if wanted <= shown:
            print("shown: " + ", ".join(sorted(wanted)))
            return 0
        time.sleep(1)
    print("not shown: " + ", ".join(sorted(wanted - shown)))
    print("the window showed: " + " | ".join(sorted(t for t in shown if t)))
    return 1


if __name__ == "__main__":
    sys.exit(main())
