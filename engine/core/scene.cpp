#include "engine/core/scene.h"

namespace engine {

GameObject* Scene::Find(std::string_view path) const {
    size_t slash = path.find('/');
    std::string_view root = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto& r : roots_)
        if (r->name() == root && !r->IsDestroying()) return r->Find(rest);
    return nullptr;
}

}  // namespace engine
