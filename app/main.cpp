// hunch: the game's entry point. Parses the command line, opens the data dir and the
// preference store, then runs the game in a window or headless (optionally under a script).

#include <filesystem>
#include <iostream>
#include <random>

#include "app/game_session.h"
#include "app/options.h"
#include "app/record.h"
#include "engine/prefs/prefs_cli.h"
#include "engine/render/cpu_features.h"

int main(int argc, char** argv) {
    // Before any thread starts: the window opens beside the pictures' decoding and a font search.
    engine::SettleSdlCpuFeatures();
    if (argc >= 2 && std::string(argv[1]) == "replay-check") return RunReplayCheck(argc, argv);
    ParsedCommand command;
    std::string error = ParseCommandLine(argc, argv, command);
    if (!error.empty()) {
        std::cerr << "hunch: " << error << "\n";
        return 2;
    }
    if (command.help) {
        std::cout << command.helpText;
        return 0;
    }
    std::error_code ec;
    std::filesystem::create_directories(command.options.dataDir, ec);
    if (ec) {
        std::cerr << "hunch: --data-dir: cannot create '" << command.options.dataDir
                  << "': " << ec.message() << "\n";
        return 2;
    }
    if (!command.prefsArgs.empty())
        return engine::RunPrefsCommand(command.prefsArgs, command.options.dataDir, std::cout,
                                       std::cerr);
    return RunGame(command);
}
