#!/usr/bin/env bash
# expect_cli_error.sh HUNCH DATA_DIR ARGS...: the command must exit 2 with one line on stderr
# and leave a stored value untouched.
set -u
hunch=$1 data=$2
shift 2
rm -rf "$data"
mkdir -p "$data"
"$hunch" --data-dir "$data" prefs set Sentinel=41 >/dev/null || { echo "could not seed the store"; exit 1; }
err=$(SDL_VIDEODRIVER=dummy "$hunch" --headless --data-dir "$data" "$@" 2>&1 >/dev/null)
status=$?
# "prefs ..." takes its own arguments after the options.
if [ $status -ne 2 ]; then echo "expected status 2, got $status: $err"; exit 1; fi
lines=$(printf '%s\n' "$err" | grep -c .)
if [ "$lines" -ne 1 ]; then echo "expected one line on stderr, got $lines: $err"; exit 1; fi
dump=$("$hunch" --data-dir "$data" prefs dump)
if [ "$dump" != '{"Sentinel":41}' ]; then echo "store changed: $dump"; exit 1; fi
echo "ok: $err"
