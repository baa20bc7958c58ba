#!/usr/bin/env python3
"""A milestone across runs that are killed or have no services: each channel gets it once.

    milestone_runs.py HUNCH DATA_DIR

A player reaches the third day of play in a run whose services check fails (the analytics
channel never opens) and that is then killed; a second run that day fails its check too and is
killed at a moment of its boot; the next day the check passes. The day-3 milestone must reach
the analytics service once and the social service once over all runs, and never again after.
The kills come at whatever moment they come: what is checked holds for any of them.
"""
import json
import os
import signal
import subprocess
import sys
import time
from pathlib import Path

EVENT = "FB_Event_Login_Day_3"


class Player:
    def __init__(self, hunch, data):
        self.hunch, self.data = Path(hunch), Path(data)
        subprocess.run(["rm", "-rf", str(self.data)], check=True)
        self.data.mkdir(parents=True)
        self.env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        self.kills = 0

    def prefs(self, *args):
        out = subprocess.run([str(self.hunch), "--data-dir", str(self.data), "prefs", *args],
                             capture_output=True, text=True, timeout=60)
        if out.returncode != 0:
            sys.exit(f"prefs {' '.join(args)}: {out.stderr.strip()}")
        return out.stdout

    def start(self, now, services, steps):
        script = self.data / "script.json"
        script.write_text(json.dumps(steps))
        return subprocess.Popen([str(self.hunch), "--headless", "--data-dir", str(self.data), "--seed", "3",
                                 "--now", now, "--services", services, "--script", str(script)],
                                env=self.env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def log_length(self):
        path = self.data / "log.txt"
        return len(path.read_text(errors="replace").splitlines()) if path.exists() else 0

    def kill_once_logged(self, game, text, after_line):
        """Kills the game once its log, past `after_line`, holds `text`; a run that ends first
        has ended as a kill would have left it, minus the kill."""
        deadline = time.monotonic() + 60
        while game.poll() is None and time.monotonic() < deadline:
            lines = (self.data / "log.txt").read_text(errors="replace").splitlines()[after_line:] \
                if (self.data / "log.txt").exists() else []
            if any(text in line for line in lines):
                game.send_signal(signal.SIGKILL)
                self.kills += 1
                break
            time.sleep(0.002)
        game.wait(timeout=60)

    def run_to_end(self, now, services):
        game = self.start(now, services, [{"until": {"scene": "GamePlay"}, "timeout": 20}, {"frames": 10}])
        if game.wait(timeout=120) != 0:
            sys.exit(f"the run of {now} with services {services} failed; see {self.data / 'log.txt'}")

    def sent(self, journal):
        path = self.data / journal
        lines = path.read_text().splitlines() if path.exists() else []
        return sum(1 for line in lines if json.loads(line).get("name") == EVENT)


def main(argv):
    if len(argv) != 2:
        sys.exit("usage: milestone_runs.py HUNCH DATA_DIR")
    p = Player(*argv)
    p.run_to_end("2026-12-01T09:00:00", "ok")
    p.run_to_end("2026-12-02T09:00:00", "ok")

    # Day 3 without services: killed once the run has settled (the social service is ready
    # one frame after start; the analytics channel never is).
    settled = [{"until": {"scene": "GamePlay"}, "timeout": 20}, {"frames": 10}, {"log": "settled"},
               {"until": {"pref:never": 1}, "timeout": 300}]
    before = p.log_length()
    p.kill_once_logged(p.start("2026-12-03T09:00:00", "fail", settled), "settled", before)
    faults = []
    stored = json.loads(p.prefs("dump"))
    if stored.get(EVENT) != 1:
        faults.append(f"the day-3 mark is {stored.get(EVENT)!r} after the run that reached it")

    # The same day again, still without services, killed as soon as the day is counted.
    before = p.log_length()
    p.kill_once_logged(p.start("2026-12-03T12:00:00", "fail", settled), "count login :3", before)

    # The next day the services are back; and once more.
    p.run_to_end("2026-12-04T09:00:00", "ok")
    p.run_to_end("2026-12-04T18:00:00", "ok")

    analytics, social = p.sent("analytics.jsonl"), p.sent("social.jsonl")
    if analytics != 1:
        faults.append(f"the analytics service got {EVENT} {analytics} times")
    if social != 1:
        faults.append(f"the social service got {EVENT} {social} times")
    stored = json.loads(p.prefs("dump"))
    if "Milestone_Outbox" in stored:
        faults.append(f"still waiting to be sent: {stored['Milestone_Outbox']!r}")
    for fault in faults:
        print(f"milestone runs: {fault}")
    print(f"milestone runs: {p.kills} kills, analytics {analytics}, social {social}")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
