#include "engine/render/gpu_cache.h"

#include <SDL.h>

#include <algorithm>

#include "engine/render/draw_context.h"

namespace engine {
namespace {

// Every live cache, so a renderer about to be destroyed can take its copies back. Never freed:
// caches held by static sprite caches are destroyed at exit, after any ordinary static.
std::vector<GpuCache*>& LiveCaches() {
    static auto* caches = new std::vector<GpuCache*>();
    return *caches;
}

size_t& LiveBytes() {
    static size_t bytes = 0;
    return bytes;
}

size_t BytesOf(SDL_Texture* texture) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return 0;
    return static_cast<size_t>(w) * h * 4;
}

}  // namespace

GpuCache::GpuCache() {
    LiveCaches().push_back(this);
}

GpuCache::~GpuCache() {
    Clear();
    std::erase(LiveCaches(), this);
}

SDL_Texture* GpuCache::Find(SDL_Renderer* renderer) const {
    for (const Entry& e : entries_)
        if (e.renderer == renderer) return e.texture;
    return nullptr;
}

void GpuCache::Add(SDL_Renderer* renderer, SDL_Texture* texture) {
    entries_.push_back({renderer, texture, BytesOf(texture)});
    LiveBytes() += entries_.back().bytes;
}

void GpuCache::ForEach(const std::function<void(SDL_Texture*)>& fn) const {
    for (const Entry& e : entries_) fn(e.texture);
}

void GpuCache::Clear() {
    for (const Entry& e : entries_) {
        DrawList::Forget(e.texture);  // a kept frame must not draw a dead texture
        SDL_DestroyTexture(e.texture);
        LiveBytes() -= e.bytes;
    }
    entries_.clear();
}

void GpuCache::Forget(SDL_Renderer* renderer) {
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->renderer == renderer) {
            DrawList::Forget(it->texture);
            SDL_DestroyTexture(it->texture);
            LiveBytes() -= it->bytes;
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
}

void GpuCache::ForgetRenderer(SDL_Renderer* renderer) {
    for (GpuCache* cache : LiveCaches()) cache->Forget(renderer);
}

size_t GpuCache::liveBytes() {
    return LiveBytes();
}

}  // namespace engine
