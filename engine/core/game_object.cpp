/*
 * Nodes own their children and components through unique_ptr, while parent_ and scene_ are plain
 * back pointers that must change together with the owning list. Just a root stores scene_, so
 * scene() and the path builders climb parent_ to reach it. SetActive, SetParent and
 * AttachComponent edit the tree first and tell World last, so that World sees the finished state.
 */
#include "engine/core/game_object.h"

#include "engine/core/object_path.h"
#include "engine/core/scene.h"
#include "engine/core/type_registry.h"
#include "engine/core/world.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    // Attached first, so the destructor, which pops components from the back, removes the
    // transform last.
    transform_ = AddComponent<Transform>();
}

GameObject::~GameObject() {
    // Children and components go before the object itself, each unregistering its handle.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    World::Get().OnActiveChanged(*this);
}

Scene* GameObject::scene() const {
    const GameObject* root = this;
    while (root->parent_) root = root->parent_;
    return root->scene_;
}

GameObject* GameObject::Find(std::string_view path) const {
    return ObjectPath::FindBelow(*this, path);
}

size_t GameObject::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : (scene_ ? scene_->roots_ : children_);
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == this) return i;
    return 0;
}

std::string GameObject::PathFrom(const GameObject* ancestor) const {
    std::string path;
    // Steps are put in front while climbing: "BtnOk" becomes "Panel/BtnOk". A null ancestor lets
    // the walk include the root.
    for (const GameObject* o = this; o && o != ancestor; o = o->parent_)
        path = path.empty() ? ObjectPath::StepOf(*o) : ObjectPath::StepOf(*o) + "/" + path;
    return path;
}

std::string GameObject::Path() const {
    std::string below = PathFrom(nullptr);
    Scene* s = scene();
    return s ? s->name() + "/" + below : below;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ && (newParent || scene_)) return;
    for (GameObject* p = newParent; p; p = p->parent_)
        if (p == this) return;  // never under its own descendant
    // The pose and the scene are read before the relink, since afterwards the parent chain leads
    // elsewhere.
    Vector3 pos = transform_->position();
    float rotZ = transform_->rotationZ();
    Vector3 scale = transform_->lossyScale();
    Scene* home = scene();

    std::unique_ptr<GameObject> self;
    // self keeps the object alive between the two lists; erasing the entry without it would
    // destroy this object in the middle of the call.
    auto take = [&](std::vector<std::unique_ptr<GameObject>>& list) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (it->get() == this) {
                self = std::move(*it);
                list.erase(it);
                return;
            }
    };
    if (parent_)
        take(parent_->children_);
    else if (scene_)
        take(scene_->roots_);
    if (!self) return;  // a detached root belongs to the loader building it
    parent_ = newParent;
    scene_ = nullptr;
    if (newParent) {
        newParent->children_.push_back(std::move(self));
    } else {
        Scene* target = home ? home : &World::Get().activeScene();
        scene_ = target;
        target->roots_.push_back(std::move(self));
    }
    if (worldPositionStays) {
        transform_->SetPosition(pos);
        Transform* p = transform_->parent();
        // An angle of 90 under a parent at 30 gives local 60. Likewise scale 2 under 4 gives 0.5,
        // while a parent axis near zero keeps the 2 undivided.
        transform_->localEulerAngles.z = rotZ - (p ? p->rotationZ() : 0.0f);
        Vector3 ps = p ? p->lossyScale() : Vector3::one();
        auto div = [](float a, float b) { return std::fabs(b) > 1e-9f ? a / b : a; };
        transform_->localScale = {div(scale.x, ps.x), div(scale.y, ps.y), div(scale.z, ps.z)};
    }
    World::Get().OnActiveChanged(*this);
}

void GameObject::AddChildWhileDetached(std::unique_ptr<GameObject> child) {
    child->parent_ = this;
    children_.push_back(std::move(child));
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->gameObject_ = this;
    // Linked and stored before World hears of it, so a lookup from that call can find the
    // component; raw stays valid when the vector grows.
    components_.push_back(std::move(component));
    World::Get().OnAttached(*raw);
    return raw;
}

}  // namespace engine

namespace engine {

Component* GameObject::GetComponentByTypeName(std::string_view typeName) const {
    // Attach order decides between several matches; components being destroyed or without type
    // info are passed over.
    for (auto& c : components_)
        if (!c->IsDestroying() && c->typeInfo() && c->typeInfo()->IsA(typeName)) return c.get();
    return nullptr;
}

}  // namespace engine
