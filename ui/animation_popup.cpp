/*
 * Plays popup entrances and exits as chained tweens, each follow-up started by the completion of
 * the move before it. ShowPopup and HidePopup handle Scale themselves and take the end points of
 * sliding types from EntranceOf and ExitOf, which give nothing for a type they don't list. The
 * callbacks run after the call has returned, so they hold copies and Refs, and test a Ref before
 * using it. An exit ends in SwitchOff.
 */
#include "ui/animation_popup.h"

#include <optional>

#include "engine/core/tween.h"

namespace {

using engine::Vector3;

/// Where a sliding entrance starts, where its main move ends, and whether it settles after.
struct Slide {
    // For an exit this is the wind-up point, which the panel moves to and is not placed at.
    Vector3 start;
    Vector3 mainEnd;
    // For an exit, true means that the wind-up comes before the main move.
    bool settles = false;
};

std::optional<Slide> EntranceOf(TypePopup type) {
    const float x = AnimationPopup::kAwayX, y = AnimationPopup::kAwayY;
    const float o = AnimationPopup::kOvershoot;
    switch (type) {
        case TypePopup::LeftToRight:
            // Starts at x -2200, runs past the centre to 100, and ShowPopup then settles it back
            // to 0.
            return Slide{{-x, 0, 0}, {o, 0, 0}, true};
        case TypePopup::RightToLeft:
            return Slide{{x, 0, 0}, {-o, 0, 0}, true};
        case TypePopup::UpToDown:
            return Slide{{0, y, 0}, {0, -o, 0}, true};
        case TypePopup::DownToUp:
            return Slide{{0, -y, 0}, {0, o, 0}, true};
        case TypePopup::LeftToRightDefault:
            return Slide{{-x, 0, 0}, {0, 0, 0}, false};
        case TypePopup::RightToLeftDefault:
            return Slide{{x, 0, 0}, {0, 0, 0}, false};
        case TypePopup::UpToDownDefault:
            return Slide{{0, y, 0}, {0, 0, 0}, false};
        case TypePopup::DownToUpDefault:
            return Slide{{0, -y, 0}, {0, 0, 0}, false};
        default:
            // Scale would end up here too, which is why the callers deal with it first.
            return std::nullopt;
    }
}

/// Where a sliding exit winds up to (from the panel's current x, y) and where it ends.
std::optional<Slide> ExitOf(TypePopup type, Vector3 from) {
    const float x = AnimationPopup::kAwayX, y = AnimationPopup::kAwayY;
    const float o = AnimationPopup::kOvershoot;
    switch (type) {
        case TypePopup::LeftToRight:
            // The wind-up goes against the exit: from x 0 the panel draws back to -100, then
            // leaves to 2200. The other axes are aimed at 0.
            return Slide{{from.x - o, 0, 0}, {x, 0, 0}, true};
        case TypePopup::RightToLeft:
            return Slide{{from.x + o, 0, 0}, {-x, 0, 0}, true};
        case TypePopup::UpToDown:
            return Slide{{0, from.y + o, 0}, {0, -y, 0}, true};
        case TypePopup::DownToUp:
            return Slide{{0, from.y - o, 0}, {0, y, 0}, true};
        case TypePopup::LeftToRightDefault:
            // The empty start is not used, since an exit that does not settle goes straight to its
            // end.
            return Slide{{}, {x, 0, 0}, false};
        case TypePopup::RightToLeftDefault:
            return Slide{{}, {-x, 0, 0}, false};
        case TypePopup::UpToDownDefault:
            return Slide{{}, {0, -y, 0}, false};
        case TypePopup::DownToUpDefault:
            return Slide{{}, {0, y, 0}, false};
        default:
            return std::nullopt;
    }
}

/// Switches off the panel and then the popup root around it.
void SwitchOff(const engine::Ref<engine::GameObject>& panel) {
    // The panel may have been destroyed by the time its exit ends.
    if (!panel) return;
    panel->SetActive(false);
    if (engine::GameObject* root = panel->parent()) root->SetActive(false);
}

}  // namespace

