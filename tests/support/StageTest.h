#pragma once

#include "support/Stage.h"

#include <gmock/gmock.h>

/// A test on a stage whose window is 1920 x 1024 points and shows an empty scene.
/// It fails on any logged error that it has not taken with `takeErrors`.
class StageTest : public testing::Test, public Stage {
protected:
    StageTest() {
        director->setDesignResolution({1920, 1024});
        scene = engine::Scene::create();
        director->runWithScene(scene);
        step();
    }
    void TearDown() override { EXPECT_THAT(errors, testing::IsEmpty()); }

    /// Adds `node` to the scene and returns it.
    template <class T>
    T* show(T* node) {
        scene->addChild(node);
        return node;
    }

    engine::Retained<engine::Scene> scene;
};
