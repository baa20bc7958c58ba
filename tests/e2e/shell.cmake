# The shell's journeys: a fresh install's first boot, then the same install booted again the
# same day, the next day, on a third day and with the opening wait (shell/first_boot.check.sh).
hunch_e2e(shell_boots shell/first_boot.json --lang zh)
