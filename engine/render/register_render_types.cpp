/*
 * Ties the names used in content to the members of the drawing components, with one chain of calls
 * on the TypeRegistry for each type. registerRenderTypes is the way in and passes the same
 * registry to one helper per group of components. Data members go in as `field`, state reached
 * through a getter and a setter as `property`, and callable actions as `op`. The strings need not
 * match the C++ names, so a member can be renamed freely, while a changed string breaks content
 * that uses it.
 */
#include "engine/render/register_render_types.h"

#include "engine/core/type_registry.h"
#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_codecs.h"
#include "engine/render/sprite_renderer.h"

namespace engine {
namespace {

// RenderSystem reads four of these when it draws: `depth` orders the cameras, `targetTexture`
// sends a camera's picture off the screen, and `backgroundColor` matters there only when
// `clearFlags` is SolidColor.
void registerCamera(TypeRegistry& r) {
    r.add<Camera>("Camera")
        .field("orthographicSize", &Camera::orthographicSize)
        .field("minHalfWidth", &Camera::minHalfWidth)
        .field("backgroundColor", &Camera::backgroundColor)
        .field("clearFlags", &Camera::clearFlags)
        .field("depth", &Camera::depth)
        .field("targetTexture", &Camera::targetTexture);
}

void registerRenderers(TypeRegistry& r) {
    // The base goes in ahead of the types below that name it in `inherits`. Its `material` string
    // stands for the member sharedMaterial.
    r.add<Renderer>("Renderer")
        .field("sortingOrder", &Renderer::sortingOrder)
        .field("material", &Renderer::sharedMaterial);
    r.add<SpriteRenderer>("SpriteRenderer")
        .inherits("Renderer")
        .field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY);
    // `positionCount` is a pair of functions rather than a data member, so it is a `property` with
    // its value type spelled out.
    r.add<LineRenderer>("LineRenderer")
        .inherits("Renderer")
        .field("positions", &LineRenderer::positions)
        .property<int>("positionCount", &LineRenderer::positionCount,
                       &LineRenderer::SetPositionCount)
        .field("startWidth", &LineRenderer::startWidth)
        .field("endWidth", &LineRenderer::endWidth)
        .field("widthMultiplier", &LineRenderer::widthMultiplier)
        .field("startColor", &LineRenderer::startColor)
        .field("endColor", &LineRenderer::endColor)
        .field("useWorldSpace", &LineRenderer::useWorldSpace)
        .field("loop", &LineRenderer::loop)
        .field("numCornerVertices", &LineRenderer::numCornerVertices)
        .field("numCapVertices", &LineRenderer::numCapVertices);
    r.add<MeshFilter>("MeshFilter").field("mesh", &MeshFilter::sharedMesh);
    r.add<MeshRenderer>("MeshRenderer").inherits("Renderer");
}

void registerParticles(TypeRegistry& r) {
    // Writing `isPlaying` runs SetPlaying, so true has the effect of the `Play` op and false that
    // of `Stop`; the flag behind it is private.
    r.add<ParticleSystem>("ParticleSystem")
        .field("duration", &ParticleSystem::duration)
        .field("looping", &ParticleSystem::looping)
        .field("playOnAwake", &ParticleSystem::playOnAwake)
        .field("startLifetime", &ParticleSystem::startLifetime)
        .field("startSpeed", &ParticleSystem::startSpeed)
        .field("startSize", &ParticleSystem::startSize)
        .field("startRotation", &ParticleSystem::startRotation)
        .field("angularVelocity", &ParticleSystem::angularVelocity)
        .field("startColors", &ParticleSystem::startColors)
        .field("gravityModifier", &ParticleSystem::gravityModifier)
        .field("drag", &ParticleSystem::drag)
        .field("maxParticles", &ParticleSystem::maxParticles)
        .field("burstCount", &ParticleSystem::burstCount)
        .field("rateOverTime", &ParticleSystem::rateOverTime)
        .field("shapeDirection", &ParticleSystem::shapeDirection)
        .field("shapeAngle", &ParticleSystem::shapeAngle)
        .field("shapeRadius", &ParticleSystem::shapeRadius)
        .field("fadeOut", &ParticleSystem::fadeOut)
        .field("endSizeMultiplier", &ParticleSystem::endSizeMultiplier)
        .field("simulationSpace", &ParticleSystem::simulationSpace)
        .field("randomSeed", &ParticleSystem::randomSeed)
        .property<bool>("isPlaying", &ParticleSystem::isPlaying, &ParticleSystem::SetPlaying)
        .op("Play", &ParticleSystem::Play)
        .op("Stop", &ParticleSystem::Stop)
        .op("Clear", &ParticleSystem::Clear);
    r.add<ParticleSystemRenderer>("ParticleSystemRenderer")
        .inherits("Renderer")
        .field("sprite", &ParticleSystemRenderer::sprite)
        .field("aspect", &ParticleSystemRenderer::aspect);
}

void registerAnimator(TypeRegistry& r) {
    // Writing `currentState` and calling the `Play` op run the same function, so setting a state
    // by name plays it.
    r.add<Animator>("Animator")
        .field("controller", &Animator::controller)
        .field("unscaledTime", &Animator::unscaledTime)
        .property<std::string>("currentState", &Animator::currentState, &Animator::Play)
        .op("Play", &Animator::Play);
}

}  // namespace

// registerRenderers runs before registerParticles, so "Renderer" is already registered when
// ParticleSystemRenderer names it as its base.
void registerRenderTypes(TypeRegistry& registry) {
    registerCamera(registry);
    registerRenderers(registry);
    registerParticles(registry);
    registerAnimator(registry);
}

}  // namespace engine
