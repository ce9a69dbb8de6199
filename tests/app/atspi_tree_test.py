#!/usr/bin/python3
"""Turns accessibility on, as a screen reader does, starts the program and checks that its
window's AT-SPI tree lists every control, in reading order, with its role, name and description.

Usage (on an X display with a session bus of its own): atspi_tree_test.py PROGRAM
"""
import difflib
import os
import subprocess
import sys
import tempfile
import time

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Gio, GLib  # noqa: E402
import pyatspi  # noqa: E402

PATIENCE_S = 15


def date_time_row(frame):
    """A box and its label for each field, then the frame's 現在 button."""
    row = []
    for unit in "年月日時分秒":
        row += [("text", f"{frame} {unit}"), ("label", unit)]
    return row + [("push button", "現在")]


# Role, name and, where it has one, description of each control under its container.
EXPECTED = ("filler", "Mireva", [
    ("panel", "基準日", date_time_row("基準日")),
    ("panel", "対象", [("radio button", "日時を指定")] + date_time_row("対象") + [
        ("radio button", "期間を指定"),
        ("text", "期間"),
        ("combo box", "日", "単位"),  # a list is named after its chosen item
        ("combo box", "後", "前後"),
    ]),
    ("panel", "表記", [
        ("radio button", "10進数"),
        ("radio button", "2進数"),
        ("radio button", "16進数"),
    ]),
    ("push button", "計算"),
    ("text", "結果"),
    ("push button", "クリア"),
    ("push button", "終了"),
    ("label", ""),
])


def enable_accessibility():
    bus = Gio.bus_get_sync(Gio.BusType.SESSION)
    bus.call_sync("org.a11y.Bus", "/org/a11y/bus", "org.freedesktop.DBus.Properties", "Set",
                  GLib.Variant("(ssv)", ("org.a11y.Status", "IsEnabled", GLib.Variant("b", True))),
                  None, Gio.DBusCallFlags.NONE, 5000, None)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name and app.childCount:
            return app
    return None


def shape(accessible, expected):
    """The tree in the form of `expected`, as far as it goes: a control's own parts (a list's
    items, a box's scroll bars) are left out."""
    node = (accessible.getRoleName(), accessible.name)
    if len(expected) > 2 and isinstance(expected[2], str):
        return node + (accessible.description,)
    if len(expected) > 2:
        kids = [accessible.getChildAtIndex(i) for i in range(accessible.childCount)]
        wants = list(expected[2]) + [()] * (len(kids) - len(expected[2]))
        return node + ([shape(kid, want) for kid, want in zip(kids, wants)],)
    return node


def lines(node, depth=0):
    """One control a line: its role, its name and, in brackets, its description."""
    line = "  " * depth + f"{node[0]} {node[1]!r}"
    if len(node) > 2 and isinstance(node[2], str):
        return [line + f" ({node[2]!r})"]
    return [line] + [kid_line for kid in (node[2] if len(node) > 2 else [])
                     for kid_line in lines(kid, depth + 1)]


def main():
    enable_accessibility()
    want = lines(EXPECTED)
    got = ["(no Mireva window on the accessibility bus)"]
    with tempfile.TemporaryDirectory() as runtime:
        # The real window on the X screen, even when the tests around run offscreen.
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_STATE_HOME=runtime + "/state")
        env.pop("QT_QPA_PLATFORM", None)
        program = subprocess.Popen([sys.argv[1]], env=env)
        try:
            deadline = time.monotonic() + PATIENCE_S
            while got != want and time.monotonic() < deadline:
                time.sleep(0.2)
                app = application("Mireva")
                if app is not None:
                    got = lines(shape(app.getChildAtIndex(0), EXPECTED))
        finally:
            program.terminate()
            program.wait()
    if got == want:
        print("the AT-SPI tree names every control")
        return 0
    sys.stderr.writelines(difflib.unified_diff([line + "\n" for line in want],
                                               [line + "\n" for line in got], "expected", "AT-SPI"))
    return 1


if __name__ == "__main__":
    sys.exit(main())
