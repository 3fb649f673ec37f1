#pragma once
// A GoogleTest fixture holding a fresh HeadlessEngine for each test. Header-only, so the
// harness library itself does not depend on GoogleTest.

#include <gtest/gtest.h>

#include "engine/testing/headless_engine.h"

namespace engine {

class EngineTest : public ::testing::Test {
protected:
    HeadlessEngine engine;
};

}  // namespace engine
