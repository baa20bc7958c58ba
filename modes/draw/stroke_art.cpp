#include "modes/draw/stroke_art.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/line_geometry.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// The child this component draws through, so a second stroke replaces it.
constexpr const char* kPiecesName = "StrokePieces";

void AddLine(engine::Mesh& mesh, const drawmode::StrokePiece& piece,
             const engine::Affine2D& toLocal) {
    std::vector<engine::Vector2> local;
    local.reserve(piece.points.size());
    for (const engine::Vector2& p : piece.points) local.push_back(toLocal.Apply(p));
    engine::LineStyle style;
    style.startWidth = style.endWidth = piece.width;
    style.startColor = style.endColor = piece.color;
    style.loop = piece.loop;
    // The points come 0.1 apart along a smoothed curve: a bevel at each joint cannot be told
    // from a round one, and a software frame draws far fewer triangles.
    style.cornerVertices = 0;
    engine::LineMesh line = engine::BuildLineMesh(local, style);
    int base = static_cast<int>(mesh.vertices.size());
    for (const engine::DrawVertex& v : line.vertices) {
        mesh.vertices.emplace_back(v.position);
        mesh.colors.push_back(v.color);
    }
    for (int i : line.indices) mesh.triangles.push_back(base + i);
}

void AddFan(engine::Mesh& mesh, const drawmode::StrokePiece& piece,
            const engine::Affine2D& toLocal) {
    int base = static_cast<int>(mesh.vertices.size());
    for (const engine::Vector2& p : piece.points) {
        mesh.vertices.emplace_back(toLocal.Apply(p));
        mesh.colors.push_back(piece.color);
    }
    for (int i = 1; i + 1 < static_cast<int>(piece.points.size()); ++i)
        mesh.triangles.insert(mesh.triangles.end(), {base, base + i, base + i + 1});
}

}  // namespace

void StrokeArt::TakeWinningStroke(const std::vector<engine::Vector2>& stroke) {
    for (const auto& child : gameObject().children())
        if (child->name() == kPiecesName) engine::Destroy(child.get());
    pieces_ = 0;
    drawmode::Path path = drawmode::PrepareStroke(stroke);
    drawmode::StrokeLook look{width, color, outline, outlineWidth, spacing, fill};
    std::vector<drawmode::StrokePiece> pieces = drawmode::DressPieces(style, path, look);
    if (pieces.empty()) return;
    if (drawmode::TurnsAboutCentre(style))
        transform().SetPosition(engine::Vector3(drawmode::Centre(path)));
    // Every piece goes into one mesh, built once: one batch a frame however many planks,
    // dots or rays the stroke makes, in drawing order.
    engine::Affine2D toLocal = transform().worldToLocal();
    engine::GameObject* child = engine::World::Get().CreateGameObject(kPiecesName, &gameObject());
    engine::Mesh& mesh = child->AddComponent<engine::MeshFilter>()->mesh();
    for (const drawmode::StrokePiece& piece : pieces) {
        if (piece.fill)
            AddFan(mesh, piece, toLocal);
        else
            AddLine(mesh, piece, toLocal);
        ++pieces_;
    }
    child->AddComponent<engine::MeshRenderer>()->sortingOrder = sortingOrder;
}

void StrokeArt::Update() {
    if (spinDegreesPerSecond == 0 || pieces_ == 0 || !drawmode::TurnsAboutCentre(style)) return;
    transform().localEulerAngles.z -= spinDegreesPerSecond * engine::Time::deltaTime;
}
