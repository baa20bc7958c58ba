/*
 * Owns the active and kept scenes and drives the component lifecycle. A change of activity first
 * updates the flags of a whole subtree, then delivers the disable and enable callbacks to what
 * changed. Enabling a component queues its Start, and only started components take part in the
 * per-frame walk. Destroy just marks and queues an id, which FlushDestroyed carries out later.
 * Callbacks may create or destroy objects, so many steps hold Refs or ids and check them again
 * after each call.
 */
#include "engine/core/world.h"

#include "engine/core/log.h"
#include "engine/core/type_registry.h"

namespace engine {

World& World::Get() {
    static World* world = new World();  // lives to the end of the process
    return *world;
}

World::World()
    : kept_(std::make_unique<Scene>(kKeptSceneName)),
      active_(std::make_unique<Scene>("Untitled")) {}

void World::Reset() {
    startQueue_.clear();
    pendingDestroy_.clear();
    active_ = std::make_unique<Scene>("Untitled");
    kept_ = std::make_unique<Scene>(kKeptSceneName);
    // Cleared after the scenes are freed, as is the flag below, because components going away can
    // still null slots and set needsCompact_ through OnComponentGone.
    components_.clear();
    needsCompact_ = false;
}

size_t World::componentCount() const {
    size_t n = 0;
    for (Component* c : components_) n += c != nullptr;
    return n;
}

void World::ReplaceActiveScene(std::string name) {
    // Refs are collected first because DestroyNow erases from roots_ while this loop runs; a root
    // already freed by a callback tests false.
    std::vector<Ref<GameObject>> roots;
    for (auto& r : active_->roots_) roots.emplace_back(r.get());
    for (auto& r : roots)
        if (r) DestroyNow(*r);
    active_ = std::make_unique<Scene>(std::move(name));
}

GameObject* World::CreateGameObject(std::string name, GameObject* parent) {
    auto object = std::make_unique<GameObject>(std::move(name));
    return Adopt(std::move(object), parent, nullptr);
}

GameObject* World::Adopt(std::unique_ptr<GameObject> tree, GameObject* parent, Scene* scene) {
    GameObject* raw = tree.get();
    if (parent) {
        raw->parent_ = parent;
        parent->children_.push_back(std::move(tree));
    } else {
        Scene* target = scene ? scene : active_.get();
        raw->scene_ = target;
        target->roots_.push_back(std::move(tree));
    }
    // The tree must be linked by now: OnActiveChanged ignores an object without a scene and reads
    // the parent's activity.
    OnActiveChanged(*raw);
    return raw;
}

void World::AdoptAll(std::vector<std::unique_ptr<GameObject>> roots, Scene* scene) {
    std::vector<Ref<GameObject>> added;
    for (auto& r : roots) {
        r->scene_ = scene;
        added.emplace_back(r.get());
        scene->roots_.push_back(std::move(r));
    }
    // Flags are refreshed for all roots before the first Awake, so a callback in one root already
    // sees the others as active.
    std::vector<Ref<GameObject>> woke, slept;
    for (auto& r : added)
        if (r) RefreshSubtree(*r, true, woke, slept);
    DeliverEnable(woke);
}

static bool IsLive(const GameObject& object) {
    return object.scene() != nullptr;
}

void World::OnActiveChanged(GameObject& object) {
    if (!IsLive(object)) return;
    bool parentActive = object.parent() ? object.parent()->activeInHierarchy() : true;
    std::vector<Ref<GameObject>> woke, slept;
    RefreshSubtree(object, parentActive, woke, slept);
    DeliverDisable(slept);
    DeliverEnable(woke);
}

void World::RefreshSubtree(GameObject& root, bool parentActive, std::vector<Ref<GameObject>>& woke,
                           std::vector<Ref<GameObject>>& slept) {
    // A child with activeSelf_ true under an inactive parent gets now = false, and joins slept
    // only if it was active before. Unchanged objects are not listed, but their children are still
    // visited.
    bool now = parentActive && root.activeSelf_;
    if (now != root.activeInHierarchy_) {
        root.activeInHierarchy_ = now;
        (now ? woke : slept).emplace_back(&root);
    }
    for (auto& child : root.children_) RefreshSubtree(*child, now, woke, slept);
}

void World::DeliverEnable(const std::vector<Ref<GameObject>>& objects) {
    for (const auto& ref : objects) {
        GameObject* o = ref.get();
        // An earlier callback may have freed this object or switched it off again, so its state is
        // checked anew here and before each component.
        if (!o || !o->activeInHierarchy_) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c && o->activeInHierarchy_) EnableComponent(*c);
    }
}

