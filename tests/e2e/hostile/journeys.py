#!/usr/bin/env python3
"""Journeys of the real game against hostile inputs; each must end with the game running on,
one clear log line and nothing stored lost.

    journeys.py HUNCH DATA_DIR CASE [--address-limit MB]

CASE: counters (stored counters at the 32-bit limits), type_rule (a stored row another tool
wrote as a real number), the remote cases (REMOTE_CASES: values out of any range,
stored as served and used by their meaning), slow_server (a server
sending one byte every half second), endless_server (a body that never ends), or one of the
header cases (HEADER_CASES: an answer whose head never ends, in one way or another).

--address-limit runs the game with that much address space (as a phone gives it), so a fault
that grows the game shows as an abort, not as a slow machine. Sanitizer builds reserve far more
address space than they use and are run without it.
"""
import json
import os
import resource
import socket
import sqlite3
import subprocess
import sys
import threading
import time
from pathlib import Path

INT_MAX, INT_MIN = 2147483647, -2147483648
SEEN = ["FirstOpen=1", "FirstTutLv1=1", "FirstTutLv2=0", "FirstTutLv3=1", "FirstTutLv7=1"]


class Journey:
    def __init__(self, hunch, data):
        self.hunch, self.data = Path(hunch), Path(data)
        if self.data.exists():
            subprocess.run(["rm", "-rf", str(self.data)], check=True)
        self.data.mkdir(parents=True)

    def prefs(self, *args):
        out = subprocess.run([str(self.hunch), "--data-dir", str(self.data), "prefs", *args],
                             capture_output=True, text=True, timeout=60)
        if out.returncode != 0:
            sys.exit(f"prefs {' '.join(args)}: {out.stderr.strip()}")
        return out.stdout

    def stored(self):
        return json.loads(self.prefs("dump"))

    address_limit = None  # bytes, or None

    def limit_address_space(self):
        if self.address_limit:
            resource.setrlimit(resource.RLIMIT_AS, (self.address_limit, self.address_limit))

    def play(self, steps, *options, timeout=90):
        script = self.data / "script.json"
        script.write_text(json.dumps(steps))
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        start = time.monotonic()
        try:
            out = subprocess.run([str(self.hunch), "--headless", "--data-dir", str(self.data), "--seed", "7",
                                  "--now", "2026-12-01T09:00:00", "--script", str(script), *options],
                                 env=env, capture_output=True, text=True, timeout=timeout,
                                 preexec_fn=self.limit_address_space)
        except subprocess.TimeoutExpired:
            sys.exit(f"the game was still running {timeout} s later; log:\n{self.log_tail()}")
        if out.returncode != 0:
            sys.exit(f"the game exited {out.returncode}: {out.stderr.strip()}\n{self.log_tail()}")
        return time.monotonic() - start

    def log(self):
        path = self.data / "log.txt"
        return path.read_text(errors="replace").splitlines() if path.exists() else []

    def log_tail(self):
        return "\n".join(self.log()[-20:])

    def one_line(self, text):
        lines = [l for l in self.log() if text in l]
        expect(len(lines) == 1, f"expected one log line with {text!r}, found {lines!r}")


def expect(condition, message):
    if not condition:
        sys.exit(message)


class Server:
    """A loopback server that answers each connection with `answer(send)` for at most 30 s."""

    def __init__(self, answer):
        self.sock = socket.socket()
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen(4)
        self.sock.settimeout(0.2)
        self.port = self.sock.getsockname()[1]
        self.answer = answer
        self.stop = False
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        deadline = time.monotonic() + 120
        while not self.stop and time.monotonic() < deadline:
            try:
                conn, _ = self.sock.accept()
            except socket.timeout:
                continue
            threading.Thread(target=self.serve, args=(conn,), daemon=True).start()

    def serve(self, conn):
        conn.settimeout(2)
        try:
            conn.recv(4096)
            until = time.monotonic() + 30
            self.answer(lambda b: conn.sendall(b) if time.monotonic() < until and not self.stop else
                        (_ for _ in ()).throw(OSError("done")))
        except OSError:
            pass
        finally:
            conn.close()

    @property
    def url(self):
        return f"http://127.0.0.1:{self.port}/config"


