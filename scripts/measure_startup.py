#!/usr/bin/python3
"""Starts programs on the current X display, turn by turn, and measures each run from the start
of the process to its first complete frame and its peak resident memory. Prints the medians, the
ranges and the ratios of the medians to the first program's, when the window was mapped (what
comes after is its first paint), how many drawings made up the frame, and the load average before
and after, for a machine busy with other work shows in the ranges.

The programs are watched from outside, through the X DAMAGE extension: every top-level window
that appears gets a damage object, and the first complete frame is the last drawing before the
windows go quiet for QUIET_S. The program is then ended, and its peak memory read from the
kernel's account of it.

Usage: measure_startup.py [--launcher COMMAND] RUNS PROGRAM [PROGRAM...]
With --launcher, each program is started through COMMAND (as `wine PROGRAM.exe`), which must
become the program's process rather than start it beside itself.
"""
import os
import select
import signal
import statistics
import subprocess
import sys
import tempfile
import time

from Xlib import X, display
from Xlib.ext import damage

# Longer than any pause between the drawings of one frame, shorter than a caret's first blink.
QUIET_S = 0.25
PATIENCE_S = 20


def running(process):
    """Whether the process still runs, asked without reaping it, so that its account of memory
    is still there for os.wait4 (Popen.poll would reap it)."""
    return os.waitid(os.P_PID, process.pid, os.WEXITED | os.WNOHANG | os.WNOWAIT) is None


class Watcher:
    """One connection to the display that sees every new top-level window and its drawing."""

    def __init__(self):
        self.display = display.Display()
        if not self.display.has_extension("DAMAGE"):
            sys.exit("the X server has no DAMAGE extension")
        self.display.damage_query_version()
        # A window can be gone before its damage object is made; that is no fault of the run.
        self.display.set_error_handler(lambda error, request: None)
        self.root = self.display.screen().root
        self.root.change_attributes(event_mask=X.SubstructureNotifyMask)
        self.display.sync()
        self.damage_event = self.display.extension_event.DamageNotify

    def watch(self, window):
        if window.id in self.watched:
            return
        self.watched[window.id] = window.damage_create(damage.DamageReportRawRectangles)
        self.display.flush()

    def first_frame(self, process, start):
        """Seconds from start to the last drawing before QUIET_S of quiet, or None on timeout; the
        seconds from start to the first window's mapping, and the number of drawings seen."""
        self.watched = {}
        mapped = None
        last_drawing = None
        drawings = 0
        while True:
            now = time.perf_counter()
            if last_drawing is not None and now - last_drawing >= QUIET_S:
                break
            if now - start > PATIENCE_S or not running(process):
                last_drawing = None
                break
            while self.display.pending_events():
                event = self.display.next_event()
                if event.type == X.CreateNotify and event.parent == self.root:
                    self.watch(event.window)
                elif event.type == X.MapNotify and event.event == self.root:
                    self.watch(event.window)  # created before the watch began
                    if mapped is None:
                        mapped = time.perf_counter() - start
                elif event.type == self.damage_event:
                    last_drawing = time.perf_counter()
                    drawings += 1
            select.select([self.display], [], [], 0.005)
        for damage_id in self.watched.values():
            self.display.damage_destroy(damage_id)
        self.display.sync()
        while self.display.pending_events():  # drawing of the ended run
            self.display.next_event()
        return None if last_drawing is None else last_drawing - start, mapped or 0, drawings


def run_once(watcher, program, launcher):
    # Fresh runtime and state folders each time, so no copy, earlier or elsewhere, counts as
    # running.
    with tempfile.TemporaryDirectory() as runtime:
        env = dict(os.environ, XDG_RUNTIME_DIR=runtime, XDG_STATE_HOME=runtime + "/state")
        env.pop("QT_QPA_PLATFORM", None)  # the real window on the X screen
        start = time.perf_counter()
        process = subprocess.Popen(launcher + [program], env=env)
        seconds, mapped, drawings = watcher.first_frame(process, start)
        ended_by_itself = not running(process)
        if not ended_by_itself:
            process.send_signal(signal.SIGTERM)
        _, status, usage = os.wait4(process.pid, 0)
        process.returncode = status
        if seconds is None and ended_by_itself:
            sys.exit(f"{program} ended (wait status {status}) after {time.perf_counter() - start:.1f} s"
                     " without a complete frame")
        if seconds is None:
            sys.exit(f"{program} showed no complete frame within {PATIENCE_S} s")
        return seconds * 1000, mapped * 1000, usage.ru_maxrss / 1024, drawings


def spread(values, unit):
    return f"{statistics.median(values):.1f} {unit} ({min(values):.1f}–{max(values):.1f})"


def load_average():
    return " ".join(f"{load:.2f}" for load in os.getloadavg())


def main():
    arguments = sys.argv[1:]
    launcher = []
    if arguments[:1] == ["--launcher"]:
        launcher, arguments = [arguments[1]], arguments[2:]
    runs = int(arguments[0])
    programs = arguments[1:]
    watcher = Watcher()
    load_before = load_average()
    for program in programs:  # warm the page cache and the font cache
        run_once(watcher, program, launcher)
    times = {p: [] for p in programs}
    mapped = {p: [] for p in programs}
    memory = {p: [] for p in programs}
    drawings = {p: [] for p in programs}
    for _ in range(runs):  # side by side, so the machine's moods fall on both alike
        for program in programs:
            ms, mapped_ms, mib, count = run_once(watcher, program, launcher)
            times[program].append(ms)
            mapped[program].append(mapped_ms)
            memory[program].append(mib)
            drawings[program].append(count)

    first = programs[0]
    base_ms = statistics.median(times[first])
    base_mib = statistics.median(memory[first])
    print(f"{'program':<20}{'first frame, median (range)':>30}{'mapped':>10}"
          f"{'peak RSS, median (range)':>30}{'drawings':>10}{'time ×':>8}{'memory ×':>10}")
    for program in programs:
        ms = statistics.median(times[program])
        mib = statistics.median(memory[program])
        print(f"{os.path.basename(program):<20}{spread(times[program], 'ms'):>30}"
              f"{statistics.median(mapped[program]):>7.1f} ms{spread(memory[program], 'MiB'):>30}{statistics.median(drawings[program]):>10g}"
              f"{ms / base_ms:>8.3f}{mib / base_mib:>10.3f}")
    print(f"{runs} alternated runs each; a frame is complete after {QUIET_S * 1000:.0f} ms without"
          f" drawing; load average {load_before} before, {load_average()} after")


if __name__ == "__main__":
    main()
