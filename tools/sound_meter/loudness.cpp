/*
 * Computes peak, loudness, seam and similarity figures from sample arrays, keeping no state
 * between calls. The LUFS figures share one path: WeightedPower filters every channel and sums the
 * squares per frame, and Loudness turns a mean of that power into LUFS. Amplitude figures go
 * through Decibels instead. Both conversions give minus infinity for zero, so silence needs no
 * special case in comparisons.
 */
#include "tools/sound_meter/loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace sound_meter {
namespace {

// One second-order section, run in double precision so quiet passages keep their figures.
struct Biquad {
    // Coefficients are already divided by a0. z1 and z2 are the filter's memory, so one Biquad
    // serves one channel for one pass.
    double b0, b1, b2, a1, a2;
    double z1 = 0, z2 = 0;
    double Run(double x) {
        double y = b0 * x + z1;
        // Uses the old z2, so it must run before z2 is overwritten.
        z1 = b1 * x - a1 * y + z2;
        z2 = b2 * x - a2 * y;
        return y;
    }
};

// The K-weighting's two stages, from their analogue corner frequencies, gain and Q so that
// any rate gets them (at 48 kHz these give the published coefficients).
Biquad Shelf(int rate) {
    const double f0 = 1681.974450955533, gainDb = 3.999843853973347, q = 0.7071752369554196;
    // The tangent prewarps the corner so that the bilinear transform lands it on f0 at any rate;
    // f0 must stay below half the rate.
    double k = std::tan(std::numbers::pi * f0 / rate);
    double vh = std::pow(10.0, gainDb / 20.0);
    double vb = std::pow(vh, 0.4996667741545416);
    double a0 = 1.0 + k / q + k * k;
    return {(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0,
            2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// The numerator 1, -2, 1 sums to zero, so a constant offset in the samples dies away. It is not
// divided by a0, as in the published filter.
Biquad HighPass(int rate) {
    const double f0 = 38.13547087602444, q = 0.5003270373238773;
    double k = std::tan(std::numbers::pi * f0 / rate);
    double a0 = 1.0 + k / q + k * k;
    return {1.0, -2.0, 1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0};
}

// Takes power, already squared, hence 10 and not 20 times the logarithm. The offset cancels the
// weighting's gain near 1 kHz, so a full-scale mono sine there reads about -3.01.
double Loudness(double power) {
    return power > 0 ? -0.691 + 10.0 * std::log10(power) : -std::numeric_limits<double>::infinity();
}

double Sinc(double x) {
    // The limit at zero, where the formula would be 0 / 0.
    if (x == 0) return 1.0;
    double px = std::numbers::pi * x;
    return std::sin(px) / px;
}

// Squared K-weighted samples, summed over channels (front channels weigh 1).
std::vector<double> WeightedPower(const Signal& s) {
    const size_t frames = s.frames();
    std::vector<double> power(frames, 0.0);
    if (s.rate <= 0) return power;
    for (int c = 0; c < s.channels; ++c) {
        // Fresh filters for each channel, so none starts with another's memory.
        Biquad shelf = Shelf(s.rate), highPass = HighPass(s.rate);
        for (size_t i = 0; i < frames; ++i) {
            double y = highPass.Run(shelf.Run(s.samples[i * s.channels + c]));
            power[i] += y * y;
        }
    }
    return power;
}

std::vector<float> FirstChannel(const Signal& s) {
    std::vector<float> out(s.frames());
    for (size_t i = 0; i < out.size(); ++i) out[i] = s.samples[i * s.channels];
    return out;
}

// Adds neighbours in fours, a rough low-pass before the rate drops. The sum is not averaged
// because Likeness divides the scale out; up to three trailing samples are dropped, so 10 give 2.
std::vector<double> Quartered(const Signal& s) {
    std::vector<float> mono = FirstChannel(s);
    std::vector<double> out(mono.size() / 4);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = mono[4 * i] + mono[4 * i + 1] + mono[4 * i + 2] + mono[4 * i + 3];
    return out;
}

}  // namespace

double Decibels(double amplitude) {
    return amplitude > 0 ? 20.0 * std::log10(amplitude) : -std::numeric_limits<double>::infinity();
}

double SamplePeakDb(const Signal& s) {
    float peak = 0;
    for (float v : s.samples) peak = std::max(peak, std::abs(v));
    return Decibels(peak);
}

double TruePeakDb(const Signal& s) {
    // A Kaiser-windowed sinc, 16 samples either side, evaluated at the three points between
    // each pair of samples; flat within 0.05 dB up to 16 kHz at 44.1 kHz.
    constexpr int kHalf = 16, kPhases = 4;
    constexpr double kBeta = 6.0;
    double taps[kPhases][2 * kHalf];
    for (int p = 0; p < kPhases; ++p)
        for (int j = 0; j < 2 * kHalf; ++j) {
            // Tap j belongs to sample n - 15 + j and phase p to the point n + p / 4. For p = 2,
            // taps 15 and 16 get t = -0.5 and 0.5, midway between two samples.
            double t = (j - kHalf + 1) - static_cast<double>(p) / kPhases;  // distance to sample
            // Dividing by 17 while t reaches at most 16 keeps r inside (-1, 1), so the square root
            // below stays real.
            double r = t / (kHalf + 1);
            double window = std::cyl_bessel_i(0.0, kBeta * std::sqrt(1.0 - r * r)) /
                            std::cyl_bessel_i(0.0, kBeta);
            taps[p][j] = Sinc(t) * window;
        }
    double peak = 0;
    const long frames = static_cast<long>(s.frames());
    for (int c = 0; c < s.channels; ++c)
        for (long n = 0; n < frames; ++n) {
            // Phase 0 is the sample itself, read directly, so the interpolation starts at phase 1.
            peak = std::max(peak, static_cast<double>(std::abs(s.samples[n * s.channels + c])));
            for (int p = 1; p < kPhases; ++p) {
                double sum = 0;
                for (int j = 0; j < 2 * kHalf; ++j) {
                    long k = n - kHalf + 1 + j;
                    // Neighbours beyond either end count as silence.
                    if (k >= 0 && k < frames) sum += taps[p][j] * s.samples[k * s.channels + c];
                }
                peak = std::max(peak, std::abs(sum));
            }
        }
    return Decibels(peak);
}

double RmsDb(const Signal& s) {
    if (s.samples.empty()) return Decibels(0);
    double sum = 0;
    for (float v : s.samples) sum += static_cast<double>(v) * v;
    return Decibels(std::sqrt(sum / s.samples.size()));
}

// The mean is per frame over summed channels, so two identical channels read 3 dB above one,
// unlike in RmsDb.
double WeightedRmsDb(const Signal& s) {
    std::vector<double> power = WeightedPower(s);
    double sum = 0;
    for (double p : power) sum += p;
    return power.empty() ? Loudness(0) : Loudness(sum / power.size());
}

double EdgeDb(const Signal& s) {
    if (s.samples.empty()) return Decibels(0);
    float edge = 0;
    // Compares the whole first and last frames: with 10 stereo samples, indexes 0 and 1 against 8
    // and 9.
    for (int c = 0; c < s.channels; ++c)
        edge = std::max(
            {edge, std::abs(s.samples[c]), std::abs(s.samples[s.samples.size() - s.channels + c])});
    return Decibels(edge);
}

std::optional<double> IntegratedLoudness(const Signal& s) {
    if (s.rate <= 0 || s.channels <= 0) return std::nullopt;
    const size_t frames = s.frames();
    const size_t block = static_cast<size_t>(std::lround(0.4 * s.rate));
    const size_t step = static_cast<size_t>(std::lround(0.1 * s.rate));
    if (frames < block || step == 0) return std::nullopt;

    std::vector<double> power = WeightedPower(s);
    // Running totals make each block's mean one subtraction, although neighbouring blocks share
    // three quarters of their frames.
    std::vector<double> prefix(frames + 1, 0.0);
    for (size_t i = 0; i < frames; ++i) prefix[i + 1] = prefix[i] + power[i];

    std::vector<double> blocks;
    // Only whole blocks count: one second at 48 kHz has blocks of 19200 frames every 4800, which
    // makes 7.
    for (size_t start = 0; start + block <= frames; start += step)
        blocks.push_back((prefix[start + block] - prefix[start]) / block);

    // Averages power, not decibels, over the blocks above the threshold; nothing if none passes.
    auto gatedMean = [&](double threshold) {
        double sum = 0;
        size_t count = 0;
        for (double z : blocks)
            if (Loudness(z) > threshold) sum += z, ++count;
        return count ? std::optional<double>(sum / count) : std::nullopt;
    };
    auto absolute = gatedMean(-70.0);
    if (!absolute) return std::nullopt;
    // With a first mean of -20 LUFS, blocks at -30 or lower drop out of the final mean.
    auto relative = gatedMean(Loudness(*absolute) - 10.0);
    return Loudness(relative.value_or(*absolute));
}

double Seam::ratio() const {
    auto part = [](double atJoin, double inside) {
        // Tested first so that a smooth join scores 0 even in a flat sound; a step into a flat
        // sound scores infinity.
        if (atJoin == 0) return 0.0;
        return inside > 0 ? atJoin / inside : std::numeric_limits<double>::infinity();
    };
    return std::max(part(jump, insideJump), part(bend, insideBend));
}

Seam MeasureSeam(const Signal& s) {
    std::vector<float> x = FirstChannel(s);
    Seam seam;
    const size_t n = x.size();
    if (n < 4) return seam;
    const size_t near = std::clamp<size_t>(static_cast<size_t>(s.rate / 100), 3, n / 2);
    // Treats the sound as a ring: at(-1) is the last sample. n is added because % keeps a negative
    // sign in C++.
    auto at = [&](long i) { return static_cast<double>(x[(i % static_cast<long>(n) + n) % n]); };
    seam.jump = std::abs(at(0) - at(-1));
    // Second differences centred on the last and the first sample, the two that reach across the
    // join.
    seam.bend =
        std::max(std::abs(at(0) - 2 * at(-1) + at(-2)), std::abs(at(1) - 2 * at(0) + at(-1)));
    // Inside: the steps and bends that do not cross the join, within `near` of it.
    auto inside = [&](long i) {
        seam.insideJump = std::max(seam.insideJump, std::abs(at(i + 1) - at(i)));
        seam.insideBend = std::max(seam.insideBend, std::abs(at(i + 1) - 2 * at(i) + at(i - 1)));
    };
    // Both loops keep i - 1 and i + 1 within the sound, so at() never wraps and the join is not
    // measured against itself.
    for (long i = 1; i + 1 < static_cast<long>(near); ++i) inside(i);
    for (long i = static_cast<long>(n - near) + 1; i + 1 < static_cast<long>(n); ++i) inside(i);
    return seam;
}

double Likeness(const Signal& a, const Signal& b) {
    std::vector<double> x = Quartered(a), y = Quartered(b);
    double ex = 0, ey = 0;
    for (double v : x) ex += v * v;
    for (double v : y) ey += v * v;
    // Silence, or a sound too short to leave a quartered sample, is like nothing; this also avoids
    // dividing by zero.
    if (ex == 0 || ey == 0) return 0;
    double best = 0;
    const long nx = static_cast<long>(x.size()), ny = static_cast<long>(y.size());
    for (long lag = -(ny - 1); lag < nx; ++lag) {  // y shifted to start at x[lag]
        double sum = 0;
        // Covers only the overlap: at lag -3 it starts with y[3] against x[0].
        for (long i = std::max(0L, -lag); i < ny && i + lag < nx; ++i) sum += y[i] * x[i + lag];
        // The absolute value makes an inverted copy count as a full match.
        best = std::max(best, std::abs(sum));
    }
    return best / std::sqrt(ex * ey);
}

}  // namespace sound_meter
