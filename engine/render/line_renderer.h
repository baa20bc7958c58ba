#pragma once
/// A polyline with round joins and caps, its width and colour running from start to end.
/// Positions are world points, or local to the object when useWorldSpace is off.

#include <vector>

#include "engine/render/line_geometry.h"
#include "engine/render/renderer.h"

namespace engine {

class LineRenderer : public Renderer {
  public:
    std::vector<Vector3> positions;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    float widthMultiplier = 1;
    Color startColor = Color::white();
    Color endColor = Color::white();
    bool useWorldSpace = true;
    bool loop = false;
    int numCornerVertices = 4;
    int numCapVertices = 4;

    int positionCount() const { return static_cast<int>(positions.size()); }
    /// Grows with points at the origin or drops the last points.
    void SetPositionCount(int count);
    /// Ignored outside [0, positionCount).
    void SetPosition(int index, Vector3 position);
    Vector3 GetPosition(int index) const;
    void SetPositions(const std::vector<Vector3>& points) { positions = points; }

    /// The line's triangles in world units.
    LineMesh BuildWorldMesh() const;
    void Render(const RenderView& view) override;
};

}  // namespace engine
