#include "engine/render/sprite.h"

#include <algorithm>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <cstdlib>
#include <deque>
#include <fstream>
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

#include <nlohmann/json.hpp>

#include "engine/core/content_path.h"
#include "engine/platform/platform.h"
#include "engine/render/cpu_features.h"
#include "engine/render/image_io.h"

namespace engine {
namespace {

struct Cached {
    std::shared_ptr<Sprite> sprite;
    bool idle = false;                // held by nothing but the cache at the last sweep
    std::optional<uint64_t> askedAt;  // hand-overs counted when last asked for ahead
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

// Pictures decoded ahead may hold this many bytes of pixels in all: the next level's art fits
// (the largest level is ~15 MB) beside the menu's (~9 MB), and a menu with every chapter open
// can have the game scene's pictures, the next main level and each chapter's first level decoded
// at once (~39 MB at most: the chapters' backgrounds are drawn at half size).
constexpr size_t kAheadBudgetBytes = 40u << 20;
// Threads decoding ahead. Two would make a level's art ready in about half the time (level 24:
// 82 against 162 ms in bench/art_bench.cpp), but pictures rasterised side by side came out a
// shade different now and then (screenshots differing by 1-3 in a channel from run to run), and
// the win screen gives one thread time enough.
constexpr size_t kDefaultDecodeThreads = 1;

#ifdef HUNCH_NO_DECODE_THREAD
void WaitForWorkers() {}
void ForgetQueued(const std::vector<std::string>&) {}
#else
struct DecodeJob {
    std::string path;  // content path, to forget it by
    std::string full;
    std::promise<Decoded> result;
};

// A few long-lived threads decode every picture ahead, taking them in the order asked, so the
// first picture a level draws is the first ready. Long-lived, not one a batch: the C library
// gives each new thread its own heap, which keeps freed pages for itself, and memory would
// climb level after level.
class DecodePool {
  public:
    ~DecodePool() { Stop(); }
    void Post(std::vector<DecodeJob> jobs) {
        {
            std::lock_guard lock(mutex_);
            for (DecodeJob& job : jobs) queue_.push_back(std::move(job));
            const size_t wanted = std::min(threadCount_, queue_.size() + busy_);
            if (threads_.size() < wanted) SettleSdlCpuFeatures();
            while (threads_.size() < wanted) threads_.emplace_back([this] { Run(); });
        }
        wake_.notify_all();
    }
    // Jobs not started yet for these content paths are not started at all.
    void Forget(const std::vector<std::string>& paths) {
        std::lock_guard lock(mutex_);
        std::erase_if(queue_, [&paths](const DecodeJob& job) {
            return std::find(paths.begin(), paths.end(), job.path) != paths.end();
        });
        if (queue_.empty() && busy_ == 0) idle_.notify_all();
    }
    void WaitIdle() {
        std::unique_lock lock(mutex_);
        idle_.wait(lock, [this] { return queue_.empty() && busy_ == 0; });
    }
    void SetThreadCount(size_t count) {
        Stop();
        std::lock_guard lock(mutex_);
        stop_ = false;
        threadCount_ = count > 0 ? count : kDefaultDecodeThreads;
    }
    size_t threadCount() const { return threadCount_; }

