/*
 * Appends polygons to one vertex list, with index triples that point into it.
 */
#include "engine/ui/ui_mesh.h"

namespace engine {

void UiMesh::AddFan(const std::vector<UiVertex>& polygon) {
    if (polygon.size() < 3) return;
    int base = static_cast<int>(vertices.size());
    vertices.insert(vertices.end(), polygon.begin(), polygon.end());
    // With base 8, four corners give triangles 8, 9, 10 and 8, 10, 11.
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) {
        indices.push_back(base);
        indices.push_back(base + i);
        indices.push_back(base + i + 1);
    }
}

}  // namespace engine
