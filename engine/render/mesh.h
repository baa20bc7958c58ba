#pragma once
/// Triangle meshes: vertex positions (local units), optional texture coordinates ((0, 0)
/// bottom-left) and colours per vertex, and three vertex indices per triangle.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Mesh {
  public:
    std::vector<Vector3> vertices;
    std::vector<Vector2> uv;     // empty, or one per vertex
    std::vector<Color> colors;   // empty (white), or one per vertex
    std::vector<int> triangles;  // three indices per triangle
    std::string name;

    /// Empties every array.
    void Clear();
    /// A hint that the mesh is rebuilt often; drawing never caches it anyway.
    void MarkDynamic() { dynamic_ = true; }
    bool isDynamic() const { return dynamic_; }
    /// "" when every index names a vertex and the optional arrays match the vertex count.
    std::string Validate() const;

  private:
    bool dynamic_ = false;
};

}  // namespace engine
