// The hint presentations of Draw, Search and X-ray levels.

#include "engine/render/sprite_renderer.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/level_manager.h"
#include "modes/point.h"

namespace {

/// Gap between two points lighting up, in path order.
constexpr float kPointStepSeconds = 0.25f;
constexpr float kBlinkSeconds = 0.5f;
// Search items alternate between these two sorting orders, and the lower one is restored when the
// hint ends.
constexpr int kRestingOrder = 3;
constexpr int kRaisedOrder = 7;

/// While a search or x-ray hint runs on the level being played.
bool HintRunning() {
    GamePlayManager* game = GamePlayManager::Instance();
    return game->gameState == GameState::Playing && game->isShowHint;
}

}  // namespace

void LevelManager::ShowHintDraw() {
    // The cycle spans the whole list: four points give 1 second, with starts at 0, 0.25, 0.5 and
    // 0.75. An empty entry is skipped but keeps its time slot.
    float cycle = static_cast<float>(listHint.size()) * kPointStepSeconds;
    for (size_t i = 0; i < listHint.size(); ++i) {
        if (!listHint[i]) continue;
        if (auto* sprite = listHint[i]->GetComponent<engine::SpriteRenderer>())
            sprite->SetEnabled(true);
        if (auto* point = listHint[i]->GetComponent<Point>())
            point->CallAnim(static_cast<float>(i) * kPointStepSeconds, cycle);
    }
}

void LevelManager::ShowHintSearch() {
    for (const auto& item : listObjectItem)
        if (auto* sprite = item ? item->GetComponent<engine::SpriteRenderer>() : nullptr)
            StartCoroutine(ShowItemSearch(sprite));
}

void LevelManager::ShowHintXray() {
    for (const auto& cover : listObjectRemove_Xray)
        if (auto* sprite = cover ? cover->GetComponent<engine::SpriteRenderer>() : nullptr)
            StartCoroutine(ShowItemXray(sprite));
}

// Blinks one item by changing its sorting order every half second. The hint has no stop call here;
// the routine notices its end at the next pass, up to half a second late.
engine::Routine LevelManager::ShowItemSearch(engine::Ref<engine::SpriteRenderer> sprite) {
    while (sprite) {
        if (!HintRunning()) {
            sprite->sortingOrder = kRestingOrder;
            co_return;
        }
        co_await engine::WaitForSeconds(kBlinkSeconds);
        // The sprite may have been destroyed during the wait.
        if (!sprite) co_return;
        // An order other than 3 falls back to 3, so an item authored differently joins the blink
        // one step later.
        sprite->sortingOrder = sprite->sortingOrder == kRestingOrder ? kRaisedOrder : kRestingOrder;
    }
}

engine::Routine LevelManager::ShowItemXray(engine::Ref<engine::SpriteRenderer> sprite) {
    while (sprite) {
        if (!HintRunning()) {
            // A cover may be caught in its hidden half, so it is switched back on before leaving.
            sprite->SetEnabled(true);
            co_return;
        }
        co_await engine::WaitForSeconds(kBlinkSeconds);
        if (!sprite) co_return;
        sprite->SetEnabled(!sprite->enabled());
    }
}
