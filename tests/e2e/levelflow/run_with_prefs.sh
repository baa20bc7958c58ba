#!/usr/bin/env bash
# Runs one headless script against a fresh data dir whose preference store already holds the
# given keys, as a player who has been there before.
#   run_with_prefs.sh HUNCH DATA_DIR SCRIPT "K=V K=V ..." [hunch options...]
# Then, like run_script.sh, a sibling SCRIPT.check.sh runs with the data dir as its argument.
set -u
hunch=$1 data=$2 script=$3 prefs=$4
shift 4
rm -rf "$data"
mkdir -p "$data"
if [ -n "$prefs" ]; then
  # shellcheck disable=SC2086
  "$hunch" --data-dir "$data" prefs set $prefs >/dev/null || exit 2
fi
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$hunch" --headless --data-dir "$data" --seed 7 \
  --now 2026-12-01T09:00:00 --script "$script" "$@"
status=$?
if [ $status -ne 0 ]; then
  echo "--- log.txt" >&2
  tail -n 30 "$data/log.txt" >&2 2>/dev/null
  exit $status
fi
check="${script%.json}.check.sh"
if [ -f "$check" ]; then
  HUNCH="$hunch" bash "$check" "$data" || exit 1
fi
exit 0
