#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <random>

#include "tools/sound_meter/loudness.h"
#include "tools/sound_meter/ogg_file.h"
#include "tools/sound_meter/sound_check.h"

namespace sm = sound_meter;

namespace {

constexpr int kRate = 48000;

sm::Signal Sine(double hz, double amplitude, double seconds, int rate = kRate, double phase = 0) {
    sm::Signal s;
    s.rate = rate;
    size_t n = static_cast<size_t>(std::lround(seconds * rate));
    for (size_t i = 0; i < n; ++i)
        s.samples.push_back(
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hz * i / rate + phase)));
    return s;
}

sm::Signal Then(sm::Signal a, const sm::Signal& b) {
    a.samples.insert(a.samples.end(), b.samples.begin(), b.samples.end());
    return a;
}

// 5 ms ramps at both ends, as an effect should have.
sm::Signal Faded(sm::Signal s) {
    const size_t ramp = s.rate / 200, n = s.samples.size();
    for (size_t i = 0; i < ramp && i < n; ++i) {
        float gain = static_cast<float>(i) / ramp;
        s.samples[i] *= gain;
        s.samples[n - 1 - i] *= gain;
    }
    return s;
}

double Amplitude(double db) {
    return std::pow(10.0, db / 20.0);
}

}  // namespace

// The reference reading: a 997 Hz sine whose RMS is -3.01 dBFS (full-scale peak) reads
// -3.01 LUFS, and loudness follows level dB for dB, at the rates the game ships and more.
TEST(SoundMeterTest, SineReadsItsKnownLoudness) {
    const struct {
        double peakDb;
        int rate, channels;
        double lufs;
    } cases[] = {
        {0, 48000, 1, -3.01},    {-20, 48000, 1, -23.01}, {0, 44100, 1, -3.01},
        {-10, 22050, 1, -13.01}, {0, 48000, 2, 0.0},  // two channels add their power
    };
    for (const auto& c : cases) {
        sm::Signal mono = Sine(997, Amplitude(c.peakDb), 3.0, c.rate);
        sm::Signal s = mono;
        if (c.channels == 2) {
            s.channels = 2;
            s.samples.clear();
            for (float v : mono.samples) s.samples.insert(s.samples.end(), {v, v});
        }
        auto lufs = sm::IntegratedLoudness(s);
        ASSERT_TRUE(lufs);
        EXPECT_NEAR(*lufs, c.lufs, 0.05) << c.peakDb << " dB at " << c.rate;
        EXPECT_NEAR(sm::RmsDb(s), c.peakDb - 3.0103, 0.01);
        EXPECT_NEAR(sm::SamplePeakDb(s), c.peakDb, 0.01);
    }
}

// The weighting hears as an ear does: a low hum counts for less than the same level at
// 1 kHz, a bright tone for more.
TEST(SoundMeterTest, LowHumCountsLessAndBrightToneMore) {
    double reference = *sm::IntegratedLoudness(Sine(997, 0.5, 2.0));
    EXPECT_LT(*sm::IntegratedLoudness(Sine(40, 0.5, 2.0)), reference - 4.0);
    EXPECT_GT(*sm::IntegratedLoudness(Sine(5000, 0.5, 2.0)), reference + 2.0);
}

// Silence and quiet passages are gated out: pauses do not pull the figure down, and a
// passage 20 dB under the rest does not count.
TEST(SoundMeterTest, GatesLeaveOutSilenceAndQuietPassages) {
    sm::Signal loud = Sine(997, Amplitude(-10), 2.0);
    sm::Signal silence = Sine(997, 0.0, 2.0);
    sm::Signal quiet = Sine(997, Amplitude(-30), 2.0);
    double alone = *sm::IntegratedLoudness(loud);
    // Blocks that straddle an edge count in part; an ungated mean would read 4.8 dB lower.
    EXPECT_NEAR(*sm::IntegratedLoudness(Then(Then(silence, loud), silence)), alone, 0.7);
    EXPECT_NEAR(*sm::IntegratedLoudness(Then(loud, quiet)), alone, 0.5);
    // 6 dB under the rest is inside the relative gate, so it lowers the figure.
    EXPECT_LT(*sm::IntegratedLoudness(Then(loud, Sine(997, Amplitude(-16), 2.0))), alone - 1.0);
    EXPECT_FALSE(sm::IntegratedLoudness(silence));
    EXPECT_FALSE(sm::IntegratedLoudness(Sine(997, 1.0, 0.3)));  // shorter than one block
}

// A sine at a quarter of the rate, sampled 45 degrees off its crests, never has a sample
// over 0.707 yet swings to 1 between them.
TEST(SoundMeterTest, TruePeakFindsTheCrestBetweenSamples) {
    sm::Signal s = Sine(kRate / 4.0, 1.0, 0.1, kRate, std::numbers::pi / 4);
    EXPECT_NEAR(sm::SamplePeakDb(s), -3.01, 0.01);
    EXPECT_NEAR(sm::TruePeakDb(s), 0.0, 0.1);
    sm::Signal slow = Sine(440, 0.5, 0.1);
    EXPECT_NEAR(sm::TruePeakDb(slow), sm::Decibels(0.5), 0.01);
}

