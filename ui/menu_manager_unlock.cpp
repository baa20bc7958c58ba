// The chapter-unlock popup: the chapter's picture and its level_Unlock number, a button that
// unlocks the chapter with a rewarded video and a close button.

#include <string>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "services/ads_manager.h"
#include "shell/constant.h"
#include "shell/game_manager.h"
#include "shell/level_ahead.h"
#include "shell/progress.h"
#include "ui/animation_popup.h"
#include "ui/chapter_table.h"
#include "ui/menu_manager.h"

void MenuManager::ShowPopupUnlockChapter(int32_t number) {
    auto chapter = chapter_table::ChapterOf(number);
    if (!chapter) {
        engine::Debug::LogWarning("MenuManager: no chapter " + std::to_string(number) +
                                  " to unlock");
        return;
    }
    numberChapter = number;
    // The video that unlocks it lasts seconds: time enough to decode the level it opens.
    PrefetchOpeningLevel(*chapter);
    if (popupUnlock) popupUnlock->SetActive(true);
    const auto index = static_cast<size_t>(number);
    if (iconModePopupUnlock && index < iconChapter.size())
        iconModePopupUnlock->sprite = iconChapter[index];
    auto row = chapter_table::RowOf(GameManager::Instance()->listChapter, *chapter);
    if (textPopupUnlock && row) textPopupUnlock->text = std::to_string(row->level_Unlock);
    if (contentPopupUnlock)
        AnimationPopup::Instance()->ShowPopup(*contentPopupUnlock, TypePopup::Scale, kPopupSeconds);
}

void MenuManager::ClocePopupUnlockChapter() {
    GameManager::Instance()->PLaySoundButton();
    if (contentPopupUnlock)
        AnimationPopup::Instance()->HidePopup(*contentPopupUnlock, TypePopup::Scale, kPopupSeconds);
}

void MenuManager::WatchAdsUnlockChapter() {
    GameManager::Instance()->PLaySoundButton();
    AdsManager* ads = AdsManager::instance.get();
    if (!ads) {
        engine::Debug::LogWarning("MenuManager: no AdsManager, the chapter stays locked");
        return;
    }
    // The chapter asked for now is kept too, so that a reward arriving after the menu has gone
    // still opens the chapter the player watched the video for.
    const auto asked = chapter_table::ChapterOf(numberChapter).value_or(Chapter::Cheating);
    engine::Ref<MenuManager> self(this);
    ads->ShowRewardVideo([self, asked] { UnlockAndPlay(self, asked); },
                         Constant::REWARDADS_UNLOCK_CHAPTER);
}

void MenuManager::UnlockAndPlay(engine::Ref<MenuManager> menu, Chapter asked) {
    const Chapter chapter =
        menu ? chapter_table::ChapterOf(menu->numberChapter).value_or(asked) : asked;
    chapter_table::StoreUnlocked(chapter);
    GameManager* shell = GameManager::Instance();
    if (menu) {
        shell->currentChapter = chapter;
        engine::Debug::Log("PlayChapter");
        engine::Debug::Log(Progress::ChapterUnlockName(chapter));
        shell->LoadScene("GamePlay");
    } else {
        engine::Debug::Log(Progress::ChapterUnlockName(chapter));
    }
    shell->LogEventFirebase("WatchAds_UnlockChapter_" +
                            std::to_string(static_cast<int32_t>(chapter)));
}
