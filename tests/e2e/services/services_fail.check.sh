#!/usr/bin/env bash
# Both checks failed and said so; nothing was fetched and no event went out.
set -eu
data=$1
grep -qx "error: Could not resolve all remote config dependencies: UnavailableMissing (3)" "$data/log.txt"
grep -qx "error: Could not resolve all analytics dependencies: UnavailableMissing (3)" "$data/log.txt"
grep -qx "google rc failed" "$data/log.txt"
if grep -q "Fetching data..." "$data/log.txt"; then exit 1; fi
if grep -q '"type":"event"' "$data/analytics.jsonl"; then exit 1; fi
exit 0
