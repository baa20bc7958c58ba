#!/usr/bin/env bash
# Runs one headless script against a fresh data dir.
#   run_script.sh HUNCH DATA_DIR SCRIPT [hunch options...]
# Exits with the game's status. A sibling SCRIPT.check.sh, when present, runs afterwards with
# the data dir as its argument (journal and store checks that selectors cannot express).
# E2E_PREFS="K=V K=V ..." puts those keys in the store before the run (E2E_STRING_PREFS: text
# values).
# The game reads the system's language from the locale: a run sees English unless E2E_LANG
# gives it another locale (E2E_LANG=zh_CN.UTF-8), whatever the machine is set to.
set -u
hunch=$1 data=$2 script=$3
shift 3
rm -rf "$data"
mkdir -p "$data"
if [ -n "${E2E_PREFS:-}" ]; then
  # shellcheck disable=SC2086
  "$hunch" --data-dir "$data" prefs set $E2E_PREFS >/dev/null || exit 2
fi
if [ -n "${E2E_STRING_PREFS:-}" ]; then  # the same for text values
  # shellcheck disable=SC2086
  "$hunch" --data-dir "$data" prefs set-string $E2E_STRING_PREFS >/dev/null || exit 2
fi
LC_ALL= LC_MESSAGES= LANG="${E2E_LANG:-C.UTF-8}" \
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
