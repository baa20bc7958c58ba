// The level's first frame: preparing the level object for its mode.

#include "engine/core/log.h"
#include "engine/render/animator.h"
#include "engine/render/sprite_renderer.h"
#include "levelflow/game_play_manager.h"
#include "levelflow/level_manager.h"
#include "levelflow/scene_helpers.h"
#include "levelflow/wall_layout.h"

namespace {

/// Slot positions along the destination row, by the number of items.
std::vector<float> SlotXs(size_t items) {
    switch (items) {
        case 1:
            return {0};
        case 2:
            return {-1, 1};
        case 3:
            return {-2, 0, 2};
        default:
            return {};
    }
}

void ShowEach(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    for (const auto& object : objects) levelflow::SetShown(object, true);
}

}  // namespace

void LevelManager::Start() {
    if (iconSuccess)
        iconSuccess->gameObject().SetActive(false);
    else
        levelflow::LogContentProblem(gameObject().name(), "LevelManager.iconSuccess is not set");
    levelflow::SetShownOf(anim, true);
    switch (mode) {
        case GameMode::Draw:
            PrepareDraw();
            break;
        case GameMode::Delete:
            levelflow::SetShown(success, false);
            levelflow::SetShown(first, true);
            break;
        case GameMode::Search:
            PrepareSearch();
            break;
        case GameMode::Drag:
            levelflow::SetShown(first, true);
            levelflow::SetShown(success, false);
            break;
        case GameMode::Xray:
            PrepareXray();
            break;
    }
}

void LevelManager::PrepareDraw() {
    levelflow::SetShown(success, false);
    levelflow::SetShown(first, true);
    if (!hint) levelflow::LogContentProblem(gameObject().name(), "LevelManager.hint is not set");
    PlacePoints();
    presentcount = 0;
    if (anim) levelflow::SetShown(first, false);
}

void LevelManager::PlacePoints() {
    listHint.clear();
    totalpoint = 0;
    if (!hint) return;
    const TemplateRef& pointTemplate = GamePlayManager::Instance()->hintObject;
    if (!pointTemplate)
        levelflow::LogContentProblem("GamePlayManager.hintObject", "no point template is set");
    if (!hintInstan)
        levelflow::LogContentProblem(gameObject().name(), "LevelManager.hintInstan is not set");
    std::vector<engine::Vector2> marks;
    std::vector<engine::GameObject*> children;
    for (const auto& child : hint->gameObject().children()) children.push_back(child.get());
    for (engine::GameObject* child : children) {
        engine::Vector3 at = child->transform().position();
        marks.push_back(at.xy());
        if (engine::GameObject* point = pointTemplate.Instantiate(hintInstan.get())) {
            point->transform().SetPosition(at);
            point->transform().localEulerAngles =
                engine::Vector3(0, 0, hintInstan ? -hintInstan->rotationZ() : 0);
            if (auto* sprite = point->GetComponent<engine::SpriteRenderer>())
                sprite->SetEnabled(false);
            listHint.push_back(point);
        }
        child->SetActive(false);
    }
    // Every mark of the path counts, so a point that could not be made leaves the level
    // unsolved rather than solved by any stroke.
    totalpoint = static_cast<int32_t>(marks.size());
    if (auto box = levelflow::BoundsOf(marks)) {
        posX_left = box->left;
        posX_right = box->right;
        posY_bottom = box->bottom;
        posY_top = box->top;
        PlaceWalls();
    }
}

void LevelManager::PlaceWalls() {
    if (listWall.size() < 4)
        levelflow::LogContentProblem(
            gameObject().name(),
            "LevelManager.listWall needs 4 walls, has " + std::to_string(listWall.size()));
    auto places =
        levelflow::WallPositions({posX_left, posX_right, posY_bottom, posY_top}, distance);
    for (size_t i = 0; i < listWall.size() && i < places.size(); ++i)
        if (listWall[i]) listWall[i]->SetPosition(places[i]);
}

void LevelManager::PrepareSearch() {
    totalItem = static_cast<int32_t>(listObjectItem.size());
    listDestination.clear();
    ShowEach(listObjectRemove);
    ShowEach(listObjectItem);
    if (!Destination) {
        levelflow::LogContentProblem(gameObject().name(), "LevelManager.Destination is not set");
        return;
    }
    int32_t index = 0;
    for (const auto& slot : Destination->gameObject().children()) {
        bool used = index++ < totalItem;
        slot->SetActive(used);
        if (used) listDestination.push_back(&slot->transform());
    }
    if (static_cast<int32_t>(listDestination.size()) < totalItem)
        levelflow::LogContentProblem(gameObject().name(),
                                     std::to_string(totalItem) + " search items but only " +
                                         std::to_string(listDestination.size()) + " slots");
    LayOutSlots();
}

void LevelManager::LayOutSlots() {
    std::vector<float> xs = SlotXs(listDestination.size());
    for (size_t i = 0; i < xs.size(); ++i)
        if (listDestination[i]) listDestination[i]->localPosition = engine::Vector3(xs[i], 0, 0);
}

void LevelManager::PrepareXray() {
    ShowEach(listObjectRemove_Xray);
    levelflow::SetShown(success, false);
    levelflow::SetShown(first, true);
}
