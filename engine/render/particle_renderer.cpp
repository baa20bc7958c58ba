#include <cmath>

#include "engine/render/particle_system.h"
#include "engine/render/texture.h"

namespace engine {
namespace {

void AddQuad(DrawBatch& batch, const Particle& p, Vector2 centre, float halfW, float halfH, Color c,
             const float uv[4]) {
    float a = p.rotation * Mathf::Deg2Rad;
    Vector2 ax{std::cos(a) * halfW, std::sin(a) * halfW};
    Vector2 ay{-std::sin(a) * halfH, std::cos(a) * halfH};
    int base = static_cast<int>(batch.vertices.size());
    batch.vertices.push_back({centre - ax - ay, c, {uv[0], uv[3]}});
    batch.vertices.push_back({centre + ax - ay, c, {uv[2], uv[3]}});
    batch.vertices.push_back({centre - ax + ay, c, {uv[0], uv[1]}});
    batch.vertices.push_back({centre + ax + ay, c, {uv[2], uv[1]}});
    batch.indices.insert(batch.indices.end(),
                         {base, base + 1, base + 2, base + 1, base + 3, base + 2});
}

// Flat squares are drawn as a white picture tinted: one turned rectangle a call, which the
// display draws by its fast path, where flat triangles in software are each blended through a
// scratch surface of their bounds.
Texture* White() {
    static auto* white = new std::shared_ptr<Texture2D>(  // lives to the end of the process
        Texture2D::FromPixels(1, 1, {Color32{255, 255, 255, 255}}));
    return white->get();
}

}  // namespace

void ParticleSystemRenderer::Render(const RenderView& view) {
    auto* system = GetComponent<ParticleSystem>();
    if (!system || system->particles().empty()) return;
    DrawBatch batch;
    float uv[4] = {0, 0, 1, 1};
    if (sprite) {
        batch.texture = sprite->texture().get();
        sprite->UvCorners(uv[0], uv[1], uv[2], uv[3]);
    }
    bool local = system->simulationSpace == SimulationSpace::Local;
    Affine2D toWorld = local ? transform().localToWorld() : Affine2D{};
    // Each particle goes on its own: a single turned rectangle takes the display's fast path
    // (the GPU's rotated copy, the span blitter in software), where a batch of them would go
    // through the software renderer's triangles, each blended through a scratch surface of its
    // bounds.
    if (!sprite && !sharedMaterial) batch.texture = White();
    for (const Particle& p : system->particles()) {
        float life = p.age / p.lifetime;
        float size = p.size * (1.0f + (system->endSizeMultiplier - 1.0f) * life);
        Color c = p.color;
        if (system->fadeOut) c.a *= 1.0f - life;
        Vector2 centre = toWorld.Apply(p.position);
        AddQuad(batch, p, centre, size * 0.5f * aspect, size * 0.5f, c, uv);
        Submit(view, batch);
        batch.vertices.clear();
        batch.indices.clear();
    }
}

}  // namespace engine
