#pragma once
/// The drawer of Draw levels: it turns the finger's movement into a line with an edge
/// collider, smoothing the tip, and moves a pen picture along it. It lives on the in-game
/// controller's Draw-mode object, which is shown only in Draw levels.
///
/// The level controller judges each stroke at release; when it finds one wanting it tells the
/// drawer (ShowFailedStroke) why, and the drawer shows the failure: the released line stays a
/// moment, flashes berry, shakes and fades (FailedStroke) with the region it missed or crossed,
/// or the place where it went wrong, lit up, and the fail sound and a short buzz. A stroke that
/// never left its press point (a tap, a press on a button) stays quiet.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "modes/draw/stroke_rule.h"
#include "modes/template_ref.h"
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

    /// Vibration of a failed stroke, in milliseconds: a touch longer than the win's, felt as
    /// a bump rather than a tick.
    static constexpr int kFailVibrationMs = 40;
    /// The ring round the place where a failed stroke went wrong, in world units.
    static constexpr float kFailMarkRadius = 0.35f;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void LateUpdate() override;

    /// A fresh, hidden line object from the line template.
    void ResetLine();
    /// Starts a stroke at the finger.
    void CreateLine();
    /// Extends the stroke to `newFingerPos`.
    void UpdateLine(engine::Vector2 newFingerPos);

    /// The stroke released in this frame failed, for the reason `why` (where it went wrong is
    /// marked on the line). Shown at the end of the frame, so it does not matter whether the
    /// level's check runs before or after the drawer's own release.
    void ShowFailedStroke(const drawmode::Verdict& why = {});
    /// The drawer of the loaded scenes while its Draw controls are shown, else null; unlike
    /// Instance() it never makes one.
    static DrawLine* Shown();
    /// The points of the stroke released in this frame, whether the drawer has taken its own
    /// release yet or not; empty when no stroke ended in this frame.
    std::vector<engine::Vector2> StrokeOfThisRelease() const;

  private:
    engine::Vector2 PointerWorld() const;
    void Hold(engine::Vector2 target);
    void Release(engine::Vector2 at);
    void SetBothEnds(engine::Vector2 at);
    void PresentFailedStroke();
    static std::vector<engine::Vector2> FailureMark(const drawmode::Verdict& why);

    std::vector<engine::Vector2> released_;  // the last stroke's points, kept at its release
    long long releasedFrame_ = -1;
    bool failPending_ = false;
    drawmode::Verdict failedWhy_;
    bool strokeBegun_ = false;  // the finger went down on the play area for this stroke
};
