#!/usr/bin/python3
"""One measurement of the real program for bench/cost_table.sh, run on a virtual X display and a session bus
of its own (the caller gives both); prints one line "key=value ..." of figures.

  cost_measure.py start LUMRIK            start to the first notch panel mapped
  cost_measure.py copy LUMRIK [N]         N copies (xclip), each left standing until the history keeps it:
                                          the time from starting xclip to the program's "Clipboard kept"
  cost_measure.py stood LUMRIK MS [N]     N copies, each standing MS ms before the next: how many are kept
  cost_measure.py fast LUMRIK [N]         N copies one right after the other: how many are kept
  cost_measure.py music LUMRIK [SECONDS] [PAINTS]
                                          a playing player (tests/e2e/fake_mpris.py, announcing a volume
                                          every 10 s), the notch closed: the GUI thread's voluntary
                                          switches and the widget paints per second, the D-Bus calls the
                                          program makes to the player and the bus per minute; with PAINTS 0
                                          (no painting log) the GUI thread's voluntary switches, every
                                          thread's switches per second and the CPU ms per 30 s instead
  cost_measure.py idle LUMRIK [SECONDS] [SETTLE]
                                          every area on, no PipeWire server: context switches and CPU time
                                          of all threads over SECONDS (300), after SETTLE s (40) of settling;
                                          a long SETTLE measures the steady state, once the retries towards
                                          the unreachable price servers have backed off
  cost_measure.py switcher LUMRIK [OPENS] [WINDOWS] [PRICES] [COMPOSITED] [WHO]
                                          openbox, xcompmgr (none when COMPOSITED is 0, xcompmgr -c with its
                                          client shadows when it is c) and WINDOWS (20) xlogo
                                          windows: the window switcher opened
                                          with Super+Tab, held 0.3 s and let go (switching) OPENS (30) times, the
                                          program's CPU time per opening (every thread, and children it
                                          reaped), less what it spends idle over as long, and the display's
                                          beside it (x_cpu_ms, the same way: the X server's with the
                                          compositor's, where one runs); prices off unless PRICES is 1
                                          (the defaults: coins on the closed notch); without prices, then
                                          the same for alttab (when installed) on the same keys and windows
                                          (alttab_open_cpu_ms, alttab_x_cpu_ms); with a compositor the
                                          X server's and the compositor's follow apart (x_server_cpu_ms,
                                          compositor_cpu_ms, alttab's prefixed). WHO (both) is lumrik or
                                          alttab to measure one of them; with LUMRIK_BENCH_PERF set to a
                                          file, perf record -g samples the program's openings there
                                          (LUMRIK_BENCH_PERF_OPTIONS: other perf record options)
  cost_measure.py picker LUMRIK [PICKS] [COMPOSITED]
                                          openbox (and xcompmgr -c when COMPOSITED is 1), a blue desktop, the
                                          notch closed: the colour picker's shortcut to the loupe's window
                                          mapped, PICKS (10) times (Esc ends each), the median; then the same
                                          for gpick -p (when installed): its start to its window mapped
Nothing reaches the internet: every service the program asks points at a closed local port.
"""
import os
import queue
import re
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

sys.dont_write_bytecode = True  # nothing left in the source tree
from proc_sampler import x_server  # noqa: E402

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(HERE)
KEPT = b"Clipboard kept ["
WAIT = 30  # seconds: the limit of every wait for the program


def wait_until(condition, limit=WAIT, pace=0.001):
    end = time.monotonic() + limit
    while not condition():
        if time.monotonic() > end:
            return False
        time.sleep(pace)
    return True


