// The names of a numbered frame series: the game's animations spell their frames this way.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/resources/frame_animations.h"

namespace engine {
namespace {

TEST(NumberedFrameNames, WritesEachNumberInPlaceOfItsMark) {
    // Both ends of the range count, so 9 to 11 gives three names. Numbers are not padded: the 0 in
    // "loading_icon0%d.png" is plain text, and 10 would give "loading_icon010.png". A format
    // without a mark still yields one name per number, and a first number above the last yields
    // none.
    const struct {
        const char* format;
        int first, last;
        std::vector<std::string> names;
    } cases[] = {
        {"loading_icon0%d.png",
         0,
         2,
         {"loading_icon00.png", "loading_icon01.png", "loading_icon02.png"}},
        {"monster_neutral_action_%d.png",
         9,
         11,
         {"monster_neutral_action_9.png", "monster_neutral_action_10.png",
          "monster_neutral_action_11.png"}},
        {"%d", -1, 0, {"-1", "0"}},
        {"still.png", 1, 2, {"still.png", "still.png"}},  // no mark
        {"a_%d.png", 3, 2, {}},                           // an empty range
    };
    for (const auto& c : cases) {
        EXPECT_EQ(numberedFrameNames(c.format, c.first, c.last), c.names) << c.format;
    }
}

TEST(NumberedFrameNames, OneNameOrTheListedNumbers) {
    EXPECT_EQ(numberedFrameName("bomb_effect_%d.png", 12), "bomb_effect_12.png");
    // Listed numbers keep their order and repeats, so a series can show frame 3 again after frame
    // 1.
    EXPECT_EQ(numberedFrameNames("lightning_effect_%d.png", {3, 1, 3}),
              (std::vector<std::string>{"lightning_effect_3.png", "lightning_effect_1.png",
                                        "lightning_effect_3.png"}));
}

}  // namespace
}  // namespace engine
