/*
 * Animates values over time. The DO functions build a TweenSetup with a target, a capture step
 * that reads the start value and an apply step that writes the value for a given progress, and
 * TweenManager stores it as an entry. Update advances the entries, applies their progress and
 * finishes them. A Tweener holds just an id and looks its entry up at each use, so using one whose
 * tween has ended does nothing. Ended entries are flagged killed and stay in the list until the
 * end of an Update.
 */
#include "engine/core/tween.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/core/transform.h"

namespace engine {

// Maps progress from 0 to 1 onto a curve with the same end points. The Back curves leave that
// range on the way: at t = 0.5, InBack gives about -0.088 and OutBack about 1.088, so apply steps
// must accept values outside 0 to 1.
float EaseValue(Ease ease, float t) {
    t = Mathf::Clamp01(t);
    constexpr float s = 1.70158f;
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return t * (2 - t);
        case Ease::InOutQuad:
            // The two halves meet at t = 0.5, where both formulas give 0.5.
            return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic: {
            float u = t - 1;
            return u * u * u + 1;
        }
        case Ease::InOutCubic:
            return t < 0.5f ? 4 * t * t * t : (t - 1) * (2 * t - 2) * (2 * t - 2) + 1;
        case Ease::InBack:
            return t * t * ((s + 1) * t - s);
        case Ease::OutBack: {
            float u = t - 1;
            return u * u * ((s + 1) * u + s) + 1;
        }
        case Ease::InOutSine:
            return -(std::cos(Mathf::PI * t) - 1) / 2;
    }
    return t;
}

TweenManager& TweenManager::Get() {
    static TweenManager* manager = new TweenManager();  // lives to the end of the process
    return *manager;
}

void TweenManager::Reset() {
    tweens_.clear();
}

// Nothing is captured or applied yet, so the returned handle can still set ease, delay and
// callback before the next Update.
Tweener TweenManager::Add(TweenSetup setup) {
    auto e = std::make_unique<Entry>();
    e->id = nextId_++;
    e->setup = std::move(setup);
    int id = e->id;
    tweens_.push_back(std::move(e));
    return Tweener(id);
}

// Skips killed entries, which makes a finished tween look gone even before it is erased. The
// pointer survives additions to the list, since each entry is allocated on its own, but not the
// erase in Update.
TweenManager::Entry* TweenManager::Find(int id) {
    for (auto& e : tweens_)
        if (e->id == id && !e->killed) return e.get();
    return nullptr;
}

void TweenManager::Finish(Entry& e, bool runCallback) {
    // Set before the callback runs, so a callback that kills its own tween finds nothing and
    // cannot finish it twice.
    e.killed = true;
    if (runCallback && e.onComplete) {
        // Moved to a local so that the callback and whatever it captured are released once it has
        // run.
        auto cb = std::move(e.onComplete);
        cb();
    }
}

void TweenManager::Update(float scaledDelta, float unscaledDelta) {
    // Loops by index and reads the size anew each time because callbacks may add tweens. Those are
    // reached in this same pass and get their first update at once.
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Entry* e = tweens_[i].get();
        if (e->killed) continue;
        // Checked ahead of the delay, so a tween still waiting is dropped too when its target
        // dies.
        if (!ObjectTable::Get().Find(e->setup.target)) {
            e->killed = true;  // target gone: no callback
            continue;
        }
        float dt = e->independent ? unscaledDelta : scaledDelta;
        if (e->delay > 0) {
            e->delay -= dt;
            if (e->delay > 0) continue;
            // The time past the end of the delay is carried over: a delay of 0.1 with a step of
            // 0.15 leaves 0.05. A tween that has not started yet discards it just below.
            dt = -e->delay;
            e->delay = 0;
        }
        if (!e->started) {
            e->started = true;
            // The start value is read here and not at creation, so a delayed tween begins from
            // whatever the value is by then.
            e->setup.capture();
            dt = 0;  // the first update starts the tween where it was made
        }
        e->elapsed += dt;
        // A duration of zero or less counts as complete, so such a tween ends in its first update.
        float t = e->setup.duration > 0 ? e->elapsed / e->setup.duration : 1.0f;
        // The margin absorbs rounding in the summed steps, which could otherwise cost one more
        // frame. The last apply gets exactly 1, bypassing the ease curve.
        if (t >= 1.0f - 1e-5f) {
            e->setup.apply(1.0f);
            Finish(*e, true);
            continue;
        }
        e->setup.apply(e->setup.eased ? EaseValue(e->ease, t) : t);
    }
    std::erase_if(tweens_, [](const std::unique_ptr<Entry>& e) { return e->killed; });
}

