/*
 * Holds the file names of pictures, music and sounds in constant tables indexed by number, mostly
 * by the values of the enumerations in qx_types.h. Position is the only link between a value and
 * its file, so a new name must go in at the index of its value.
 */
#include "game/core/resource_names.h"

// Indexed by QXBlockType from red (0) to diamond (8). The value none is 9, one past the end, and
// must not be used as an index.
const std::array<const char*, 9> blockImageNames = {
    "red_monster.png",     "blue_monster.png", "green_monster.png",
    "purple_monster.png",  "pink_monster.png", "yellow_monster.png",
    "monster_neutral.png", "stone.png",        "diamond_monster.png",
};

// Colours only: neutral, stone and diamond have no entry, so the type must pass IsColourBlockType
// first.
const std::array<const char*, kColourCount> blockSelectedImageNames = {
    "red_monster_selected.png",    "blue_monster_selected.png", "green_monster_selected.png",
    "purple_monster_selected.png", "pink_monster_selected.png", "yellow_monster_selected.png",
};

const std::array<const char*, kColourCount> blockTipImageNames = {
    "red_monster_tip.png",    "blue_monster_tip.png", "green_monster_tip.png",
    "purple_monster_tip.png", "pink_monster_tip.png", "yellow_monster_tip.png",
};

// Index 0 is the full cube, 1 the broken one.
const std::array<const char*, 2> iceCubeImageNames = {"ice_cube_full.png", "ice_cube_broken.png"};

const std::array<const char*, 2> musicFileNames = {"home_music.mp3", "game_music.mp3"};

// Link sound n stands at index 9 + n, so link1 is 10 and link18 is 27. A name left out would still
// compile: later names would move up by one and the last entry would be null.
const std::array<const char*, kSoundEffectCount> soundEffectFileNames = {
    "bomb_explode.mp3",
    "bonus_time.mp3",
    "button_click.mp3",
    "collect_goods.mp3",
    "dial_effect.mp3",
    "dial_open.mp3",
    "dialog_close.mp3",
    "fail_game.mp3",
    "hammer_attack.mp3",
    "lightning.mp3",
    "link1.mp3",
    "link2.mp3",
    "link3.mp3",
    "link4.mp3",
    "link5.mp3",
    "link6.mp3",
    "link7.mp3",
    "link8.mp3",
    "link9.mp3",
    "link10.mp3",
    "link11.mp3",
    "link12.mp3",
    "link13.mp3",
    "link14.mp3",
    "link15.mp3",
    "link16.mp3",
    "link17.mp3",
    "link18.mp3",
    "monster_eliminate.mp3",
    "monster_release_skill.mp3",
    "monster_upgrade.mp3",
    "open_new_level.mp3",
    "progress_star.mp3",
    "props_rainbow.mp3",
    "purchase_success.mp3",
    "score_appear.mp3",
    "stone_break.mp3",
    "target_dialog_hide.mp3",
    "target_dialog_show.mp3",
    "win_game_shoot.mp3",
    "win_popup_star1.mp3",
    "win_popup_star2.mp3",
    "win_popup_star3.mp3",
    "win_star_blink.mp3",
};
