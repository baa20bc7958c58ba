// The boot scene's sound: the background track plays from the start and loops, its volume
// follows "MusicMute" (a muted track keeps playing silently, so unmuting brings it back at
// once), and the shell's effect sources carry the game's own clips.

#include "gameui_test_support.h"

namespace gameuitest {
namespace {

class BootSoundTest : public GameUiTest {
  protected:
    bool UseRealContent() const override { return true; }
    GameManager* Boot() {
        EXPECT_TRUE(engine::Engine::Get().LoadSceneImmediately("Boot"));
        RunFrames(2);
        return GameManager::Instance();
    }
};

TEST_F(BootSoundTest, MusicPlaysFromTheStartAndLoops) {
    GameManager* shell = Boot();
    ASSERT_TRUE(shell->audioBG);
    EXPECT_EQ(shell->audioBG->clipPath(), "sounds/music.ogg");
    EXPECT_TRUE(shell->audioBG->clip());
    EXPECT_TRUE(shell->audioBG->loop());
    EXPECT_TRUE(shell->audioBG->isPlaying());
    EXPECT_FLOAT_EQ(shell->audioBG->volume(), 1.0f);
}

TEST_F(BootSoundTest, MutedMusicKeepsPlayingSilentlyUntilUnmuted) {
    PlayerPrefs::SetInt("MusicMute", 1);
    GameManager* shell = Boot();
    EXPECT_TRUE(shell->audioBG->isPlaying());
    EXPECT_FLOAT_EQ(shell->audioBG->volume(), 0.0f);
    PlayerPrefs::SetInt("MusicMute", 0);
    shell->SetupMusic();
    EXPECT_FLOAT_EQ(shell->audioBG->volume(), 1.0f);
}

TEST_F(BootSoundTest, EffectSourcesCarryTheGamesClips) {
    GameManager* shell = Boot();
    const std::pair<engine::Ref<engine::AudioSource>*, const char*> sources[] = {
        {&shell->audioButton, "sounds/click.ogg"},
        {&shell->audioWin, "sounds/win.ogg"},
        {&shell->audioNext, "sounds/whoosh.ogg"},
        {&shell->audioItems, "sounds/pop.ogg"}};
    for (const auto& [source, clip] : sources) {
        ASSERT_TRUE(*source) << clip;
        EXPECT_EQ((*source)->clipPath(), clip);
        EXPECT_TRUE((*source)->clip()) << clip;
        EXPECT_FALSE((*source)->isPlaying()) << clip << " waits for its moment";
    }
    shell->PLaySoundButton();
    EXPECT_TRUE(shell->audioButton->isPlaying());
}

}  // namespace
}  // namespace gameuitest
