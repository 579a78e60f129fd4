/*
 * Writes a particle effect from a few named numbers, lets it run on a stage and checks how many
 * particles live and where they are drawn. The system hangs on a carrier node inside a layer, so a
 * test can move the emitter without touching the system itself. The expected counts are the
 * product of rate and time, plus any burst.
 */
#include "EngineTest.h"

namespace {

struct ParticlesTest : EngineTest {
    // The carrier owns the system, so a test that outlasts its removal must retain the returned
    // pointer.
    ParticleSystem* addSystem(const std::map<std::string, float>& fields) {
        std::string text = "<plist><dict><key>texture</key><string>dot.png</string>";
        for (const auto& [key, value] : fields)
            text += "<key>" + key + "</key><real>" + std::to_string(value) + "</real>";
        writePicture("dot.png", 4, 4);
        folder.write("effect.plist", text + "</dict></plist>");
        ParticleSystem* system = ParticleSystem::create("effect.plist");
        show(Layer::create())->addChild(carrier);
        carrier->addChild(system);
        carrier->setPosition(500, 500);
        return system;
    }

    Retained<Node> carrier = Node::create();
};

} // namespace

TEST_F(ParticlesTest, ParticlesIgnoreTheEmittersLaterMovesAndItsOpacity) {
    ParticleSystem* system = addSystem({{"burst", 1}, {"speed", 100}, {"life", 5}});
    // Emits the one particle at (500, 500) before the carrier moves away. It then rises 100 points
    // in 1 s on its own, and `at(0)` would throw if the system's opacity had hidden it.
    step();
    carrier->setPosition(900, 100);
    system->setOpacity(0);
    runFor(1);
    EXPECT_THAT(drawnBoxes().at(0).center(), IsAt(Vec2(500, 600)));
}

TEST_F(ParticlesTest, TheRateHoldsAtAnyFrameLength) {
    // 50 a second for 1.01 s make 50.5, so 50 are due whatever the rounding, and the burst adds 3.
    // Particles live longer than the 2 s of a round, so a restart that kept the old ones would
    // show in the count.
    ParticleSystem* system = addSystem({{"rate", 50}, {"duration", 1.01f}, {"life", 5}, {"burst", 3}});
    for (const double frameLength : frameLengths) {
        system->restart();
        runInFrames(frameLength, 2);
        EXPECT_EQ(system->getNumParticles(), 53) << frameLength;
    }
}

TEST_F(ParticlesTest, AStoppedSystemLeavesOnlyWhenItsLastParticleHasDied) {
    // A negative duration goes on until stop is called. The limit of 20 is reached after 0.02 s,
    // so all particles are about the same age: alive at 1.5 s, dead by 2.5 s with their life of 2
    // s.
    const Retained system = addSystem({{"rate", 1000}, {"duration", -1}, {"maxParticles", 20}});
    system->setLife(2);
    system->setRemovesWhenFinished(true);
    runFor(0.5);
    system->stop();
    runFor(1);
    EXPECT_EQ(system->getNumParticles(), 20);
    EXPECT_TRUE(system->getParent());
    runFor(1);
    EXPECT_FALSE(system->getParent());
}
