#pragma once
/// One run of the game: set-up from the options, the loop, and the orderly end.

#include "app/options.h"

/// Returns the process exit status.
int RunGame(const ParsedCommand& command);