// Returns how many tweens were ended. Entries are flagged, not erased, because this may be called
// from a callback while Update is looping.
int TweenManager::KillTarget(ObjectId target, bool complete) {
    int n = 0;
    for (size_t i = 0; i < tweens_.size(); ++i) {
        Entry* e = tweens_[i].get();
        if (e->killed || !(e->setup.target == target)) continue;
        if (complete) {
            // A tween that has not started has no start value yet, and a completed shake, for one,
            // writes its start value back.
            if (!e->started) e->setup.capture();
            e->setup.apply(1.0f);
        }
        Finish(*e, complete);
        ++n;
    }
    return n;
}

// Replaces any earlier callback. It runs on completion, not when the tween is killed without
// completing or its target dies.
Tweener& Tweener::OnComplete(std::function<void()> callback) {
    if (auto* e = TweenManager::Get().Find(id_)) e->onComplete = std::move(callback);
    return *this;
}
Tweener& Tweener::SetEase(Ease ease) {
    if (auto* e = TweenManager::Get().Find(id_)) e->ease = ease;
    return *this;
}
Tweener& Tweener::SetDelay(float seconds) {
    if (auto* e = TweenManager::Get().Find(id_)) e->delay = seconds;
    return *this;
}
// An independent tween advances by the unscaled delta, delay included, so it keeps moving while
// the scaled delta is 0.
Tweener& Tweener::SetUpdate(bool independentUpdate) {
    if (auto* e = TweenManager::Get().Find(id_)) e->independent = independentUpdate;
    return *this;
}
void Tweener::Kill(bool complete) {
    auto& m = TweenManager::Get();
    if (auto* e = m.Find(id_)) {
        if (complete) e->setup.apply(1.0f);
        m.Finish(*e, complete);
    }
}
// True during the delay as well; false from the moment the tween is finished or killed, so also
// inside its own completion callback.
bool Tweener::IsActive() const {
    return const_cast<TweenManager&>(TweenManager::Get()).Find(id_) != nullptr;
}

namespace Tween {
namespace {
Tweener TransformTween(Transform& t, Vector3 end, float duration, Vector3 (*get)(Transform&),
                       void (*set)(Transform&, Vector3)) {
    // The closures outlive this call, so they hold a Ref and test it instead of keeping the
    // reference to t.
    Ref<Transform> ref(t);
    return To<Vector3>(
        t, [ref, get] { return ref ? get(*ref) : Vector3{}; },
        [ref, set](Vector3 v) {
            if (ref) set(*ref, v);
        },
        end, duration);
}

/// Keyframes of a shake: offsets from the start value, ending on zero.
std::vector<Vector3> ShakePoints(float duration, Vector3 strength, int vibrato, float randomness,
                                 bool fadeOut) {
    // At least two points, one offset and the final zero, which also keeps the fade's divisor
    // above 0. With vibrato 10 and duration 0.5 there are 5 points: four offsets with fades 1,
    // 0.75, 0.5 and 0.25, then zero.
    int count = std::max(2, static_cast<int>(vibrato * duration));
    std::vector<Vector3> points;
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i < count - 1; ++i) {
        float fade = fadeOut ? 1.0f - static_cast<float>(i) / (count - 1) : 1.0f;
        // Each offset points roughly opposite to the one before, turned by up to randomness
        // degrees, so the motion swings back and forth across the start.
        if (i > 0) angle = angle - 180.0f + Random::Range(-randomness, randomness);
        float r = angle * Mathf::Deg2Rad;
        float zSign = (i % 2 == 0) ? 1.0f : -1.0f;
        points.push_back({std::cos(r) * strength.x * fade, std::sin(r) * strength.y * fade,
                          zSign * strength.z * fade});
    }
    points.push_back({});
    return points;
}

Tweener ShakeTween(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                   bool fadeOut, Vector3 Transform::*member) {
    auto points = std::make_shared<std::vector<Vector3>>(
        ShakePoints(duration, strength, vibrato, randomness, fadeOut));
    // Shared because capture writes it and apply reads it from separate closures.
    auto start = std::make_shared<Vector3>();
    Ref<Transform> ref(t);
    TweenSetup setup;
    setup.target = t.id();
    setup.duration = duration;
    // Apply gets raw progress, so SetEase has no effect on a shake.
    setup.eased = false;
    setup.capture = [ref, start, member] { *start = (*ref).*member; };
    setup.apply = [ref, start, points, member](float time) {
        if (!ref) return;
        // Puts back the captured value itself, so no rounding is left behind by the shake.
        if (time >= 1.0f) {
            (*ref).*member = *start;
            return;
        }
        // Segment k runs from point k-1 (the start for k = 0) to point k.
        float pos = time * points->size();
        // With 5 points and time 0.5, pos is 2.5, so k is 2 and the offset lies halfway between
        // points 1 and 2. The min keeps k in range should rounding bring pos up to the point
        // count.
        size_t k = std::min(points->size() - 1, static_cast<size_t>(pos));
        Vector3 from = k == 0 ? Vector3{} : (*points)[k - 1];
        Vector3 offset = Vector3::Lerp(from, (*points)[k], pos - k);
        (*ref).*member = *start + offset;
    };
    return TweenManager::Get().Add(std::move(setup));
}
}  // namespace

