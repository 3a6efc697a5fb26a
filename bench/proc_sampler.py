#!/usr/bin/python3
"""CPU time and context switches of one process, every thread counted, while it runs.

Usage: proc_sampler.py PID [SECONDS]
Samples every thread of PID every 50 ms until SECONDS have passed (or until SIGTERM/SIGINT), then prints
one line: "cpu_ms=<n> switches=<n> threads=<n>".

CPU time (utime + stime) comes from /proc/PID/stat, which already includes threads that have ended.
Context switches (voluntary and involuntary) are kept per thread: a thread that exists at the start
counts from its value then, one that starts within the window counts from zero, and one that ends counts
up to its last sample (the few switches between that sample and its end are missed, never subtracted).
"""
import os
import signal
import sys
import time

TICKS = os.sysconf("SC_CLK_TCK")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])  # utime, stime


def thread_switches(pid):
    counts = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return counts
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                total = 0
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
                counts[tid] = total
        except OSError:
            pass  # ended between the listing and the read
    return counts


def main():
    pid = int(sys.argv[1])
    seconds = float(sys.argv[2]) if len(sys.argv) > 2 else float("inf")
    stop = []
    signal.signal(signal.SIGTERM, lambda *_: stop.append(1))
    signal.signal(signal.SIGINT, lambda *_: stop.append(1))
    start_cpu = cpu_ticks(pid)
    first = thread_switches(pid)
    last = dict(first)
    end = time.monotonic() + seconds
    while not stop and time.monotonic() < end:
        time.sleep(min(0.05, max(end - time.monotonic(), 0)))
        for tid, count in thread_switches(pid).items():
            first.setdefault(tid, 0)  # started within the window
            last[tid] = count
    switches = sum(last[tid] - first[tid] for tid in last)
    cpu_ms = (cpu_ticks(pid) - start_cpu) * 1000 // TICKS
    print(f"cpu_ms={cpu_ms} switches={switches} threads={len(last)}", flush=True)


if __name__ == "__main__":
    main()
