/*
 * Empties a mesh and checks its arrays against each other, so that drawing code can index them
 * without checks of its own. A mesh with no data passes.
 */
#include "engine/render/mesh.h"

namespace engine {

// The name and the dynamic mark stay.
void Mesh::Clear() {
    vertices.clear();
    uv.clear();
    colors.clear();
    triangles.clear();
}

std::string Mesh::Validate() const {
    if (triangles.size() % 3 != 0) return "triangles must hold three indices each";
    for (int i : triangles)
        if (i < 0 || static_cast<size_t>(i) >= vertices.size())
            return "triangle index " + std::to_string(i) + " names no vertex";
    if (!uv.empty() && uv.size() != vertices.size()) return "uv needs one entry per vertex";
    if (!colors.empty() && colors.size() != vertices.size())
        return "colors needs one entry per vertex";
    return "";
}

}  // namespace engine
