#!/usr/bin/env bash
# The same options and script twice give the same journals and the same store, byte for byte,
# whether the level's pictures were decoded ahead on a worker (run a) or on load (run b).
set -u
hunch=$1 base=$2 script=$3
shift 3
for run in a b; do
  rm -rf "$base/$run" && mkdir -p "$base/$run"
  prefetch=1; [ $run = b ] && prefetch=0
  HUNCH_PREFETCH=$prefetch SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$hunch" --headless --data-dir "$base/$run" --seed 11 \
    --now 2026-12-01T09:00:00 --script "$script" "$@" || { echo "run $run failed"; exit 1; }
  "$hunch" --data-dir "$base/$run" prefs dump > "$base/$run/prefs.json"
done
status=0
for f in $(cd "$base/a" && ls *.jsonl log.txt prefs.json 2>/dev/null); do
  if ! cmp -s "$base/a/$f" "$base/b/$f"; then echo "differs: $f"; diff "$base/a/$f" "$base/b/$f" | head; status=1; fi
done
[ $status -eq 0 ] && echo "identical: $(cd "$base/a" && ls)"
exit $status
