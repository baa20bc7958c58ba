#!/usr/bin/env bash
# Rock, a wrong hand: once the hands have shown, its button shakes and then settles; the scissors
# button does not move.
exec python3 "$(dirname "$0")/shake_check.py" "$1" Level22/Canvas/BtnRock Level22/Canvas/BtnScissors
