/*
 * Ages, emits and draws particles from a private copy of an effect's values, so a setter changes
 * this system alone. An update ages what is in the air, drops what has outlived its life, and only
 * then emits, so a newborn is first drawn at age 0 and a drawn particle has lived less than its
 * whole life. Birthplaces are kept in the layer's space and offsets along the emitter's own axes;
 * draw joins the two.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

Vec2 direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }

} // namespace

bool ParticleSystem::init(const std::string& effectFile) {
    static std::mt19937 seeds; // not the game's generator: looks must not change what a seed replays
    random.seed(seeds());
    file = effectFile;
    // When loading fails, the effect keeps its defaults: a maxParticles of 0 blocks emission, and
    // the null texture makes draw return at once.
    if (const auto loaded = ParticleEffect::load(file)) {
        effect = *loaded;
        texture = Texture::load(effect.textureFile);
    }
    scheduleUpdate();
    return true;
}

void ParticleSystem::restart() {
    particles.clear();
    emitting = true;
    emittedSeconds = particlesOwed = 0;
    lastPlace.reset();
}

void ParticleSystem::update(float seconds) {
    for (auto& particle : particles)
        age(particle, seconds);
    std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
    // A system whose emission ends in this update is removed in a later one at the earliest, even
    // if it has no particles.
    if (emitting)
        emit(seconds);
    else if (removesWhenFinished && particles.empty())
        removeFromParent();
}

// Climbs to the ancestor just below the root. With scene > layer > card > emitter it starts at the
// card and stops at the layer, whose parent has no parent. An emitter directly under the root gets
// the root, one without a parent gets itself.
const Node& ParticleSystem::getLayer() const {
    const Node* layer = getParent() ? getParent() : this;
    while (layer->getParent() && layer->getParent()->getParent())
        layer = layer->getParent();
    return *layer;
}

void ParticleSystem::emit(float seconds) {
    const Vec2 place = getLayer().convertToNodeSpace(convertToWorldSpace({}));
    if (!lastPlace) {
        lastPlace = place;
        particlesOwed = effect.burst;
    }
    // A negative duration emits without end. With a duration of 1, 0.95 seconds emitted and a
    // frame of 0.1, only 0.05 still counts.
    if (effect.duration >= 0 && emittedSeconds + seconds >= effect.duration) {
        seconds = std::max(effect.duration - emittedSeconds, 0.0f);
        emitting = false;
    }
    emittedSeconds += seconds;
    // The fraction left over is carried on: a rate of 50 at 60 frames a second owes 0.83, then
    // 1.67, which emits one and keeps 0.67. Particles refused because of maxParticles are not owed
    // later.
    particlesOwed += effect.rate * seconds;
    const int count = static_cast<int>(particlesOwed);
    particlesOwed -= count;
    // Spread along the emitter's way since the last frame, so that a fast one leaves an unbroken trail.
    for (int index = 1; index <= count && getNumParticles() < effect.maxParticles; ++index)
        addParticle(glm::mix(*lastPlace, place, float(index) / count));
    lastPlace = place;
}

void ParticleSystem::addParticle(Vec2 birthplace) {
    // The square root spreads births evenly over the disc: a quarter of them fall within half the
    // radius, which is a quarter of the area.
    const Vec2 inUnitCircle = direction(drawBetween(0, 360)) * std::sqrt(drawBetween(0, 1));
    // A large variance can push a value below zero, so size stops at 0 and life at 0.01, which
    // keeps age / life finite. The frame's remainder needs at least one frame.
    particles.push_back(
        {.birthplace = birthplace,
         .offset = inUnitCircle * effect.spawnSize / 2.0f,
         .velocity = direction(vary(effect.angle)) * vary(effect.speed),
         .age = 0,
         .life = std::max(vary(effect.life), 0.01f),
         .startSize = std::max(vary(effect.startSize), 0.0f),
         .rotation = vary(effect.rotation),
         .spin = vary(effect.spin),
         .frame = static_cast<int>(random() % effect.frames),
         .shade = effect.palette.empty() ? Color4F(1) : effect.palette[random() % effect.palette.size()]});
}

void ParticleSystem::age(Particle& particle, float seconds) const {
    particle.age += seconds;
    // Exponential drag slows a particle equally at any frame rate: two steps of 0.1 seconds
    // multiply to the same factor as one of 0.2.
    particle.velocity = (particle.velocity + effect.gravity * seconds) * std::exp(-effect.drag * seconds);
    particle.offset += particle.velocity * seconds;
    particle.rotation += particle.spin * seconds;
}

Color4F ParticleSystem::getColorOf(const Particle& particle) const {
    const float lived = particle.age / particle.life;
    Color4F color = glm::mix(effect.startColor, effect.endColor, lived) * particle.shade;
    // A fade of 0 never gets to its division, as the share lived is at least 0 and below 1. With a
    // fadeIn of 0.2, a share of 0.05 gives a quarter of the alpha.
    if (lived < effect.fadeIn)
        color.a *= lived / effect.fadeIn;
    if (1 - lived < effect.fadeOut)
        color.a *= (1 - lived) / effect.fadeOut;
    return color;
}

void ParticleSystem::draw(Canvas& canvas, const Transform& nodeToWorld) {
    if (!texture || particles.empty())
        return;
    const Transform layerToWorld = getLayer().getNodeToWorldTransform();
    for (const auto& particle : particles) {
        // A particle keeps its proportion to the mean: one starting at 30 where the mean is 20
        // shrinks towards 15 when endSize is 10.
        const float share = effect.startSize.mean > 0 ? particle.startSize / effect.startSize.mean : 1;
        const float size = std::lerp(particle.startSize, effect.endSize * share, particle.age / particle.life);
        // Keeps the emitter's present turn and scale but swaps its translation for the birthplace,
        // put through the layer's present transform.
        Transform fromBirthplace = nodeToWorld;
        fromBirthplace[2] = layerToWorld * glm::vec3(particle.birthplace, 1);
        const Transform toWorld = fromBirthplace * makeTransform(particle.offset, particle.rotation, Vec2(size));
        // The frames lie side by side in one row: frame 1 of 4 spans 0.25 to 0.5.
        const TextureArea frame{float(particle.frame) / effect.frames, 0, float(particle.frame + 1) / effect.frames, 1};
        canvas.draw(texture.get(), transformRect(toWorld, {{-0.5f, -0.5f}, {1, 1}}), frame, getColorOf(particle),
                    effect.isAdditive ? Blend::ADD : Blend::COVER);
    }
}

float ParticleSystem::drawBetween(float low, float high) { return std::uniform_real_distribution(low, high)(random); }

} // namespace engine
