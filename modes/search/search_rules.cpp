// Search: every rule of the mode. The items hide under covers; the glass finds them one by
// one, each found item grows and flies to its slot in the row under the scene, and the level
// is solved when the last one lands. The hint makes the items blink above their covers.

#include "engine/core/tween.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "modes/level_manager.h"
#include "modes/mode_host.h"
#include "modes/mode_rules.h"
#include "modes/mode_rules_shared.h"
#include "modes/scene_helpers.h"
#include "modes/search/slot_outline.h"
#include "shell/game_manager.h"

namespace {

constexpr float kItemGrowSeconds = 0.3f;
constexpr float kItemFlySeconds = 1.0f;
const engine::Vector3 kItemGrownScale(1.3f, 1.3f, 0);
const engine::Vector3 kItemRestScale(1, 1, 0);
// A found cover lifts off its hiding place and tips away while it fades, so the player sees
// it open rather than blink out.
constexpr float kCoverLiftSeconds = 0.4f;
constexpr float kCoverLiftHeight = 1.0f;
constexpr float kCoverTiltDegrees = 14.0f;
/// How an item rests and how it stands out while the hint blinks it.
constexpr float kBlinkSeconds = 0.5f;
// CheckContract holds the items' sprites to this order, and its message spells out the 3, so both
// must change together. The hint also returns sprites to this value rather than to the order they
// had before.
constexpr int kRestingOrder = 3;
constexpr int kRaisedOrder = 7;
/// Where the glass waits for the finger.
const engine::Vector3 kGlassStart(3, -4, 0);

/// Slot positions along the destination row, by the number of items.
std::vector<float> SlotXs(size_t items) {
    // Slots stand two units apart, centred on 0. For no items or more than three the list is
    // empty, and LayOutSlots then leaves the slots where the scene put them.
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

// The row is spaced by the number of slots in use, not by the number of items: three items with
// only two slots get -1 and 1. Moving a slot also sets its local y and z to 0.
void LayOutSlots(LevelManager& level) {
    std::vector<float> xs = SlotXs(level.listDestination.size());
    for (size_t i = 0; i < xs.size(); ++i)
        if (level.listDestination[i])
            level.listDestination[i]->localPosition = engine::Vector3(xs[i], 0, 0);
}

/// The slot a found item goes to: the next free one, or, where the slots show outlines, the
/// one showing its own.
size_t SlotFor(const LevelManager& level, const engine::Transform& item) {
    if (SlotOutline::Of(level))
        for (size_t i = 0; i < level.listObjectItem.size(); ++i)
            if (level.listObjectItem[i].get() == &item.gameObject()) return i;
    return static_cast<size_t>(level.countItem - 1);
}

void ItemToSlot(LevelManager& level, engine::Transform& item) {
    GameManager::Instance()->PlaySoundItems();
    ++level.countItem;
    size_t slot = SlotFor(level, item);
    engine::Ref<LevelManager> self(level);
    engine::Ref<engine::Transform> moving(item);
    engine::Tween::DOScale(item, kItemGrownScale, kItemGrowSeconds)
        .OnComplete([self, moving, slot] {
            if (!self || !moving) return;
            if (slot < self->listDestination.size() && self->listDestination[slot]) {
                engine::Ref<engine::Transform> to(self->listDestination[slot]);
                engine::Tween::DOMove(*moving, to->position(), kItemFlySeconds).OnComplete([to] {
                    // Landed: nothing is missing there any more.
                    if (engine::GameObject* outline = to ? SlotOutline::OutlineIn(*to) : nullptr)
                        outline->SetActive(false);
                });
            } else
                scene::LogContentProblem(self->gameObject().name(),
                                         "no slot for search item " + std::to_string(slot + 1));
            engine::Tween::DOScale(*moving, kItemRestScale, kItemFlySeconds).OnComplete([self] {
                if (!self || self->countItem < self->totalItem || self->isWin) return;
                self->isWin = true;
                self->ShowSuccess();
            });
        });
}

class SearchRules final : public ModeRules {
  public:
    GameMode mode() const override { return GameMode::Search; }

    void ShowControls(const ModeControls& controls, ModeHost&, LevelManager&) const override {
        moderules::ShowModeControls(controls, {&controls.searchGlass}, 2);
        if (controls.searchGlass) controls.searchGlass->transform().SetPosition(kGlassStart);
    }

    void Prepare(LevelManager& level) const override {
        level.totalItem = static_cast<int32_t>(level.listObjectItem.size());
        level.listDestination.clear();
        for (const auto& cover : level.listObjectRemove) scene::SetShown(cover, true);
        for (const auto& item : level.listObjectItem) scene::SetShown(item, true);
        if (!level.Destination) {
            scene::LogContentProblem(level.gameObject().name(),
                                     "LevelManager.Destination is not set");
            return;
        }
        int32_t index = 0;
        for (const auto& slot : level.Destination->gameObject().children()) {
            bool used = index++ < level.totalItem;
            slot->SetActive(used);
            if (used) level.listDestination.push_back(&slot->transform());
        }
        if (static_cast<int32_t>(level.listDestination.size()) < level.totalItem)
            scene::LogContentProblem(level.gameObject().name(),
                                     std::to_string(level.totalItem) + " search items but only " +
                                         std::to_string(level.listDestination.size()) + " slots");
        LayOutSlots(level);
        if (const SlotOutline* outlines = SlotOutline::Of(level)) outlines->DrawOutlines(level);
    }

    void ItemFound(LevelManager& level, engine::Transform& item) const override {
        ItemToSlot(level, item);
    }

    void PresentSuccess(LevelManager& level) const override {
        for (const auto& cover : level.listObjectRemove)
            if (cover) level.RemoveObject_XraySearch(*cover);
    }

    void ShowHint(LevelManager& level, ModeHost& host) const override {
        // ShowItemSearch tests GlassHintRunning before its first wait, so the hint is marked as
        // showing before the routines start.
        host.SetHintShowing(true);
        level.ShowHintSearch();
    }

    void PutAwayControls(const ModeControls& controls) const override {
        scene::SetShown(controls.searchGlass, false);
    }

    // Gathers breaches instead of stopping at the first one. An empty item skips its remaining
    // checks, and a missing Destination ends the method, as there are then no slots to count.
    void CheckContract(const LevelManager& level, ContractReport& report) const override {
        if (level.listObjectItem.empty())
            report.Breach("LevelManager.listObjectItem is empty; Search levels need items");
        for (size_t i = 0; i < level.listObjectItem.size(); ++i) {
            const auto& item = level.listObjectItem[i];
            std::string name = "search item " + std::to_string(i);
            if (!item) {
                report.Breach(name + " is empty");
                continue;
            }
            name += " '" + item->name() + "'";
            if (item->tag != "ObjectSearch") report.Breach(name + " is not tagged ObjectSearch");
            if (!item->GetComponentByTypeName("ItemSearch"))
                report.Breach(name + " carries no ItemSearch");
            if (!item->GetComponent<engine::Collider2D>())
                report.Breach(name + " carries no 2D collider");
            auto* sprite = item->GetComponent<engine::SpriteRenderer>();
            if (!sprite)
                report.Breach(name + " carries no SpriteRenderer");
            else if (sprite->sortingOrder != kRestingOrder)
                report.Breach(name + "'s sprite rests at sorting order " +
                              std::to_string(sprite->sortingOrder) + ", not 3");
        }
        if (!report.Require(static_cast<bool>(level.Destination), "Destination", mode())) return;
        // Counts the children directly, because listDestination is filled by Prepare and need not
        // be ready when the contract is checked.
        size_t slots = level.Destination->gameObject().childCount();
        if (slots < level.listObjectItem.size())
            report.Breach(std::to_string(level.listObjectItem.size()) + " search items but only " +
                          std::to_string(slots) + " slots under Destination");
    }

    // The targets carry plain pointers to the level's items, so they must not be kept beyond the
    // life of those objects.
    std::vector<PlayTarget> PlayTargets(const LevelManager& level) const override {
        std::vector<PlayTarget> targets;
        for (const auto& item : level.listObjectItem)
            if (item) targets.push_back({"search item", item.get()});
        return targets;
    }

    HiddenAnswers HiddenAnswersOf(const LevelManager& level) const override {
        // An item in plain sight is found by looking; only one under a cover is hidden.
        HiddenAnswers answers{"search item ", {}, true, {}};
        for (const auto& item : level.listObjectItem)
            if (item) answers.items.push_back(item.get());
        for (const auto& cover : level.listObjectRemove)
            if (cover) answers.covers.push_back(cover.get());
        return answers;
    }

    // Null when the level has no Destination, so the caller has to test the result.
    engine::Transform* SlotRow(const LevelManager& level) const override {
        return level.Destination.get();
    }
};

}  // namespace

// Shared with X-ray, whose covers open the same way.
void LevelManager::RemoveObject_XraySearch(engine::GameObject& obj) {
    engine::Ref<engine::GameObject> target(obj);
    auto* sprite = obj.GetComponent<engine::SpriteRenderer>();
    // With no sprite there is nothing to fade, and the fade is what hides the cover at its end, so
    // the object is hidden at once.
    if (!sprite) {
        obj.SetActive(false);
        return;
    }
    engine::Transform& cover = obj.transform();
    // Covers on the left tip to the left and those on the right to the right, so a row of
    // them opens outwards instead of all leaning one way.
    const float tilt = cover.position().x < 0 ? kCoverTiltDegrees : -kCoverTiltDegrees;
    // Lift, tilt and fade run together for 0.4 seconds. A cover at x -2 rises by 1 and turns by
    // +14 degrees; one at x 0 counts as being on the right and turns by -14.
    engine::Tween::DOMove(cover, cover.position() + engine::Vector3(0, kCoverLiftHeight, 0),
                          kCoverLiftSeconds);
    engine::Tween::DOLocalRotate(cover, cover.localEulerAngles + engine::Vector3(0, 0, tilt),
                                 kCoverLiftSeconds);
    engine::Tween::DOFade(*sprite, sprite->color, 0, kCoverLiftSeconds)
        .SetEase(engine::Ease::InQuad)
        .OnComplete([target] { scene::SetShown(target, false); });
}

// Each item blinks in a routine of its own; empty entries and items without a sprite are passed
// over.
void LevelManager::ShowHintSearch() {
    for (const auto& item : listObjectItem)
        if (auto* sprite = item ? item->GetComponent<engine::SpriteRenderer>() : nullptr)
            StartCoroutine(ShowItemSearch(sprite));
}

engine::Routine LevelManager::ShowItemSearch(engine::Ref<engine::SpriteRenderer> sprite) {
    while (sprite) {
        // Tested at the top of each pass, so the end of a hint is noticed within one blink. The
        // resting order is put back first, or an item caught in its raised half would stay above
        // its cover.
        if (!moderules::GlassHintRunning()) {
            sprite->sortingOrder = kRestingOrder;
            co_return;
        }
        co_await engine::WaitForSeconds(kBlinkSeconds);
        // The sprite may have been destroyed during the wait, so it is tested again before it is
        // touched.
        if (!sprite) co_return;
        // The order goes 3, 7, 3, 7, changing every half second.
        sprite->sortingOrder = sprite->sortingOrder == kRestingOrder ? kRaisedOrder : kRestingOrder;
    }
}

// One object, built on the first call, serves every Search level. It can be shared because
// SearchRules has no fields: counts and lists live in the LevelManager passed to each method.
const ModeRules& moderules::Search() {
    static const SearchRules rules;
    return rules;
}
