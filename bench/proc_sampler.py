#!/usr/bin/python3
"""CPU time and context switches of one process and its descendants, every thread counted, while it runs;
and, when asked, of the X server beside it over the same window.

Usage: proc_sampler.py [--threads] [--x-server] PID [SECONDS]
Samples every thread of PID and of each process below it every 50 ms until SECONDS have passed (or until
SIGTERM/SIGINT), then prints one line: "cpu_ms=<n> switches=<n> threads=<n> tick_cpu_ms=<n>". With
--x-server the line goes on with "x_cpu_ms=<n> x_switches=<n>": the same figures of the X server (Xvfb or
Xorg) that the sampler finds among the children of its own ancestors (tests/e2e/on_xvfb.sh starts one beside
the bench that runs this), and "with_x_cpu_ms=<n>", the two added up. With --threads, one more line per
thread name that ran or switched in the window: "thread <name> count=<n> cpu_ms=<n> switches=<n>" (threads
of one name summed).

CPU time is the scheduler's own count of each thread's time on a CPU (/proc/PID/task/TID/schedstat, in
nanoseconds), not the 10 ms ticks of /proc/PID/stat (still given as tick_cpu_ms, of PID alone, with its ended
threads). CPU time and context switches (voluntary and involuntary) are kept per thread: a thread that exists
at the start counts from its value then, one that starts within the window counts from zero, and one that ends
counts up to its last sample (what it did between that sample and its end, at most 50 ms, is missed, never
subtracted).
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


def read(path):
    with open(path) as f:
        return f.read()


def children(pid):
    try:
        return [int(child) for tid in os.listdir(f"/proc/{pid}/task")
                for child in read(f"/proc/{pid}/task/{tid}/children").split()]
    except OSError:
        return []


def tree(pid):
    """pid and every live descendant."""
    found, todo = [], [pid]
    while todo:
        current = todo.pop()
        found.append(current)
        todo.extend(children(current))
    return found


def parent(pid):
    try:
        return int(read(f"/proc/{pid}/stat").rsplit(")", 1)[1].split()[1])
    except (OSError, IndexError, ValueError):
        return 0


def x_server():
    """The X server started beside one of this process's ancestors, or None."""
    ancestor = parent(os.getpid())
    while ancestor > 1:
        for child in children(ancestor):
            try:
                if read(f"/proc/{child}/comm").strip() in ("Xvfb", "Xorg"):
                    return child
            except OSError:
                pass
        ancestor = parent(ancestor)
    return None


def thread_samples(pid):
    """Per (process, thread) of pid's tree: (name, cpu ns, switches)."""
    samples = {}
    for member in tree(pid):
        try:
            tids = os.listdir(f"/proc/{member}/task")
        except OSError:
            continue
        for tid in tids:
            base = f"/proc/{member}/task/{tid}"
            try:
                total = 0
                for line in read(f"{base}/status").splitlines():
                    if line.startswith(("voluntary_ctxt_switches", "nonvoluntary_ctxt_switches")):
                        total += int(line.split()[1])
                ns = int(read(f"{base}/schedstat").split()[0])
                samples[(member, tid)] = (read(f"{base}/comm").strip(), ns, total)
            except (OSError, IndexError, ValueError):
                pass  # ended between the listing and the read
    return samples


class Window:
    """The figures of one process tree from the start of the window to its last sample."""

    def __init__(self, pid):
        self.pid = pid
        self.first = thread_samples(pid)
        self.last = dict(self.first)

    def sample(self):
        for key, sample in thread_samples(self.pid).items():
            self.first.setdefault(key, (sample[0], 0, 0))  # started within the window
            self.last[key] = sample

    def cpu_ms(self):
        return sum(self.last[key][1] - self.first[key][1] for key in self.last) // 1_000_000

    def switches(self):
        return sum(self.last[key][2] - self.first[key][2] for key in self.last)


def main():
    args = sys.argv[1:]
    per_thread = "--threads" in args
    with_server = "--x-server" in args
    args = [arg for arg in args if arg not in ("--threads", "--x-server")]
    pid = int(args[0])
    seconds = float(args[1]) if len(args) > 1 else float("inf")
    server = None
    if with_server:
        server_pid = x_server()
        if server_pid is None:
            sys.exit("no X server beside this bench: run it through tests/e2e/on_xvfb.sh")
        server = Window(server_pid)
    stop = []
    signal.signal(signal.SIGTERM, lambda *_: stop.append(1))
    signal.signal(signal.SIGINT, lambda *_: stop.append(1))
    start_cpu = cpu_ticks(pid)
    program = Window(pid)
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
        program.sample()
        if server:
            server.sample()
    line = (f"cpu_ms={program.cpu_ms()} switches={program.switches()} threads={len(program.last)} "
            f"tick_cpu_ms={(last_cpu - start_cpu) * 1000 // TICKS}")
    if server:
        line += (f" x_cpu_ms={server.cpu_ms()} x_switches={server.switches()} "
                 f"with_x_cpu_ms={program.cpu_ms() + server.cpu_ms()}")
    print(line + (" ended" if ended else ""), flush=True)
    if per_thread:
        names = {}
        for key, (name, ns, count) in program.last.items():
            entry = names.setdefault(name, [0, 0, 0])
            entry[0] += 1
            entry[1] += ns - program.first[key][1]
            entry[2] += count - program.first[key][2]
        for name, (count, ns, switched) in sorted(names.items(), key=lambda item: -item[1][2]):
            if ns or switched:
                print(f"thread {name} count={count} cpu_ms={ns // 1_000_000} switches={switched}", flush=True)


if __name__ == "__main__":
    main()
