#!/usr/bin/env python3
"""A recorded window run asks its remote URL beside the start-up: the window shows its first
frame without waiting for the server, the recording keeps what the server answered (or why it
gave nothing, which the log names), and the session replays headless the same.

    window_remote.py HUNCH WORK_DIR CASE

CASE is one of CASES. Run under an X server (the CMake test wraps it in xvfb-run); exit 77
(skipped) without one. Nothing is timed: the driver waits for what the game writes, with
generous limits for a loaded machine.
"""
import json
import os
import socket
import subprocess
import sys
import threading
import time
from pathlib import Path

SEEN = ["FirstOpen=1", "FirstTutLv1=1", "FirstTutLv2=0", "FirstTutLv3=1", "FirstTutLv7=1",
        "CurrentLevel=4", "MaxLevel=4"]


def fail(message):
    sys.exit("FAIL: " + message)


class Server:
    """Answers every connection on a loopback port with `answer(send)`; `None` holds the
    connection open without a byte until the test ends."""

    def __init__(self, answer):
        self.sock = socket.socket()
        self.sock.bind(("127.0.0.1", 0))
        self.sock.listen(4)
        self.sock.settimeout(0.2)
        self.url = f"http://127.0.0.1:{self.sock.getsockname()[1]}/config"
        self.answer = answer
        self.stop = False
        threading.Thread(target=self.accept, daemon=True).start()

    def accept(self):
        while not self.stop:
            try:
                conn, _ = self.sock.accept()
            except socket.timeout:
                continue
            threading.Thread(target=self.serve, args=(conn,), daemon=True).start()

    def serve(self, conn):
        try:
            conn.settimeout(2)
            conn.recv(4096)
            if self.answer is None:
                while not self.stop:
                    time.sleep(0.05)
            else:
                self.answer(lambda b: conn.sendall(b) if not self.stop else
                            (_ for _ in ()).throw(OSError("done")))
        except OSError:
            pass
        finally:
            conn.close()


def whole(body):
    def answer(send):
        send(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\nConnection: close\r\n\r\n" % len(body) + body)
    return answer


def endless_head(send):
    send(b"HTTP/1.1 200 OK\r\n")
    while True:
        send(b"X-Filler: 0123456789\r\n" * 1000)


# What the server does; the start step's "remote" the recording must hold (None: any answer
# text, checked by its value); the log line the run must write, if any; whether the session
# goes on until the remote service answered (else it quits after its first frame).
CASES = {
    # A server that never answers: the first frame does not wait for it, and the session,
    # which ends before asking, was served nothing.
    "held": (None, "off", None, False),
    "answers": (whole(b'{"level_noads": 7, "startapp_enable": 0}'),
                {"answer": '{"level_noads": 7, "startapp_enable": 0}'}, "OnRemoteDone", True),
    "refused": (endless_head, {"error": "the answer has more than 256 header lines"},
                "failed: the answer has more than 256 header lines", True),
}


def main():
    if len(sys.argv) != 4 or sys.argv[3] not in CASES:
        sys.exit(__doc__)
    hunch, work, case = Path(sys.argv[1]), Path(sys.argv[2]), sys.argv[3]
    if not os.environ.get("DISPLAY"):
        print("no X display")
        sys.exit(77)
    answer, remote, line, wait_for_answer = CASES[case]
    subprocess.run(["rm", "-rf", str(work)], check=True)
    data = work / "recorded"
    data.mkdir(parents=True)
    subprocess.run([str(hunch), "--data-dir", str(data), "prefs", "set", *SEEN], check=True,
                   capture_output=True)
    server = Server(answer)
    args = [str(hunch), "--data-dir", str(data), "--screen", "270x480", "--remote", server.url]
    env = dict(os.environ, SDL_AUDIODRIVER="dummy")
    log = data / "log.txt"
    if wait_for_answer:
        game = subprocess.Popen(args, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                text=True)
        deadline = time.monotonic() + 120
        while not (log.exists() and "Fetch " in log.read_text(errors="replace")):
            if game.poll() is not None:
                fail(f"the game ended early: {game.stderr.read()}")
            if time.monotonic() > deadline:
                game.kill()
                fail("the remote service never finished its fetch")
            time.sleep(0.1)
        game.terminate()  # SDL turns it into the window's quit
        _, err = game.communicate(timeout=120)
    else:
        out = subprocess.run(args + ["--quit-after-first-frame"], env=env, capture_output=True,
                             text=True, timeout=120)
        err = out.stderr
        if "first frame:" not in out.stdout:
            fail(f"no first frame: {out.stdout} {err}")
        game = out
    server.stop = True
    if game.returncode != 0:
        fail(f"the windowed game exited {game.returncode}: {err}")
    steps = json.loads((data / "last_session.json").read_text())
    recorded = steps[0]["start"]["remote"]
    if recorded != remote:
        fail(f"the recording's start holds remote {recorded!r}, not {remote!r}")
    text = log.read_text(errors="replace")
    if line and line not in text:
        fail(f"no log line with {line!r}:\n{text[-2000:]}")
    if "fetch from off failed" in text:
        fail("the log blames the service switched off, not the real cause")
    check = subprocess.run([str(hunch), "replay-check", str(data / "last_session.json"), str(data),
                            "--out", str(work / "replayed")], capture_output=True, text=True,
                           timeout=300)
    if check.returncode != 0:
        fail(f"the replay differs: {check.stdout} {check.stderr}")
    print(f"{case}: the recording holds {json.dumps(recorded)} and replays the same")


if __name__ == "__main__":
    main()
