# Object addresses in the real game: level 7's same-named points apart in the dump, in the
# level's references and in selectors; a malformed position fails the step by name.
hunch_e2e(addresses addresses.json --set GameManager.leveltest=7 --set GameManager.maxLevel=30)
