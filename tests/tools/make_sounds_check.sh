#!/usr/bin/env bash
# The shipped sounds are the bytes tools/make-sounds writes today: a recipe changed without
# running it again, or a file edited by hand, shows here. Skipped where sox cannot write Ogg
# Vorbis (it is needed only to make the sounds, not to build or play the game).
#
#   tests/tools/make_sounds_check.sh REPO_ROOT
set -euo pipefail
root="$1"
if ! command -v sox >/dev/null || ! sox -h 2>&1 | grep -qw vorbis; then
  echo "sox with Ogg Vorbis is not installed (apt-get install sox libsox-fmt-all): skipped"
  exit 77
fi
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
"$root/tools/make-sounds" "$out" >/dev/null
status=0
for name in $(cd "$root/content/sounds" && ls *.ogg; cd "$out" && ls *.ogg); do
  echo "$name"
done | sort -u >"$out/names"
while read -r name; do
  if [ ! -e "$out/$name" ]; then
    echo "content/sounds/$name is shipped but tools/make-sounds does not make it"; status=1
  elif [ ! -e "$root/content/sounds/$name" ]; then
    echo "tools/make-sounds makes $name, which is not shipped"; status=1
  elif ! cmp -s "$root/content/sounds/$name" "$out/$name"; then
    echo "content/sounds/$name differs from what tools/make-sounds writes"; status=1
  fi
done <"$out/names"
[ "$status" = 0 ] && echo "every shipped sound is what tools/make-sounds writes"
exit "$status"
