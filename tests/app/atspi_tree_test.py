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


def entries(frame):
    return [("text", f"{frame} {unit}") for unit in "年月日時分秒"]


def date_time_row(frame):
    row = []
    for box, unit in zip(entries(frame), "年月日時分秒"):
        row += [box, ("label", unit)]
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


def lines(accessible, expected, depth=0):
    """The tree as far as `expected` describes it, one control a line: a control's own parts (a
    list's items, a box's scroll bars) are left out."""
    line = "  " * depth + f"{accessible.getRoleName()} {accessible.name!r}"
    if len(expected) > 2 and isinstance(expected[2], str):
        line += f" ({accessible.description!r})"
    out = [line]
    if len(expected) > 2 and isinstance(expected[2], list):
        for i in range(accessible.childCount):
            kid = accessible.getChildAtIndex(i)
            want = expected[2][i] if i < len(expected[2]) else ()
            out += lines(kid, want, depth + 1)
    return out


def expected_lines(expected, depth=0):
    line = "  " * depth + f"{expected[0]} {expected[1]!r}"
    if len(expected) > 2 and isinstance(expected[2], str):
        line += f" ({expected[2]!r})"
    out = [line]
    if len(expected) > 2 and isinstance(expected[2], list):
        for kid in expected[2]:
            out += expected_lines(kid, depth + 1)
    return out


def main():
    enable_accessibility()
    want = expected_lines(EXPECTED)
    got = ["(no Mireva window on the accessibility bus)"]
    with tempfile.TemporaryDirectory() as runtime:
        # The real window on the X screen, even when the tests around run offscreen.
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime)
        env.pop("QT_QPA_PLATFORM", None)
        program = subprocess.Popen([sys.argv[1]], env=env)
        try:
            deadline = time.monotonic() + PATIENCE_S
            while got != want and time.monotonic() < deadline:
                time.sleep(0.2)
                app = application("Mireva")
                if app is not None:
                    got = lines(app.getChildAtIndex(0), EXPECTED)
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
