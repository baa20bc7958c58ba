#!/usr/bin/env bash
# The unlock was reported once, with the chapter's number, and logged as the game logs it:
# "PlayChapter" then "Unlock_Chapter_Cheating" at the reward, one more "PlayChapter" when the
# opened chapter is picked again from the menu.
set -eu
data=$1
[ "$(grep -c '"name":"WatchAds_UnlockChapter_0"' "$data/analytics.jsonl")" = 1 ]
grep -q '"type":"show","kind":"rewarded"' "$data/ads.jsonl"
lines=$(grep -E '^(PlayChapter|Unlock_Chapter_.*)$' "$data/log.txt" | tr '\n' ' ')
[ "$lines" = "PlayChapter Unlock_Chapter_Cheating PlayChapter " ] || { echo "log: $lines" >&2; exit 1; }
