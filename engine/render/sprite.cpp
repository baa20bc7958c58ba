#include "engine/render/sprite.h"

#include <unordered_map>

namespace engine {
namespace {

struct Cached {
    std::shared_ptr<Sprite> sprite;
    bool idle = false;  // held by nothing but the cache at the last sweep
};

std::unordered_map<std::string, Cached>& Cache() {
    static std::unordered_map<std::string, Cached> cache;
    return cache;
}

// Paths that did not load, with the reason: drawing asks every frame, the disk once.
std::unordered_map<std::string, std::string>& Failures() {
    static std::unordered_map<std::string, std::string> failures;
    return failures;
}

}  // namespace

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
    if (!texture) return nullptr;
    auto sprite = std::make_shared<Sprite>();
    sprite->texture_ = std::move(texture);
    sprite->rect_ = rect;
    sprite->pivot_ = pivot;
    sprite->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return sprite;
}

std::shared_ptr<Sprite> Sprite::Load(std::string_view path, std::string* error) {
    std::string key(path);
    auto& cache = Cache();
    if (auto it = cache.find(key); it != cache.end()) return it->second.sprite;
    if (auto it = Failures().find(key); it != Failures().end()) {
        if (error) *error = it->second;
        return nullptr;
    }
    std::string why;
    auto texture = Texture2D::Load(path, &why);
    if (!texture) {
        Failures()[key] = why;
        if (error) *error = why;
        return nullptr;
    }
    Rect whole{0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
    auto sprite = Create(texture, whole);
    sprite->path_ = key;
    cache[key] = Cached{sprite};
    return sprite;
}

void Sprite::ClearCache() {
    Cache().clear();
    Failures().clear();
}

size_t Sprite::PruneCache() {
    Failures().clear();
    return std::erase_if(Cache(),
                         [](const auto& entry) { return entry.second.sprite.use_count() == 1; });
}

size_t Sprite::SweepIdle() {
    auto& cache = Cache();
    size_t dropped = 0;
    for (auto it = cache.begin(); it != cache.end();) {
        const bool unused = it->second.sprite.use_count() == 1;
        if (unused && it->second.idle) {
            it = cache.erase(it);
            ++dropped;
        } else {
            it->second.idle = unused;
            ++it;
        }
    }
    return dropped;
}

size_t Sprite::cachedCount() {
    return Cache().size();
}

Texture2D* Sprite::texture2D() const {
    return dynamic_cast<Texture2D*>(texture_.get());
}

Rect Sprite::localBounds() const {
    Vector2 s = size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

void Sprite::UvCorners(float& u0, float& v0, float& u1, float& v1) const {
    float w = static_cast<float>(texture_->width());
    float h = static_cast<float>(texture_->height());
    u0 = rect_.x / w;
    u1 = rect_.xMax() / w;
    v0 = 1.0f - rect_.yMax() / h;
    v1 = 1.0f - rect_.y / h;
}

}  // namespace engine
