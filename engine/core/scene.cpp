/*
 * Looks up an object by passing this scene's roots to ObjectPath.
 */
#include "engine/core/scene.h"

#include "engine/core/object_path.h"

namespace engine {

GameObject* Scene::Find(std::string_view path) const {
    return ObjectPath::FindInRoots(roots_, path);
}

}  // namespace engine
