/*
 * Builds a tween from a getter and a setter: capture stores the start value, and apply blends from
 * it towards the end.
 */
#pragma once
// Template part of the tween service.

namespace engine::Tween {

template <class V>
V LerpValue(const V& a, const V& b, float t) {
    if constexpr (std::is_same_v<V, float>)
        return a + (b - a) * t;
    else
        return V::Lerp(a, b, t);
}

template <class V>
Tweener To(const Object& target, std::function<V()> get, std::function<void(V)> set, V end,
           float duration) {
    // Shared, because the two closures are copied separately yet must see the same start value.
    auto start = std::make_shared<V>();
    TweenSetup setup;
    setup.target = target.id();
    setup.duration = duration;
    setup.capture = [start, get] { *start = get(); };
    setup.apply = [start, set, end](float t) { set(t >= 1.0f ? end : LerpValue(*start, end, t)); };
    return TweenManager::Get().Add(std::move(setup));
}

}  // namespace engine::Tween