def counters(j):
    j.prefs("set", *SEEN, "CurrentLevel=4", f"MaxLevel={INT_MIN}", f"cpa_count_sesion={INT_MAX}",
            f"time_play={INT_MAX}", f"count_login={INT_MAX}", "login_7_claimed=1",
            f"count_rewardads={INT_MAX}")
    j.prefs("set-string", "last_day_play=2026-11-30T09:00:00")
    j.play([
        {"until": {"scene": "GamePlay"}, "timeout": 20},
        {"wait": 3},
        {"pause": True}, {"frames": 1}, {"pause": False},
        {"click": "#GamePlayManager.ClickButtonHint"},
        {"until": {"GamePlayManager.useHint": True}, "timeout": 8},
        {"click": "#GamePlayManager.ClickButtonMenu"},
        {"until": {"scene": "Menu1"}, "timeout": 5},
        {"wait": 2},
        {"expect": {"text:Menu1/Canvas/Progress/Count": "0"}},
    ])
    stored = j.stored()
    for key in ("cpa_count_sesion", "time_play", "count_login", "count_rewardads"):
        expect(stored.get(key) == INT_MAX, f"{key} is {stored.get(key)}, not held at {INT_MAX}")
    expect(json.loads(stored["DATABASE"])["timePlay"] >= 0, "the record's play time wrapped")


def type_rule(j):
    j.prefs("set", *SEEN, "CurrentLevel=5", "MaxLevel=7", "KeyStar=4", "MusicMute=1")
    db = sqlite3.connect(j.data / "prefs.sqlite3")
    db.execute("PRAGMA ignore_check_constraints = ON")
    db.execute("UPDATE prefs SET value = 1.5 WHERE key = 'KeyStar'")
    db.commit()
    db.close()
    j.play([{"until": {"scene": "GamePlay", "GamePlayManager.currentLevel": 5}, "timeout": 20},
            {"expect": {"pref:MaxLevel": 7, "pref:MusicMute": 1, "pref:KeyStar": None}}])
    expect(not list(j.data.glob("prefs.sqlite3.corrupt-*")), "the store was moved aside")
    expect(j.stored().get("MaxLevel") == 7, "progress lost")


# What the server serves, what must be stored (as served: the meaning of a value is decided where
# it is used) and the log lines of the later start's boot that shows how it was used.
REMOTE_CASES = {
    "remote_wait": ({"startapp_enable": 1, "time_load_startapp": INT_MAX},
                    {"time_load_startapp": INT_MAX},
                    ["'time_load_startapp' = 2147483647 is past the longest boot wait; waiting 15 s",
                     "time_load_startapp_15"]),
    "remote_minus_one": ({"startapp_enable": -1, "time_load_startapp": 1},
                         {"startapp_enable": -1},
                         ["startapp_enable true", "time_load_startapp_1"]),
    "remote_unread": ({"startapp_enable": 0, "ads_interval_ios": -7, "level_active_shop": 1e12,
                       "imposter_enable": 3},
                      {"ads_interval_ios": -7, "level_active_shop": INT_MAX, "imposter_enable": 3},
                      []),
}


def remote_case(name):
    served, stored, lines = REMOTE_CASES[name]

    def journey(j):
        j.prefs("set", *SEEN, "CurrentLevel=4", "MaxLevel=4")
        remote = j.data / "remote.json"
        remote.write_text(json.dumps(served))
        fields = {f"RemoteConfigControl.{k}": v for k, v in stored.items()}
        j.play([{"until": {"scene": "GamePlay"}, "timeout": 20},
                {"expect": {**{f"pref:{k}": v for k, v in stored.items()}, **fields}}],
               "--remote", str(remote))
        for line in lines:
            j.one_line(line)
        expect(not [l for l in j.log() if "is outside" in l], "a served value was held to a range")
    return journey


