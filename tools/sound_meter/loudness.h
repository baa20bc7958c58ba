// Level figures of a sound as a player's speaker gives it back: sample and true peak, RMS,
// integrated loudness (K-weighted and gated, as broadcast meters read it) and how cleanly a
// loop joins its end to its start. Mono or interleaved channels, samples in [-1, 1].
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace sound_meter {

struct Signal {
    int rate = 0;
    int channels = 1;
    std::vector<float> samples;  // interleaved

    size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
    double seconds() const { return rate > 0 ? static_cast<double>(frames()) / rate : 0.0; }
};

/// Decibels of an amplitude ratio; -inf for silence.
double Decibels(double amplitude);

/// Largest absolute sample, dBFS.
double SamplePeakDb(const Signal& s);
/// Largest absolute value between samples too, from 4x oversampling, dBTP: what a
/// converter may reach even when no sample does.
double TruePeakDb(const Signal& s);
/// Root mean square of all samples (channels averaged), dBFS: a full-scale square wave is 0,
/// a full-scale sine -3.01.
double RmsDb(const Signal& s);
/// K-weighted RMS over the whole sound, in LUFS as a meter reads a steady tone: the
/// loudness of a sound too short to gate.
double WeightedRmsDb(const Signal& s);
/// Integrated loudness in LUFS: K-weighting, 400 ms blocks every 100 ms, the -70 LUFS
/// absolute gate and the relative gate 10 LU under the mean. Nothing for a sound shorter
/// than one block or with every block under the absolute gate.
std::optional<double> IntegratedLoudness(const Signal& s);

/// The louder of the first and the last sample, dBFS: a sound that does not start and end
/// near silence pops when it starts or stops.
double EdgeDb(const Signal& s);

/// How the last sample leads into the first when the sound repeats, against the same
/// measures near the join inside the sound (the last and first 10 ms of the first channel).
struct Seam {
    double jump = 0;        // |first - last|
    double bend = 0;        // largest change of slope at the two samples either side
    double insideJump = 0;  // largest step between neighbours near the join
    double insideBend = 0;  // largest change of slope near the join
    /// Over 1 the join clicks: it steps or bends harder than the sound does around it.
    double ratio() const;
};
Seam MeasureSeam(const Signal& s);

/// Largest normalised cross-correlation of two sounds' first channels over every offset
/// (1: one is a copy of the other, at any level); compared at a quarter of the rate, which
/// keeps what an ear tells sounds apart by and costs a sixteenth.
double Likeness(const Signal& a, const Signal& b);

}  // namespace sound_meter