class Program:
    """The program with a home of its own, its log in a file."""

    def __init__(self, binary, settings, logging="com.quorvanta.app.*.debug=true"):
        self.work = tempfile.mkdtemp(prefix="lumrik-cost-")
        env = dict(os.environ)
        env.update(HOME=self.work, XDG_CONFIG_HOME=f"{self.work}/config", XDG_DATA_HOME=f"{self.work}/data",
                   XDG_CACHE_HOME=f"{self.work}/cache", XDG_RUNTIME_DIR=f"{self.work}/runtime")
        env.pop("QT_LOGGING_RULES", None)
        if logging:
            env["QT_LOGGING_RULES"] = logging
        # Every service the program asks points at a closed local port: nothing leaves the machine.
        for service in ("COINBASE_BASE_URL", "KRAKEN_BASE_URL", "DEXSCREENER_BASE_URL", "RELAY_BASE_URL",
                        "FRANKFURTER_BASE_URL", "CURRENCY_API_URL", "CURRENCY_API_FALLBACK_URL",
                        "YAHOO_CHART_BASE_URL", "YAHOO_SEARCH_BASE_URL", "LRCLIB_BASE_URL"):
            env[f"LUMRIK_{service}"] = "http://127.0.0.1:9"
        os.makedirs(f"{self.work}/runtime", mode=0o700)
        os.makedirs(f"{self.work}/config/Lumrik")
        os.makedirs(f"{self.work}/Downloads")
        os.makedirs(f"{self.work}/data/applications")
        with open(f"{self.work}/data/applications/fakeplayer.desktop", "w") as f:
            f.write("[Desktop Entry]\nType=Application\nName=Fake Player\nExec=true\n"
                    "Categories=AudioVideo;Audio;Player;\n")
        body = ",\n".join(f'  "{key}": {value}' for key, value in {"onboardingCompleted": "true", **settings}.items())
        with open(f"{self.work}/config/Lumrik/defaults.conf", "w") as f:
            f.write("{\n" + body + "\n}\n")
        self.env = env
        self.binary = binary
        self.process = None
        self.log_path = f"{self.work}/log"

    def launch(self):
        """Starts the program and returns at once."""
        self.log = open(self.log_path, "wb")
        self.process = subprocess.Popen([self.binary], stdout=self.log, stderr=subprocess.STDOUT, env=self.env)

    def start(self):
        started = time.monotonic()
        self.launch()
        while subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "Lumrik Notch"],
                             stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL).returncode != 0:
            if self.process.poll() is not None:
                sys.exit("the program ended:\n" + open(self.log_path, errors="replace").read())
            time.sleep(0.01)
        return time.monotonic() - started

    def log_bytes(self):
        with open(self.log_path, "rb") as f:
            return f.read()

    def kept(self):
        return self.log_bytes().count(KEPT)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.send_signal(signal.SIGTERM)
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        shutil.rmtree(self.work, ignore_errors=True)


def copy(text):
    """Puts text on the clipboard with xclip; returns once xclip owns the selection (its parent ended)."""
    subprocess.run(["xclip", "-selection", "clipboard"], input=text.encode(), check=True)


def clipboard_program(binary):
    program = Program(binary, {"clipboardEnabled": "true", "intelligenceEnabled": "true"})
    program.start()
    time.sleep(3)  # the start-up's own work done; not a synchronisation, a quiet start for the figures
    return program


def measure_copy(binary, count=30):
    program = clipboard_program(binary)
    try:
        millis = []
        for i in range(count):
            before = program.kept()
            started = time.monotonic()
            copy(f"latency copy {i} {time.time_ns()}")
            if not wait_until(lambda: program.kept() > before, limit=5):
                millis.append(float("inf"))
                continue
            millis.append((time.monotonic() - started) * 1000)
        print(f"copy_ms={statistics.median(millis):.0f} worst_ms={max(millis):.0f} copies={count}")
    finally:
        program.stop()


def measure_stood(binary, stand_ms, count=100):
    program = clipboard_program(binary)
    try:
        before = program.kept()
        for i in range(count):
            copy(f"standing copy {i} {time.time_ns()}")
            time.sleep(stand_ms / 1000)  # xclip owns the selection from before it returned
        time.sleep(1.5)  # the last copy stands on; any look still armed runs out
        print(f"stood_kept={program.kept() - before} copies={count} stand_ms={stand_ms}")
    finally:
        program.stop()


def measure_fast(binary, count=10000):
    program = clipboard_program(binary)
    try:
        before = program.kept()
        started = time.monotonic()
        for i in range(count):
            copy(f"fast copy {i}")
        seconds = time.monotonic() - started
        time.sleep(1.5)
        print(f"fast_kept={program.kept() - before} copies={count} seconds={seconds:.0f}")
    finally:
        program.stop()


def voluntary_switches(pid, tid):
    with open(f"/proc/{pid}/task/{tid}/status") as f:
        for line in f:
            if line.startswith("voluntary_ctxt_switches"):
                return int(line.split()[1])
    return 0


PAINT = re.compile(rb"qt\.widgets\.painting: Painting and flushing ")


