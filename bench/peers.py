#!/usr/bin/python3
"""One measurement of the program or of a peer its users would otherwise run, on the same input, for
bench/peers.sh; run on a virtual X display and a session bus of its own (the caller gives both). Prints one
line "key=value ...".

  peers.py copies lumrik LUMRIK [N]       N copies (xclip, as cost_measure.py's copy row makes them), each
  peers.py copies copyq - [N]             left standing until the history keeps it (CopyQ: its monitor
                                          running, its history in a temporary config folder, its debug log
                                          as the program's): the median and worst latency, the CPU ms per
                                          copy of the program (every thread and child) and of the X server,
                                          how many were kept; the resident memory after 10 s idle and after
                                          the copies
  peers.py start lumrik LUMRIK            openbox and a tray host: the start to the first notch panel mapped
  peers.py start copyq -                  ... to CopyQ's tray icon taken in by the tray host; both moments
                                          read from the root window's events as they arrive (xev), so
                                          nothing polls the server while the program starts
  peers.py showhide copyq - [N]           openbox, a tray host, CopyQ with 20 copies: `copyq show` and
                                          `copyq hide` 1.5 s apart, as bench/hover_cycle.sh paces a hover, N
                                          (20) times: CPU ms per cycle of CopyQ (its server and monitor, not
                                          the client of each command) and of the X server, from the
                                          scheduler's time of every thread (proc_sampler.py); CopyQ and the
                                          X server pinned to the cores bench/hover_cycle.sh gives the program
                                          and its X server (LUMRIK_BENCH_CORES, 1,2)
  peers.py calendar lumrik LUMRIK FOLDER  the program with the calendars of FOLDER (one vdir collection per
                                          subfolder), started twice: the
                                          second start (nothing changed since the first) until the program
                                          is quiet, its CPU ms, peak resident memory and seconds until
                                          quiet, beside a start with the calendar off and the first start
  peers.py calendar khal - FOLDER         khal list on the same folders, its cache warm: today and tomorrow
                                          (what the program reads at its start) and the next 14 days, CPU
                                          ms and peak resident memory of each (and the first's wall
                                          seconds); its cache kept in
                                          LUMRIK_PEER_KHAL_CACHE when set
  peers.py follow playerctl - [SECONDS]   the playing test player (as cost_measure.py's music rows start
                                          it) and `playerctl --follow metadata`: its voluntary switches per
                                          second and CPU ms per 30 s
Nothing reaches the internet: the program's market providers point at a closed local port.
"""
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
sys.dont_write_bytecode = True  # nothing left in the source tree
import proc_sampler  # noqa: E402
from cost_measure import KEPT, Program, RootEvents, copy, wait_until, window_text  # noqa: E402
from proc_sampler import tree  # noqa: E402

TICK_MS = 1000 / os.sysconf("SC_CLK_TCK")


def cpu_ms(pid, with_children=True):
    """utime + stime of pid (every thread; with the children it has reaped when with_children)."""
    try:
        with open(f"/proc/{pid}/stat") as f:
            fields = f.read().rsplit(")", 1)[1].split()
    except OSError:
        return 0.0
    ticks = int(fields[11]) + int(fields[12])
    if with_children:
        ticks += int(fields[13]) + int(fields[14])
    return ticks * TICK_MS


def tree_cpu_ms(pid, skip=()):
    return sum(cpu_ms(member) for member in tree(pid) if member not in skip)


def status_kb(pid, key):
    try:
        with open(f"/proc/{pid}/status") as f:
            for line in f:
                if line.startswith(key + ":"):
                    return int(line.split()[1])
    except OSError:
        pass
    return 0


def x_server():
    """The Xvfb of this display: on_xvfb.sh started it beside this script."""
    server = proc_sampler.x_server()
    if server is None:
        sys.exit("no Xvfb beside this script: run it through tests/e2e/on_xvfb.sh")
    return server


