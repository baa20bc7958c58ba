#!/usr/bin/env bash
# A session played in a real window by real input (xdotool on an Xvfb display): a hint paid
# with the video, level 4 won by a stroke, the next level, the menu, a chapter's card and a
# report saved with F9. It is recorded, replayed headless, and must leave the same journals,
# store and last frame; a copy with one move of the stroke shifted must replay to a reported
# difference.
#   window_roundtrip.sh HUNCH WORK_DIR
# Exit 77 (skipped) when there is no Xvfb or xdotool. No timing is asserted: the driver waits
# for what the game writes to its journals, with generous limits for a loaded machine.
set -u
hunch=$1 work=$2
if [ -z "${HUNCH_IN_XVFB:-}" ]; then
  command -v xvfb-run >/dev/null && command -v xdotool >/dev/null || { echo "no xvfb-run or xdotool"; exit 77; }
  HUNCH_IN_XVFB=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" "$@"
fi

rec=$work/recorded replay=$work/replayed shifted=$work/shifted
rm -rf "$work" && mkdir -p "$rec"
"$hunch" --data-dir "$rec" prefs set CurrentLevel=4 MaxLevel=4 FirstTutLv1=1 FirstTutLv2=0 FirstTutLv3=1 \
  FirstTutLv7=1 count_rewardads=2 >/dev/null || { echo "could not seed the store"; exit 1; }

W=540 H=960
SDL_AUDIODRIVER=dummy "$hunch" --data-dir "$rec" --screen ${W}x${H} --set GameManager.maxLevel=10 \
  --record "$rec/session.json" 2>"$work/stderr.txt" &
game=$!
fail() {
  echo "FAIL: $*"
  kill -TERM $game 2>/dev/null
  wait $game 2>/dev/null
  tail -n 20 "$rec/log.txt" 2>/dev/null
  exit 1
}

# wait_for FILE PATTERN SECONDS: until the game has written a line matching PATTERN.
wait_for() {
  local tries=$(($3 * 10))
  for _ in $(seq 1 $tries); do
    grep -q -- "$2" "$rec/$1" 2>/dev/null && return 0
    kill -0 $game 2>/dev/null || fail "the game ended early"
    sleep 0.1
  done
  fail "no '$2' in $1 after $3 s"
}

wid=""
for _ in $(seq 1 300); do
  wid=$(xdotool search --name '^Hunch$' 2>/dev/null | head -1)
  [ -n "$wid" ] && break
  sleep 0.1
done
[ -n "$wid" ] || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$wid")"  # WIDTH, HEIGHT of the window
# Logical pixels to window pixels: the logical screen is letterboxed into the window.
to_window() {
  awk -v x="$1" -v y="$2" -v ww="$WIDTH" -v wh="$HEIGHT" -v w=$W -v h=$H 'BEGIN {
    s = ww / w; if (wh / h < s) s = wh / h
    printf "%d %d", (ww - w * s) / 2 + x * s, (wh - h * s) / 2 + y * s }'
}
move_to() { xdotool mousemove --window "$wid" $(to_window "$1" "$2"); }
tap() {
  move_to "$1" "$2"
  sleep 0.2
  xdotool mousedown 1
  sleep 0.15
  xdotool mouseup 1
}

wait_for device.jsonl '"name":"GamePlay"' 60
sleep 1
tap 375 885  # the hint button: a rewarded video plays under its overlay
wait_for ads.jsonl '"type":"reward"' 30
sleep 1.5
# The bridge of level 4, drawn from cliff to cliff.
move_to 148 478
sleep 0.2
xdotool mousedown 1
for i in $(seq 1 24); do
  # a low arch: 16 pixels up in the middle
  move_to $((148 + i * 10)) $(awk -v i="$i" 'BEGIN { d = i - 12; if (d < 0) d = -d; printf "%d", 478 - 16 * (1 - d / 12) }')
  sleep 0.04
done
sleep 0.1
xdotool mouseup 1
wait_for analytics.jsonl '"_finish"' 30
sleep 3
tap 475 885  # next
wait_for analytics.jsonl '\["level","5"\]' 30
sleep 1
tap 65 885  # menu
wait_for device.jsonl '"name":"Menu1"' 30
sleep 1
tap 148 605  # the Cheating chapter's card
sleep 2
# F9 saves a report; its toast is part of the session the replay must show too.
xdotool windowfocus --sync "$wid" 2>/dev/null
sleep 0.3
xdotool key --clearmodifiers F9
wait_for device.jsonl '"text":"Report saved: reports/report-' 30
sleep 1
kill -TERM $game  # SDL turns it into the window's quit
wait $game
status=$?
[ $status -eq 0 ] || { cat "$work/stderr.txt"; echo "FAIL: the windowed game exited $status"; exit 1; }
grep -q '"use_help","_yes"\],\["level","4"\]' "$rec/analytics.jsonl" ||
  { echo "FAIL: level 4 was not won with the hint"; exit 1; }

report=$(ls -d "$rec"/reports/report-* 2>/dev/null | head -1)
for f in recording.json log.txt screenshot.png; do
  [ -s "$report/$f" ] || { echo "FAIL: the F9 report has no $f"; exit 1; }
done

echo "--- replay"
"$hunch" replay-check "$rec/session.json" "$rec" --out "$replay" || { echo "FAIL: the replay differs"; exit 1; }

echo "--- one move of the stroke shifted"
python3 - "$rec/session.json" "$work/shifted.json" <<'EOF'
import sys
lines = open(sys.argv[1]).read().split("\n")
# The second press is the stroke (the first is the hint); shift a move from its middle.
down = [i for i, l in enumerate(lines) if '"mouse": "down"' in l][1]
up = next(i for i, l in enumerate(lines) if '"mouse": "up"' in l and i > down)
moves = [i for i in range(down, up) if '"mouse": "move"' in lines[i]]
i = moves[len(moves) // 2]
lines[i] = '{"mouse": "move", "at": [20, 40]}' + ("," if lines[i].endswith(",") else "")
open(sys.argv[2], "w").write("\n".join(lines))
EOF
out=$("$hunch" replay-check "$work/shifted.json" "$rec" --out "$shifted")
status=$?
echo "$out"
[ $status -eq 1 ] || { echo "FAIL: the shifted replay gave status $status, not 1"; exit 1; }
echo "$out" | grep -q "^first difference: " || { echo "FAIL: no difference reported"; exit 1; }
echo "ok"
