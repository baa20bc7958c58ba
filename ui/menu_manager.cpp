// The menu's first frame, the tap-to-start button and the chapter buttons.

#include "ui/menu_manager.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "shell/escape_manager.h"
#include "shell/game_manager.h"
#include "shell/level_ahead.h"
#include "shell/progress.h"
#include "ui/chapter_table.h"
#include "ui/menu_background.h"

namespace {

constexpr const char* kGameScene = "GamePlay";

/// The entry of a per-chapter list, or null (with a log line) when the scene left it out.
engine::GameObject* EntryOf(const std::vector<engine::Ref<engine::GameObject>>& list,
                            const char* field, Chapter chapter) {
    const auto index = static_cast<size_t>(chapter);
    if (index < list.size() && list[index]) return list[index].get();
    engine::Debug::LogWarning(std::string("MenuManager.") + field + ": no object for chapter " +
                              std::string(engine::EnumName(chapter)));
    return nullptr;
}

void SetShown(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

}  // namespace

void MenuManager::Start() {
    GameManager::Instance()->currentChapter = Chapter::Max;
    ListBackSteps();
    FitBackground();
    for (int32_t i = 0; i < chapter_table::kChapterCount; ++i)
        ShowChapterState(static_cast<Chapter>(i));
    PrefetchLevelsBehindButtons();
}

// The level each button opens decodes while the menu shows, so it opens without a stall: the
// tap-to-start button's first, as the likeliest; then the open chapters', those still being
// played before those completed (where the room for decoding ahead runs out, it is theirs that
// are left to decode on the tap).
void MenuManager::PrefetchLevelsBehindButtons() {
    PrefetchOpeningLevel(Chapter::Max);
    // A missing row was reported when the chapter's state was shown; it counts as not completed.
    const auto& rows = GameManager::Instance()->listChapter;
    auto completed = [&rows](Chapter chapter) {
        const auto row = static_cast<size_t>(chapter);
        return row < rows.size() && chapter_table::IsCompleted(chapter, rows[row].maxLevel);
    };
    for (const bool completedOnes : {false, true}) {
        for (int32_t i = 0; i < chapter_table::kChapterCount; ++i) {
            const auto chapter = static_cast<Chapter>(i);
            if (chapter_table::IsUnlocked(chapter) && completed(chapter) == completedOnes)
                PrefetchOpeningLevel(chapter);
        }
    }
}

// The first-visit bubble and hand have done their work once the player presses anything.
void MenuManager::Update() {
    FitBackground();
    if (!engine::Input::GetMouseButtonDown(0)) return;
    SetShown(tutorial.get(), false);
    SetShown(handTutorial.get(), false);
}

void MenuManager::ListBackSteps() {
    EscapeManager* back = EscapeManager::Instance();
    engine::Ref<MenuManager> self(this);
    auto shown = [](const engine::Ref<engine::GameObject>& popup) {
        return popup && popup->activeSelf();
    };
    back->AddCloser(
        *this, [self, shown] { return self && shown(self->popupUnlock); },
        [self] { self->ClocePopupUnlockChapter(); });
    back->AddCloser(
        *this, [self, shown] { return self && shown(self->popupSetting); },
        [self] { self->ClickButtonCloseSetting(); });
    // The menu is reached from the game, so with nothing open back returns to it.
    back->SetNothingOpen(*this, [self] {
        if (self) self->ClickButtonTapToStart();
    });
}

void MenuManager::FitBackground() {
    if (!Object_BG) return;
    const int w = engine::Screen::width, h = engine::Screen::height;
    if (fittedWidth_ == 0) {
        sceneScale_ = Object_BG->localScale;
        scenePosition_ = Object_BG->localPosition;
    } else if (w == fittedWidth_ && h == fittedHeight_) {
        return;
    }
    fittedWidth_ = w;
    fittedHeight_ = h;
    const auto place = menu_background::ForScreen(w, h);
    Object_BG->localScale = place.localScale.value_or(sceneScale_);
    Object_BG->localPosition = place.localPosition.value_or(scenePosition_);
}

void MenuManager::ShowChapterState(Chapter chapter) {
    engine::GameObject* lock = EntryOf(lock_Chapter, "lock_Chapter", chapter);
    engine::GameObject* badge = EntryOf(complete_Chapter, "complete_Chapter", chapter);
    if (!chapter_table::IsUnlocked(chapter)) {
        SetShown(lock, true);
        SetShown(badge, false);
        return;
    }
    SetShown(lock, false);
    auto row = chapter_table::RowOf(GameManager::Instance()->listChapter, chapter);
    // Without its row the chapter's length is unknown, so it is shown as not yet completed.
    if (row && chapter_table::IsCompleted(chapter, row->maxLevel)) {
        SetShown(badge, true);
        return;
    }
    SetShown(badge, false);
    if (chapter == Chapter::Cheating) ShowFirstVisitGuidance();
}

void MenuManager::ShowFirstVisitGuidance() {
    if (!Progress::TakeOnce(Progress::Once::FirstMenu)) return;
    if (tutorial) tutorial->SetActive(true);
    if (handTutorial) handTutorial->SetActive(true);
}

void MenuManager::ClickButtonTapToStart() {
    GameManager* shell = GameManager::Instance();
    shell->PLaySoundButton();
    shell->LoadScene(kGameScene);
}

void MenuManager::ClickButtonSelectChapter(int32_t number) {
    GameManager* shell = GameManager::Instance();
    shell->PLaySoundButton();
    auto chapter = chapter_table::ChapterOf(number);
    if (!chapter) return;
    if (!chapter_table::IsUnlocked(*chapter)) {
        ShowPopupUnlockChapter(number);
        return;
    }
    engine::Debug::Log("PlayChapter");
    shell->currentChapter = *chapter;
    shell->LoadScene(kGameScene);
}
