#!/usr/bin/python3
"""Starts the program on a virtual X screen under a window manager (openbox), as on a desktop,
and checks that the window's whole frame, title bar included, sits centred on the screen.

Usage: centred_frame_test.py PROGRAM
"""
import os
import subprocess
import sys
import tempfile
import time

from Xlib import X, display

PATIENCE_S = 15
SCREEN = (800, 600)


def start_server():
    read_end, write_end = os.pipe()
    server = subprocess.Popen(
        ["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{SCREEN[0]}x{SCREEN[1]}x24",
         "-nolisten", "tcp"], pass_fds=[write_end], stderr=subprocess.DEVNULL)
    os.close(write_end)
    with os.fdopen(read_end) as pipe:
        return server, ":" + pipe.readline().strip()


def wait_for(what, patience=PATIENCE_S):
    deadline = time.monotonic() + patience
    while time.monotonic() < deadline:
        found = what()
        if found:
            return found
        time.sleep(0.05)
    return None


def find_window(root, name):
    for child in root.query_tree().children:
        if child.get_wm_name() == name and child.get_attributes().map_state == X.IsViewable:
            return child
        found = find_window(child, name)
        if found:
            return found
    return None


def frame_of(window, root):
    """The window manager's frame around a client: its ancestor that is a child of the root."""
    while True:
        parent = window.query_tree().parent
        if parent == root:
            return window
        window = parent


def main():
    server, name = start_server()
    started = [server]
    try:
        env = dict(os.environ, DISPLAY=name)
        env.pop("QT_QPA_PLATFORM", None)  # the real window on the X screen
        connection = display.Display(name)
        root = connection.screen().root
        started.append(subprocess.Popen(["openbox", "--sm-disable"], env=env,
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL))
        wm_check = connection.intern_atom("_NET_SUPPORTING_WM_CHECK")
        if not wait_for(lambda: root.get_full_property(wm_check, X.AnyPropertyType)):
            sys.exit("the window manager did not start")
        with tempfile.TemporaryDirectory() as runtime:
            env["XDG_RUNTIME_DIR"] = runtime
            started.append(subprocess.Popen([sys.argv[1]], env=env))
            window = wait_for(lambda: find_window(root, "Mireva"))
            if window is None:
                sys.exit("no Mireva window appeared")

            def centred_frame():
                frame = frame_of(window, root).get_geometry()
                border = 2 * frame.border_width
                centre = (frame.x + (frame.width + border) / 2,
                          frame.y + (frame.height + border) / 2)
                off = (centre[0] - SCREEN[0] / 2, centre[1] - SCREEN[1] / 2)
                framed = frame_of(window, root) != window
                return (framed and abs(off[0]) <= 1 and abs(off[1]) <= 1, frame, off)

            # The frame settles once the window manager has framed the window.
            settled = wait_for(lambda: centred_frame()[0], patience=3)
            _, frame, off = centred_frame()
            if not settled:
                sys.exit(f"the frame {frame.width}x{frame.height} at {frame.x},{frame.y} is "
                         f"{off[0]:+.1f},{off[1]:+.1f} px off the screen's centre")
            print(f"the frame {frame.width}x{frame.height} sits centred at {frame.x},{frame.y}")
            return 0
    finally:
        for process in reversed(started):
            process.terminate()
            process.wait()


if __name__ == "__main__":
    sys.exit(main())
