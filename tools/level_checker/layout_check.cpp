#include "tools/level_checker/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/text_block.h"
#include "engine/ui/ui_mesh.h"
#include "levelflow/game_play_manager.h"
#include "modes/glass/glass_lens.h"
#include "modes/level_manager.h"
#include "modes/mode_rules.h"
#include "modes/play_area.h"

namespace levelcheck {
namespace {

using engine::GameObject;
using engine::SpriteRenderer;
using engine::Vector2;

/// Where the glasses and dragged items may go, in world units: the modes' own bounds.
constexpr Box kPlayArea{playarea::kMinX, playarea::kMinY, playarea::kMaxX, playarea::kMaxY};
/// A sprite at least this wide spans the scene: a sky, a room, a floor, not a thing in it.
constexpr float kBackdropWidth = 0.9f * (kPlayArea.right - kPlayArea.left);
/// How far (world units) a thing may reach past an edge: an outline's antialiasing.
constexpr float kEdgeSlack = 0.05f;
/// How far (pixels) a thing may reach under a band before it counts: its outline's antialiasing.
constexpr float kBandSlack = 6;
/// A texel counts as drawn from this alpha on.
constexpr uint8_t kDrawnAlpha = 24;
/// Colour steps between two renderings that are only resampling noise.
constexpr int kPixelTolerance = 8;
/// Differing pixels below this many are resampling noise, not a leak.
constexpr int kLeakPixels = 10;
/// Art pixels under a slot below this many are specks (a few painted stars), not a picture.
constexpr int kCoveredArtPixels = 200;
/// Colour steps that tell a shape from what it lies on (beyond antialiasing).
constexpr int kShapeTolerance = 24;
/// How far past a band's edge (world units) a shape it cuts must end to count as one shape.
constexpr float kLookPastBand = 3;
/// Pixels of a backdrop shape under a band below this many are its outline's antialiasing.
constexpr int kCutPixels = 30;
/// Backdrop shapes smaller than this (world units) are specks: a snowflake, a star.
constexpr float kLeastShapeUnits = 0.4f;
/// How long a freshly loaded level runs before it is looked at: its first-frame set-up, the
/// slots laid out, the points placed.
constexpr float kSettleSeconds = 0.5f;

std::string Format(const char* pattern, double a, double b) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, pattern, a, b);
    return buffer;
}

std::string SizeName(const ScreenSize& s) {
    return std::to_string(s.width) + "x" + std::to_string(s.height);
}

std::string At(Vector2 world) {
    return Format("(%.1f, %.1f)", world.x, world.y);
}

/// Fractions of the sprite's picture that hold drawn texels (transparent margins excluded):
/// u left to right, v bottom to top. Pictures loaded from content are measured once; copies
/// made at run time (a cover's working picture) every time, as they come and go.
Box DrawnFractions(const engine::Sprite& sprite) {
    static std::map<std::string, Box> byPath;
    const engine::Texture* texture = sprite.texture().get();
    if (!texture) return {};
    const std::string& path = sprite.path();
    if (auto it = byPath.find(path); !path.empty() && it != byPath.end()) return it->second;
    engine::Rect r = sprite.rect();
    int w = texture->width(), h = texture->height();
    std::vector<engine::Color32> pixels = texture->GetPixels32();  // bottom row first
    int x0 = w, x1 = -1, y0 = h, y1 = -1;
    int rx0 = std::max(0, static_cast<int>(r.x)), ry0 = std::max(0, static_cast<int>(r.y));
    int rx1 = std::min(w, static_cast<int>(r.xMax())),
        ry1 = std::min(h, static_cast<int>(r.yMax()));
    for (int y = ry0; y < ry1; ++y)
        for (int x = rx0; x < rx1; ++x)
            if (pixels[static_cast<size_t>(y) * w + x].a >= kDrawnAlpha) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    Box out;
    if (x1 >= x0 && r.width > 0 && r.height > 0)
        out = {(x0 - r.x) / r.width, (y0 - r.y) / r.height, (x1 + 1 - r.x) / r.width,
               (y1 + 1 - r.y) / r.height};
    if (!path.empty()) byPath[path] = out;
    return out;
}