def visible(*query):
    return subprocess.run(["xdotool", "search", "--onlyvisible", *query], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


class Desktop:
    """openbox and, when asked, a tray host at the bottom right (as bench/hover_cycle.sh sets them up); a
    client the display turned away at its start is started again."""

    def __init__(self, tray=False):
        self.processes = []
        wm_check = lambda: b"window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                           capture_output=True).stdout
        self._start(["openbox"], wm_check, "openbox")
        if tray:
            self._start(["trayer", "--edge", "bottom", "--align", "right", "--widthtype", "pixel", "--width",
                         "120", "--height", "28"], lambda: visible("--class", "trayer"), "the tray host")

    def _start(self, command, ready, name):
        for _ in range(6):
            process = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            if wait_until(lambda: ready() or process.poll() is not None, limit=5, pace=0.05) and \
                    process.poll() is None:
                self.processes.append(process)
                return
            process.terminate()  # turned away, or stuck without its window: another try
            process.wait()
        sys.exit(f"{name} did not start")

    def stop(self):
        for process in reversed(self.processes):
            process.terminate()
            try:
                process.wait(5)
            except subprocess.TimeoutExpired:  # openbox caught the signal at its start and went on
                process.kill()
                process.wait()


class LogCount:
    """Counts a marker in a growing log file, reading only what was added since the last look; a log its
    writer rotated (moved aside, a new one begun) is read to its end, then the new one from its start."""

    def __init__(self, path, marker):
        self.path, self.marker = path, marker
        self.file, self.count, self.tail = None, 0, b""

    def _read(self):
        added = self.file.read()
        text = self.tail + added
        self.count += text.count(self.marker)
        self.tail = text[-(len(self.marker) - 1):] if len(self.marker) > 1 else b""

    def __call__(self):
        if self.file is None:
            try:
                self.file = open(self.path, "rb")
            except OSError:
                return self.count
        self._read()
        try:
            rotated = os.stat(self.path).st_ino != os.fstat(self.file.fileno()).st_ino
        except OSError:
            rotated = False
        if not rotated and os.fstat(self.file.fileno()).st_size < self.file.tell():
            self.file.seek(0)  # cut short where it lies
            self.tail = b""
        if rotated:
            self._read()  # what was written before the move
            self.file.close()
            self.file, self.tail = None, b""
            return self()
        return self.count


class CopyQ:
    """CopyQ's server with a home of its own; its debug log in a file."""

    def __init__(self):
        self.work = tempfile.mkdtemp(prefix="copyq-peer-")
        env = dict(os.environ)
        env.update(HOME=self.work, XDG_CONFIG_HOME=f"{self.work}/config", XDG_DATA_HOME=f"{self.work}/data",
                   XDG_CACHE_HOME=f"{self.work}/cache", XDG_RUNTIME_DIR=f"{self.work}/runtime",
                   COPYQ_LOG_LEVEL="DEBUG", COPYQ_LOG_FILE=f"{self.work}/log")
        os.makedirs(f"{self.work}/runtime", mode=0o700)
        self.env = env
        self.process = None
        self.kept = LogCount(f"{self.work}/log", b"New item: Adding")

    def launch(self, cores=None):
        """Starts the server (on those cores when given) and returns at once."""
        pinned = ["taskset", "-c", cores] if cores else []
        self.process = subprocess.Popen([*pinned, "copyq"], env=self.env, stdout=subprocess.DEVNULL,
                                        stderr=subprocess.DEVNULL)

    def start(self, cores=None):
        """Starts the server (on those cores when given); returns the seconds to its tray icon mapped."""
        started = time.monotonic()
        self.launch(cores)
        while not visible("--class", "^copyq$"):
            if self.process.poll() is not None:
                sys.exit("copyq ended at its start")
            if time.monotonic() - started > 30:
                sys.exit("copyq showed no tray icon")
            time.sleep(0.01)
        return time.monotonic() - started

    def client(self, *arguments):
        return subprocess.run(["copyq", *arguments], env=self.env, capture_output=True, text=True, timeout=30)

    def monitoring(self):
        return any(b"monitorClipboard" in open(f"/proc/{pid}/cmdline", "rb").read()
                   for pid in tree(self.process.pid)[1:] if os.path.exists(f"/proc/{pid}/cmdline"))

    def stop(self):
        if self.process and self.process.poll() is None:
            try:
                self.client("exit")
                self.process.wait(10)
            except (subprocess.TimeoutExpired, OSError):
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.work, ignore_errors=True)


def start_lumrik_clipboard(binary):
    program = Program(binary, {"clipboardEnabled": "true", "intelligenceEnabled": "true"})
    program.start()
    return program, LogCount(program.log_path, KEPT)


def start_copyq(cores=None):
    peer = CopyQ()
    peer.start(cores)
    if not wait_until(peer.monitoring, limit=10, pace=0.05):
        sys.exit("copyq's clipboard monitor did not start")
    return peer, peer.kept


