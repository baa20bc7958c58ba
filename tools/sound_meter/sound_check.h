// What the game's sounds must measure so that a player keeps them on: nothing clips, the
// effects sit together and above the music, the music sits at a calm listening level, loops
// join without a click, and a failed try has its own short sound.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tools/sound_meter/loudness.h"

namespace sound_meter {

struct Sound {
    std::string name;  // file name: "music.ogg" is the music, "erase.ogg" the effect that loops
    Signal signal;
};

struct Limits {
    double maxTruePeakDb = -1.0;
    double effectSpreadDb = 6.0;
    double musicLowLufs = -20.0, musicHighLufs = -16.0;
    double failMaxSeconds = 0.5;
    double failMaxLikeness = 0.5;  // against each other effect
    double maxEdgeDb = -40.0;      // first and last sample of a sound that does not loop
};

struct Figures {
    std::string name;
    bool music = false;
    double seconds = 0, samplePeakDb = 0, truePeakDb = 0, rmsDb = 0, weightedDb = 0, edgeDb = 0;
    std::optional<double> lufs;
    std::optional<Seam> seam;        // loops only
    std::optional<double> likeness;  // the failed try's: its nearest other effect
};

struct Report {
    std::vector<Figures> figures;
    std::vector<std::string> breaches;  // empty when every limit holds
};

Report CheckSounds(const std::vector<Sound>& sounds, const Limits& limits = {});

/// One line per sound, for the log.
std::string FormatTable(const std::vector<Figures>& figures);

}  // namespace sound_meter
