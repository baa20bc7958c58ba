#!/usr/bin/env bash
# After the first boot of a fresh install: what it reported and stored; then the same install
# started again later that day, the next day, on a third day and with the opening wait
# switched on remotely, each checked in turn.
set -eu
data=$1
here=$(cd "$(dirname "$0")" && pwd)

boot() {  # boot NOW SCRIPT [options...]
    local now=$1 script=$2
    shift 2
    SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy "$HUNCH" --headless --data-dir "$data" --seed 7 \
        --now "$now" --script "$here/$script" "$@" || {
        echo "boot at $now ($script) failed" >&2
        tail -n 30 "$data/log.txt" >&2
        exit 1
    }
}

check() {  # check STEP: the journals and the store after that many boots
    "$HUNCH" --data-dir "$data" prefs dump >"$data/prefs.json"
    python3 "$here/boot_checks.py" "$data" "$1"
}

check first
boot 2026-12-01T18:30:00 same_day_boot.json
check same_day
boot 2026-12-02T10:00:00 next_day_boot.json
check next_day
boot 2026-12-03T09:30:00 third_day_boot.json
check third_day
boot 2026-12-03T20:00:00 startapp_boot.json --remote "$here/remote_startapp.json"
check startapp
