/*
 * Issues identities from a slot table: freed slots are reused, last freed first, and each reuse
 * raises the generation, so the former object's id stops matching in Find.
 */
#include "engine/core/object.h"

namespace engine {

ObjectTable& ObjectTable::Get() {
    static ObjectTable* table = new ObjectTable();  // lives to the end of the process
    return *table;
}

ObjectId ObjectTable::Register(Object* object) {
    uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<uint32_t>(slots_.size());
        slots_.push_back({});
    }
    Slot& s = slots_[index];
    s.object = object;
    s.generation += 1;
    if (s.generation == 0) s.generation = 1;  // wrapped: 0 is reserved for "none"
    ++live_;
    return {index, s.generation};
}

void ObjectTable::Unregister(ObjectId id) {
    // A stale or repeated id stops here; freeing a slot twice would hand it to two objects.
    if (Find(id) == nullptr) return;
    slots_[id.index].object = nullptr;
    free_.push_back(id.index);
    --live_;
}

}  // namespace engine
