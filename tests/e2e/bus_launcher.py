#!/usr/bin/env python3
"""A session bus as a desktop runs it: the launcher holds the listening socket at a path and hands it to
dbus-daemon (as systemd's socket units and dbus-broker's launcher do), so the socket takes connections from
the launcher's start to its end. When the daemon ends the launcher still holds the socket for a moment
(its own end), taking connections nothing answers, then ends: it removes the socket file when the daemon
ended cleanly and leaves it behind when the daemon was killed.
    bus_launcher.py SOCKET [SECONDS]
prints the daemon's process id, then waits; SECONDS is the moment (0.5 s by default)."""
import os
import socket
import subprocess
import sys
import time

path = sys.argv[1]
moment = float(sys.argv[2]) if len(sys.argv) > 2 else 0.5
if os.path.exists(path):
    os.unlink(path)
listening = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
listening.bind(path)
listening.listen(64)
os.dup2(listening.fileno(), 3, inheritable=True)
environment = dict(os.environ, LISTEN_FDS="1")
daemon = subprocess.Popen(
    ["sh", "-c", 'LISTEN_PID=$$ exec dbus-daemon --session --nofork --address=systemd:'],
    env=environment, pass_fds=(3,))
print(daemon.pid, flush=True)
status = daemon.wait()
time.sleep(moment)  # the launcher's own end
if status == 0:
    os.unlink(path)
