/*
 * Checks what an AudioSource reports about itself while no output device is opened: whether it
 * plays, how far it has come, and what it logs. Time moves when a test calls RunSeconds, so
 * positions can be compared with exact sums. A table of steps drives the play, pause and stop
 * states; the other tests cover one-shots, volume, loading from prefabs, access by registered
 * name, and clips that are missing or refused.
 */
#include <gtest/gtest.h>

#include "audio_test_support.h"
#include "engine/core/content_loader.h"

namespace {

using namespace audiotest;
using engine::AudioSource;

enum class Act { Play, Pause, UnPause, Stop, AppPause, AppResume, Disable, Enable, Wait };

// One action together with the state expected right after it. The expected time is the position in
// the source's own clip, which goes back to 0 once the clip ends or is stopped.
struct Step {
    Act act;
    double seconds;  // for Wait
    bool playing;    // expected afterwards
    double time;     // expected time() afterwards
};

struct StateCase {
    const char* name;
    bool loop;
    std::vector<Step> steps;
};

// Carries out a step and checks nothing; the loop over the cases compares the state afterwards.
void Apply(AudioSource& s, const Step& step) {
    switch (step.act) {
        case Act::Play:
            s.Play();
            break;
        case Act::Pause:
            s.Pause();
            break;
        case Act::UnPause:
            s.UnPause();
            break;
        case Act::Stop:
            s.Stop();
            break;
        // Goes through the engine and not the source, which lets a case tell a pause by the
        // application from one by the player.
        case Act::AppPause:
            engine::Engine::Get().SetPaused(true);
            break;
        case Act::AppResume:
            engine::Engine::Get().SetPaused(false);
            break;
        case Act::Disable:
            s.SetEnabled(false);
            break;
        case Act::Enable:
            s.SetEnabled(true);
            break;
        case Act::Wait:
            RunSeconds(step.seconds);
            break;
    }
}

// Adds nothing to the shared fixture except a suite name of its own.
class AudioSourceTest : public AudioTest {};

// The win chime is 1.6 s long.
TEST_F(AudioSourceTest, StateMachineWithoutADevice) {
    // Positions add up against the 1.6 s clip. After a pause at 0.5, another 1.0 s gives 1.5, and
    // the next 0.1 s reaches the end, so playing turns false and time returns to 0. The 5.0 s loop
    // passes three full rounds, 4.8 s, and stands at 0.2. An application pause freezes the time
    // but leaves isPlaying true, while the player's pause turns it false and outlasts the
    // application's resume.
    const StateCase cases[] = {
        {"plays to its end",
         false,
         {{Act::Play, 0, true, 0}, {Act::Wait, 1.0, true, 1.0}, {Act::Wait, 0.6, false, 0}}},
        {"pause holds the place",
         false,
         {{Act::Play, 0, true, 0},
          {Act::Wait, 0.5, true, 0.5},
          {Act::Pause, 0, false, 0.5},
          {Act::Wait, 5.0, false, 0.5},
          {Act::UnPause, 0, true, 0.5},
          {Act::Wait, 1.0, true, 1.5},
          {Act::Wait, 0.1, false, 0}}},
        {"play restarts, also from a pause",
         false,
         {{Act::Play, 0, true, 0},
          {Act::Wait, 1.0, true, 1.0},
          {Act::Play, 0, true, 0},
          {Act::Wait, 1.0, true, 1.0},
          {Act::Pause, 0, false, 1.0},
          {Act::Play, 0, true, 0}}},
        {"stop ends it and there is nothing to unpause",
         false,
         {{Act::Play, 0, true, 0},
          {Act::Wait, 0.5, true, 0.5},
          {Act::Stop, 0, false, 0},
          {Act::UnPause, 0, false, 0},
          {Act::Wait, 0.2, false, 0}}},
        {"pausing silence does nothing",
         false,
         {{Act::Pause, 0, false, 0}, {Act::UnPause, 0, false, 0}, {Act::Play, 0, true, 0}}},
        {"a loop goes round",
         true,
         {{Act::Play, 0, true, 0}, {Act::Wait, 5.0, true, 0.2}, {Act::Stop, 0, false, 0}}},
        {"the background holds it",
         false,
         {{Act::Play, 0, true, 0},
          {Act::Wait, 0.5, true, 0.5},
          {Act::AppPause, 0, true, 0.5},
          {Act::Wait, 5.0, true, 0.5},
          {Act::AppResume, 0, true, 0.5},
          {Act::Wait, 1.0, true, 1.5},
          {Act::Wait, 0.1, false, 0}}},
        {"coming back does not end the player's pause",
         false,
         {{Act::Play, 0, true, 0},
          {Act::Wait, 0.5, true, 0.5},
          {Act::Pause, 0, false, 0.5},
          {Act::AppPause, 0, false, 0.5},
          {Act::AppResume, 0, false, 0.5},
          {Act::Wait, 1.0, false, 0.5},
          {Act::UnPause, 0, true, 0.5}}},
        {"disabling stops it",
         false,
         {{Act::Play, 0, true, 0},
          {Act::Wait, 0.5, true, 0.5},
          {Act::Disable, 0, false, 0},
          {Act::Play, 0, false, 0},  // a disabled source does not play
          {Act::Enable, 0, false, 0}}},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty engine, so a sound or a pause left by the case before
        // cannot leak in. The source has to be made after the reset.
        engine::Engine::Get().Reset();
        AudioSource* s = MakeSource(kWin, c.loop);
        for (size_t i = 0; i < c.steps.size(); ++i) {
            Apply(*s, c.steps[i]);
            // The case name and step index in the message are what identify a failing row, since
            // all rows share these two lines.
            EXPECT_EQ(s->isPlaying(), c.steps[i].playing) << c.name << ", step " << i;
            EXPECT_NEAR(s->time(), c.steps[i].time, 1e-3) << c.name << ", step " << i;
        }
    }
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopAndShareStopAndPause) {
    AudioSource* s = MakeSource(kMusic, true);
    // The music itself has not been started, so isPlaying is true here because of the one-shot
    // alone.
    s->PlayOneShot(kWin);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(s->time(), 0.0) << "a one-shot is not the source's clip";
    RunSeconds(1.0);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // The paused 3.0 s must not count: 1.0 + 0.5 leaves 0.1 s of the chime to play, and the 0.2 s
    // that follow take it past its end.
    RunSeconds(3.0);
    s->UnPause();
    RunSeconds(0.5);
    EXPECT_TRUE(s->isPlaying()) << "1.5 s of 1.6 s played";
    RunSeconds(0.2);
    EXPECT_FALSE(s->isPlaying());

    s->Play();
    s->PlayOneShot(engine::AudioClip::Load(kPop), 0.5f);
    // Stop has to drop the clip and the one-shot together. The short run then shows that neither
    // comes back on a later update.
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    RunSeconds(0.04);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteKeepsPlaying) {
    AudioSource* s = MakeSource(kWin);
    // Values are clamped to the range 0 to 1. NaN needs a row of its own because comparisons with
    // it are false, so a clamp built on them alone could let it through; here it has to end as 0.
    const struct {
        float given, kept;
    } volumes[] = {{0.5f, 0.5f}, {2.0f, 1.0f}, {-1.0f, 0.0f}, {NAN, 0.0f}, {1.0f, 1.0f}};
    for (const auto& v : volumes) {
        s->SetVolume(v.given);
        EXPECT_EQ(s->volume(), v.kept) << v.given;
    }
    s->Play();
    s->SetMute(true);
    // Muted and at volume 0, the sound still has to advance, so position must not depend on being
    // audible.
    s->SetVolume(0.0f);
    RunSeconds(1.0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 1.0, 1e-3);
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheObjectAndStopsWithIt) {
    // The prefab does not mention playOnAwake and the music is expected to start regardless, which
    // makes this a check of the default as well.
    engine::Prefab prefab{"test", nlohmann::json::parse(R"({
        "name": "Music", "components": [{"type": "AudioSource", "clip": "sounds/music.ogg",
                                         "loop": true, "volume": 0.4}]})")};
    engine::GameObject* object = engine::Instantiate(prefab);
    ASSERT_NE(object, nullptr);
    auto* music = object->GetComponent<AudioSource>();
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FLOAT_EQ(music->volume(), 0.4f);
    RunSeconds(30.0);
    EXPECT_TRUE(music->isPlaying());
    // After 30 s a position of 6 s means whole rounds filled the other 24 s, so this number
    // depends on the length of the music file.
    EXPECT_NEAR(music->time(), 6.0, 1e-3);

    object->SetActive(false);
    EXPECT_FALSE(music->isPlaying());
    // Activating the object again starts the clip from the beginning; the place reached before is
    // not kept.
    object->SetActive(true);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_EQ(music->time(), 0.0);
}

TEST_F(AudioSourceTest, FieldsLoadAndDumpByTheirRegisteredNames) {
    // Turning playOnAwake off keeps the source silent after loading, so the operations called
    // further down start from a known state.
    engine::Prefab prefab{"test", nlohmann::json::parse(R"({
        "name": "Button", "components": [{"type": "AudioSource", "clip": "sounds/click.ogg",
            "volume": 0.5, "loop": false, "mute": true, "playOnAwake": false}]})")};
    engine::GameObject* object = engine::Instantiate(prefab);
    ASSERT_NE(object, nullptr);
    auto* source = object->GetComponent<AudioSource>();
    ASSERT_NE(source, nullptr);
    EXPECT_FALSE(source->isPlaying());
    const engine::TypeInfo* type = engine::TypeRegistry::Get().Find("AudioSource");
    ASSERT_NE(type, nullptr);
    nlohmann::json dumped;
    // Writes the registered fields back into one JSON object. The comparison covers the whole
    // object, so registering another field makes it fail until the expected text is extended. The
    // volume 0.5 is exact in both float and double, so rounding cannot disturb the result.
    for (const auto& f : type->fields) dumped[f.name] = f.write(*source);
    EXPECT_EQ(dumped, nlohmann::json::parse(R"({"clip": "sounds/click.ogg", "volume": 0.5,
        "loop": false, "mute": true, "playOnAwake": false})"));

    ASSERT_NE(type->FindOp("Play"), nullptr);
    // An empty string is the expected result of a call that worked. Operations without a parameter
    // get a null argument, and PlayOneShot gets the path as a JSON string.
    EXPECT_EQ(type->FindOp("Play")->call(*source, nullptr), "");
    EXPECT_TRUE(source->isPlaying());
    EXPECT_EQ(type->FindOp("Stop")->call(*source, nullptr), "");
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(type->FindOp("PlayOneShot")->call(*source, "sounds/win.ogg"), "");
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(AudioSourceTest, AMissingClipIsLoggedOnceAndNothingPlays) {
    // With playOnAwake left at its default, loading this prefab already tries to play the missing
    // clip.
    engine::Prefab prefab{"test", nlohmann::json::parse(R"({
        "name": "Broken", "components": [{"type": "AudioSource", "clip": "sounds/nothing.ogg"}]})")};
    engine::GameObject* object = engine::Instantiate(prefab);
    ASSERT_NE(object, nullptr) << "a missing sound does not fail the load";
    auto* source = object->GetComponent<AudioSource>();
    // The path survives even though no clip could be loaded for it.
    EXPECT_EQ(source->clipPath(), "sounds/nothing.ogg");
    EXPECT_EQ(source->clip(), nullptr);
    EXPECT_FALSE(source->isPlaying());
    // Three ways to ask for a sound that is not there: the source's own clip, a path, and a null
    // clip pointer. None may crash or count as playing.
    source->Play();
    source->PlayOneShot("sounds/nothing.ogg");
    source->PlayOneShot(std::shared_ptr<engine::AudioClip>());
    RunSeconds(0.1);
    EXPECT_FALSE(source->isPlaying());

    std::string log = Log();
    size_t first = log.find("'sounds/nothing.ogg' not found");
    ASSERT_NE(first, std::string::npos) << log;
    // Searching again from just past the first hit proves that the message appears once, although
    // the same path was requested again by PlayOneShot.
    EXPECT_EQ(log.find("'sounds/nothing.ogg' not found", first + 1), std::string::npos) << log;
    EXPECT_NE(log.find("has no clip"), std::string::npos) << log;
}

TEST_F(AudioSourceTest, PathsOutsideContentAreRefused) {
    // A path that climbs out of the content folder gives no clip and a log line that differs from
    // the one for a missing file.
    AudioSource* s = MakeSource("../secret.ogg");
    EXPECT_EQ(s->clip(), nullptr);
    EXPECT_NE(Log().find("not allowed"), std::string::npos) << Log();
}

TEST_F(AudioSourceTest, AnInactiveSourceDoesNotPlay) {
    AudioSource* s = MakeSource(kWin);
    // Deactivated before anything plays, so this tests that a start is refused, not that a running
    // sound is stopped.
    s->gameObject().SetActive(false);
    s->Play();
    s->PlayOneShot(kPop);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_NE(Log().find("inactive or disabled"), std::string::npos) << Log();
}

TEST_F(AudioSourceTest, ClipsAreSharedByPath) {
    auto a = engine::AudioClip::Load(kWin);
    ASSERT_NE(a, nullptr);
    // Comparing the pointers shows that both loads return the same object and not an equal copy;
    // holding `a` keeps the clip alive in between.
    EXPECT_EQ(engine::AudioClip::Load(kWin), a);
    // The length is known although the sound has not been decoded, which is what lets a source
    // time its clip without a device.
    EXPECT_NEAR(a->length(), kWinSeconds, 1e-6);
    EXPECT_EQ(a->sound(), nullptr) << "nothing is decoded without a device";
}

}  // namespace