/// World box of what a sprite renderer draws (its transparent margins left out).
Box DrawnBox(const SpriteRenderer& renderer) {
    if (!renderer.sprite) return {};
    std::vector<Vector2> c =
        renderer.WorldCorners();  // bottom-left, bottom-right, top-left, top-right
    if (c.size() != 4) return {};
    Box f = DrawnFractions(*renderer.sprite);
    if (f.empty()) return {};
    Box out;
    for (float u : {f.left, f.right})
        for (float v : {f.bottom, f.top}) {
            Vector2 p = c[0] + (c[1] - c[0]) * u + (c[2] - c[0]) * v;
            out = Union(out, Box{p.x, p.y, p.x + 1e-4f, p.y + 1e-4f});
        }
    return out;
}

template <class F>
void EachObject(GameObject& root, const F& visit) {
    visit(root);
    for (const auto& child : root.children()) EachObject(*child, visit);
}

std::vector<SpriteRenderer*> SpritesUnder(GameObject& root) {
    std::vector<SpriteRenderer*> out;
    EachObject(root, [&](GameObject& o) {
        for (SpriteRenderer* s : o.GetComponents<SpriteRenderer>())
            if (s->sprite) out.push_back(s);
    });
    return out;
}

Box DrawnBoxOf(GameObject& root) {
    Box out;
    for (SpriteRenderer* s : SpritesUnder(root)) out = Union(out, DrawnBox(*s));
    return out;
}

/// The picture the level is drawn on: one that spans the scene's width, or one drawn beneath
/// everything else that fills most of the play area (a framed room, a sky).
bool IsBackdrop(const SpriteRenderer& s, int lowestOrder) {
    Box box = DrawnBox(s);
    if (box.width() >= kBackdropWidth) return true;
    return s.sortingOrder <= lowestOrder && box.width() >= kPlayArea.width() / 2 &&
           box.height() >= kPlayArea.height() / 2;
}

/// The object's path below the level root, quoted.
std::string Named(const GameObject& object, const GameObject& level) {
    std::string path = object.PathFrom(&level);
    return "'" + (path.empty() ? object.name() : path) + "'";
}

Box ScreenBoxOf(const GameObject& uiObject) {
    auto placement = engine::PlaceInCanvas(uiObject);
    if (!placement) return {};
    engine::Rect r = placement->ScreenBounds();
    return {r.x, r.y, r.xMax(), r.yMax()};
}

/// The interface band that holds `object`: its ancestor right below the canvas.
GameObject* BandOf(GameObject* object) {
    while (object && object->parent() && object->parent()->parent()) object = object->parent();
    return object;
}

/// The screen pixels a graphic's triangles cover.
Box DrawnScreenBox(const engine::Graphic& graphic) {
    auto placement = engine::PlaceInCanvas(graphic.gameObject());
    if (!placement) return {};
    engine::UiMesh mesh = graphic.BuildMesh(*placement);
    Box out;
    for (const auto& v : mesh.vertices)
        out =
            Union(out, Box{v.position.x, v.position.y, v.position.x + 1e-3f, v.position.y + 1e-3f});
    return out;
}

Box DrawnScreenBoxUnder(GameObject& root) {
    Box out;
    EachObject(root, [&](GameObject& o) {
        if (!o.activeInHierarchy()) return;
        for (engine::Graphic* g : o.GetComponents<engine::Graphic>())
            if (g->enabled()) out = Union(out, DrawnScreenBox(*g));
    });
    return out;
}

/// Switches a set of components off for one rendering, then puts them back.
class HiddenFor {
  public:
    template <class C>
    explicit HiddenFor(const std::vector<C*>& components) {
        for (C* c : components) {
            if (!c) continue;
            components_.push_back(c);
            was_.push_back(c->enabled());
            c->SetEnabled(false);
        }
    }
    ~HiddenFor() {
        for (size_t i = 0; i < components_.size(); ++i) components_[i]->SetEnabled(was_[i]);
    }
    HiddenFor(const HiddenFor&) = delete;
    HiddenFor& operator=(const HiddenFor&) = delete;

