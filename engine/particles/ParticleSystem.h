#pragma once

#include "engine/particles/ParticleEffect.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <random>

namespace engine {

/// Emits particles from its position, starting with its first frame. They stay where they are when the emitter moves,
/// though they scroll along with the scene's layer that holds it. The node's opacity and tint do not touch them.
class ParticleSystem : public Node {
public:
    /// Never null: a file that cannot be used is reported and gives a system that emits nothing.
    static ParticleSystem* create(const std::string& file) { return make<ParticleSystem>(file); }
    bool init(const std::string& file);
    const std::string& getFile() const { return file; }

    /// Stops emitting; the particles in the air live out their lives.
    void stop() { emitting = false; }
    /// Removes all particles and emits from the beginning.
    void restart();
    bool isEmitting() const { return emitting; }
    int getNumParticles() const { return static_cast<int>(particles.size()); }

    /// Off at first.
    void setRemovesWhenFinished(bool removes) { removesWhenFinished = removes; }
    float getDuration() const { return effect.duration; }
    void setDuration(float seconds) { effect.duration = seconds; }
    float getLife() const { return effect.life.mean; }
    void setLife(float seconds) { effect.life.mean = seconds; }
    float getSpeed() const { return effect.speed.mean; }
    void setSpeed(float pointsPerSecond) { effect.speed.mean = pointsPerSecond; }
    void setStartColor(Color4F color) { effect.startColor = color; }
    void setEndColor(Color4F color) { effect.endColor = color; }

    void update(float seconds) override;

protected:
    void draw(Canvas& canvas, const Transform& nodeToWorld) override;

private:
    struct Particle {
        Vec2 birthplace; ///< in the layer's space
        Vec2 offset;     ///< from there, scaled and turned as the emitter is
        Vec2 velocity;
        float age, life, startSize, rotation, spin;
        int frame;
        Color4F shade;
    };

    const Node& getLayer() const;
    void emit(float seconds);
    void addParticle(Vec2 birthplace);
    void age(Particle& particle, float seconds) const;
    Color4F getColorOf(const Particle& particle) const;
    float drawBetween(float low, float high);
    float vary(ParticleEffect::Varied value) { return value.mean + drawBetween(-1, 1) * value.variance; }

    std::string file;
    ParticleEffect effect;
    std::shared_ptr<Texture> texture;
    std::vector<Particle> particles;
    std::minstd_rand random;
    bool emitting = true, removesWhenFinished = false;
    float emittedSeconds = 0, particlesOwed = 0;
    std::optional<Vec2> lastPlace; ///< empty until the first emission
};

} // namespace engine