def measure_copies(who, binary, count=1000):
    desktop = Desktop(tray=True)
    program, kept = start_lumrik_clipboard(binary) if who == "lumrik" else start_copyq()
    pid = program.process.pid
    server = x_server()
    try:
        time.sleep(10)  # idle after the start: the memory a user pays while nothing happens
        idle_kb = sum(status_kb(member, "VmRSS") for member in tree(pid))
        idle_main_kb = status_kb(pid, "VmRSS")
        before, x_before, kept_before = tree_cpu_ms(pid), cpu_ms(server, False), kept()
        millis = []
        for i in range(count):
            seen = kept()
            started = time.monotonic()
            copy(f"latency copy {i} {time.time_ns()}")
            if wait_until(lambda: kept() > seen, limit=5):
                millis.append((time.monotonic() - started) * 1000)
            else:
                millis.append(float("inf"))
        time.sleep(1.5)  # the last copy's work done
        spent, x_spent = tree_cpu_ms(pid) - before, cpu_ms(server, False) - x_before
        after_kb = sum(status_kb(member, "VmRSS") for member in tree(pid))
        after_main_kb = status_kb(pid, "VmRSS")
        history = ""
        if who == "copyq":
            history = f" history_items={program.client('count').stdout.strip() or 0}"
        print(f"copy_ms={statistics.median(millis):.1f} worst_ms={max(millis):.0f} "
              f"cpu_ms_per_copy={spent / count:.2f} x_cpu_ms_per_copy={x_spent / count:.2f} "
              f"kept={kept() - kept_before}{history} rss_idle_mb={idle_main_kb / 1024:.1f} "
              f"rss_idle_all_mb={idle_kb / 1024:.1f} rss_after_mb={after_main_kb / 1024:.1f} "
              f"rss_after_all_mb={after_kb / 1024:.1f} copies={count}")
    finally:
        program.stop()
        desktop.stop()


def measure_start(who, binary):
    """Milliseconds from the program's exec to its first notch panel mapped (CopyQ: its tray icon taken in by
    the tray host, which maps it at once), from the root window's events: the names of the windows that
    came are asked only once they have."""
    desktop = Desktop(tray=True)
    program = None
    events = None
    try:
        xdotool_home = ["xdotool", "mousemove", "--sync", "960", "700"]
        subprocess.run(xdotool_home, check=True)
        events = RootEvents()
        if who == "lumrik":
            program = Program(binary, {}, logging=None)
            kind = "MapNotify"

            # The panel itself where it maps on the root, or the frame a window manager put it in.
            def matches(window, parent):
                framed = [child for _, what, child, frame in list(events.events)
                          if what == "ReparentNotify" and frame == window]
                return any("Lumrik Notch" in window_text(each, "WM_NAME") for each in [window, *framed])
        else:
            program = CopyQ()
            kind = "ReparentNotify"
            matches = lambda window, parent: parent is not None and \
                "copyq" in window_text(window, "WM_CLASS").lower()
        started = time.monotonic()
        program.launch()
        seen = []

        def arrived():
            if program.process.poll() is not None:
                sys.exit(f"{who} ended at its start")
            moment = events.first(kind, matches, started)
            if moment is not None:
                seen.append(moment)
            return bool(seen)

        if not wait_until(arrived, limit=30, pace=0.05):
            sys.exit(f"{who} showed nothing within 30 s")
        print(f"start_ms={(seen[0] - started) * 1000:.0f}")
    finally:
        if events:
            events.stop()
        if program:
            program.stop()
        desktop.stop()


def measure_showhide(who, binary, cycles=20):
    if who != "copyq":
        sys.exit("showhide measures CopyQ; the program's hover is bench/hover_cycle.sh")
    cores = os.environ.get("LUMRIK_BENCH_CORES", "1,2")
    subprocess.run(["taskset", "-a", "-p", "-c", cores, str(x_server())], check=True, stdout=subprocess.DEVNULL)
    desktop = Desktop(tray=True)
    peer = None
    try:
        peer, kept = start_copyq(cores)
        for i in range(20):
            seen = kept()
            copy(f"shown copy {i}")
            wait_until(lambda: kept() > seen, limit=5)

        # Each showing is read from the server's own log afterwards: no tool of the bench (a window search
        # costs the X server as much as a showing) runs while the cycles are measured.
        raised = LogCount(f"{peer.work}/log", b"Raising window")

        def cycle(empty=False):
            if not empty:
                peer.client("show")
            time.sleep(1.5)
            if not empty:
                peer.client("hide")
            time.sleep(1.5)

        def measured(empty=False):
            # The server's tree (its monitor too); each command's client is a process of its own, not counted.
            sampler = subprocess.Popen([f"{HERE}/proc_sampler.py", "--x-server", str(peer.process.pid)],
                                       stdout=subprocess.PIPE, text=True)
            time.sleep(0.2)  # its first sample taken
            for _ in range(cycles):
                cycle(empty)
            sampler.terminate()
            return dict(item.split("=") for item in sampler.communicate()[0].split() if "=" in item)

        cycle()  # the first showing pays for what is made once
        if not wait_until(lambda: raised() >= 1, limit=10):
            sys.exit("copyq's window did not show")
        before = raised()
        sampled = measured()
        shown = raised() - before
        if shown != cycles:
            sys.exit(f"copyq's window showed in {shown} of {cycles} cycles")
        # The self-check: the same cycles opening nothing cost next to nothing.
        empty = measured(empty=True)
        spent, x_spent = int(sampled["cpu_ms"]), int(sampled["x_cpu_ms"])
        empty_total = (int(empty["cpu_ms"]) + int(empty["x_cpu_ms"])) / cycles
        print(f"showhide_cpu_ms={spent / cycles:.1f} x_cpu_ms={x_spent / cycles:.1f} "
              f"with_x_cpu_ms={(spent + x_spent) / cycles:.1f} "
              f"switches={int(sampled['switches']) / cycles:.1f} empty_with_x_cpu_ms={empty_total:.1f} "
              f"cycles={cycles}")
        if empty_total >= 1:
            print(f"SELF-CHECK FAILED: an empty copyq cycle costs {empty_total:.1f} ms", file=sys.stderr)
    finally:
        if peer:
            peer.stop()
        desktop.stop()


