/*
 * Builds armature descriptions as JSON text in memory and returns each one paired with its file
 * name; nothing is written to disk here. Three builders each produce a complete document holding a
 * single armature, and the monster builder runs once for each colour. The documents open alike,
 * with a version, the shared sheet clause and then the armatures object. The text is joined by
 * hand with no escaping or syntax check, so the quotes, commas and brackets must balance in the
 * literals themselves.
 */
#include "armatures.h"

namespace assetgen {

namespace {

// A complete JSON member without a trailing comma, so each builder puts one after it. It goes into
// all eight documents, so a changed sheet name reaches every armature.
const char* const kSheet = "\"sheets\": [\"armature_material.plist\"]";

// The colour is pasted in unescaped, so it must be a plain word: "red" gives the armature
// "redMonster" and the picture "red_monster_skill.png". All three animations move the single part
// "body" and end on the pose they began with, so the loops restart without a jump. Each last key
// time equals the duration of its animation; change the two together.
std::string monsterArmature(const std::string& colour) {
    const std::string name = colour + "Monster";
    const std::string picture = colour + "_monster_skill.png";
    // The conversion of kSheet to std::string is what lets the first + compile, since a literal
    // and a char pointer cannot be added. Adjacent literals merge before any + runs, so a split
    // such as "[1.1, " "0.92]" adds nothing to the text.
    return "{\n  \"version\": 1,\n  " + std::string(kSheet) + ",\n  \"armatures\": {\n    \"" +
           name +
           "\": {\n"
           "      \"size\": [140, 140],\n"
           "      \"parts\": [{\"name\": \"body\", \"picture\": {\"frame\": \"" +
           picture +
           "\"}}],\n"
           "      \"animations\": {\n"
           "        \"horSkillAnimation\": {\"duration\": 1.0, \"loop\": true, \"tracks\": "
           "{\"body\": [\n"
           "          {\"time\": 0.0, \"scale\": [1, 1]}, {\"time\": 0.5, \"scale\": [1.1, "
           "0.92]},\n"
           "          {\"time\": 1.0, \"scale\": [1, 1]}]}},\n"
           "        \"verSkillAnimation\": {\"duration\": 1.0, \"loop\": true, \"tracks\": "
           "{\"body\": [\n"
           "          {\"time\": 0.0, \"scale\": [1, 1]}, {\"time\": 0.5, \"scale\": [0.92, "
           "1.1]},\n"
           "          {\"time\": 1.0, \"scale\": [1, 1]}]}},\n"
           "        \"horVerSkillAnimation\": {\"duration\": 1.2, \"loop\": true, \"tracks\": "
           "{\"body\": [\n"
           "          {\"time\": 0.0, \"scale\": [1, 1], \"rotation\": 0},\n"
           "          {\"time\": 0.3, \"scale\": [1.08, 1.08], \"rotation\": -6},\n"
           "          {\"time\": 0.9, \"scale\": [1.08, 1.08], \"rotation\": 6},\n"
           "          {\"time\": 1.2, \"scale\": [1, 1], \"rotation\": 0}]}}\n"
           "      }\n    }\n  }\n}\n";
}

// Both animations use the same three parts. "absorb" and "spark" start at opacity 0, and the
// looping animation has no track for them, so it relies on that to show arrows alone. The one-shot
// animation hides the arrows with its first key and ends every track at opacity 0, leaving no
// picture behind. The spark reaches full opacity at 0.4 s, while "absorb", opaque at 0.2 s, is
// already shrinking.
std::string gameEffectArmature() {
    return "{\n  \"version\": 1,\n  " + std::string(kSheet) +
           ",\n  \"armatures\": {\n    \"gameEffect\": {\n"
           "      \"size\": [150, 150],\n"
           "      \"parts\": [\n"
           "        {\"name\": \"arrows\", \"picture\": {\"frame\": "
           "\"game_effect_skill_arrows.png\"}},\n"
           "        {\"name\": \"absorb\", \"picture\": {\"frame\": \"game_effect_absorb.png\"}, "
           "\"opacity\": 0, \"z\": 1},\n"
           "        {\"name\": \"spark\", \"picture\": {\"frame\": \"game_effect_spark.png\"}, "
           "\"opacity\": 0, \"z\": 2}\n"
           "      ],\n"
           "      \"animations\": {\n"
           "        \"horMonsterSkillEffect\": {\"duration\": 0.8, \"loop\": true, \"tracks\": "
           "{\"arrows\": [\n"
           "          {\"time\": 0.0, \"scale\": [0.9, 1], \"opacity\": 255},\n"
           "          {\"time\": 0.4, \"scale\": [1.12, 1], \"opacity\": 170},\n"
           "          {\"time\": 0.8, \"scale\": [0.9, 1], \"opacity\": 255}]}},\n"
           "        \"absorbEffect\": {\"duration\": 0.6, \"loop\": false, \"tracks\": {\n"
           "          \"arrows\": [{\"time\": 0.0, \"opacity\": 0}],\n"
           "          \"absorb\": [{\"time\": 0.0, \"scale\": 1.4, \"opacity\": 0},\n"
           "                     {\"time\": 0.2, \"scale\": 1.0, \"opacity\": 255},\n"
           "                     {\"time\": 0.6, \"scale\": 0.2, \"opacity\": 0}],\n"
           "          \"spark\": [{\"time\": 0.0, \"scale\": 0.5, \"opacity\": 0},\n"
           "                    {\"time\": 0.4, \"scale\": 1.6, \"opacity\": 255},\n"
           "                    {\"time\": 0.6, \"scale\": 2.2, \"opacity\": 0}]}}\n"
           "      }\n    }\n  }\n}\n";
}

// The two bird animations rely on "bird" and "wing" starting at opacity 0 and must raise both to
// 255. "bird2Animation" mirrors the pictures with an x scale of -1, so it also moves the wing from
// x -6 to x 6 to keep it on the matching side of the body. "birdAnimation" gives no wing position
// and so depends on the one in the parts list.
std::string bottleArmature() {
    // One armature for all scenery: each animation shows its own parts and hides the others.
    return "{\n  \"version\": 1,\n  " + std::string(kSheet) +
           ",\n  \"armatures\": {\n    \"bottleAnimation\": {\n"
           "      \"size\": [120, 140],\n"
           "      \"parts\": [\n"
           "        {\"name\": \"bottle\", \"picture\": {\"frame\": \"map_bottle.png\"}},\n"
           "        {\"name\": \"bird\", \"picture\": {\"frame\": \"map_bird_body.png\"}, "
           "\"opacity\": 0, \"z\": 1},\n"
           "        {\"name\": \"wing\", \"picture\": {\"frame\": \"map_bird_wing.png\"}, "
           "\"position\": [-6, 10],\n"
           "         \"anchor\": [0.8, 0.2], \"opacity\": 0, \"z\": 2}\n"
           "      ],\n"
           "      \"animations\": {\n"
           "        \"bottleAnimation\": {\"duration\": 2.0, \"loop\": true, \"tracks\": {\n"
           "          \"bottle\": [{\"time\": 0.0, \"position\": [0, 0], \"rotation\": -4},\n"
           "                     {\"time\": 1.0, \"position\": [0, 8], \"rotation\": 4},\n"
           "                     {\"time\": 2.0, \"position\": [0, 0], \"rotation\": -4}]}},\n"
           "        \"bird2Animation\": {\"duration\": 0.8, \"loop\": false, \"comment\": \"flies "
           "left\", \"tracks\": {\n"
           "          \"bottle\": [{\"time\": 0.0, \"opacity\": 0}],\n"
           "          \"bird\": [{\"time\": 0.0, \"opacity\": 255, \"scale\": [-1, 1]}],\n"
           "          \"wing\": [{\"time\": 0.0, \"opacity\": 255, \"position\": [6, 10], "
           "\"scale\": [-1, 1],\n"
           "                    \"rotation\": 30},\n"
           "                   {\"time\": 0.4, \"rotation\": -30}, {\"time\": 0.8, \"rotation\": "
           "30}]}},\n"
           "        \"birdAnimation\": {\"duration\": 1.2, \"loop\": false, \"tracks\": {\n"
           "          \"bottle\": [{\"time\": 0.0, \"opacity\": 0}],\n"
           "          \"bird\": [{\"time\": 0.0, \"opacity\": 255, \"scale\": [1.2, 1.2]}],\n"
           "          \"wing\": [{\"time\": 0.0, \"opacity\": 255, \"rotation\": -40, \"scale\": "
           "1.2},\n"
           "                   {\"time\": 0.3, \"rotation\": 35}, {\"time\": 0.6, \"rotation\": "
           "-40},\n"
           "                   {\"time\": 0.9, \"rotation\": 35}, {\"time\": 1.2, \"rotation\": "
           "-40}]}}\n"
           "      }\n    }\n  }\n}\n";
}

}  // namespace

// Each file stem equals the name of the armature inside it, so renaming one means renaming the
// other.
std::vector<std::pair<std::string, std::string>> armatureFiles() {
    std::vector<std::pair<std::string, std::string>> files;
    files.emplace_back("gameEffect.ExportJson", gameEffectArmature());
    // The same word builds both the file name and the document, which keeps them in step: "red"
    // gives "redMonster.ExportJson" holding "redMonster".
    for (const char* colour : {"red", "green", "blue", "pink", "yellow", "purple"})
        files.emplace_back(std::string(colour) + "Monster.ExportJson", monsterArmature(colour));
    files.emplace_back("bottleAnimation.ExportJson", bottleArmature());
    return files;
}

}  // namespace assetgen