def measure_music(binary, seconds=30, paints=1):
    # The painting log costs time of its own: without it (paints 0) the CPU time of every thread is measured.
    program = Program(binary, {"musicEnabled": "true"},
                      logging="com.quorvanta.app.*.debug=false\nqt.widgets.painting=true" if paints else None)
    calls = f"{program.work}/calls"
    open(calls, "w").close()
    player_env = dict(program.env, FAKE_MPRIS_ANNOUNCE_SECONDS="10")
    player = subprocess.Popen(["/usr/bin/python3", f"{ROOT}/tests/e2e/fake_mpris.py", calls, "Bench Song",
                               "Bench Artist", f"file://{ROOT}/tests/fixtures/music/cover.png", "Playing"],
                              env=player_env)
    owned = ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/org/freedesktop/DBus",
             "org.freedesktop.DBus.GetNameOwner", "string:org.mpris.MediaPlayer2.fakeplayer"]
    monitor = None
    try:
        if not wait_until(lambda: subprocess.run(owned, stdout=subprocess.DEVNULL,
                                                 stderr=subprocess.DEVNULL).returncode == 0, pace=0.05):
            sys.exit("the player did not start")
        subprocess.run(["xdotool", "mousemove", "--sync", "900", "900"], check=True)
        program.start()
        time.sleep(10)  # the track shown, the cover read, the start-up's pools wound down
        pid = program.process.pid
        monitor_log = open(f"{program.work}/monitor", "wb")
        monitor = subprocess.Popen(["dbus-monitor", "--session", "type='method_call'"], stdout=monitor_log,
                                   stderr=subprocess.DEVNULL)
        time.sleep(1)
        paints_before = len(PAINT.findall(program.log_bytes()))
        switches_before = voluntary_switches(pid, pid)
        if paints:
            time.sleep(seconds)
        else:
            out = subprocess.run([f"{HERE}/proc_sampler.py", str(pid), str(seconds)], capture_output=True, text=True,
                                 check=True).stdout.split()
            sampled = dict(item.split("=") for item in out if "=" in item)
        switches = voluntary_switches(pid, pid) - switches_before
        painted = len(PAINT.findall(program.log_bytes())) - paints_before
        monitor.terminate()
        monitor.wait()
        with open(f"{program.work}/monitor", "rb") as f:
            text = f.read()
        player_calls = text.count(b"path=/org/mpris/MediaPlayer2;")
        list_names = text.count(b"member=ListNames")
        if not paints:
            print(f"wakeups_per_s={switches / seconds:.1f} all_switches_per_s={int(sampled['switches']) / seconds:.1f} "
                  f"cpu_ms={float(sampled['cpu_ms']) * 30 / seconds:.0f}")
            return
        print(f"wakeups_per_s={switches / seconds:.1f} paints_per_s={painted / seconds:.1f} "
              f"player_calls_per_min={player_calls * 60 / seconds:.1f} listnames_per_min={list_names * 60 / seconds:.1f}")
    finally:
        if monitor and monitor.poll() is None:
            monitor.kill()
        player.terminate()
        player.wait()
        program.stop()


def measure_idle(binary, seconds=300, settle=40):
    settings = {key: "true" for key in ("clipboardEnabled", "intelligenceEnabled", "musicEnabled", "calendarEnabled",
                                        "converterEnabled", "cryptoEnabled", "stocksEnabled", "altTabEnabled",
                                        "downloadNotificationsEnabled", "clockTimerHUDEnabled")}
    settings["altTabTrigger"] = '"command"'
    program = Program(binary, settings, logging=None)
    try:
        program.start()
        copy('{"bench":[1,2,3],"idle":true}')
        time.sleep(settle)  # the copy read and its suggestions settled, the start-up's pools wound down
        out = subprocess.run([f"{HERE}/proc_sampler.py", str(program.process.pid), str(seconds)],
                             capture_output=True, text=True, check=True).stdout.split()
        figures = dict(item.split("=") for item in out if "=" in item)
        print(f"idle_switches={figures['switches']} idle_cpu_ms={figures['cpu_ms']} seconds={seconds} "
              f"settle={settle}")
    finally:
        program.stop()


