#!/usr/bin/env bash
# The server's throttle window is reported with its end: start time plus 60 s.
set -eu
data=$1
grep -qx "Fetch encountered an error." "$data/log.txt"
grep -qx "Fetch throttled until 2026-12-01T09:01:00" "$data/log.txt"
