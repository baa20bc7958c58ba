/*
 * Keeps the line's points behind bounds-checked access and turns them into a mesh through
 * BuildLineMesh on every Render. No mesh is kept between draws, so a changed point, width or
 * colour shows in the next one.
 */
#include "engine/render/line_renderer.h"

#include <algorithm>

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    positions.resize(static_cast<size_t>(std::max(0, count)));
}

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index >= 0 && index < positionCount()) positions[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) return {};
    return positions[static_cast<size_t>(index)];
}

LineMesh LineRenderer::BuildWorldMesh() const {
    std::vector<Vector2> points;
    points.reserve(positions.size());
    Affine2D toWorld = useWorldSpace ? Affine2D{} : transform().localToWorld();
    for (const Vector3& p : positions) points.push_back(toWorld.Apply(p.xy()));
    LineStyle style;
    // Only the points pass through toWorld. With local points, an object scaled by 2 draws a line
    // twice as long but just as thick.
    style.startWidth = startWidth * widthMultiplier;
    style.endWidth = endWidth * widthMultiplier;
    style.startColor = startColor;
    style.endColor = endColor;
    style.cornerVertices = numCornerVertices;
    style.capVertices = numCapVertices;
    style.loop = loop;
    return BuildLineMesh(points, style);
}

void LineRenderer::Render(const RenderView& view) {
    LineMesh mesh = BuildWorldMesh();
    // Fewer than two distinct points give no triangles, so nothing is submitted.
    if (mesh.indices.empty()) return;
    DrawBatch batch;
    batch.vertices = std::move(mesh.vertices);
    batch.indices = std::move(mesh.indices);
    Submit(view, batch);
}

}  // namespace engine
