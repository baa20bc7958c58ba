// The win: celebration, stored progress, reports, the rating prompt; then the next level, the
// chapter's end, and the buttons that leave the game scene.

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/scheduler.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/level_numbers.h"
#include "modes/level_manager.h"
#include "modes/mode_rules.h"
#include "modes/scene_helpers.h"
#include "services/ads_manager.h"
#include "services/analytics_records.h"
#include "services/remote_config_control.h"
#include "services/tracker.h"
#include "shell/constant.h"
#include "shell/game_manager.h"
#include "shell/login_7day.h"
#include "shell/milestone_events.h"
#include "shell/progress.h"
#include "ui/animation_popup.h"

namespace {

/// Sides of the screen's top half where the emoji plays when the level names no place.
const engine::Vector3 kEmojiLeft(-2.2f, 3.5f, 0);
const engine::Vector3 kEmojiRight(2.2f, 3.5f, 0);
constexpr float kCommingSoonSeconds = 3.0f;
constexpr float kPopupSeconds = 0.25f;
/// Level whose win sends the once-only level-90 event.
constexpr int32_t kMilestoneLevel = 90;
/// Chapter levels from this one on pass through the forced placement on the way to the next.
constexpr int32_t kFirstChapterLevelWithAds = 3;
/// Without a remote configuration the next-level placement starts after this level.
constexpr int32_t kDefaultLevelNoAds = 2;

// Level 15, then 50, 100, 150 and so on. AskForRating passes currentLevel for chapters as well as
// for the main sequence, so level 15 of a chapter counts too.
bool WantsRating(int32_t level) {
    return level == 15 || level % 50 == 0;
}

// The next level's pictures decode on a worker while the win screen shows, so that it opens
// without a stall.
void PrefetchNextLevel(Chapter chapter, int32_t level) {
    // The level passed in is the one just won: winning main level 12 asks for the template of
    // level 13. After the last level of a sequence the path is empty and nothing is decoded.
    const std::string path = levelflow::NextTemplatePath(chapter, level);
    if (!path.empty()) engine::Sprite::PrefetchPicturesOf(path + ".json");
}

}  // namespace

void GamePlayManager::WinLevel(float timeDelay) {
    // ShowButtonNext tests this state once timeDelay has passed. ResetForNewLevel puts it back to
    // Playing, so a level opened before then does not get a Next button from the old win.
    gameState = GameState::Win;
    HideGuidance();
    if (fxWin) {
        fxWin->gameObject().SetActive(true);
        fxWin->Play();
    }
    scene::SetShown(btnHint, false);
    LevelManager* level = levelManager.get();
    if (iconSuccess) {
        if (level && level->iconSuccess)
            iconSuccess->transform().SetPosition(level->iconSuccess->position());
        iconSuccess->SetActive(true);
    }
    ShowEmoji();
    if (level) level->rules().PutAwayControls(modeControls());
    // Only a drag hint runs the hand; a finished level must not keep it going.
    if (modeDrag_corou != 0) StopCoroutine(modeDrag_corou);
    engine::Scheduler::Get().InvokeCall(
        *this, [this] { ShowButtonNext(); }, timeDelay);
    Chapter chapter = GameManager::Instance()->currentChapter;
    if (IsChapter(chapter))
        StoreChapterProgress(chapter);
    else
        StoreMainProgress();
    AskForRating();
    PrefetchNextLevel(chapter, currentLevel);
}

void GamePlayManager::StoreMainProgress() {
    int32_t next = currentLevel + 1;
    // The unlock property goes out only if StoreWin returns true, while the finish event below
    // does not depend on it. The property carries the next level: a win of level 12 reports 13.
    if (Progress::StoreWin(Chapter::Max, currentLevel, GameManager::Instance()->maxLevel)) {
        engine::Debug::Log("WinLevel_" + std::to_string(currentLevel) + "_Day" +
                           std::to_string(DayCounter()));
        engine::Debug::Log("USER_PROPERTIES_UnlockLevel :" + std::to_string(currentLevel));
        USER_PROPERTIES unlocked;
        unlocked.user_properties = USER_PROPERTIES_TYPE::unlock_level;
        unlocked.value = std::to_string(next);
        Tracker::SetUserProperties(unlocked);
    }
    if (currentLevel == kMilestoneLevel)
        SendMilestoneOnce(Progress::Once::Level90Event,
                          "FB_Event_Completed_Level_90_Day" + std::to_string(DayCounter()));
    // Pairs with LogLevelStart, which sends the same record with _start when a main level opens.
    // ResetForNewLevel clears useHint, so it has to be read before the next level is set up.
    Feature_LEVEL_STATUS status;
    status.action_name = Feature_LEVEL_STATUS::ACTION_NAME::_finish;
    status.use_help =
        useHint ? Feature_LEVEL_STATUS::USE_HELP::_yes : Feature_LEVEL_STATUS::USE_HELP::_no;
    status.level = std::to_string(currentLevel);
    Tracker::LogEvent(status);
}

void GamePlayManager::StoreChapterProgress(Chapter chapter) {
    Progress::StoreWin(chapter, currentLevel, levelflow::LastLevelOf(chapter));
}

void GamePlayManager::AskForRating() {
    if (Progress::RatingStars() > 4) return;
    if (WantsRating(currentLevel)) ShowPopRateUs();
}

// Gives 0 when there is no login object, so the names built from it then end in Day0.
int32_t GamePlayManager::DayCounter() const {
    UILogin7Day* login = UILogin7Day::instance.get();
    return login ? login->countLogin : 0;
}

