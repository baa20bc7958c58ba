#pragma once
/// Command-line parsing: options of the game, and the "prefs" sub-command.

#include <string>
#include <vector>

#include "app/run_options.h"

struct ParsedCommand {
    RunOptions options;
    std::vector<std::string> prefsArgs;  // non-empty: run "prefs ..." and exit
    std::string scene;                   // --scene: open this scene instead of the boot scene
    bool help = false;
    std::string helpText;
};

/// Parses argv; "" or a one-line error naming the culprit.
std::string ParseCommandLine(int argc, char** argv, ParsedCommand& out);
/// Default data folder: $XDG_DATA_HOME/hunch, else ~/.local/share/hunch.
std::string DefaultDataDir();
