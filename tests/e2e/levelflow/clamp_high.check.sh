#!/usr/bin/env bash
# The stored level above the last one is played as the last, with a line in the log.
set -eu
grep -q "CurrentLevel: stored level 99 is outside 1..10; playing 10" "$1/log.txt"
