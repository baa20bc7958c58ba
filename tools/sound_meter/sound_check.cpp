/*
 * Measures sounds and holds the figures against limits, collecting one line of text per breach
 * instead of stopping at the first. CheckSounds fills one Figures per sound in input order, then
 * judges them in a second pass that also picks out the music and the loudest and quietest effects.
 * Only after that pass can effects be compared with the music, which may stand anywhere in the
 * list. The comparison of fail.ogg with the other effects comes last, and FormatTable turns the
 * figures into text.
 */
#include "tools/sound_meter/sound_check.h"

#include <algorithm>
#include <cstdio>

namespace sound_meter {
namespace {

bool IsMusic(const std::string& name) {
    return name == "music.ogg";
}
// A sound named here has its seam measured and is spared the edge check.
bool Loops(const std::string& name) {
    return IsMusic(name) || name == "erase.ogg";
}
constexpr const char* kFail = "fail.ogg";

// The values pass through C varargs, so strings must come in as c_str(). Text beyond 255
// characters is cut off, not written past the buffer.
std::string Format(const char* pattern, auto... values) {
    char line[256];
    std::snprintf(line, sizeof line, pattern, values...);
    return line;
}

}  // namespace

Report CheckSounds(const std::vector<Sound>& sounds, const Limits& limits) {
    Report report;
    auto breach = [&](const std::string& text) { report.breaches.push_back(text); };
    const Sound* fail = nullptr;
    for (const Sound& sound : sounds) {
        Figures f;
        f.name = sound.name;
        f.music = IsMusic(sound.name);
        f.seconds = sound.signal.seconds();
        f.samplePeakDb = SamplePeakDb(sound.signal);
        f.truePeakDb = TruePeakDb(sound.signal);
        f.rmsDb = RmsDb(sound.signal);
        f.weightedDb = WeightedRmsDb(sound.signal);
        f.edgeDb = EdgeDb(sound.signal);
        f.lufs = IntegratedLoudness(sound.signal);
        if (Loops(sound.name)) f.seam = MeasureSeam(sound.signal);
        if (sound.name == kFail) fail = &sound;
        report.figures.push_back(f);
    }

    // These point into report.figures, so nothing may be added to that vector from here on.
    const Figures* music = nullptr;
    const Figures *loudest = nullptr, *quietest = nullptr;
    for (Figures& f : report.figures) {
        if (f.truePeakDb > limits.maxTruePeakDb)
            breach(Format("%s peaks at %.2f dBTP, over %.1f", f.name.c_str(), f.truePeakDb,
                          limits.maxTruePeakDb));
        if (f.seam && f.seam->ratio() > 1.0)
            breach(
                Format("%s clicks where it loops: the join steps or bends %.2f times as hard "
                       "as the sound next to it",
                       f.name.c_str(), f.seam->ratio()));
        // A sound without a seam starts from and stops into silence, so its ends must be quiet:
        // with the default limit -35 dBFS is a breach, -40 is not.
        if (!f.seam && f.edgeDb > limits.maxEdgeDb)
            breach(Format("%s starts or ends at %.1f dBFS, not near silence (%.0f): it pops",
                          f.name.c_str(), f.edgeDb, limits.maxEdgeDb));
        if (f.music) {
            music = &f;
            continue;
        }
        // The first effect becomes both loudest and quietest, so a single effect has a spread of
        // 0. fail.ogg counts as an effect here.
        if (!loudest || f.rmsDb > loudest->rmsDb) loudest = &f;
        if (!quietest || f.rmsDb < quietest->rmsDb) quietest = &f;
    }
    // Testing loudest is enough, because both pointers are set by the same first effect. Effects
    // at -12 and -19 dB spread 7 dB, over the default 6.
    if (loudest && loudest->rmsDb - quietest->rmsDb > limits.effectSpreadDb)
        breach(Format("the effects spread over %.1f dB (%s %.1f to %s %.1f dBFS RMS), over %.1f",
                      loudest->rmsDb - quietest->rmsDb, quietest->name.c_str(), quietest->rmsDb,
                      loudest->name.c_str(), loudest->rmsDb, limits.effectSpreadDb));
    if (!music) {
        breach("no music.ogg");
    } else {
        // Both ends of the range pass. Music without a LUFS reading is a breach too, printed with
        // -1e9 in place of the number.
        if (!music->lufs || *music->lufs < limits.musicLowLufs ||
            *music->lufs > limits.musicHighLufs)
            breach(Format("the music reads %.1f LUFS, outside %.0f to %.0f",
                          music->lufs.value_or(-1e9), limits.musicLowLufs, limits.musicHighLufs));
        // An effect exactly as loud as the music is also a breach.
        for (const Figures& f : report.figures)
            if (!f.music && f.rmsDb <= music->rmsDb)
                breach(Format("%s (%.1f dBFS RMS) is not above the music (%.1f)", f.name.c_str(),
                              f.rmsDb, music->rmsDb));
    }

    if (!fail) {
        breach("no fail.ogg for a failed try");
        return report;
    }
    // Figures were added one per sound in the same order, so the offset of fail in sounds is its
    // index here: the third sound has figures[2].
    Figures& failFigures = report.figures[fail - sounds.data()];
    if (failFigures.seconds > limits.failMaxSeconds)
        breach(
            Format("fail.ogg lasts %.2f s, over %.2f", failFigures.seconds, limits.failMaxSeconds));
    // Starting at 0 means that fail.ogg with no other effect beside it reports a likeness of 0.
    double nearest = 0;
    for (const Sound& other : sounds) {
        if (&other == fail || IsMusic(other.name)) continue;
        double likeness = Likeness(fail->signal, other.signal);
        nearest = std::max(nearest, likeness);
        if (likeness > limits.failMaxLikeness)
            breach(Format("fail.ogg sounds like %s (likeness %.2f, over %.2f)", other.name.c_str(),
                          likeness, limits.failMaxLikeness));
    }
    failFigures.likeness = nearest;
    return report;
}

std::string FormatTable(const std::vector<Figures>& figures) {
    // K dB: the K-weighted RMS (LUFS of the whole sound, ungated); edge dB: the louder end.
    std::string out =
        Format("%-12s %7s %8s %8s %8s %8s %8s %8s %7s %8s\n", "sound", "seconds", "peak dB",
               "true dB", "RMS dB", "K dB", "LUFS", "edge dB", "seam", "likeness");
    for (const Figures& f : figures) {
        // Missing values become text of the same width as the number, which keeps the columns in
        // line.
        std::string lufs = f.lufs ? Format("%8.2f", *f.lufs) : Format("%8s", "short");
        std::string seam = f.seam ? Format("%7.2f", f.seam->ratio()) : Format("%7s", "-");
        std::string likeness = f.likeness ? Format("%8.2f", *f.likeness) : Format("%8s", "-");
        out += Format("%-12s %7.3f %8.2f %8.2f %8.2f %8.2f %s %8.1f %s %s\n", f.name.c_str(),
                      f.seconds, f.samplePeakDb, f.truePeakDb, f.rmsDb, f.weightedDb, lufs.c_str(),
                      f.edgeDb, seam.c_str(), likeness.c_str());
    }
    return out;
}

}  // namespace sound_meter