void World::DeliverDisable(const std::vector<Ref<GameObject>>& objects) {
    for (const auto& ref : objects) {
        GameObject* o = ref.get();
        if (!o) continue;
        std::vector<Ref<Component>> comps;
        for (auto& c : o->components_) comps.emplace_back(c.get());
        for (auto& c : comps)
            if (c) DisableComponent(*c);
        if (objectDeactivatedHook) objectDeactivatedHook(*o);
    }
}

void World::EnableComponent(Component& c) {
    // Awake runs once, even when enabled_ is false; only OnEnable depends on that flag. Setting
    // awoken_ first keeps a nested call from running Awake again.
    if (!c.awoken_) {
        c.awoken_ = true;
        c.Awake();
        if (!c.gameObject_->activeInHierarchy_) return;  // Awake switched its object off
    }
    if (c.enabled_ && !c.onEnabled_ && !c.IsDestroying()) {
        c.onEnabled_ = true;
        c.OnEnable();
        if (!c.started_ && !c.startQueued_) {
            c.startQueued_ = true;
            startQueue_.emplace_back(&c);
        }
    }
}

void World::DisableComponent(Component& c) {
    if (!c.onEnabled_) return;
    c.onEnabled_ = false;
    c.OnDisable();
}

void World::OnAttached(Component& c) {
    c.typeInfo_ = TypeRegistry::Get().Find(std::type_index(typeid(c)));
    if (dynamic_cast<Transform*>(&c)) return;  // transforms take no part in the frame
    c.worldIndex_ = components_.size();
    components_.push_back(&c);
    if (c.gameObject_->activeInHierarchy_) {
        if (componentCreatedHook) componentCreatedHook(c);
        EnableComponent(c);
    }
}

void World::OnComponentGone(Component& c) {
    // The pointer check covers components that were never listed, such as transforms. The slot is
    // nulled, not erased, so the indexes of other components and of running loops stay right.
    if (c.worldIndex_ < components_.size() && components_[c.worldIndex_] == &c) {
        components_[c.worldIndex_] = nullptr;
        needsCompact_ = true;
    }
}

void World::OnEnabledChanged(Component& c) {
    if (!c.gameObject_->activeInHierarchy_ || !c.awoken_) return;
    if (c.enabled_)
        EnableComponent(c);
    else
        DisableComponent(c);
}

void World::RunPendingStarts() {
    // Taking the queue away lets a Start enable further components, which then wait in the new
    // queue for the next call.
    auto queue = std::move(startQueue_);
    startQueue_.clear();
    for (auto& ref : queue) {
        Component* c = ref.get();
        if (!c) continue;
        // Cleared even when the component is skipped below, so one that is disabled now can be
        // queued again once re-enabled.
        c->startQueued_ = false;
        if (c->started_ || !c->onEnabled_ || c->IsDestroying()) continue;
        c->started_ = true;
        c->Start();
    }
}

void World::ForEachStarted(const std::function<void(Component&)>& fn) {
    // With n fixed, components appended by fn are not visited, and indexing survives a
    // reallocation. Compact must not run inside fn, since it would shrink the list below n.
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->started_ && c->onEnabled_ && !c->destroyed_) fn(*c);
    }
}

void World::BroadcastPause(bool paused) {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        if (c && c->awoken_ && !c->destroyed_ && c->gameObject_->activeInHierarchy_)
            c->OnApplicationPause(paused);
    }
}

void World::BroadcastQuit() {
    size_t n = components_.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = components_[i];
        // Unlike the pause broadcast, this also reaches components on inactive objects, if they
        // have woken once.
        if (c && c->awoken_ && !c->destroyed_) c->OnApplicationQuit();
    }
}

