#include "modes/draw/stroke_art.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace {

/// The children this component makes carry this name, so a second stroke replaces them.
constexpr const char* kPieceName = "StrokePiece";

void AddFan(engine::GameObject& object, const drawmode::StrokePiece& piece,
            const engine::Affine2D& toLocal) {
    engine::Mesh& mesh = object.AddComponent<engine::MeshFilter>()->mesh();
    for (const engine::Vector2& p : piece.points) mesh.vertices.emplace_back(toLocal.Apply(p));
    mesh.colors.assign(mesh.vertices.size(), piece.color);
    for (int i = 1; i + 1 < static_cast<int>(piece.points.size()); ++i)
        mesh.triangles.insert(mesh.triangles.end(), {0, i, i + 1});
}

}  // namespace

void StrokeArt::TakeWinningStroke(const std::vector<engine::Vector2>& stroke) {
    for (const auto& child : gameObject().children())
        if (child->name() == kPieceName) engine::Destroy(child.get());
    pieces_ = 0;
    drawmode::Path path = drawmode::PrepareStroke(stroke);
    drawmode::StrokeLook look{width, color, outline, outlineWidth, spacing, fill};
    std::vector<drawmode::StrokePiece> pieces = drawmode::DressPieces(style, path, look);
    if (pieces.empty()) return;
    if (drawmode::TurnsAboutCentre(style))
        transform().SetPosition(engine::Vector3(drawmode::Centre(path)));
    engine::Affine2D toLocal = transform().worldToLocal();
    for (const drawmode::StrokePiece& piece : pieces) {
        engine::GameObject* child =
            engine::World::Get().CreateGameObject(kPieceName, &gameObject());
        ++pieces_;
        if (piece.fill) {
            AddFan(*child, piece, toLocal);
            child->AddComponent<engine::MeshRenderer>()->sortingOrder = sortingOrder;
            continue;
        }
        auto* line = child->AddComponent<engine::LineRenderer>();
        line->useWorldSpace = false;
        line->sortingOrder = sortingOrder;
        line->startWidth = line->endWidth = piece.width;
        line->startColor = line->endColor = piece.color;
        line->loop = piece.loop;
        line->positions.reserve(piece.points.size());
        for (const engine::Vector2& p : piece.points)
            line->positions.emplace_back(toLocal.Apply(p));
    }
}

void StrokeArt::Update() {
    if (spinDegreesPerSecond == 0 || pieces_ == 0 || !drawmode::TurnsAboutCentre(style)) return;
    transform().localEulerAngles.z -= spinDegreesPerSecond * engine::Time::deltaTime;
}
