#!/usr/bin/env python3
"""The real game against a preference store in trouble: what the player sees and what is kept.

    states.py HUNCH WORK CASE

A player on day 3 of play, at level 3, starts the game with the store in the state CASE names
(see CASES). The run counts the day (an earned change, with its once-only milestone) and goes
to the background and back (more writes). Every case must start the game at the player's
level, never moved aside or emptied unless the file is damaged, with one log line that says
what is wrong in words; the table says what must be in the file afterwards.

Exit 0 when the case holds, 1 with a line per fault, 77 when this machine cannot make the state
(read-only and full file systems need user namespaces; a read-only file needs a user that file
permissions apply to, made with setpriv when run as root).
"""
import json
import os
import resource
import shutil
import signal
import sqlite3
import subprocess
import sys
from pathlib import Path

SKIP = 77
NOW = "2026-12-03T09:00:00"
PLAYER = {"CurrentLevel": 3, "MaxLevel": 4, "count_login": 2, "login_7_claimed": 1,
          "FirstTutLv2": 0, "FirstTutLv3": 1}
EARNED = {"count_login": 3, "FB_Event_Login_Day_3": 1}  # what this run adds
NOBODY = 65534


class Case:
    def __init__(self, name, sees, kept, says, aside=False, prepare=None, wrap=None, others=None):
        self.name, self.sees, self.kept, self.says = name, sees, kept, says
        self.aside = aside
        self.prepare = prepare or (lambda j: None)  # changes the data dir before the run
        self.wrap = wrap or (lambda j, argv: (argv, None))  # the command line and preexec
        self.others = others  # another program holding the store: a function returning a closer


class Journey:
    def __init__(self, hunch, work):
        self.hunch = Path(hunch).resolve()
        self.work = Path(work).resolve()
        shutil.rmtree(self.work, ignore_errors=True)
        self.data = self.work / "data"
        self.outside = self.work / "outside"  # the log and journals, when the data dir refuses writes
        self.data.mkdir(parents=True)
        self.outside.mkdir()
        self.store = self.data / "prefs.sqlite3"
        self.faults = []

    def hunch_cmd(self, *args):
        return [str(self.hunch), "--data-dir", str(self.data), *args]

    def prefs(self, *args):
        out = subprocess.run(self.hunch_cmd("prefs", *args), capture_output=True, text=True, timeout=60)
        if out.returncode != 0:
            sys.exit(f"prefs {' '.join(args)}: {out.stderr.strip()}")
        return out.stdout

    def stored(self):
        out = subprocess.run([str(self.hunch), "--data-dir", str(self.data), "prefs", "dump"],
                             capture_output=True, text=True, timeout=60)
        return json.loads(out.stdout) if out.returncode == 0 else None

    def set_up_player(self):
        """A player who has been here on two days: a first run makes the files, then the level."""
        self.play([{"until": {"scene": "GamePlay"}, "timeout": 20}], now="2026-12-02T09:00:00")
        self.prefs("set", *[f"{k}={v}" for k, v in PLAYER.items()])
        self.prefs("set-string", "last_day_play=2026-12-02T09:00:00")

    def move_outputs_outside(self):
        """The log and the journals live outside the data dir from now on, so that a data dir
        that refuses writes still tells what happened."""
        for name in ["log.txt", "analytics.jsonl", "social.jsonl", "ads.jsonl", "device.jsonl"]:
            path = self.data / name
            if path.exists():
                shutil.move(str(path), str(self.outside / name))
            else:
                (self.outside / name).touch()
            path.symlink_to(self.outside / name)
            os.chmod(self.outside / name, 0o666)
        os.chmod(self.outside, 0o777)

    def play(self, steps, now=NOW, wrap=None):
        script = self.work / "script.json"
        script.write_text(json.dumps(steps))
        argv = self.hunch_cmd("--headless", "--seed", "7", "--now", now, "--script", str(script))
        preexec = None
        if wrap:
            argv, preexec = wrap(self, argv)
        env = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy")
        out = subprocess.run(argv, env=env, capture_output=True, text=True, timeout=120,
                             preexec_fn=preexec)
        return out

    def log(self):
        path = self.data / "log.txt"
        return path.read_text(errors="replace").splitlines() if path.exists() else []

    def expect(self, condition, message):
        if not condition:
            self.faults.append(message)


# ---- ways to make a state -------------------------------------------------------------------