def quiet_after(pid, limit=120, still=2.0):
    """Waits until pid spent no CPU for `still` seconds; the seconds it took, or None past the limit."""
    started = time.monotonic()
    last, since = cpu_ms(pid), time.monotonic()
    while time.monotonic() - started < limit:
        time.sleep(0.1)
        now = cpu_ms(pid)
        if now > last:
            last, since = now, time.monotonic()
        elif time.monotonic() - since >= still:
            return since - started
    return None


def lumrik_start_cost(binary, settings):
    """CPU ms and peak resident KB of a start until the program is quiet, the program, and the seconds until
    it went quiet."""
    program = Program(binary, settings, logging=None)
    try:
        program.start()
        wall = quiet_after(program.process.pid)
        if wall is None:
            sys.exit("the program never went quiet")
        return cpu_ms(program.process.pid), status_kb(program.process.pid, "VmHWM"), program, wall
    except BaseException:
        program.stop()
        raise


def measure_calendar(who, binary, folder):
    folder = os.path.realpath(folder)
    if who == "khal":
        measure_khal(folder)
        return
    settings = {"calendarEnabled": "true", "calendar.folders": f'["{folder}"]', "cryptoEnabled": "false",
                "stocksEnabled": "false"}
    # The first start reads every file and keeps what it read; the second finds nothing changed.
    cold_cpu, cold_peak, first, cold_wall = lumrik_start_cost(binary, settings)
    first.process.send_signal(signal.SIGTERM)
    first.process.wait(30)
    second = Program(binary, settings, logging=None)
    second.work, second.env = first.work, first.env
    try:
        second.start()
        wall = quiet_after(second.process.pid)
        if wall is None:
            sys.exit("the program never went quiet")
        cpu, peak = cpu_ms(second.process.pid), status_kb(second.process.pid, "VmHWM")
    finally:
        second.stop()
    cpu_off, peak_off, bare, _ = lumrik_start_cost(binary, {"calendarEnabled": "false", "cryptoEnabled": "false",
                                                             "stocksEnabled": "false"})
    bare.stop()
    print(f"start_cpu_ms={cpu:.0f} peak_mb={peak / 1024:.1f} start_wall_s={wall:.2f} "
          f"calendar_off_cpu_ms={cpu_off:.0f} calendar_off_peak_mb={peak_off / 1024:.1f} "
          f"first_start_cpu_ms={cold_cpu:.0f} first_start_peak_mb={cold_peak / 1024:.1f} "
          f"first_start_wall_s={cold_wall:.2f}")


def khal_config(work, folders, zone):
    collections = "".join(f"[[c{i}]]\npath = {path}\n" for i, path in enumerate(folders))
    with open(f"{work}/khal.conf", "w") as f:
        f.write(f"[calendars]\n{collections}[locale]\ntimeformat = %H:%M\ndateformat = %Y-%m-%d\n"
                f"longdateformat = %Y-%m-%d\ndatetimeformat = %Y-%m-%d %H:%M\n"
                f"longdatetimeformat = %Y-%m-%d %H:%M\ndefault_timezone = {zone}\nlocal_timezone = {zone}\n"
                f"[sqlite]\npath = {work}/khal.db\n")
    return f"{work}/khal.conf"


