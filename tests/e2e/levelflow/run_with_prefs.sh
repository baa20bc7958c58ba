#!/usr/bin/env bash
# Runs one headless script against a fresh data dir whose preference store already holds the
# given keys, as a player who has been there before.
#   run_with_prefs.sh HUNCH DATA_DIR SCRIPT "K=V K=V ..." [hunch options...]
# Everything else is run_script.sh's, including the sibling SCRIPT.check.sh.
set -u
hunch=$1 data=$2 script=$3 prefs=$4
shift 4
E2E_PREFS="$prefs" exec "$(dirname "$0")/../run_script.sh" "$hunch" "$data" "$script" "$@"
