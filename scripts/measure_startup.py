#!/usr/bin/env python3
"""Starts programs on the current display, turn by turn, and measures each run from the start
of the process to its first frame (the program ends there, as MIREVA_EXIT_AFTER_FIRST_FRAME
asks) and its peak resident memory. Prints the medians and their ratios to the first program.

Usage: measure_startup.py RUNS PROGRAM [PROGRAM...]
"""
import os
import statistics
import subprocess
import sys
import tempfile
import time

PATIENCE_S = 20


def run_once(program):
    # A fresh runtime folder each time, so no copy, earlier or elsewhere, counts as running.
    with tempfile.TemporaryDirectory() as runtime:
        env = dict(os.environ, MIREVA_EXIT_AFTER_FIRST_FRAME="1", XDG_RUNTIME_DIR=runtime)
        start = time.perf_counter()
        process = subprocess.Popen([program], env=env)
        while True:
            pid, status, usage = os.wait4(process.pid, os.WNOHANG)
            if pid:
                break
            if time.perf_counter() - start > PATIENCE_S:
                process.kill()
                sys.exit(f"{program} showed no first frame within {PATIENCE_S} s")
            time.sleep(0.0005)
        elapsed = time.perf_counter() - start
        if os.waitstatus_to_exitcode(status) != 0:
            sys.exit(f"{program} ended with status {status}")
        return elapsed * 1000, usage.ru_maxrss / 1024


def main():
    runs = int(sys.argv[1])
    programs = sys.argv[2:]
    for program in programs:  # warm the page cache and the font cache
        run_once(program)
    times = {p: [] for p in programs}
    memory = {p: [] for p in programs}
    for _ in range(runs):  # side by side, so the machine's moods fall on both alike
        for program in programs:
            ms, mib = run_once(program)
            times[program].append(ms)
            memory[program].append(mib)

    first = programs[0]
    base_ms = statistics.median(times[first])
    base_mib = statistics.median(memory[first])
    print(f"{'program':<22}{'first frame (ms)':>18}{'peak RSS (MiB)':>16}{'time ×':>9}{'memory ×':>10}")
    for program in programs:
        ms = statistics.median(times[program])
        mib = statistics.median(memory[program])
        print(f"{os.path.basename(program):<22}{ms:>18.1f}{mib:>16.1f}"
              f"{ms / base_ms:>9.3f}{mib / base_mib:>10.3f}")
    print(f"medians of {runs} runs each")


if __name__ == "__main__":
    main()