  private:
    void Stop() {
        WaitIdle();
        {
            std::lock_guard lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& thread : threads_) thread.join();
        threads_.clear();
    }
    void Run() {
        std::unique_lock lock(mutex_);
        while (true) {
            wake_.wait(lock, [this] { return stop_ || !queue_.empty(); });
            if (stop_) return;
            DecodeJob job = std::move(queue_.front());
            queue_.pop_front();
            ++busy_;
            lock.unlock();
            Decoded decoded;
            decoded.image = DecodeImageFile(job.full, 0, 0, &decoded.error);
            job.result.set_value(std::move(decoded));
            lock.lock();
            --busy_;
            if (queue_.empty() && busy_ == 0) idle_.notify_all();
        }
    }
    std::mutex mutex_;
    std::condition_variable wake_, idle_;
    std::deque<DecodeJob> queue_;
    size_t busy_ = 0;
    bool stop_ = false;
    size_t threadCount_ = kDefaultDecodeThreads;
    std::vector<std::thread> threads_;
};

#endif

// A picture asked for ahead: on a worker, or (without threads, or when asked to) waiting for a
// frame's slice of the main thread.
struct Pending {
#ifndef HUNCH_NO_DECODE_THREAD
    std::future<Decoded> result;  // valid when a worker has it
#endif
    std::optional<Decoded> decoded;  // decoded in a frame's slice
    std::string full;                // its file, for that slice
    uint64_t handOver = 0;           // hand-overs counted when it was last asked for
    size_t bytes = 0;                // what its header claims
};
Decoded Take(Pending& pending) {
    if (pending.decoded) return std::move(*pending.decoded);
#ifndef HUNCH_NO_DECODE_THREAD
    if (pending.result.valid())
        return pending.result.get();  // waits only if no worker has got there yet
#endif
    Decoded decoded;  // its slice has not come yet: decoded now, as without asking ahead
    platform::TimedSpan span("decode now " + pending.full);
    decoded.image = DecodeImageFile(pending.full, 0, 0, &decoded.error);
    return decoded;
}
struct Prefetched {
    std::unordered_map<std::string, Pending> byPath;
    std::deque<std::string> slices;  // paths waiting for a frame's slice, in the order asked
    // Scene loads and contents replaced within a scene (SceneContentReplaced): each hands what
    // was asked for ahead to what opens, until the sweep after it.
    uint64_t handOvers = 0;
    uint64_t oldestWanted = 0;  // decodes ahead asked for before this many hand-overs go
#ifndef HUNCH_NO_DECODE_THREAD
    DecodePool pool;
    // Decode in frames' slices of the main thread, as the browser does (for measurements).
    bool inFrames = [] {
        const char* way = std::getenv("HUNCH_DECODE_AHEAD");
        return way && std::string_view(way) == "frames";
    }();
#endif
};

bool DecodesInFrames(const Prefetched& ahead) {
#ifdef HUNCH_NO_DECODE_THREAD
    (void)ahead;
    return true;
#else
    return ahead.inFrames;
#endif
}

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
    Ahead().pool.WaitIdle();
}
void ForgetQueued(const std::vector<std::string>& paths) {
    Ahead().pool.Forget(paths);
}
#endif

size_t BytesAhead() {
    size_t bytes = 0;
    for (const auto& [path, pending] : Ahead().byPath) bytes += pending.bytes;
    return bytes;
}

// The pixel bytes a picture will take, from its header alone; 0 when it does not say.
size_t ClaimedBytes(const std::string& fullPath) {
    std::ifstream in(fullPath, std::ios::binary);
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    const bool png = head.starts_with("\x89PNG");
    const ClaimedSize size = ClaimedImageSize(head, !png);
    return static_cast<size_t>(std::ceil(size.width)) *
           static_cast<size_t>(std::ceil(size.height)) * sizeof(Color32);
}

// Whether a picture asked for ahead when `askedAt` hand-overs had been counted is still wanted:
// asked for since the last hand-over (a scene load, or a scene's next level in place of the last),
// or before it until the first sweep after it (the menu decodes the level its Play button opens,
// for the game scene to take when it opens; what it did not take then is not kept through the
// level, nor is what a level's win asked for kept through the level after it).
bool StillWanted(std::optional<uint64_t> askedAt) {
    return askedAt && *askedAt >= Ahead().oldestWanted;
}

// At a hand-over (`handOver`) or a sweep: decodes ahead no longer wanted go.
void DropUnwantedAhead(bool handOver) {
    auto& ahead = Ahead();
    ahead.oldestWanted = ahead.handOvers;
    if (handOver) ++ahead.handOvers;
    std::vector<std::string> dropped;
    std::erase_if(ahead.byPath, [&](const auto& entry) {
        if (StillWanted(entry.second.handOver)) return false;
        dropped.push_back(entry.first);
        return true;
    });
    // A picture being decoded now finishes and is thrown away on its worker: the load that
    // follows need not wait for it.
    if (!dropped.empty()) ForgetQueued(dropped);
}

}  // namespace

size_t Sprite::Prefetch(const std::vector<std::string>& paths) {
    // Off for a side-by-side measurement of level loads (bench/level_memory.py).
    if (const char* off = std::getenv("HUNCH_PREFETCH"); off && std::string_view(off) == "0")
        return 0;
    auto& ahead = Ahead();
    const bool inFrames = DecodesInFrames(ahead);
    size_t bytesAhead = BytesAhead();
#ifndef HUNCH_NO_DECODE_THREAD
    std::vector<DecodeJob> jobs;
#endif
    size_t started = 0;
    for (const std::string& path : paths) {
        if (Failures().count(path)) continue;
        if (auto it = Cache().find(path); it != Cache().end()) {
            it->second.askedAt = ahead.handOvers;  // kept for the load that asked, unheld or not
            continue;
        }
        if (auto it = ahead.byPath.find(path); it != ahead.byPath.end()) {
            it->second.handOver = ahead.handOvers;  // still wanted: it outlives the next hand-over
            continue;
        }
        auto full = ContentPath::Resolve(path);
        if (!full) continue;  // Load reports it
        const size_t bytes = ClaimedBytes(*full);
        if (bytesAhead > 0 && bytesAhead + bytes > kAheadBudgetBytes) break;
        bytesAhead += bytes;
        Pending pending;
        pending.full = *full;
        pending.handOver = ahead.handOvers;
        pending.bytes = bytes;
        ++started;
        if (inFrames) {
            ahead.slices.push_back(path);
        } else {
#ifndef HUNCH_NO_DECODE_THREAD
            DecodeJob job{path, *full, {}};
            pending.result = job.result.get_future();
            jobs.push_back(std::move(job));
#endif
        }
        ahead.byPath.emplace(path, std::move(pending));
    }
#ifndef HUNCH_NO_DECODE_THREAD
    if (!jobs.empty()) ahead.pool.Post(std::move(jobs));
#endif
    return started;
}

bool Sprite::DecodeAheadSlice() {
    auto& ahead = Ahead();
    while (!ahead.slices.empty()) {
        const std::string path = std::move(ahead.slices.front());
        ahead.slices.pop_front();
        auto it = ahead.byPath.find(path);
        if (it == ahead.byPath.end() || it->second.decoded) continue;  // dropped, or taken
        Decoded decoded;
        platform::TimedSpan span("decode ahead " + path);
        decoded.image = DecodeImageFile(it->second.full, 0, 0, &decoded.error);
        it->second.decoded = std::move(decoded);
        return true;
    }
    return false;
}

void Sprite::SetDecodeAheadInFrames(bool inFrames) {
#ifndef HUNCH_NO_DECODE_THREAD
    DropPrefetched();
    Ahead().inFrames = inFrames;
#else
    (void)inFrames;
#endif
}

void Sprite::SetDecodeThreads(size_t count) {
#ifndef HUNCH_NO_DECODE_THREAD
    Ahead().pool.SetThreadCount(count);
#else
    (void)count;
#endif
}

bool Sprite::IsReady(std::string_view path) {
    const std::string key(path);
    if (Cache().count(key)) return true;
    auto& ahead = Ahead();
    auto it = ahead.byPath.find(key);
    // On a worker it counts once asked for; in frames' slices, once its slice has come.
    return it != ahead.byPath.end() && (!DecodesInFrames(ahead) || it->second.decoded);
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

namespace {

bool IsPicturePath(std::string_view path) {
    return path.starts_with("art/") && (path.ends_with(".svg") || path.ends_with(".png"));
}

void AddPicturesOfValue(const nlohmann::json& value, std::vector<std::string>& paths) {
    if (value.is_string()) {
        const auto& path = value.get_ref<const std::string&>();
        if (IsPicturePath(path) && std::find(paths.begin(), paths.end(), path) == paths.end())
            paths.push_back(path);
    } else if (value.is_structured()) {
        for (const auto& item : value) AddPicturesOfValue(item, paths);
    }
}

void AddShownPictures(const nlohmann::json& object, std::vector<std::string>& paths) {
    if (!object.is_object()) return;
    if (auto active = object.find("active"); active != object.end() && *active == false) return;
    if (auto components = object.find("components"); components != object.end())
        AddPicturesOfValue(*components, paths);
    if (auto children = object.find("children"); children != object.end() && children->is_array())
        for (const auto& child : *children) AddShownPictures(child, paths);
}

}  // namespace

std::vector<std::string> Sprite::PicturesShownIn(std::string_view json) {
    std::vector<std::string> paths;
    const nlohmann::json root = nlohmann::json::parse(json, nullptr, false);
    if (!root.is_discarded()) AddShownPictures(root, paths);
    return paths;
}

size_t Sprite::PrefetchShownPicturesOf(std::string_view contentFile) {
    auto text = ContentPath::ReadText(contentFile);
    return text ? Prefetch(PicturesShownIn(*text)) : 0;
}

size_t Sprite::PrefetchPicturesOf(std::string_view contentFile, bool materialsToo) {
    auto text = ContentPath::ReadText(contentFile);
    if (!text) return 0;
    std::vector<std::string> paths = PicturesNamedIn(*text);
    for (size_t at = text->find("\"materials/"); materialsToo && at != std::string::npos;
         at = text->find("\"materials/", at + 1)) {
        const size_t end = text->find('"', at + 1);
        if (end == std::string::npos) break;
        auto material = ContentPath::ReadText(text->substr(at + 1, end - at - 1));
        if (!material) continue;
        for (std::string& picture : PicturesNamedIn(*material))
            if (std::find(paths.begin(), paths.end(), picture) == paths.end())
                paths.push_back(std::move(picture));
    }
    return Prefetch(paths);
}

std::optional<DecodedImage> Sprite::TakeDecodedAhead(std::string_view path) {
    auto& ahead = Ahead();
    auto it = ahead.byPath.find(std::string(path));
    if (it == ahead.byPath.end()) return std::nullopt;
    Decoded decoded = Take(it->second);
    ahead.byPath.erase(it);
    return std::move(decoded.image);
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
    Ahead().slices.clear();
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
    if (auto it = cache.find(key); it != cache.end()) {
        // Asked for since the last sweep: in use, even by a control that keeps only the path.
        it->second.idle = false;
        return it->second.sprite;
    }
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
        platform::TimedSpan span("decode " + key);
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
    cache[key] = Cached{sprite, false, std::nullopt};
    return sprite;
}

void Sprite::ClearCache() {
    DropPrefetched();
    Cache().clear();
    Failures().clear();
}

size_t Sprite::PruneCache() {
    DropUnwantedAhead(true);
    Failures().clear();
    return std::erase_if(Cache(), [](const auto& entry) {
        return entry.second.sprite.use_count() == 1 && !StillWanted(entry.second.askedAt);
    });
}

void Sprite::SceneContentReplaced() {
    DropUnwantedAhead(true);
}

size_t Sprite::SweepIdle() {
    DropUnwantedAhead(false);
    auto& cache = Cache();
    size_t dropped = 0;
    for (auto it = cache.begin(); it != cache.end();) {
        const bool unused = it->second.sprite.use_count() == 1 && !StillWanted(it->second.askedAt);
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