def slow_server(j):
    def trickle(send):
        send(b"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")
        while True:
            send(b"{")
            time.sleep(0.5)

    server = Server(trickle)
    j.prefs("set", *SEEN, "CurrentLevel=4", "MaxLevel=4")
    seconds = j.play([{"until": {"scene": "GamePlay"}, "timeout": 20}, {"wait": 1}], "--remote", server.url,
                     timeout=40)
    server.stop = True
    j.one_line("no whole answer within 5 s")
    expect(seconds < 20, f"the boot took {seconds:.0f} s")


def endless_server(j):
    def endless(send):
        send(b"HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n")
        block = b" " * 65536
        while True:
            send(block)

    server = Server(endless)
    j.prefs("set", *SEEN, "CurrentLevel=4", "MaxLevel=4")
    j.play([{"until": {"scene": "GamePlay"}, "timeout": 20}, {"wait": 1}], "--remote", server.url, timeout=40)
    server.stop = True
    j.one_line("body is larger than 262144 bytes")


def endless(head, unit):
    """An answer that starts with `head` and repeats `unit` for as long as the game reads."""
    def answer(send):
        send(head)
        block = unit * max(1, 65536 // len(unit))
        while True:
            send(block)
    return answer


def dripping(head, unit):
    """`head`, then one `unit` every half second."""
    def answer(send):
        send(head)
        while True:
            send(unit)
            time.sleep(0.5)
    return answer


# What the server sends, the log line that must name why the fetch failed, and whether the run
# is recorded (a recording fetches the answer once, before the session, and must still name the
# real cause). In every case the game boots into play on its stored values, within the fetch's
# deadline.
HEADER_CASES = {
    "header_endless_line": (endless(b"HTTP/1.1 200 OK\r\nX-Filler: ", b"a"),
                            "headers are larger than 65536 bytes", False),
    "header_thousands": (endless(b"HTTP/1.1 200 OK\r\n", b"X-Filler: 0123456789\r\n"),
                         "more than 256 header lines", False),
    "header_huge_status": (endless(b"HTTP/1.1 200 ", b"O"), "headers are larger than 65536 bytes",
                           False),
    "header_dripping": (dripping(b"HTTP/1.1 200 OK\r\nX-Drip: ", b"a"), "no whole answer within 5 s",
                        False),
    "header_recorded": (endless(b"HTTP/1.1 200 OK\r\n", b"X-Filler: 0123456789\r\n"),
                        "more than 256 header lines", True),
}


def header_case(name):
    answer, cause, recorded = HEADER_CASES[name]

    def journey(j):
        server = Server(answer)
        j.prefs("set", *SEEN, "CurrentLevel=4", "MaxLevel=4")
        record = ["--record", str(j.data / "session.json")] if recorded else []
        seconds = j.play([{"until": {"scene": "GamePlay"}, "timeout": 20}, {"wait": 1},
                          {"expect": {"GamePlayManager.currentLevel": 4}}],
                         "--remote", server.url, *record, timeout=40)
        server.stop = True
        j.one_line(f"fetch from '{server.url}' failed: ")
        j.one_line(cause)
        expect(seconds < 20, f"the boot took {seconds:.0f} s")
        expect(j.stored().get("MaxLevel") == 4, "progress lost")
    return journey


CASES = {f.__name__: f for f in (counters, type_rule, slow_server, endless_server)}
CASES.update({name: remote_case(name) for name in REMOTE_CASES})
CASES.update({name: header_case(name) for name in HEADER_CASES})

if __name__ == "__main__":
    args = sys.argv[1:]
    limit = None
    if len(args) == 5 and args[3] == "--address-limit":
        limit = int(args[4]) * 1024 * 1024
        args = args[:3]
    if len(args) != 3 or args[2] not in CASES:
        sys.exit(__doc__)
    Journey.address_limit = limit
    CASES[args[2]](Journey(args[0], args[1]))
