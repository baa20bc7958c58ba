#!/usr/bin/env bash
# The developer panel's Report button saved the recording so far, the log and the frame in one
# folder named from the game's clock, and said where in a toast.
set -u
data=$1
dir=$data/reports/report-20261201-090002
for f in log.txt screenshot.png recording.json; do
  [ -s "$dir/$f" ] || { echo "FAIL: no $f in $dir"; ls -R "$data/reports" 2>&1; exit 1; }
done
python3 - "$dir/recording.json" <<'PY' || exit 1
import json, sys
steps = json.load(open(sys.argv[1]))
assert "start" in steps[0] and steps[0]["start"]["prefs"]["CurrentLevel"] == 2, "the recording's start"
assert sum("frame" in s for s in steps) > 100, "the recording holds the frames so far"
PY
grep -q '"type":"toast","text":"Report saved: reports/report-20261201-090002"' "$data/device.jsonl" ||
  { echo "FAIL: no toast"; exit 1; }
grep -q "report saved in $dir" "$data/log.txt" ||
  { echo "FAIL: the log does not say where"; exit 1; }
echo ok