TEST(SoundMeterTest, SeamClicksOnlyWhenTheJoinIsHarderThanItsSurroundings) {
    std::mt19937 random(7);
    std::normal_distribution<float> gauss(0.0f, 0.1f);
    sm::Signal noise;
    noise.rate = kRate;
    for (int i = 0; i < kRate / 2; ++i) noise.samples.push_back(gauss(random));
    const struct {
        const char* name;
        sm::Signal signal;
        bool clicks;
    } cases[] = {
        {"whole cycles", Sine(100, 0.5, 0.5, kRate, 0.3), false},  // 50 cycles
        {"noise", noise, false},
        {"half a cycle short", Sine(100, 0.5, 0.495, kRate, 0.3), true},
        {"a quarter cycle short", Sine(100, 0.5, 0.4975, kRate, 0.3), true},
        {"silent start, loud end", Then(Sine(100, 0.0, 0.1), Sine(100, 0.5, 0.3, kRate, 1.0)),
         true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sm::MeasureSeam(c.signal).ratio() > 1.0, c.clicks)
            << c.name << " ratio " << sm::MeasureSeam(c.signal).ratio();
}

TEST(SoundMeterTest, LikenessKnowsACopyFromAnotherSound) {
    sm::Signal tone = Sine(440, 0.5, 0.3);
    sm::Signal quieterLater = Then(Sine(440, 0.0, 0.1), Sine(440, 0.1, 0.3));
    sm::Signal other = Then(Sine(330, 0.5, 0.15), Sine(262, 0.5, 0.15));
    EXPECT_GT(sm::Likeness(tone, quieterLater), 0.95);
    EXPECT_LT(sm::Likeness(tone, other), 0.5);
}

// The set's rules, each broken once by a set that keeps every other.
TEST(SoundMeterTest, CheckNamesEachBrokenLimit) {
    constexpr int kLow = 16000;
    auto set = [](double musicPeakDb, double popDb, double failSeconds, double musicHz,
                  bool popFaded = true) {
        // A second of music: whole cycles at 1000 Hz, half a cycle over at 1000.5. A low rate
        // keeps the test quick.
        std::vector<sm::Sound> sounds;
        sounds.push_back({"music.ogg", Sine(musicHz, Amplitude(musicPeakDb), 1.0, kLow, 0.3)});
        sm::Signal pop = Sine(700, Amplitude(popDb), 0.1, kLow, 0.5);
        sounds.push_back({"click.ogg", Faded(Sine(1000, Amplitude(-10), 0.1, kLow))});
        sounds.push_back({"pop.ogg", popFaded ? Faded(pop) : pop});
        sounds.push_back(
            {"fail.ogg", Faded(Then(Sine(330, Amplitude(-10), failSeconds / 2, kLow),
                                    Sine(262, Amplitude(-10), failSeconds / 2, kLow)))});
        return sm::CheckSounds(sounds).breaches;
    };
    // Music at -15 dB peak reads -18 LUFS, at -20 -23; the effects' RMS sit 3 dB under their
    // peaks.
    EXPECT_EQ(set(-15, -12, 0.3, 1000), std::vector<std::string>{});
    const struct {
        const char* name;
        std::vector<std::string> breaches;
        const char* expected;
    } cases[] = {
        {"music too quiet", set(-20, -12, 0.3, 1000), "the music reads"},
        {"pop clips", set(-15, 0.5, 0.3, 1000), "pop.ogg peaks"},
        {"pop far under the click", set(-15, -17, 0.3, 1000), "the effects spread"},
        {"pop under the music", set(-9, -15, 0.3, 1000), "pop.ogg (-18.3 dBFS RMS) is not above"},
        {"fail too long", set(-15, -12, 0.8, 1000), "fail.ogg lasts"},
        {"music loop cut short", set(-15, -12, 0.3, 1000.5), "music.ogg clicks"},
        {"pop starts at full swing", set(-15, -12, 0.3, 1000, false), "pop.ogg starts or ends"},
    };
    for (const auto& c : cases) {
        bool found = false;
        for (const auto& b : c.breaches) found |= b.find(c.expected) != std::string::npos;
        EXPECT_TRUE(found) << c.name << ": " << testing::PrintToString(c.breaches);
    }
    std::vector<sm::Sound> copied = {{"music.ogg", Sine(1000, Amplitude(-15), 1.0, kLow, 0.3)},
                                     {"pop.ogg", Faded(Sine(700, Amplitude(-10), 0.3, kLow))},
                                     {"fail.ogg", Faded(Sine(700, Amplitude(-12), 0.3, kLow))}};
    auto breaches = sm::CheckSounds(copied).breaches;
    ASSERT_EQ(breaches.size(), 1u) << testing::PrintToString(breaches);
    EXPECT_NE(breaches[0].find("fail.ogg sounds like pop.ogg"), std::string::npos);
}

TEST(SoundMeterTest, UnreadableFilesSayWhy) {
    std::string error;
    EXPECT_EQ(sm::ReadOggVorbis("/nonexistent/sound.ogg", error).rate, 0);
    EXPECT_FALSE(error.empty());
    auto path = std::filesystem::temp_directory_path() / "sound_meter_not_vorbis.ogg";
    std::ofstream(path) << "this is not a sound";
    error.clear();
    EXPECT_EQ(sm::ReadOggVorbis(path.string(), error).rate, 0);
    EXPECT_FALSE(error.empty());
    std::filesystem::remove(path);
}
