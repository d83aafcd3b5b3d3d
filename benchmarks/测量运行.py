#!/usr/bin/env python3
"""Runs a command and measures it: wall, user and system seconds (its reaped workers
included), and the peak resident memory of the command's own process and of the largest
process below it, sampled from /proc every few milliseconds (each process's high-water mark,
which only grows, so the last sample before it ends is its peak).

Usage: 测量运行.py COMMAND [ARG...]   (extra environment comes from the caller)
Prints one line: wall user system parent_MiB largest_worker_MiB exit_status
"""
import os
import subprocess
import sys
import time


def high_water_kib(pid):
    try:
        with open(f"/proc/{pid}/status", "rb") as f:
            for line in f:
                if line.startswith(b"VmHWM:"):
                    return int(line.split()[1])
    except OSError:
        pass
    return None


def children(pid):
    try:
        with open(f"/proc/{pid}/task/{pid}/children") as f:
            return [int(p) for p in f.read().split()]
    except OSError:
        return []


def main():
    start = time.monotonic()
    process = subprocess.Popen(sys.argv[1:], stdout=subprocess.DEVNULL)
    peaks = {}
    while True:
        for pid in [process.pid] + children(process.pid):
            kib = high_water_kib(pid)
            if kib is not None:
                peaks[pid] = max(peaks.get(pid, 0), kib)
        finished, status, usage = os.wait4(process.pid, os.WNOHANG)
        if finished:
            break
        time.sleep(0.005)
    wall = time.monotonic() - start
    parent = peaks.get(process.pid, 0)
    workers = max((kib for pid, kib in peaks.items() if pid != process.pid), default=0)
    # The largest of all, which the kernel keeps for the command and what it reaped.
    parent = max(parent, usage.ru_maxrss) if not workers else parent
    code = os.waitstatus_to_exitcode(status)
    print(f"{wall:.2f} {usage.ru_utime:.2f} {usage.ru_stime:.2f} {parent / 1024:.0f} {workers / 1024:.0f} {code}")


if __name__ == "__main__":
    main()
