#include "engine/render/sprite.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <utility>

// The browser build has no threads: no decode ahead there.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#define HUNCH_NO_DECODE_THREAD 1
#else
#include <condition_variable>
#include <deque>
#include <future>
#include <mutex>
#include <thread>
#endif

#include "engine/core/content_path.h"
#include "engine/render/image_io.h"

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

// A picture decoded ahead on a worker: its pixels, or why it did not decode.
struct Decoded {
    std::optional<DecodedImage> image;
    std::string error;
};

#ifdef HUNCH_NO_DECODE_THREAD
struct Prefetched {
    std::unordered_map<std::string, Decoded> byPath;  // stays empty
};
Decoded Take(Decoded& ready) {
    return std::move(ready);
}
void WaitForWorkers() {}
#else
using DecodeJob = std::pair<std::string, std::promise<Decoded> >;  // full path, its result

// One long-lived thread decodes every picture ahead, in the order asked. One thread, not one a
// batch: the C library gives each new thread its own heap, which keeps freed pages for itself,
// and memory would climb level after level.
class DecodeWorker {
  public:
    ~DecodeWorker() {
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }
    void Post(std::vector<DecodeJob> jobs) {
        {
            std::lock_guard lock(mutex_);
            for (DecodeJob& job : jobs) queue_.push_back(std::move(job));
            if (!thread_.joinable()) thread_ = std::thread([this] { Run(); });
        }
        wake_.notify_all();
    }
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && !busy_; });
    }

  private:
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            DecodeJob job = std::move(queue_.front());
            queue_.pop_front();
            busy_ = true;
            lock.unlock();
            Decoded decoded;
            decoded.image = DecodeImageFile(job.first, 0, 0, &decoded.error);
            job.second.set_value(std::move(decoded));
            lock.lock();
            busy_ = false;
            if (queue_.empty()) idle_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<DecodeJob> queue_;
    bool busy_ = false;
    bool stop_ = false;
    std::thread thread_;
};

struct Prefetched {
    std::unordered_map<std::string, std::future<Decoded> > byPath;
    DecodeWorker worker;
};
Decoded Take(std::future<Decoded>& pending) {
    return pending.get();  // waits only if the worker has not got there yet
}
#endif

// Picture buffers are megabytes, allocated on the worker and freed on the main thread. Left to
// itself the C library raises its threshold for giving such blocks their own pages after the
// first few are freed, and from then on keeps freed ones in the worker's heap: memory climbed by
// ~10 MB over the levels. A fixed threshold gives each big block its own pages, returned to the
// system as soon as it is freed.
void KeepBigBlocksReturnable() {
#if defined(__GLIBC__)
    static const bool set = mallopt(M_MMAP_THRESHOLD, 256 * 1024) == 1;
    (void)set;
#endif
}

Prefetched& Ahead() {
    KeepBigBlocksReturnable();
    static Prefetched ahead;
    return ahead;
}

#ifndef HUNCH_NO_DECODE_THREAD
void WaitForWorkers() {
    Ahead().worker.WaitIdle();
}
#endif

}  // namespace

size_t Sprite::Prefetch(const std::vector<std::string>& paths) {
#ifdef HUNCH_NO_DECODE_THREAD
    // Decoding here would stall the win screen instead.
    (void)paths;
    return 0;
#else
    // Off for a side-by-side measurement of level loads (bench/level_memory.py).
    if (const char* off = std::getenv("HUNCH_PREFETCH"); off && std::string_view(off) == "0")
        return 0;
    auto& ahead = Ahead();
    std::vector<DecodeJob> jobs;
    for (const std::string& path : paths) {
        if (Cache().count(path) || Failures().count(path) || ahead.byPath.count(path)) continue;
        auto full = ContentPath::Resolve(path);
        if (!full) continue;  // Load reports it
        std::promise<Decoded> promise;
        ahead.byPath.emplace(path, promise.get_future());
        jobs.emplace_back(*full, std::move(promise));
    }
    if (jobs.empty()) return 0;
    const size_t started = jobs.size();
    ahead.worker.Post(std::move(jobs));
    return started;
#endif
}

std::vector<std::string> Sprite::PicturesNamedIn(std::string_view text) {
    std::vector<std::string> paths;
    for (size_t at = text.find("\"art/"); at != std::string_view::npos;
         at = text.find("\"art/", at + 1)) {
        const size_t end = text.find('"', at + 1);
        if (end == std::string_view::npos) break;
        const std::string_view path = text.substr(at + 1, end - at - 1);
        const bool picture = path.ends_with(".svg") || path.ends_with(".png");
        if (picture && std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.emplace_back(path);
    }
    return paths;
}

size_t Sprite::PrefetchPicturesOf(std::string_view contentFile) {
    auto text = ContentPath::ReadText(contentFile);
    return text ? Prefetch(PicturesNamedIn(*text)) : 0;
}

size_t Sprite::prefetchedCount() {
    return Ahead().byPath.size();
}

void Sprite::WaitForPrefetch() {
    WaitForWorkers();
}

void Sprite::DropPrefetched() {
    WaitForWorkers();
    Ahead().byPath.clear();
}

size_t Sprite::ReleaseDrawnPixels() {
    size_t freed = 0;
    for (auto& [path, entry] : Cache()) {
        Texture2D* texture = entry.sprite->texture2D();
        if (!texture) continue;
        const size_t bytes = static_cast<size_t>(texture->width()) * texture->height() * 4;
        if (texture->ReleaseCpuPixels()) freed += bytes;
    }
    return freed;
}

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
    std::shared_ptr<Texture2D> texture;
    if (auto it = Ahead().byPath.find(key); it != Ahead().byPath.end()) {
        Decoded decoded = Take(it->second);
        Ahead().byPath.erase(it);
        if (decoded.image)
            texture = Texture2D::FromDecoded(path, std::move(*decoded.image));
        else
            why = decoded.error;
    } else {
        texture = Texture2D::Load(path, &why);
    }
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
    DropPrefetched();
    Cache().clear();
    Failures().clear();
}

size_t Sprite::PruneCache() {
    DropPrefetched();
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
