#pragma once
/// Every engine object (game objects and components) has a checked identity: an index into
/// one process-wide table plus a generation. A handle keeps the identity, never the pointer,
/// so a destroyed object reads as absent instead of dangling.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

namespace engine {

struct ObjectId {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 never names a live object
    constexpr bool operator==(const ObjectId&) const = default;
    constexpr bool IsNull() const { return generation == 0; }
};

class Object;

/// Slot table of live objects. Slots are reused with a bumped generation.
class ObjectTable {
  public:
    static ObjectTable& Get();
    ObjectId Register(Object* object);
    void Unregister(ObjectId id);
    Object* Find(ObjectId id) const {
        if (id.index >= slots_.size()) return nullptr;
        const Slot& s = slots_[id.index];
        return s.generation == id.generation ? s.object : nullptr;
    }
    size_t LiveCount() const { return live_; }

  private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 0;
    };
    std::vector<Slot> slots_;
    std::vector<uint32_t> free_;
    size_t live_ = 0;
};

/// Base of GameObject and Component: registration in the object table for its lifetime.
class Object {
  public:
    Object() : id_(ObjectTable::Get().Register(this)) {}
    virtual ~Object() { ObjectTable::Get().Unregister(id_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    ObjectId id() const { return id_; }
    /// True once Destroy was asked for; the object still exists until the frame ends.
    bool IsDestroying() const { return destroying_; }

  protected:
    friend class World;
    bool destroying_ = false;

  private:
    ObjectId id_;
};

/// A checked handle to an object of type T. Empty when the object is gone.
template <class T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) : id_(object ? object->id() : ObjectId{}) {}
    Ref(T& object) : id_(object.id()) {}
    template <class U>
    requires std::is_convertible_v<U*, T*> Ref(const Ref<U>& other) : Ref(other.get()) {}

    T* get() const { return static_cast<T*>(ObjectTable::Get().Find(id_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return id_ == o.id_; }
    ObjectId id() const { return id_; }
    void reset() { id_ = {}; }

  private:
    ObjectId id_;
};

}  // namespace engine
