#!/usr/bin/python3
"""CPU time and context switches of one process, every thread counted, while it runs.

Usage: proc_sampler.py [--threads] PID [SECONDS]
Samples every thread of PID every 50 ms until SECONDS have passed (or until SIGTERM/SIGINT), then prints
one line: "cpu_ms=<n> switches=<n> threads=<n>". With --threads, one more line per thread name that ran or
switched in the window: "thread <name> count=<n> cpu_ms=<n> switches=<n>" (threads of one name summed).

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


def thread_cpu_ticks(pid, tid):
    with open(f"/proc/{pid}/task/{tid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def thread_name(pid, tid):
    with open(f"/proc/{pid}/task/{tid}/comm") as f:
        return f.read().strip()


def thread_samples(pid):
    """Per thread: (name, cpu ticks, switches)."""
    samples = {}
    try:
        tids = os.listdir(f"/proc/{pid}/task")
    except OSError:
        return samples
    for tid in tids:
        try:
            with open(f"/proc/{pid}/task/{tid}/status") as f:
                total = 0
                for line in f:
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
                samples[tid] = (thread_name(pid, tid), thread_cpu_ticks(pid, tid), total)
        except OSError:
            pass  # ended between the listing and the read
    return samples


def main():
    args = sys.argv[1:]
    per_thread = args[:1] == ["--threads"]
    if per_thread:
        args = args[1:]
    pid = int(args[0])
    seconds = float(args[1]) if len(args) > 1 else float("inf")
    stop = []
    signal.signal(signal.SIGTERM, lambda *_: stop.append(1))
    signal.signal(signal.SIGINT, lambda *_: stop.append(1))
    start_cpu = cpu_ticks(pid)
    first = thread_samples(pid)
    last = dict(first)
    last_cpu = start_cpu
    ended = False
    end = time.monotonic() + seconds
    while not stop and time.monotonic() < end:
        time.sleep(min(0.05, max(end - time.monotonic(), 0)))
        try:
            last_cpu = cpu_ticks(pid)
        except OSError:  # the process ended: the window ends with it
            ended = True
            break
        for tid, sample in thread_samples(pid).items():
            first.setdefault(tid, (sample[0], 0, 0))  # started within the window
            last[tid] = sample
    switches = sum(last[tid][2] - first[tid][2] for tid in last)
    cpu_ms = (last_cpu - start_cpu) * 1000 // TICKS
    print(f"cpu_ms={cpu_ms} switches={switches} threads={len(last)}{' ended' if ended else ''}", flush=True)
    if per_thread:
        names = {}
        for tid, (name, ticks, count) in last.items():
            entry = names.setdefault(name, [0, 0, 0])
            entry[0] += 1
            entry[1] += ticks - first[tid][1]
            entry[2] += count - first[tid][2]
        for name, (count, ticks, switched) in sorted(names.items(), key=lambda item: -item[1][2]):
            if ticks or switched:
                print(f"thread {name} count={count} cpu_ms={ticks * 1000 // TICKS} switches={switched}",
                      flush=True)


if __name__ == "__main__":
    main()