  private:
    std::vector<engine::Component*> components_;
    std::vector<bool> was_;
};

struct Thing {
    std::string name;
    Box world;
};

class LevelLayout {
  public:
    LevelLayout(Stage& stage, std::vector<std::string>& out)
        : stage_(stage),
          out_(out),
          game_(*stage.game()),
          level_(*stage.level()),
          root_(level_.gameObject()) {}

    /// The scene's things against the play area and the bands; the pictures (backdrop, slots,
    /// hidden answers) on the reference screen only, where the art is laid out.
    void CheckWorld(const ScreenSize& screen, bool reference) {
        for (SpriteRenderer* s : SpritesUnder(root_))
            lowestOrder_ = std::min(lowestOrder_, s->sortingOrder);
        topBand_ = BandOf(game_.textQuest ? &game_.textQuest->gameObject() : nullptr);
        bottomBand_ = BandOf(game_.btnHint.get());
        std::string at = reference ? "" : " at " + SizeName(screen);
        for (const Thing& t : Things()) {
            // On the reference screen the play area is the screen's width.
            if (reference)
                InsidePlayArea(t);
            else
                OnScreen(t, at);
            ClearOfBands(t, at);
        }
        if (!reference) return;
        base_ = stage_.Render();
        BackdropUnderBands();
        Slots();
        CheckHiddenAnswers();
    }

    void CheckInterface(const ScreenSize& screen) {
        std::string size = SizeName(screen);
        Quest(size);
        TitleAndBadge(size);
    }

  private:
    // --- what matters, and where it lies ---------------------------------------------------

    std::vector<Thing> Things() {
        std::vector<Thing> things;
        std::vector<const GameObject*> counted;
        auto add = [&](std::string name, GameObject& object, Box box) {
            if (box.empty()) return;
            things.push_back({std::move(name), box});
            EachObject(object, [&](GameObject& o) { counted.push_back(&o); });
        };
        ModeThings(add);
        SuccessMark(things);
        for (SpriteRenderer* s : SpritesUnder(root_)) {
            GameObject& o = s->gameObject();
            if (std::find(counted.begin(), counted.end(), &o) != counted.end() || Backdrop(*s))
                continue;
            std::string name = Named(o, root_);
            if (!o.activeInHierarchy()) name += " (shown later)";
            things.push_back({name, DrawnBox(*s)});
        }
        return things;
    }

    /// The game's success mark, moved onto the level's mark when the level is won.
    void SuccessMark(std::vector<Thing>& things) {
        if (!game_.iconSuccess || !level_.iconSuccess) return;
        Box box;
        for (SpriteRenderer* s : SpritesUnder(*game_.iconSuccess)) box = Union(box, DrawnBox(*s));
        if (box.empty()) return;
        Vector2 from = game_.iconSuccess->transform().position().xy();
        Vector2 to = level_.iconSuccess->position().xy();
        things.push_back({"the success mark at " + Named(level_.iconSuccess->gameObject(), root_) +
                              " (shown at the win)",
                          {box.left + to.x - from.x, box.bottom + to.y - from.y,
                           box.right + to.x - from.x, box.top + to.y - from.y}});
    }

    template <class Add>
    void ModeThings(const Add& add) {
        for (const PlayTarget& target : ModeRules::Of(level_).PlayTargets(level_)) {
            GameObject& object = *target.object;
            std::string name =
                target.labelIsName ? target.label : target.label + " " + Named(object, root_);
            const Vector2 at = object.transform().position().xy();
            Box box = target.radius > 0 ? Around(at, target.radius) : DrawnBoxOf(object);
            if (box.empty() && target.fallbackRadius > 0) box = Around(at, target.fallbackRadius);
            add(std::move(name), object, box);
        }
    }

    static Box Around(Vector2 p, float r) { return {p.x - r, p.y - r, p.x + r, p.y + r}; }

