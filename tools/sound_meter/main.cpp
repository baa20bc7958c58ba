// hunch_sound_meter: measures the game's sounds (peaks, RMS, integrated loudness, loop seams)
// and checks them against the levels a player keeps on. Prints one line per sound, then each
// breach; exit status 1 when any limit is broken or a file cannot be read.
//
//   hunch_sound_meter SOUNDS_DIR        every .ogg in the folder (content/sounds)

#include <algorithm>
#include <filesystem>
#include <iostream>

#include "tools/sound_meter/ogg_file.h"
#include "tools/sound_meter/sound_check.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: hunch_sound_meter SOUNDS_DIR\n";
        return 2;
    }
    std::vector<std::filesystem::path> paths;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(argv[1], ec))
        if (entry.path().extension() == ".ogg") paths.push_back(entry.path());
    if (ec || paths.empty()) {
        std::cerr << argv[1] << ": no .ogg files to measure\n";
        return 1;
    }
    std::sort(paths.begin(), paths.end());

    std::vector<sound_meter::Sound> sounds;
    bool unreadable = false;
    for (const auto& path : paths) {
        std::string error;
        sound_meter::Signal signal = sound_meter::ReadOggVorbis(path.string(), error);
        if (signal.rate == 0) {
            std::cerr << path.string() << ": " << error << "\n";
            unreadable = true;
            continue;
        }
        sounds.push_back({path.filename().string(), std::move(signal)});
    }
    sound_meter::Report report = sound_meter::CheckSounds(sounds);
    std::cout << sound_meter::FormatTable(report.figures);
    for (const std::string& breach : report.breaches) std::cout << "FAIL: " << breach << "\n";
    return unreadable || !report.breaches.empty() ? 1 : 0;
}