def measure_khal(folder):
    # Its cache may be kept between runs (LUMRIK_PEER_KHAL_CACHE): its first run over a large folder takes
    # minutes, and only the next one is measured.
    kept = os.environ.get("LUMRIK_PEER_KHAL_CACHE")
    work = kept or tempfile.mkdtemp(prefix="khal-peer-")
    os.makedirs(work, exist_ok=True)
    try:
        # The folder holds one collection per subfolder, as the program reads it.
        collections = sorted(entry.path for entry in os.scandir(folder) if entry.is_dir())
        config = khal_config(work, collections, os.environ.get("TZ", "Europe/Berlin"))
        env = dict(os.environ, HOME=work, XDG_CONFIG_HOME=f"{work}/config", XDG_DATA_HOME=f"{work}/data",
                   LC_ALL="C.UTF-8")
        listing = ["khal", "-c", config, "list", "today"]
        subprocess.run(listing + ["14d"], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=True,
                       timeout=3600)  # fills its cache

        def run(days):
            """CPU ms, peak resident MB and lines of one listing of that many days from today."""
            command = ["/usr/bin/time", "-f", "%U %S %M %e", *listing, f"{days}d"]
            done = subprocess.run(command, env=env, capture_output=True, text=True, check=True, timeout=600)
            user, system, peak, wall = done.stderr.strip().splitlines()[-1].split()
            return (float(user) + float(system)) * 1000, int(peak) / 1024, len(done.stdout.splitlines()), float(wall)

        # Today and tomorrow, what the program reads at its start; and a fortnight.
        cpu, peak, lines, wall = run(2)
        fortnight_cpu, fortnight_peak, fortnight_lines, _ = run(14)
        print(f"start_cpu_ms={cpu:.0f} peak_mb={peak:.1f} start_wall_s={wall:.2f} lines={lines} "
              f"fortnight_cpu_ms={fortnight_cpu:.0f} fortnight_peak_mb={fortnight_peak:.1f} "
              f"fortnight_lines={fortnight_lines}")
    finally:
        if not kept:
            shutil.rmtree(work, ignore_errors=True)


def measure_follow(who, binary, seconds=30):
    if who != "playerctl":
        sys.exit("follow measures playerctl; the program's side is cost_measure.py music LUMRIK 30 0")
    work = tempfile.mkdtemp(prefix="playerctl-peer-")
    player_env = dict(os.environ, FAKE_MPRIS_ANNOUNCE_SECONDS="10")
    player = subprocess.Popen(["/usr/bin/python3", f"{ROOT}/tests/e2e/fake_mpris.py", f"{work}/calls",
                               "Bench Song", "Bench Artist", f"file://{ROOT}/tests/fixtures/music/cover.png",
                               "Playing"], env=player_env)
    follow = None
    try:
        owned = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
                 "org.freedesktop.DBus.GetNameOwner", "string:org.mpris.MediaPlayer2.fakeplayer"]
        if not wait_until(lambda: subprocess.run(owned, stdout=subprocess.DEVNULL,
                                                 stderr=subprocess.DEVNULL).returncode == 0, pace=0.05):
            sys.exit("the player did not start")
        out = open(f"{work}/follow", "wb")
        follow = subprocess.Popen(["playerctl", "--player=fakeplayer", "--follow", "metadata"], stdout=out,
                                  stderr=subprocess.DEVNULL)
        if not wait_until(lambda: os.path.getsize(f"{work}/follow") > 0, limit=10, pace=0.05):
            sys.exit("playerctl printed nothing")
        time.sleep(10)  # as the program's music row: its start over
        sampled = subprocess.run([f"{HERE}/proc_sampler.py", str(follow.pid), str(seconds)], capture_output=True,
                                 text=True, check=True).stdout.split()
        figures = dict(item.split("=") for item in sampled if "=" in item)
        switches = int(figures["switches"])
        print(f"all_switches_per_s={switches / seconds:.1f} cpu_ms={float(figures['cpu_ms']) * 30 / seconds:.0f} "
              f"lines={sum(1 for _ in open(f'{work}/follow', 'rb'))} seconds={seconds}")
    finally:
        if follow:
            follow.terminate()
            follow.wait()
        player.terminate()
        player.wait()
        shutil.rmtree(work, ignore_errors=True)


def main():
    what, who, binary, *rest = sys.argv[1:]
    measures = {"copies": measure_copies, "start": measure_start, "showhide": measure_showhide,
                "calendar": measure_calendar, "follow": measure_follow}
    if what == "calendar":
        measure_calendar(who, binary, *rest)
        return
    measures[what](who, binary, *[int(value) for value in rest])


if __name__ == "__main__":
    main()
