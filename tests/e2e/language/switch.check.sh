#!/usr/bin/env bash
# The refused video's toast came in the language shown at that moment: English, then Chinese.
set -eu
data=$1
toasts=$(grep '"type":"toast"' "$data/device.jsonl" | sed 's/.*"text":"\([^"]*\)".*/\1/')
[ "$toasts" = "$(printf 'The video did not load..\n视频未加载成功..')" ] || {
  echo "toasts: $toasts" >&2
  exit 1
}