void World::Destroy(GameObject* object) {
    if (!object || object->destroying_) return;
    object->destroying_ = true;
    pendingDestroy_.push_back(object->id());
}

void World::Destroy(Component* component) {
    if (!component || component->destroying_) return;
    if (dynamic_cast<Transform*>(component)) {
        Debug::LogError("Destroying a Transform is not allowed; destroy its object instead");
        return;
    }
    component->destroying_ = true;
    pendingDestroy_.push_back(component->id());
}

void World::FlushDestroyed() {
    // OnDisable and OnDestroy may queue more destruction, so rounds repeat until nothing is
    // pending.
    while (!pendingDestroy_.empty()) {
        auto list = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (ObjectId id : list) {
            Object* o = ObjectTable::Get().Find(id);
            // A missing id is normal: destroying a parent earlier in the list frees its children
            // too.
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                DestroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o))
                DestroyNow(*c);
        }
    }
    if (needsCompact_) Compact();
}

void World::CallOnDestroy(GameObject& object) {
    for (auto& c : object.components_)
        if (c->awoken_ && !c->destroyed_) {
            c->destroyed_ = true;
            c->OnDestroy();
        }
    for (auto& child : object.children_) CallOnDestroy(*child);
}

void World::DestroyNow(GameObject& object) {
    Ref<GameObject> ref(object);
    object.destroying_ = true;
    if (object.activeInHierarchy_) {
        std::vector<Ref<GameObject>> woke, slept;
        RefreshSubtree(object, false, woke, slept);
        DeliverDisable(slept);
    }
    // OnDisable callbacks may already have freed the object, so the Ref is tested before it is
    // touched, and again after OnDestroy.
    if (!ref) return;
    CallOnDestroy(object);
    if (!ref) return;
    auto owned = Detach(object);
    owned.reset();
}

void World::DestroyNow(Component& c) {
    Ref<Component> ref(c);
    DisableComponent(c);
    if (ref && c.awoken_ && !c.destroyed_) {
        c.destroyed_ = true;
        c.OnDestroy();
    }
    if (!ref) return;
    auto& list = c.gameObject_->components_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &c) {
            // Moved out before the erase, so the component's destructor runs when the list is
            // whole again.
            auto owned = std::move(*it);
            list.erase(it);
            break;
        }
}

std::unique_ptr<GameObject> World::Detach(GameObject& object) {
    auto& list = object.parent_ ? object.parent_->children_ : object.scene_->roots_;
    for (auto it = list.begin(); it != list.end(); ++it)
        if (it->get() == &object) {
            auto owned = std::move(*it);
            list.erase(it);
            return owned;
        }
    return nullptr;
}

void World::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    while (object->parent_) object = object->parent_;  // only whole roots can be kept
    if (object->scene_ == kept_.get()) return;
    // Must come before scene_ changes, because Detach finds the root's list through it. Activity
    // is unaffected, so no callbacks run.
    auto owned = Detach(*object);
    if (!owned) return;
    object->scene_ = kept_.get();
    kept_->roots_.push_back(std::move(owned));
}

Component* World::FindComponentByTypeName(std::string_view typeName, bool includeInactive) {
    for (Component* c : components_)
        if (c && !c->IsDestroying() && c->typeInfo_ && c->typeInfo_->IsA(typeName) &&
            (includeInactive || c->isActiveAndEnabled()))
            return c;
    return nullptr;
}

GameObject* World::FindByPath(std::string_view path) {
    // "Menu/Panel/Title" splits into "Menu" and "Panel/Title". If no loaded scene named Menu holds
    // the rest, the full path is tried in the active scene, then in the kept one.
    size_t slash = path.find('/');
    std::string_view first = path.substr(0, slash);
    std::string_view rest =
        slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (Scene* s : loadedScenes())
        if (s->name() == first && !rest.empty())
            if (GameObject* o = s->Find(rest)) return o;
    if (GameObject* o = active_->Find(path)) return o;
    return kept_->Find(path);
}

void World::Compact() {
    std::erase(components_, nullptr);
    // From [A, null, B], B moves from index 2 to 1. With a stale index OnComponentGone would miss
    // its slot and leave a dangling pointer.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->worldIndex_ = i;
    needsCompact_ = false;
}

}  // namespace engine