    static Vector2 Centre(const Box& b) { return {(b.left + b.right) / 2, (b.bottom + b.top) / 2}; }

    void InsidePlayArea(const Thing& t) {
        std::string sides = SidesOutside(t.world, kPlayArea, kEdgeSlack);
        if (!sides.empty())
            out_.push_back(t.name + " reaches past the play area's " + sides + " edge around " +
                           At(Centre(t.world)));
    }

    /// A phone of another shape must show the whole play area too.
    void OnScreen(const Thing& t, const std::string& at) {
        Vector2 a = stage_.ScreenToWorld({0, 0});
        Vector2 b = stage_.ScreenToWorld({static_cast<float>(engine::Screen::width),
                                          static_cast<float>(engine::Screen::height)});
        Box shown{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
        std::string sides = SidesOutside(t.world, shown, kEdgeSlack);
        if (!sides.empty())
            out_.push_back(t.name + " is cut by the screen's " + sides + " edge around " +
                           At(Centre(t.world)) + at);
    }

    void ClearOfBands(const Thing& t, const std::string& at) {
        Box screen = stage_.ToScreen(t.world);
        for (auto [band, name] : {std::pair{topBand_, "top"}, std::pair{bottomBand_, "bottom"}}) {
            if (!band) continue;
            Box shared = Intersection(screen, ScreenBoxOf(*band));
            if (shared.empty() || shared.height() <= kBandSlack) continue;
            float units = shared.height() / PixelsPerUnit();
            out_.push_back(
                t.name + " lies under the " + name + " band around " + At(Centre(t.world)) +
                Format(" (%.2f of its %.2f units of height)", units, t.world.height()) + at);
        }
    }

    float PixelsPerUnit() const {
        Vector2 a = stage_.WorldToScreen({0, 0}), b = stage_.WorldToScreen({0, 1});
        return std::max(1e-3f, std::abs(a.y - b.y));
    }

    Vector2 WorldAt(const PixelDiff& d) const {
        return stage_.ScreenToWorld({static_cast<float>(d.centreX), static_cast<float>(d.centreY)});
    }

    // --- the backdrop's own shapes ----------------------------------------------------

    /// A sun or a sign painted into the backdrop is as much a thing as a sprite: the bands must
    /// not cut it either. Looks at the backdrop alone, without the interface.
    void BackdropUnderBands() {
        std::vector<engine::Component*> others;
        for (engine::Renderer* r : engine::RenderSystem::Get().CollectRenderers()) {
            auto* sprite = dynamic_cast<SpriteRenderer*>(r);
            if (!sprite || !Backdrop(*sprite) || !IsUnderLevel(sprite->gameObject()))
                others.push_back(r);
        }
        if (topBand_)
            if (auto placement = engine::PlaceInCanvas(*topBand_); placement && placement->canvas)
                others.push_back(placement->canvas);
        Picture backdrop;
        {
            HiddenFor alone(others);
            backdrop = stage_.Render();
        }
        float depth = kLookPastBand * PixelsPerUnit();
        for (auto [band, name] : {std::pair{topBand_, "top"}, std::pair{bottomBand_, "bottom"}}) {
            if (!band) continue;
            Box b = ScreenBoxOf(*band);
            int bandTop = static_cast<int>(std::lround(b.bottom)),
                bandBottom = static_cast<int>(std::lround(b.top));
            bool above = bandTop <= 0;  // the band hangs from the screen's top
            int top = above ? bandTop : static_cast<int>(b.bottom - depth);
            int bottom = above ? static_cast<int>(b.top + depth) : bandBottom;
            for (const CutShape& cut :
                 ShapesCutByBand(backdrop, top, bottom, bandTop, bandBottom, kShapeTolerance)) {
                Box world = WorldBoxOfPixels(cut);
                int depth = above ? bandBottom - cut.top : cut.bottom - bandTop;
                if (cut.hidden < kCutPixels || depth <= kBandSlack ||
                    world.width() < kLeastShapeUnits || world.height() < kLeastShapeUnits)
                    continue;
                Vector2 centre{(world.left + world.right) / 2, (world.bottom + world.top) / 2};
                out_.push_back(
                    "the backdrop's art lies under the " + std::string(name) + " band around " +
                    At(centre) +
                    Format(" (a shape %.1f x %.1f units", world.width(), world.height()) +
                    Format(", %.0f%% of it hidden)", 100.0 * cut.hidden / (cut.hidden + cut.shown),
                           0));
            }
        }
    }

    bool Backdrop(const SpriteRenderer& s) const { return IsBackdrop(s, lowestOrder_); }

    bool IsUnderLevel(const GameObject& o) const {
        for (const GameObject* p = &o; p; p = p->parent())
            if (p == &root_) return true;
        return false;
    }

    Box WorldBoxOfPixels(const CutShape& cut) const {
        Vector2 a =
            stage_.ScreenToWorld({static_cast<float>(cut.left), static_cast<float>(cut.top)});
        Vector2 b =
            stage_.ScreenToWorld({static_cast<float>(cut.right), static_cast<float>(cut.bottom)});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    // --- slots --------------------------------------------------------------------------------

    void Slots() {
        engine::Transform* row = ModeRules::Of(level_).SlotRow(level_);
        if (!row) return;
        std::vector<std::pair<GameObject*, Box>> slots;
        std::vector<SpriteRenderer*> slotSprites;
        for (const auto& slot : row->gameObject().children()) {
            if (!slot->activeInHierarchy()) continue;
            slots.push_back({slot.get(), stage_.ToScreen(DrawnBoxOf(*slot))});
            for (SpriteRenderer* s : SpritesUnder(*slot)) slotSprites.push_back(s);
        }
        if (slots.empty()) return;
        Picture bare;
        {
            HiddenFor noSlots(slotSprites);
            bare = stage_.Render();
        }
        for (const auto& [slot, box] : slots) {
            // The slot's footprint: where drawing it changes the frame.
            auto footprint = [&, &box = box](int x, int y) {
                if (x < box.left || x >= box.right || y < box.bottom || y >= box.top) return false;
                size_t i = static_cast<size_t>(y) * bare.width + x;
                return Unlike(base_.pixels[i], bare.pixels[i], kPixelTolerance);
            };
            // What it lies on should be one plain colour: a wall, a sky.
            uint32_t ground = DominantColour(bare, footprint);
            Picture plain{bare.width, bare.height,
                          std::vector<uint32_t>(bare.pixels.size(), ground)};
            PixelDiff d = DiffPictures(bare, plain, kShapeTolerance, footprint);
            if (d.count >= kCoveredArtPixels)
                out_.push_back("search slot " + Named(*slot, root_) +
                               " covers the scene's art: " + std::to_string(d.count) +
                               " pixels of art under it around " + At(WorldAt(d)));
        }
    }

    // --- hidden answers --------------------------------------------------------------------

    std::vector<GameObject*> HiddenItems(const HiddenAnswers& answers) {
        if (!answers.onlyUnderCovers) return answers.items;
        std::vector<GameObject*> out;
        for (GameObject* item : answers.items) {
            Box box = DrawnBoxOf(*item);
            for (GameObject* cover : answers.covers)
                if (Overlaps(box, DrawnBoxOf(*cover))) {
                    out.push_back(item);
                    break;
                }
        }
        return out;
    }

    void CheckHiddenAnswers() {
        const HiddenAnswers answers = ModeRules::Of(level_).HiddenAnswersOf(level_);
        std::vector<GameObject*> items = HiddenItems(answers);
        if (items.empty()) return;
        GlassLens* lens = GlassLens::Shown();
        Vector2 centre;
        float radius = -1;
        if (lens) {
            Vector2 c = lens->worldCenter();
            centre = stage_.WorldToScreen(c);
            Vector2 rim = stage_.WorldToScreen({c.x + lens->radius + lens->softEdge, c.y});
            radius = std::abs(rim.x - centre.x) + 2;
        }
        const std::string kind = answers.kind;
        for (GameObject* item : items) {
            Picture without;
            {
                HiddenFor gone(SpritesUnder(*item));
                without = stage_.Render();
            }
            PixelDiff d = DiffPictures(base_, without, kPixelTolerance, [&](int x, int y) {
                float dx = x - centre.x, dy = y - centre.y;
                return dx * dx + dy * dy > radius * radius;
            });
            if (d.count >= kLeakPixels)
                out_.push_back(kind + Named(*item, root_) + " leaks: " + std::to_string(d.count) +
                               " pixels differ outside the cover around " + At(WorldAt(d)));
        }
    }

    // --- interface ---------------------------------------------------------------------------

    void Quest(const std::string& size) {
        engine::Text* quest = game_.textQuest.get();
        if (!quest || quest->text.empty()) return;
        auto placement = engine::PlaceInCanvas(quest->gameObject());
        if (!placement || !placement->canvas) return;
        float scale = placement->canvas->scaleFactor();
        // Every line the text breaks into, including those the label would cut off.
        engine::VerticalWrapMode was = quest->verticalOverflow;
        quest->verticalOverflow = engine::VerticalWrapMode::Overflow;
        engine::TextRender render = quest->Render(placement->rect, scale);
        quest->verticalOverflow = was;
        if (!render.block) return;
        std::vector<std::string> lines;
        for (const auto& l : render.block->lines) lines.push_back(l.text);
        std::string text = "the quest \"" + quest->text + "\"";
        if (render.block->height > placement->rect.height * scale + 1)
            out_.push_back(text + " does not fit its label at " + size + ": " +
                           std::to_string(lines.size()) + " lines");
        if (LastLineIsLoneWord(lines))
            out_.push_back(text + " leaves \"" + lines.back() + "\" alone on its last line at " +
                           size);
        GameObject* band = BandOf(&quest->gameObject());
        Box label = DrawnScreenBox(*quest);
        if (band && !label.empty() && !Inside(label, ScreenBoxOf(*band), 1))
            out_.push_back(text + " reaches out of the top band at " + size);
    }

    void TitleAndBadge(const std::string& size) {
        engine::Text* title = game_.textLevel.get();
        if (!title || !title->gameObject().activeInHierarchy()) return;
        Box titleBox = DrawnScreenBox(*title);
        for (const auto& badge : game_.listUIMode) {
            if (!badge || !badge->activeInHierarchy()) continue;
            Box badgeBox = DrawnScreenBoxUnder(*badge);
            Box shared = Intersection(titleBox, badgeBox);
            if (shared.empty()) continue;
            out_.push_back("the title \"" + title->text + "\" runs into the mode badge '" +
                           badge->name() + "' at " + size + " (" +
                           std::to_string(static_cast<int>(std::ceil(shared.width()))) +
                           " pixels of overlap)");
        }
    }

    Stage& stage_;
    std::vector<std::string>& out_;
    GamePlayManager& game_;
    LevelManager& level_;
    GameObject& root_;
    GameObject* topBand_ = nullptr;
    GameObject* bottomBand_ = nullptr;
    Picture base_;
    int lowestOrder_ = std::numeric_limits<int>::max();
};

}  // namespace

std::vector<std::string> CheckLayout(Stage& stage, const LevelId& level,
                                     const std::string& picturesDir) {
    std::vector<std::string> out;
    for (const ScreenSize& screen : kScreens) {
        if (std::string e = stage.Open(level, screen.width, screen.height, kSettleSeconds);
            !e.empty()) {
            out.push_back("does not open: " + e);
            return out;
        }
        if (!picturesDir.empty()) {
            std::string name = level.Name();
            std::replace(name.begin(), name.end(), '/', '_');
            std::string file = picturesDir + "/" + name + "-" + std::to_string(screen.width) + "x" +
                               std::to_string(screen.height) + ".png";
            if (std::string e = stage.SavePng(file); !e.empty())
                out.push_back("cannot write " + file + ": " + e);
        }
        LevelLayout layout(stage, out);
        layout.CheckWorld(screen, &screen == &kScreens[0]);
        layout.CheckInterface(screen);
    }
    return out;
}

}  // namespace levelcheck
