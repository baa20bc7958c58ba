#!/usr/bin/env python3
"""The kill test's reading of the store's write journal: a kill can cut a line anywhere, and the
next run goes on appending after the cut. Only whole records count; a cut one is never read as a
shorter value, and never stops the reading.

    journal_records_test.py
"""
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parent))
from kill_test import expected_values  # noqa: E402


def hexed(text):
    return text.encode().hex()


KEY = hexed("MaxLevel")
BEGIN_35 = f"begin int {KEY} {hexed('35')}\n"
DONE_35 = f"done int {KEY} {hexed('35')}\n"
BEGIN_36 = f"begin int {KEY} {hexed('36')}\n"

# (journal text, committed, in flight): each journal ends the way a kill may leave it.
CASES = [
    ("whole lines", BEGIN_35 + DONE_35, {"MaxLevel": ("int", "35")}, {}),
    ("cut in the value, odd digits", BEGIN_35 + DONE_35 + BEGIN_36[:-2],
     {"MaxLevel": ("int", "35")}, {}),
    ("cut before the newline: four fields, a shorter value", BEGIN_35 + DONE_35[:-3],
     {}, {"MaxLevel": ("int", "35")}),
    ("cut in the key", BEGIN_35 + DONE_35[:12], {}, {"MaxLevel": ("int", "35")}),
    ("a cut line, then the next run's lines", BEGIN_35 + DONE_35[:-3] + BEGIN_36 + DONE_35,
     {"MaxLevel": ("int", "35")}, {}),
    ("the next run begins after a cut and is killed in turn", BEGIN_35 + DONE_35[:-1] + BEGIN_36,
     {}, {"MaxLevel": ("int", "36")}),
    ("a cut deletion", BEGIN_35 + DONE_35 + f"begin del {KEY} \n" + f"done del {KEY}",
     {"MaxLevel": ("int", "35")}, {"MaxLevel": ("del", "")}),
]


def main():
    failures = []
    with tempfile.TemporaryDirectory(prefix="hunch-journal-") as work:
        journal = Path(work) / "journal.txt"
        for name, text, committed, in_flight in CASES:
            journal.write_text(text)
            try:
                got = expected_values(journal)
            except Exception as e:  # the fault itself: a cut line must not stop the reading
                failures.append(f"{name}: {type(e).__name__}: {e}")
                continue
            if got != (committed, in_flight):
                failures.append(f"{name}: read {got}, expected {(committed, in_flight)}")
    for failure in failures:
        print(failure)
    print(f"journal records: {len(CASES) - len(failures)} of {len(CASES)} cases hold")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
