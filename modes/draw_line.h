#pragma once
/// The drawer of Draw levels: it turns the finger's movement into a line with an edge
/// collider, smoothing the tip, and moves a pen picture along it. It lives on the in-game
/// controller's Draw-mode object, which is shown only in Draw levels.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "levelflow/template_ref.h"
#include "shell/singleton.h"

namespace engine {
class Camera;
class EdgeCollider2D;
class LineRenderer;
}  // namespace engine

class DrawLine : public Singleton<DrawLine> {
  public:
    static constexpr const char* kTypeName = "DrawLine";
    /// The tip moves on only once it is this far from the last point of the line.
    static constexpr float kMinPointSpacing = 0.1f;

    engine::Ref<engine::Camera> camMain;
    engine::Vector2 offset;
    float smoothMouse = 1;
    engine::Vector2 cachePos;
    engine::Vector2 mouse;
    TemplateRef linePrefab;
    engine::Ref<engine::GameObject> currentLine;
    engine::Ref<engine::LineRenderer> lineRenderer;
    std::vector<engine::Vector2> fingerPositions;
    engine::Ref<engine::EdgeCollider2D> edgeCollider;
    engine::Ref<engine::Transform> Pen;

    void OnEnable() override;
    void Start() override;
    void Update() override;

    /// A fresh, hidden line object from the line template.
    void ResetLine();
    /// Starts a stroke at the finger.
    void CreateLine();
    /// Extends the stroke to `newFingerPos`.
    void UpdateLine(engine::Vector2 newFingerPos);

  private:
    engine::Vector2 PointerWorld() const;
    void Hold(engine::Vector2 target);
    void Release(engine::Vector2 at);
    void SetBothEnds(engine::Vector2 at);
};
