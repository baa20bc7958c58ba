#pragma once
/// The set of collider pairs that overlap at the current physics step. Entries are judged
/// against this set, never against back-end contacts, so rebuilding a shape (a line whose
/// points were replaced) does not look like a new contact.

#include <cstdint>
#include <set>
#include <utility>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Collider2D;

class TriggerTracker {
  public:
    struct Entry {
        Ref<Collider2D> a;
        Ref<Collider2D> b;
    };

    /// Replaces the set with this step's overlapping pairs (either order, repeats allowed) and
    /// returns the pairs that were not in it, in the order first given.
    std::vector<Entry> Update(const std::vector<std::pair<Collider2D*, Collider2D*>>& overlapping);
    /// Drops every pair of a collider that stopped taking part, so that taking part again
    /// counts as a new entry even within one step.
    void Forget(const Collider2D& collider);
    bool Contains(const Collider2D& a, const Collider2D& b) const;
    size_t size() const { return pairs_.size(); }
    void Clear() { pairs_.clear(); }

  private:
    using Key = std::pair<uint64_t, uint64_t>;
    static Key KeyOf(const Collider2D& a, const Collider2D& b);
    std::set<Key> pairs_;
};

}  // namespace engine
