/*
 * Guards the file-name tables that are indexed by enumerator value, where an entry inserted or
 * moved in just one of the two would silently give the wrong sound or picture. Each test turns
 * enumerators into table positions through one small cast helper and compares the names found
 * there. Table sizes and a few absolute positions are pinned as well, so that a shift in the
 * middle is noticed.
 */
#include "game/core/resource_names.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/qx_types.h"

namespace {

template <typename Enum>
int index(Enum value) {
    return static_cast<int>(value);
}

TEST(ResourceNamesTest, SoundFilesLineUpWithTheirEnumerators) {
    // An assertion that ends the test, because the lookups below would read past the end of a
    // shorter table.
    ASSERT_EQ(soundEffectFileNames.size(), 44u);
    EXPECT_STREQ(soundEffectFileNames[index(QXSoundEffect::bombExplode)], "bomb_explode.mp3");
    EXPECT_STREQ(soundEffectFileNames[index(QXSoundEffect::buttonClick)], "button_click.mp3");
    EXPECT_STREQ(soundEffectFileNames[index(QXSoundEffect::dialogClose)], "dialog_close.mp3");
    EXPECT_STREQ(soundEffectFileNames[index(QXSoundEffect::monsterEliminate)],
                 "monster_eliminate.mp3");
    EXPECT_STREQ(soundEffectFileNames[index(QXSoundEffect::purchaseSuccess)],
                 "purchase_success.mp3");
    EXPECT_STREQ(soundEffectFileNames[index(QXSoundEffect::winStarBlink)], "win_star_blink.mp3");
    EXPECT_EQ(index(QXSoundEffect::purchaseSuccess), 34);
    EXPECT_EQ(index(QXSoundEffect::winStarBlink), 43);
}

TEST(ResourceNamesTest, LinkSoundsAreAddressedByChainLengthPlusNine) {
    EXPECT_EQ(index(QXSoundEffect::link1), 10);
    EXPECT_EQ(index(QXSoundEffect::link18), 27);
    for (int length = 1; length <= 18; ++length) {
        // Length 1 reads entry 10 and length 18 reads entry 27, the positions pinned above for
        // link1 and link18.
        EXPECT_EQ(soundEffectFileNames[length + 9], "link" + std::to_string(length) + ".mp3");
    }
}

TEST(ResourceNamesTest, PiecePicturesByBlockType) {
    EXPECT_STREQ(blockImageNames[index(QXBlockType::red)], "red_monster.png");
    EXPECT_STREQ(blockImageNames[index(QXBlockType::yellow)], "yellow_monster.png");
    EXPECT_STREQ(blockImageNames[index(QXBlockType::neutral)], "monster_neutral.png");
    EXPECT_STREQ(blockImageNames[index(QXBlockType::stone)], "stone.png");
    EXPECT_STREQ(blockImageNames[index(QXBlockType::diamond)], "diamond_monster.png");
    // The value none comes right after the last piece with a picture, so it equals the table size
    // and must not be used as an index.
    EXPECT_EQ(blockImageNames.size(), static_cast<size_t>(index(QXBlockType::none)));
    EXPECT_STREQ(blockSelectedImageNames[index(QXBlockType::purple)],
                 "purple_monster_selected.png");
    EXPECT_STREQ(blockTipImageNames[index(QXBlockType::pink)], "pink_monster_tip.png");
    EXPECT_STREQ(iceCubeImageNames[1], "ice_cube_broken.png");
    EXPECT_STREQ(musicFileNames[index(QXMusic::gameMusic)], "game_music.mp3");
    EXPECT_EQ(functionSkillDragOffset, engine::Vec2(-50, 50));
}

}  // namespace
