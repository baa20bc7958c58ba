#include "modes/draw/stroke_art.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/core/transform.h"
#include "engine/core/world.h"
#include "engine/render/line_renderer.h"

namespace {

/// The children this component makes carry this name, so a second stroke replaces them.
constexpr const char* kPieceName = "StrokePiece";

}  // namespace

void StrokeArt::TakeWinningStroke(const std::vector<engine::Vector2>& stroke) {
    for (const auto& child : gameObject().children())
        if (child->name() == kPieceName) engine::Destroy(child.get());
    pieces_ = 0;
    drawmode::Path path = drawmode::PrepareStroke(stroke);
    drawmode::StrokeLook look{width, color, outline, outlineWidth, spacing};
    std::vector<drawmode::StrokePiece> pieces = drawmode::DressPieces(style, path, look);
    if (pieces.empty()) return;
    if (drawmode::TurnsAboutCentre(style))
        transform().SetPosition(engine::Vector3(drawmode::Centre(path)));
    engine::Affine2D toLocal = transform().worldToLocal();
    for (const drawmode::StrokePiece& piece : pieces) {
        engine::GameObject* child = engine::World::Get().CreateGameObject(kPieceName, &gameObject());
        auto* line = child->AddComponent<engine::LineRenderer>();
        line->useWorldSpace = false;
        line->sortingOrder = sortingOrder;
        line->startWidth = line->endWidth = piece.width;
        line->startColor = line->endColor = piece.color;
        line->loop = piece.loop;
        line->positions.reserve(piece.points.size());
        for (const engine::Vector2& p : piece.points) line->positions.emplace_back(toLocal.Apply(p));
        ++pieces_;
    }
}

void StrokeArt::Update() {
    if (spinDegreesPerSecond == 0 || pieces_ == 0 || !drawmode::TurnsAboutCentre(style)) return;
    transform().localEulerAngles.z -= spinDegreesPerSecond * engine::Time::deltaTime;
}