def as_player(j, argv):
    """Runs as a user that file permissions apply to."""
    if os.geteuid() != 0:
        return argv, None
    for path in [j.work, j.data, j.outside, *j.data.iterdir(), *j.outside.iterdir()]:
        os.lchown(path, NOBODY, NOBODY)
    return ["setpriv", f"--reuid={NOBODY}", f"--regid={NOBODY}", "--clear-groups", *argv], None


def in_namespace(j, argv, mount, after=()):
    """Runs in a user and mount namespace of its own, after the shell lines `mount`, and then
    the lines `after`, which still see the namespace's mounts."""
    line = "; ".join([" && ".join(mount) + ' || exit 99', '"$@"', "status=$?", *after, "exit $status"])
    return ["unshare", "-rm", "sh", "-c", line, "sh", *argv], None


def read_only_file_system(j, argv):
    d = str(j.data)
    return in_namespace(j, argv, [f"mount --bind '{d}' '{d}'", f"mount -o remount,bind,ro '{d}'"])


def full_disk(j, argv):
    """The data dir on a small memory file system, every block of it taken by another file. The
    file system goes with the namespace, so the store is read back from inside."""
    d, keep = str(j.data), str(j.work / "full")
    fill = f"(dd if=/dev/zero of='{d}/filler' bs=4096 2>/dev/null; true)"
    dump = f"'{j.hunch}' --data-dir '{d}' prefs dump > '{j.outside}/after.json'"
    return in_namespace(j, argv, [f"cp -a '{d}' '{keep}'", f"mount -t tmpfs -o size=1m tmpfs '{d}'",
                                  f"cp -a '{keep}/.' '{d}/'", fill], after=[dump])


def file_size_limit(j, argv):
    """No file may grow past 36 KB: the WAL fills up after a few writes, as on a full disk."""
    def limit():
        signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
        resource.setrlimit(resource.RLIMIT_FSIZE, (36864, 36864))
    return argv, limit


def hold_write_lock(j):
    con = sqlite3.connect(str(j.store), isolation_level=None)
    con.execute("BEGIN IMMEDIATE")
    con.execute("INSERT INTO prefs VALUES ('other program', 1) ON CONFLICT DO NOTHING")
    return lambda: (con.execute("ROLLBACK"), con.close())


def hold_full_lock(j):
    con = sqlite3.connect(str(j.store), isolation_level=None)
    con.execute("PRAGMA locking_mode = EXCLUSIVE")
    con.execute("BEGIN EXCLUSIVE")
    con.execute("INSERT INTO prefs VALUES ('other program', 1) ON CONFLICT DO NOTHING")
    return lambda: (con.execute("ROLLBACK"), con.close())


def side_directory(suffix):
    return lambda j: (j.data / ("prefs.sqlite3" + suffix)).mkdir()


def read_only_file(j):
    os.chmod(j.store, 0o444)


def read_only_folder(j):
    for path in j.data.iterdir():
        if not path.is_symlink():
            os.chmod(path, 0o666)
    os.chmod(j.data, 0o555)


def damage(j):
    j.store.write_bytes(b"not a database " * 600)


# kept: "all" (the file holds the player's progress and what the run earned), "none" (the file
# is exactly as before the run), "progress" (the player's progress is intact; the run's own
# changes may or may not have fitted).
CASES = {c.name: c for c in [
    Case("healthy", 3, "all", None),
    Case("locked_for_the_whole_run", 3, "none", "it is locked by another program",
         others=hold_write_lock),
    Case("locked_at_start", 3, "none", "it is locked by another program", others=hold_full_lock),
    Case("read_only_file", 3, "none", "is read-only", prepare=read_only_file, wrap=as_player),
    Case("read_only_folder", 3, "none", "does not let files be written", prepare=read_only_folder,
         wrap=as_player),
    Case("read_only_file_system", 3, "none", "the file system is read-only", wrap=read_only_file_system),
    Case("full_disk", 3, "none", "the disk is full", wrap=full_disk),
    Case("file_size_limit", 3, "progress", "files may not grow past 36864 bytes", wrap=file_size_limit),
    Case("wal_directory", 3, "none", "prefs.sqlite3-wal is a directory, not a file",
         prepare=side_directory("-wal")),
    Case("shm_directory", 3, "none", "prefs.sqlite3-shm is a directory, not a file",
         prepare=side_directory("-shm")),
    Case("journal_directory", 3, "none", "prefs.sqlite3-journal is a directory, not a file",
         prepare=side_directory("-journal")),
    Case("damaged_file", 1, "fresh", "it is not a database", aside=True, prepare=damage),
]}