def process_cpu_ms(pid):
    """utime + stime of every thread of pid, ended ones too, and of the children it reaped."""
    with open(f"/proc/{pid}/stat") as f:
        fields = f.read().rsplit(")", 1)[1].split()
    return sum(int(field) for field in fields[11:15]) * 1000 / os.sysconf("SC_CLK_TCK")


def visible(name):
    return subprocess.run(["xdotool", "search", "--onlyvisible", "--name", name], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


class RootEvents:
    """The root window's events as xev prints them (its children's maps and reparents, its properties), each
    with the moment it arrived: a window seen coming without asking the X server anything while it comes."""

    def __init__(self):
        self.process = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure", "-event",
                                         "property"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                                        text=True)
        self.events = []  # (seconds, kind, window, parent)
        self._header = None
        self._matched = {}
        threading.Thread(target=self._read, daemon=True).start()
        # Ready once a property set on the root comes back through it (set again until it does: xev may not
        # listen yet).
        def heard():
            subprocess.run(["xprop", "-root", "-f", "_LUMRIK_BENCH_READY", "8s", "-set", "_LUMRIK_BENCH_READY",
                            "1"], check=True)
            return wait_until(lambda: any(kind == "PropertyNotify" for _, kind, _, _ in self.events), limit=0.2)

        if not wait_until(heard, limit=10):
            sys.exit("xev saw nothing on the root window")

    def _read(self):
        for line in self.process.stdout:
            header = re.match(r"(\w+) event, serial", line)
            if header:
                self._header = (time.monotonic(), header.group(1))
                if self._header[1] == "PropertyNotify":
                    self.events.append((*self._header, None, None))
                continue
            detail = re.search(r"window (0x[0-9a-f]+)(?:, parent (0x[0-9a-f]+))?", line)
            if self._header and detail and line.startswith("    event "):
                self.events.append((*self._header, int(detail.group(1), 16),
                                    int(detail.group(2), 16) if detail.group(2) else None))
                self._header = None

    def first(self, kind, matches, after):
        """The moment of the first event of that kind after a moment whose window matches, or None; each
        window is asked about once."""
        for seconds, what, window, parent in list(self.events):
            if what != kind or seconds < after or window is None:
                continue
            key = (window, parent)
            if key not in self._matched:
                self._matched[key] = matches(window, parent)
            if self._matched[key]:
                return seconds
        return None

    def count(self, kind):
        return sum(1 for _, what, window, _ in list(self.events) if what == kind and window is not None)

    def stop(self):
        self.process.terminate()
        self.process.wait()


def window_text(window, prop):
    return subprocess.run(["xprop", "-id", str(window), prop], capture_output=True, text=True).stdout


class MapCount(RootEvents):
    """The maps and unmaps of windows on the root, counted as they arrive: a switcher's window seen coming and
    going without asking the X server anything."""

    @property
    def maps(self):
        return self.count("MapNotify")

    @property
    def unmaps(self):
        return self.count("UnmapNotify")


def switcher_cycles(pid, modifier, shown, gone, opens, server=None):
    """CPU milliseconds of pid per opening of a switcher (modifier+Tab held, then let go), less its idle CPU
    over as long, the same of the display (server: the X server's pid, or a list of it and the
    compositor's; None without one) and of each process of the display apart, in the list's order; None
    when an opening never showed."""
    servers = [] if not server else server if isinstance(server, list) else [server]

    def cpu():
        return [process_cpu_ms(pid)] + [process_cpu_ms(s) for s in servers]

    def cycle():
        subprocess.run(["xdotool", "keydown", modifier, "key", "Tab"], check=True)
        ok = wait_until(shown, limit=5, pace=0.005)
        time.sleep(0.3)  # held while the person looks: the entrance plays out
        subprocess.run(["xdotool", "keyup", modifier], check=True)
        return ok and wait_until(gone, limit=5, pace=0.005)

    if not cycle():  # the first opening pays for what is made once
        return None, None, []
    time.sleep(1)
    started, before = time.monotonic(), cpu()
    for _ in range(opens):
        if not cycle():
            return None, None, []
        time.sleep(0.2)  # the closing motion over: openings never overlap
    seconds, after = time.monotonic() - started, cpu()
    time.sleep(seconds)
    rested = cpu()
    program, *display = (((after[i] - before[i]) - (rested[i] - after[i])) / opens for i in range(len(after)))
    return program, sum(display) if server else None, display


