/*
 * Steps particle emitters by hand through a running scene and compares the number of live
 * particles with what rate, lifespan and cap allow at that moment. One emitter is read from a
 * file, stops by itself and leaves the scene; the other is built from a config, has no end and
 * must be stopped. The second test also covers files that are absent or unusable.
 */
#include "engine/resources/particle_system.h"

#include <gtest/gtest.h>

#include "engine/base/log.h"
#include "engine/base/random.h"
#include "scene_fixture.h"

namespace engine {
namespace {

// Half a second at 40 a second makes 20 particles, no more than maxParticles, so the cap does not
// cut this burst short.
const char* kBurst = R"(<plist version="1.0"><dict>
  <key>duration</key><real>0.5</real>
  <key>maxParticles</key><integer>20</integer>
  <key>emissionRate</key><real>40</real>
  <key>particleLifespan</key><real>0.25</real>
  <key>speed</key><real>100</real>
  <key>angle</key><real>90</real>
  <key>startParticleSize</key><real>10</real>
  <key>finishParticleSize</key><real>2</real>
  <key>textureFileName</key><string>spark.png</string>
</dict></plist>)";

class ParticleSystemTest : public testing::SceneTest {};

TEST_F(ParticleSystemTest, EmitsForItsDurationAndRemovesItselfWhenDone) {
    folder.write("particle/burst.plist", std::string(kBurst));
    folder.write("particle/spark.png", testing::solidPng(4, 4, 255, 255, 255));
    FileSystem::instance().addSearchPath("particle");
    ParticleSystem* burst = ParticleSystem::create("burst.plist");
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(Log::count("missing asset"), 0);
    EXPECT_FLOAT_EQ(burst->getDuration(), 0.5f);
    burst->setAutoRemoveOnFinish(true);
    scene->addChild(burst);
    // Holds a reference of its own, because the system leaves its parent during the steps below
    // and is still queried after that.
    RefPtr<ParticleSystem> keep(burst);

    // No particle has reached its 0.25 s lifespan yet, so all 0.2 x 40 = 8 are still counted.
    step(12);  // 0.2 s at 40 a second
    EXPECT_TRUE(burst->isActive());
    EXPECT_EQ(burst->getParticleCount(), 8u);
    step(24);  // 0.6 s: emission has stopped
    EXPECT_FALSE(burst->isActive());
    EXPECT_EQ(burst->getParent(), scene);  // the last particles still live
    // 56 frames in total are about 0.93 s, past the 0.75 s at which a particle born at the very
    // end dies.
    step(20);
    EXPECT_EQ(burst->getParticleCount(), 0u);
    EXPECT_EQ(burst->getParent(), nullptr);
}

TEST_F(ParticleSystemTest, EndlessEmittersStopOnRequestAndLeaveTheGameRandomAlone) {
    ParticleConfig config;
    // A duration of -1 means the emitter has no end of its own.
    config.duration = -1;
    config.maxParticles = 5;
    config.emissionRate = 100;
    config.life = 1;
    // The variances make the emitter need random numbers for its particles; without them the check
    // on the game's random sequence would prove little.
    config.angleVariance = 180;
    config.speedVariance = 50;
    ParticleSystem* endless = ParticleSystem::createWithConfig(config, nullptr);
    ASSERT_NE(endless, nullptr);
    scene->addChild(endless);
    // Notes the first draw after this seed, then seeds again. If the emitter drew from the same
    // generator during the steps, the later draw would no longer match.
    Random::seed(42);
    int expected = Random::intInRange(0, 1000000);
    Random::seed(42);
    // Half a second at 100 a second would be 50 particles, so the count is held by the cap of 5.
    step(30);
    EXPECT_EQ(endless->getParticleCount(), 5u);  // capped
    EXPECT_EQ(Random::intInRange(0, 1000000), expected);
    endless->stopSystem();
    // One frame more than the 1 s lifespan, so even a particle born just before the stop is gone.
    step(61);
    EXPECT_EQ(endless->getParticleCount(), 0u);
    EXPECT_EQ(endless->getParent(), scene);  // not set to remove itself

    EXPECT_EQ(ParticleSystem::create("absent.plist"), nullptr);
    EXPECT_TRUE(Log::contains("missing asset: particle absent.plist"));
    // A file that is found but cannot be used is reported as bad, not as missing.
    folder.write("bad.plist",
                 std::string("<plist><dict><key>speed</key><string>fast</string></dict>"));
    EXPECT_EQ(ParticleSystem::create("bad.plist"), nullptr);
    EXPECT_TRUE(Log::contains("bad particle file bad.plist"));
}

}  // namespace
}  // namespace engine
