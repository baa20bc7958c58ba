/*
 * Finds new overlaps by comparing this step's pairs with the previous step's. A pair is stored as
 * two packed ids, smaller first, so its order does not matter.
 */
#include "engine/physics/trigger_tracker.h"

#include <algorithm>

#include "engine/physics/collider2d.h"

namespace engine {

namespace {

uint64_t Packed(ObjectId id) {
    // Index 1 with generation 2 packs to 0x100000002.
    return (static_cast<uint64_t>(id.index) << 32) | id.generation;
}

}  // namespace

TriggerTracker::Key TriggerTracker::KeyOf(const Collider2D& a, const Collider2D& b) {
    uint64_t x = Packed(a.id()), y = Packed(b.id());
    return x < y ? Key{x, y} : Key{y, x};
}

std::vector<TriggerTracker::Entry> TriggerTracker::Update(
    const std::vector<std::pair<Collider2D*, Collider2D*>>& overlapping) {
    std::set<Key> now;
    std::vector<Entry> entries;
    for (const auto& [a, b] : overlapping) {
        Key key = KeyOf(*a, *b);
        if (!now.insert(key).second) continue;
        if (!pairs_.count(key)) entries.push_back({Ref<Collider2D>(a), Ref<Collider2D>(b)});
    }
    // Replaced only after the loop, which judges entries against the previous step; a pair absent
    // now counts as new when it returns.
    pairs_ = std::move(now);
    return entries;
}

void TriggerTracker::Forget(const Collider2D& collider) {
    uint64_t id = Packed(collider.id());
    std::erase_if(pairs_, [id](const Key& k) { return k.first == id || k.second == id; });
}

bool TriggerTracker::Contains(const Collider2D& a, const Collider2D& b) const {
    return pairs_.count(KeyOf(a, b)) != 0;
}

}  // namespace engine