void AnimationPopup::ShowPopup(engine::GameObject& obj, TypePopup typeShow, float time) {
    engine::Transform& t = obj.transform();
    engine::Ref<engine::Transform> panel(t);
    // Copied so that the callback needs nothing from this component later.
    const float settle = timeExtra;
    if (typeShow == TypePopup::Scale) {
        obj.SetActive(true);
        t.localScale = Vector3(0, 0, 0);
        // Grows from 0 to 1.1 in `time`, then shrinks to 1 in timeExtra; from Show() that is 0.25
        // s and 0.1 s.
        engine::Tween::DOScale(t, kScaleOvershoot, time).OnComplete([panel, settle] {
            if (panel) engine::Tween::DOScale(*panel, 1.0f, settle);
        });
        return;
    }
    std::optional<Slide> slide = EntranceOf(typeShow);
    // An unlisted type returns before the object is switched on or moved.
    if (!slide) return;
    obj.SetActive(true);
    t.localPosition = slide->start;
    auto main = engine::Tween::DOLocalMove(t, slide->mainEnd, time);
    if (slide->settles)
        main.OnComplete([panel, settle] {
            if (panel) engine::Tween::DOLocalMove(*panel, Vector3(0, 0, 0), settle);
        });
}

void AnimationPopup::HidePopup(engine::GameObject& obj, TypePopup typeHide, float time) {
    engine::Transform& t = obj.transform();
    engine::Ref<engine::Transform> panel(t);
    engine::Ref<engine::GameObject> object(obj);
    // Holds its own Ref, so it can be copied into the nested callbacks below.
    auto off = [object] { SwitchOff(object); };
    if (typeHide == TypePopup::Scale) {
        engine::Tween::DOScale(t, kScaleOvershoot, timeExtra).OnComplete([panel, time, off] {
            if (panel) engine::Tween::DOScale(*panel, 0.0f, time).OnComplete(off);
        });
        return;
    }
    // The current position is passed in because the wind-up is measured from it, not from the
    // centre.
    std::optional<Slide> slide = ExitOf(typeHide, t.localPosition);
    // With an unlisted type the panel stays on screen and switched on.
    if (!slide) return;
    if (!slide->settles) {
        engine::Tween::DOLocalMove(t, slide->mainEnd, time).OnComplete(off);
        return;
    }
    // Copied out because `slide` is gone when the callback runs.
    Vector3 end = slide->mainEnd;
    engine::Tween::DOLocalMove(t, slide->start, timeExtra).OnComplete([panel, end, time, off] {
        if (panel) engine::Tween::DOLocalMove(*panel, end, time).OnComplete(off);
    });
}

void AnimationPopup::Show() {
    ShowPopup(gameObject(), typeShowPopup, 0.25f);
}

void AnimationPopup::Hide() {
    HidePopup(gameObject(), typeHidePopup, 0.25f);
}

// Ends once obj is destroyed, which is noticed after the current wait. The shake is not awaited,
// so the 3 s run from its start and leave about 2 s of rest.
engine::Routine AnimationPopup::ShowTest(engine::Ref<engine::GameObject> obj, TypePopup, float) {
    while (obj) {
        engine::Tween::DOShakeScale(obj->transform(), 1.0f, Vector3(1, 1, 1), 10, 90, true);
        co_await engine::WaitForSeconds(3.0f);
    }
}

// A friend of AnimationPopup, so that it can register the private timeExtra.
struct AnimationPopupRegistration {
    static void Register(engine::TypeRegistry& r) {
        r.add<AnimationPopup>("AnimationPopup")
            .field("typeShowPopup", &AnimationPopup::typeShowPopup)
            .field("typeHidePopup", &AnimationPopup::typeHidePopup)
            .field("timeExtra", &AnimationPopup::timeExtra)
            .op("Show", &AnimationPopup::Show)
            .op("Hide", &AnimationPopup::Hide);
    }
};

void registerAnimationPopupType(engine::TypeRegistry& registry) {
    AnimationPopupRegistration::Register(registry);
}
