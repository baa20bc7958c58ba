#!/usr/bin/env bash
# The fetch sequence's debug lines in order, the ad network set up with the key of
# content/settings.json, and the analytics user id.
set -eu
data=$1
grep -x -e "RemoteConfig configured and ready!" -e "Fetching data..." \
  -e "Fetch completed successfully!" \
  -e "Remote data loaded and ready (last fetch time 2026-12-01T09:00:00)." \
  -e "OnRemoteDone 1 --" "$data/log.txt" > "$data/sequence.txt"
diff - "$data/sequence.txt" <<'LINES'
RemoteConfig configured and ready!
Fetching data...
Fetch completed successfully!
Remote data loaded and ready (last fetch time 2026-12-01T09:00:00).
OnRemoteDone 1 --
LINES
grep -q '^{"t":[0-9.]*,"type":"init","app_key":"5e1f7a93"}$' "$data/ads.jsonl"
grep -q '"type":"user_id","value":"[0-9a-f]\{32\}"' "$data/analytics.jsonl"
grep -q '^ad network integration: application key valid' "$data/log.txt"
