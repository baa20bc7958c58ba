#!/usr/bin/env bash
# A headless session recorded with a report saved on the way: its replay matches, a copy with
# one move shifted replays to a reported difference, and a copy with a broken line or an
# unknown step is refused with one line and exit 2.
#   recording_errors.sh HUNCH WORK_DIR SCRIPT
set -u
hunch=$1 work=$2 script=$3
rec=$work/recorded
rm -rf "$work" && mkdir -p "$rec"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
"$hunch" --data-dir "$rec" prefs set CurrentLevel=4 MaxLevel=4 FirstTutLv1=1 FirstTutLv2=0 FirstTutLv3=1 \
  FirstTutLv7=1 count_rewardads=2 >/dev/null || exit 2
"$hunch" --headless --data-dir "$rec" --screen 540x960 --set GameManager.maxLevel=10 --seed 7 \
  --now 2026-12-01T09:00:00 --record "$rec/session.json" --script "$script" || { echo "FAIL: the session"; exit 1; }

for f in recording.json log.txt screenshot.png; do
  [ -s "$rec/reports/on-the-card/$f" ] || { echo "FAIL: the report has no $f"; exit 1; }
done
grep -q '"type":"toast","text":"Report saved: reports/on-the-card"' "$rec/device.jsonl" ||
  { echo "FAIL: no toast for the report"; exit 1; }

"$hunch" replay-check "$rec/session.json" "$rec" --out "$work/same" || { echo "FAIL: the replay differs"; exit 1; }

# edit LINE_PATTERN REPLACEMENT OUT: replaces the middle line of the stroke's moves.
edit() {
  python3 - "$rec/session.json" "$3" "$1" "$2" <<'PY'
import sys
src, out, pattern, replacement = sys.argv[1:]
lines = open(src).read().split("\n")
hits = [i for i, l in enumerate(lines) if pattern in l]
i = hits[len(hits) // 2]
lines[i] = replacement + ("," if lines[i].endswith(",") else "")
open(out, "w").write("\n".join(lines))
PY
}
edit '"finger": "move"' '{"finger": "move", "at": [20, 40]}' "$work/shifted.json"
out=$("$hunch" replay-check "$work/shifted.json" "$rec" --out "$work/shifted")
status=$?
echo "$out"
[ $status -eq 1 ] && echo "$out" | grep -q "^first difference: " ||
  { echo "FAIL: the shifted move was not reported (status $status)"; exit 1; }

# refused FILE WORD: the run exits 2 with one line on stderr that holds WORD.
refused() {
  rm -rf "$work/refused" && mkdir -p "$work/refused"
  err=$("$hunch" --headless --data-dir "$work/refused" --script "$1" 2>&1 >/dev/null)
  status=$?
  echo "$err"
  [ $status -eq 2 ] || { echo "FAIL: $1 gave status $status, not 2"; exit 1; }
  [ "$(printf '%s\n' "$err" | grep -c .)" -eq 1 ] || { echo "FAIL: not one line"; exit 1; }
  echo "$err" | grep -q -- "$2" || { echo "FAIL: the error does not say '$2'"; exit 1; }
  [ ! -e "$work/refused/prefs.sqlite3" ] || { echo "FAIL: the store was opened"; exit 1; }
}
edit '"finger": "move"' '{"finger": "move", "at": [20, 40]' "$work/broken.json"
line=$(grep -n '"at": \[20, 40\],\?$' "$work/broken.json" | cut -d: -f1)
# The parser stops where the damage shows: on the broken line or at the start of the next.
refused "$work/broken.json" "not valid JSON (line \($line\|$((line + 1))\))"
edit '"frame"' '{"jump": 0.02}' "$work/unknown.json"
refused "$work/unknown.json" "unknown step 'jump'"
echo '[{"wait": 1, "paced": "yes"}]' > "$work/paced.json"
refused "$work/paced.json" "paced takes true or false"
echo ok
