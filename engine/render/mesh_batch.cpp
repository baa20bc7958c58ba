/*
 * Copies a mesh into a draw batch vertex by vertex; a mesh that fails Validate gives an empty
 * batch, which keeps the lookups by index in range.
 */
#include "engine/render/mesh_batch.h"

namespace engine {

DrawBatch BatchFromMesh(const Mesh& mesh, const Matrix4x4& matrix, Color tint) {
    DrawBatch batch;
    if (!mesh.Validate().empty()) return batch;
    batch.vertices.resize(mesh.vertices.size());
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        DrawVertex& v = batch.vertices[i];
        Vector3 p = matrix.MultiplyPoint(mesh.vertices[i]);
        v.position = p.xy();
        Color c = mesh.colors.empty() ? Color::white() : mesh.colors[i];
        v.color = {c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a * tint.a};
        // Flips v: 0.25 up from the bottom becomes 0.75 down from the top.
        if (!mesh.uv.empty()) v.uv = {mesh.uv[i].x, 1.0f - mesh.uv[i].y};
    }
    batch.indices = mesh.triangles;
    return batch;
}

}  // namespace engine