// Works in world space: each step goes through SetPosition, which converts using the parent's
// placement at that moment.
Tweener DOMove(Transform& t, Vector3 end, float duration) {
    return TransformTween(
        t, end, duration, [](Transform& x) { return x.position(); },
        [](Transform& x, Vector3 v) { x.SetPosition(v); });
}
Tweener DOLocalMove(Transform& t, Vector3 end, float duration) {
    return TransformTween(
        t, end, duration, [](Transform& x) { return x.localPosition; },
        [](Transform& x, Vector3 v) { x.localPosition = v; });
}
Tweener DOScale(Transform& t, Vector3 end, float duration) {
    return TransformTween(
        t, end, duration, [](Transform& x) { return x.localScale; },
        [](Transform& x, Vector3 v) { x.localScale = v; });
}
Tweener DOScale(Transform& t, float end, float duration) {
    return DOScale(t, Vector3(end, end, end), duration);
}
// Reads and writes the raw Euler degrees, with no wrapping of angles here.
Tweener DOLocalRotate(Transform& t, Vector3 endEuler, float duration) {
    return TransformTween(
        t, endEuler, duration, [](Transform& x) { return x.localEulerAngles; },
        [](Transform& x, Vector3 v) { x.localEulerAngles = v; });
}
Tweener DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato,
                        float randomness, bool fadeOut) {
    return ShakeTween(t, duration, strength, vibrato, randomness, fadeOut,
                      &Transform::localEulerAngles);
}
Tweener DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato, float randomness,
                     bool fadeOut) {
    return ShakeTween(t, duration, strength, vibrato, randomness, fadeOut, &Transform::localScale);
}
Tweener DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato,
                        float randomness, bool fadeOut) {
    return ShakeTween(t, duration, strength, vibrato, randomness, fadeOut,
                      &Transform::localPosition);
}

// `value` lives inside `owner` (a component), so the owner's handle guards every access.
Tweener DOColor(const Object& owner, Color& value, Color end, float duration) {
    // The id is copied because the closures may outlast the owner, when a reference to it would
    // dangle.
    ObjectId id = owner.id();
    Color* p = &value;
    return To<Color>(
        owner, [p] { return *p; },
        [p, id](Color c) {
            if (ObjectTable::Get().Find(id)) *p = c;
        },
        end, duration);
}
// Writes the alpha alone, so changes made to the other channels during the fade are kept.
Tweener DOFade(const Object& owner, Color& value, float endAlpha, float duration) {
    ObjectId id = owner.id();
    Color* p = &value;
    return To<float>(
        owner, [p] { return p->a; },
        [p, id](float a) {
            if (ObjectTable::Get().Find(id)) p->a = a;
        },
        endAlpha, duration);
}
Tweener DOFloat(const Object& owner, float& value, float end, float duration) {
    ObjectId id = owner.id();
    float* p = &value;
    return To<float>(
        owner, [p] { return *p; },
        [p, id](float v) {
            if (ObjectTable::Get().Find(id)) *p = v;
        },
        end, duration);
}
// Matches by id: a shake is registered under its Transform's id, so pass that Transform to stop
// it.
int Kill(const Object& target, bool complete) {
    return TweenManager::Get().KillTarget(target.id(), complete);
}
}  // namespace Tween

}  // namespace engine
