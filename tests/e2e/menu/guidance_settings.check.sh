#!/usr/bin/env bash
# The refused video told the player so and unlocked nothing.
set -eu
data=$1
grep -q '"type":"toast","text":"视频未加载成功.."' "$data/device.jsonl"
! grep -q 'WatchAds_UnlockChapter_' "$data/analytics.jsonl"
[ "$(grep -c '^PlayChapter$' "$data/log.txt")" = 0 ]