void GamePlayManager::ShowEmoji() {
    if (!fx_emoji) return;
    fx_emoji->gameObject().SetActive(true);
    LevelManager* level = levelManager.get();
    // The emoji type doubles as the index into listMaterialEmoji. The cast to size_t would turn a
    // negative value into a huge one, so the single size test covers both ends. Without a match
    // the emoji still plays, with the material it already had.
    auto emoji = static_cast<size_t>(level ? level->typeEmoji : TypeEmoji::Tym);
    if (emoji < listMaterialEmoji.size() && listMaterialEmoji[emoji])
        fx_emoji->renderer()->SetMaterial(listMaterialEmoji[emoji]);
    else
        scene::LogContentProblem("GamePlayManager.listMaterialEmoji",
                                 "has no material for emoji " + std::to_string(emoji));
    if (level && level->posEmoji)
        fx_emoji->transform().SetPosition(level->posEmoji->position());
    else
        fx_emoji->transform().SetPosition(engine::Random::Range(0, 2) == 1 ? kEmojiLeft
                                                                           : kEmojiRight);
    fx_emoji->Play();
}

void GamePlayManager::ShowButtonNext() {
    if (gameState == GameState::Win) scene::SetShown(btnNext, true);
}

void GamePlayManager::StopEmoji() {
    if (!fx_emoji) return;
    fx_emoji->gameObject().SetActive(false);
    fx_emoji->Stop();
}

void GamePlayManager::ClickButtonNext() {
    GameManager* shell = GameManager::Instance();
    shell->PLaySoundButton();
    shell->PlaySoundNext();
    StopEmoji();
    Chapter chapter = shell->currentChapter;
    bool throughPlacement = false;
    if (IsChapter(chapter)) {
        // LastLevelOf is 0 for a chapter without a table row, so there a win at any level
        // completes the chapter.
        if (currentLevel >= levelflow::LastLevelOf(chapter)) {
            CompleteChapter();
            return;
        }
        if (clickNext) return;
        throughPlacement = currentLevel >= kFirstChapterLevelWithAds;
    } else {
        if (currentLevel >= shell->maxLevel) {
            scene::SetShown(commingSoon, true);
            engine::Scheduler::Get().InvokeCall(
                *this, [this] { HideCommingSoon(); }, kCommingSoonSeconds);
            return;
        }
        if (clickNext) return;
        RemoteConfigControl* remote = RemoteConfigControl::instance.get();
        // With the default of 2, level 2 advances directly and level 3 goes through the placement,
        // the same start as in chapters. A remote value moves only the main sequence.
        throughPlacement = currentLevel > (remote ? remote->level_noads : kDefaultLevelNoAds);
    }
    AdsManager* ads = AdsManager::instance.get();
    if (!throughPlacement || !ads) {
        Advance();
        return;
    }
    // The callback may run after this controller is gone, so it holds a Ref and tests it instead
    // of capturing this.
    engine::Ref<GamePlayManager> self(this);
    ads->ShowAdUnit(
        [self] {
            if (self) self->Advance();
        },
        Constant::FORCEADS_NEXT_LEVEL, false);
}

// Takes no level number: ReplaceLevel leads to OpeningLevel, which reads the stored progress.
// Callers therefore need the progress written first, as WinLevel and ClickButtonSkipLevel do.
void GamePlayManager::Advance() {
    clickNext = true;
    // Shown before the old level's objects are destroyed and the new ones built; DeactiveObj hides
    // it again half a second after it starts.
    scene::SetShown(transitionNext, true);
    ReplaceLevel();
    StartCoroutine(DeactiveObj(transitionNext));
}

void GamePlayManager::HideCommingSoon() {
    scene::SetShown(commingSoon, false);
}

void GamePlayManager::CompleteChapter() {
    Chapter chapter = GameManager::Instance()->currentChapter;
    scene::SetShown(popupCompleteChapter, true);
    if (contentPopupCompleteChapter)
        AnimationPopup::Instance()->ShowPopup(*contentPopupCompleteChapter, TypePopup::Scale,
                                              kPopupSeconds);
    // The chapter's number indexes this avatar list just as it indexes listChapter, so both have
    // to keep the order of the enum. A chapter past the end keeps the picture already shown.
    auto row = static_cast<size_t>(chapter);
    if (avatarChapter && row < listAvatarChapter.size())
        avatarChapter->sprite = listAvatarChapter[row];
    if (textChapter) textChapter->SetKey(levelflow::ChapterUpperNameKey(chapter).key);
}

void GamePlayManager::ClickButtonCompleteChapter() {
    GameManager* shell = GameManager::Instance();
    shell->PLaySoundButton();
    // Has to come before the scene loads: the new scene's Start runs SetupLevel, which would
    // otherwise set up the finished chapter again instead of the main sequence.
    shell->currentChapter = Chapter::Max;
    shell->LoadScene("GamePlay");
}

void GamePlayManager::ShowPopupUnlockChapter() {
    scene::SetShown(popupUnlockChapter, true);
    if (contentPopupUnlockChapter)
        AnimationPopup::Instance()->ShowPopup(*contentPopupUnlockChapter, TypePopup::Scale,
                                              kPopupSeconds);
}

void GamePlayManager::CLickButtonLaterChapter() {
    if (contentPopupUnlockChapter)
        AnimationPopup::Instance()->HidePopup(*contentPopupUnlockChapter, TypePopup::Scale,
                                              kPopupSeconds);
}

void GamePlayManager::ClickButtonMenu() {
    GameManager* shell = GameManager::Instance();
    shell->PLaySoundButton();
    // The same scene as kMenuScene in the set-up code, whose pictures PrefetchMenu asks for ahead.
    // With another name here that decoding would serve nothing.
    shell->LoadScene("Menu1");
}
