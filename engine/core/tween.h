#pragma once
/// The tween service. Every tween animates one value of one target object over a duration in
/// scaled time, captures its start value at its first update, eases with OutQuad unless told
/// otherwise, calls its completion callback on the main thread, and dies silently (no
/// callback) when its target is destroyed.
///
///   Tween::DOScale(panel.transform(), Vector3(1.1f, 1.1f, 1.1f), 0.25f)
///       .OnComplete([=] { Tween::DOScale(...); });

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Transform;

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InBack,
    OutBack,
    InOutSine
};
float EaseValue(Ease ease, float t);

/// Handle to a running tween; calls on a finished tween do nothing.
class Tweener {
  public:
    Tweener() = default;
    explicit Tweener(int id) : id_(id) {}
    Tweener& OnComplete(std::function<void()> callback);
    Tweener& SetEase(Ease ease);
    Tweener& SetDelay(float seconds);
    /// Runs in unscaled time instead.
    Tweener& SetUpdate(bool independentUpdate);
    void Kill(bool complete = false);
    bool IsActive() const;
    int id() const { return id_; }

  private:
    int id_ = 0;
};

struct TweenSetup {
    ObjectId target;
    float duration = 0;
    std::function<void()> capture;     // reads the start value
    std::function<void(float)> apply;  // writes the value at eased progress t
    bool eased = true;                 // shakes run their own shape, linear in time
};

class TweenManager {
  public:
    static TweenManager& Get();
    void Reset();
    Tweener Add(TweenSetup setup);
    /// Advances every tween; tweens created during the pass are captured in the same pass.
    void Update(float scaledDelta, float unscaledDelta);
    /// Kills every tween of the target (no callbacks unless complete).
    int KillTarget(ObjectId target, bool complete = false);
    size_t count() const { return tweens_.size(); }

  private:
    friend class Tweener;
    struct Entry {
        int id = 0;
        TweenSetup setup;
        Ease ease = Ease::OutQuad;
        float delay = 0;
        float elapsed = 0;
        bool started = false;
        bool independent = false;
        bool killed = false;
        std::function<void()> onComplete;
    };
    Entry* Find(int id);
    void Finish(Entry& e, bool runCallback);
    std::vector<std::unique_ptr<Entry>> tweens_;
    int nextId_ = 1;
};

/// Tween constructors for the values the game animates.
namespace Tween {
template <class V>
Tweener To(const Object& target, std::function<V()> get, std::function<void(V)> set, V end,
           float duration);

Tweener DOMove(Transform& t, Vector3 end, float duration);
Tweener DOLocalMove(Transform& t, Vector3 end, float duration);
Tweener DOScale(Transform& t, Vector3 end, float duration);
Tweener DOScale(Transform& t, float end, float duration);
Tweener DOLocalRotate(Transform& t, Vector3 endEuler, float duration);
/// Shakes around the start value and returns to it exactly. `vibrato` shakes per second,
/// `randomness` in degrees (0 to 180) bends each direction from the opposite of the last.
Tweener DOShakeRotation(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
Tweener DOShakeScale(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                     float randomness = 90, bool fadeOut = true);
Tweener DOShakePosition(Transform& t, float duration, Vector3 strength, int vibrato = 10,
                        float randomness = 90, bool fadeOut = true);
/// A value inside a component: fade of a colour, fill amount, etc.
Tweener DOColor(const Object& owner, Color& value, Color end, float duration);
Tweener DOFade(const Object& owner, Color& value, float endAlpha, float duration);
Tweener DOFloat(const Object& owner, float& value, float end, float duration);
int Kill(const Object& target, bool complete = false);
}  // namespace Tween

}  // namespace engine

#include "engine/core/tween_impl.h"
