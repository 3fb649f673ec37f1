#pragma once
// Small files written by the tests into a fresh temporary folder, and a FileSystem pointed at it.

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/base/object.h"
#include "engine/resources/file_system.h"
#include "engine/testing/temp_folder.h"

namespace engine::testing {

using engine::TempFolder;

// PNG and JPEG bytes of a solid picture, encoded for the test.
std::vector<std::uint8_t> solidPng(int width, int height, std::uint8_t r, std::uint8_t g,
                                   std::uint8_t b, std::uint8_t a = 255);
std::vector<std::uint8_t> solidJpeg(int width, int height, std::uint8_t r, std::uint8_t g,
                                    std::uint8_t b);
// A PNG whose pixel (x, y) has red = x, green = y, blue = 7: lets tests see which pixels a frame
// covers.
std::vector<std::uint8_t> coordinatePng(int width, int height);

// A test whose FileSystem root is a fresh temporary folder with no search paths; the log is
// cleared and quiet, and the main-thread queue empty, on entry and exit.
class ResourceTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs what the worker threads have finished and posted, like the frame's first step.
    int drainMainQueue() { return MainQueue::instance().drain(); }
    void drainReleasePool() { ReleasePool::current().drain(); }

    TempFolder folder;
};

}  // namespace engine::testing
