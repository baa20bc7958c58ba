#!/usr/bin/env bash
# The head pressed before the base shakes and then settles; the rest of the parts do not move.
exec python3 "$(dirname "$0")/shake_check.py" "$1" Level17/Snowman/Canvas/Parts/BtnHead Level17/Snowman/Canvas/Parts/BtnBase