def measure_switcher(binary, opens=30, count=20, prices=0, composited="1", who="both"):
    openbox = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    # A compositor, as on most desktops: the switcher's panel fades in over the desktop.
    composited = str(composited)
    compositor = subprocess.Popen(["xcompmgr"] + (["-c"] if composited == "c" else []),
                                  stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) \
        if composited != "0" and shutil.which("xcompmgr") else None
    windows = []
    program = None
    try:
        wait_until(lambda: b"window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                          capture_output=True).stdout)
        for i in range(count):
            windows.append(subprocess.Popen(["xlogo", "-geometry", f"160x120+{40 + (i % 10) * 180}+{100 + (i // 10) * 600}"]))
        wait_until(lambda: len(subprocess.run(["xdotool", "search", "--onlyvisible", "--class", "xlogo"],
                                              capture_output=True).stdout.split()) >= count)
        # The display's cost counted whole: the X server's and, where one runs, the compositor's, which
        # draws every frame of a fade again.
        server = [x_server()] + ([compositor.pid] if compositor else [])
        figures = []

        def apart(prefix, display):
            # With a compositor, x_cpu_ms is the sum of the X server's and the compositor's: each apart.
            if len(display) < 2:
                return []
            return [f"{prefix}x_server_cpu_ms={display[0]:.2f}", f"{prefix}compositor_cpu_ms={display[1]:.2f}"]

        # Each opening is seen from the program's log and the maps of its window, never by polling the
        # server (xdotool search walks every window: its cost would be the server's figure).
        watch = MapCount()
        marks = {}

        def shown():
            return program.log_bytes().count(b"Window switcher: panel shown") if program else 0

        def closed():
            return program.log_bytes().count(b"Window switcher: closed") if program else 0

        def mark():
            marks.update(maps=watch.maps, unmaps=watch.unmaps, shown=shown(), closed=closed())
            return True

        if who in ("both", "lumrik"):
            settings = {"altTabEnabled": "true", "altTabTrigger": '"command"'}
            if not prices:
                settings.update(cryptoEnabled="false", stocksEnabled="false")
            program = Program(binary, settings)
            program.start()
            if not wait_until(lambda: b"through a key grab" in program.log_bytes()):
                sys.exit("the switcher never listened")
            time.sleep(3)  # the start-up's own work done; a quiet start for the figures

            def opened():
                return shown() > marks["shown"]

            def gone():
                return closed() > marks["closed"] and watch.unmaps > marks["unmaps"]

            perf = None
            if os.environ.get("LUMRIK_BENCH_PERF"):
                perf = subprocess.Popen(["perf", "record"] + os.environ.get("LUMRIK_BENCH_PERF_OPTIONS", "-g").split() +
                                        ["-q", "-o", os.environ["LUMRIK_BENCH_PERF"], "-p", str(program.process.pid)],
                                        stdout=subprocess.DEVNULL)
            mark()
            lumrik, x, display = switcher_cycles(program.process.pid, "super", opened, lambda: gone() and mark(),
                                                 opens, server)
            if perf:
                perf.send_signal(signal.SIGINT)
                perf.wait()
            program.stop()
            program = None
            figures.append(f"switcher_open_cpu_ms={lumrik:.2f}" if lumrik is not None else "switcher_failed=1")
            if x is not None:
                figures.append(f"x_cpu_ms={x:.2f}")
                figures += apart("", display)
        if who in ("both", "alttab") and shutil.which("alttab") and not prices:
            # Super+Tab as the program's (openbox keeps Alt+Tab for itself).
            peer = subprocess.Popen(["alttab", "-mk", "Super_L", "-mm", "64"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
            try:
                time.sleep(1)  # its grab taken
                mark()
                cost, x, display = switcher_cycles(peer.pid, "super", lambda: watch.maps > marks["maps"],
                                                   lambda: watch.unmaps > marks["unmaps"] and mark(), opens, server)
                figures.append(f"alttab_open_cpu_ms={cost:.2f}" if cost is not None else "alttab_failed=1")
                if x is not None:
                    figures.append(f"alttab_x_cpu_ms={x:.2f}")
                    figures += apart("alttab_", display)
            finally:
                peer.terminate()
                peer.wait()
        watch.stop()
        figures = " ".join(figures)
        print(f"{figures} opens={opens} windows={count}")
    finally:
        if program:
            program.stop()
        for window in windows:
            window.terminate()
        if compositor:
            compositor.terminate()
            compositor.wait()
        openbox.terminate()
        openbox.wait()


class MapWatch:
    """The maps of windows on the root (xev over the root's substructure), each stamped as it arrives."""

    def __init__(self):
        self.process = subprocess.Popen(["stdbuf", "-oL", "xev", "-root", "-event", "substructure"],
                                        stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.maps = queue.Queue()
        threading.Thread(target=self._read, daemon=True).start()

    def _read(self):
        for line in self.process.stdout:
            if line.startswith("MapNotify event"):
                self.maps.put(time.monotonic())

    def first_map_after(self, started, limit=5):
        """Seconds from started to the first map after it; None when none came within limit."""
        end = time.monotonic() + limit
        while True:
            try:
                stamp = self.maps.get(timeout=max(0.0, end - time.monotonic()))
            except queue.Empty:
                return None
            if stamp >= started:
                return stamp - started

    def drain(self):
        while not self.maps.empty():
            self.maps.get_nowait()

    def stop(self):
        self.process.terminate()
        self.process.wait()


def measure_picker(binary, picks=10, composited=0):
    openbox = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    compositor = subprocess.Popen(["xcompmgr", "-c"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL) \
        if composited and shutil.which("xcompmgr") else None
    program = None
    watch = None
    try:
        wait_until(lambda: b"window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"],
                                                          capture_output=True).stdout)
        # A desktop colour of its own, as a wallpaper gives: over Xvfb's black root the black notch and what
        # lies beneath it could not be told apart, and the picker would wait for its bound.
        subprocess.run(["xsetroot", "-solid", "#3465A4"], check=True)
        program = Program(binary, {"colorPickerShortcutEnabled": "true"})
        program.start()
        time.sleep(3)  # the start-up's own work done
        watch = MapWatch()
        time.sleep(0.5)  # xev listening
        count = lambda text: program.log_bytes().count(text)
        lumrik = []
        for pick in range(1, picks + 1):
            watch.drain()
            started = time.monotonic()
            subprocess.run(["xdotool", "key", "ctrl+alt+super+c"], check=True)
            mapped = watch.first_map_after(started)
            if mapped is None or not wait_until(lambda: count(b"Loupe shown") >= pick, limit=5):
                sys.exit("the shortcut brought up no loupe:\n" + program.log_bytes().decode(errors="replace"))
            lumrik.append(mapped * 1000)
            subprocess.run(["xdotool", "key", "Escape"], check=True)
            if not wait_until(lambda: count(b"Rest over") >= pick, limit=5):
                sys.exit("the pick did not end")
            time.sleep(0.3)  # the notch back and at rest
        program.stop()
        program = None
        figures = f"picker_loupe_ms={statistics.median(lumrik):.1f}"
        if shutil.which("gpick"):
            home = tempfile.mkdtemp(prefix="gpick-cost-")
            peer = []
            try:
                for _ in range(picks):
                    watch.drain()
                    started = time.monotonic()
                    process = subprocess.Popen(["gpick", "-p"], env=dict(os.environ, HOME=home),
                                               stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
                    mapped = watch.first_map_after(started)
                    process.terminate()
                    process.wait()
                    if mapped is None:
                        break
                    peer.append(mapped * 1000)
                    time.sleep(0.3)
            finally:
                shutil.rmtree(home, ignore_errors=True)
            figures += f" gpick_window_ms={statistics.median(peer):.1f}" if len(peer) == picks else " gpick_failed=1"
        print(f"{figures} picks={picks} composited={composited}")
    finally:
        if watch:
            watch.stop()
        if program:
            program.stop()
        if compositor:
            compositor.terminate()
            compositor.wait()
        openbox.terminate()
        openbox.wait()


def measure_start(binary):
    program = Program(binary, {}, logging=None)
    try:
        print(f"start_ms={program.start() * 1000:.0f}")
    finally:
        program.stop()


def main():
    what, binary, *rest = sys.argv[1:]
    numbers = [int(value) if value.isdigit() else value for value in rest]
    {"start": measure_start, "copy": measure_copy, "stood": measure_stood, "fast": measure_fast,
     "music": measure_music, "idle": measure_idle, "switcher": measure_switcher,
     "picker": measure_picker}[what](binary, *numbers)


if __name__ == "__main__":
    main()