def can_make(case, j):
    if case.wrap in (read_only_file_system, full_disk):
        probe = subprocess.run(["unshare", "-rm", "sh", "-c", f"mount --bind '{j.work}' '{j.work}'"],
                               capture_output=True)
        return probe.returncode == 0
    if case.wrap is as_player and os.geteuid() == 0:
        return shutil.which("setpriv") is not None
    return True


def run(case, j):
    j.set_up_player()
    before = j.stored()
    j.move_outputs_outside()
    case.prepare(j)
    close_other = case.others(j) if case.others else None
    steps = [{"until": {"scene": "GamePlay"}, "timeout": 20}, {"frames": 2},
             {"expect": {"GamePlayManager.currentLevel": case.sees,
                         "pref:count_login": 3 if case.kept != "fresh" else 1}},
             {"pause": True}, {"frames": 1}, {"pause": False}, {"frames": 5}]
    if case.kept != "fresh":  # the day's milestone is earned and marked at once, whatever the store
        steps.append({"expect": {"pref:FB_Event_Login_Day_3": 1}})
    try:
        out = j.play(steps, wrap=case.wrap)
    finally:
        if close_other:
            close_other()
    j.expect(out.returncode == 0, f"the game exited {out.returncode}: {out.stderr.strip()}")
    if os.geteuid() == 0:
        subprocess.run(["chown", "-R", "0:0", str(j.work)], check=True)
    os.chmod(j.data, 0o755)

    log = j.log()
    j.expect(not any("not an error" in l for l in log), "a log line says \"not an error\"")
    if case.says:
        said = [l for l in log if case.says in l and "prefs:" in l]
        j.expect(len(said) >= 1, f"no log line says {case.says!r}; prefs lines: "
                                 f"{[l for l in log if 'prefs:' in l]}")
    moved = [l for l in log if "moved it aside" in l]
    asides = list(j.data.glob("prefs.sqlite3.corrupt-*"))
    j.expect(bool(asides) == case.aside and bool(moved) == case.aside,
             f"moved aside: {[a.name for a in asides]}, log: {moved}")
    warnings = [l for l in log if l.startswith("warning: prefs: cannot store")]
    j.expect(len(warnings) <= 1, f"a failed write is logged more than once: {warnings}")

    if case.wrap is full_disk:
        dumped = (j.outside / "after.json").read_text() if (j.outside / "after.json").exists() else ""
        after = json.loads(dumped) if dumped.strip() else None
    else:
        after = j.stored()
    j.expect(after is not None, "the store cannot be read after the run")
    if after is None:
        return
    after.pop("other program", None)
    if case.kept == "none":
        j.expect(after == before, f"the file changed: {sorted(set(after.items()) ^ set(before.items()))}")
    elif case.kept == "all":
        for key, value in {**PLAYER, **EARNED}.items():
            j.expect(after.get(key) == value, f"{key} is {after.get(key)!r}, expected {value!r}")
        j.expect("Milestone_Outbox" not in after,
                 f"milestones left undelivered: {after.get('Milestone_Outbox')!r}")
    elif case.kept == "progress":
        for key in ("CurrentLevel", "MaxLevel"):
            j.expect(after.get(key) == PLAYER[key], f"{key} is {after.get(key)!r}")
    elif case.kept == "fresh":
        j.expect(after.get("CurrentLevel", 1) == 1 and "MaxLevel" not in after,
                 f"the fresh store holds {after}")
        j.expect(all(a.read_bytes() == b"not a database " * 600 for a in asides),
                 "the damaged file was not kept as it was")


def main(argv):
    if len(argv) != 3 or argv[2] not in CASES:
        sys.exit(f"usage: states.py HUNCH WORK CASE, CASE one of {', '.join(CASES)}")
    case = CASES[argv[2]]
    j = Journey(argv[0], argv[1])
    if not can_make(case, j):
        print(f"store state {case.name}: this machine cannot make it; skipped")
        return SKIP
    run(case, j)
    for fault in j.faults:
        print(f"store state {case.name}: {fault}")
    if j.faults:
        tail = "\n".join(j.log()[-15:])
        print(f"log tail:\n{tail}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
