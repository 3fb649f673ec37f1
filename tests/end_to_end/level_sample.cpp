/*
 * Picks a small set of levels that together show the features in one table of named tests.
 * sampleLevels walks the levels in order, reads each one's definition and tile map into a
 * LevelFeatures, and keeps a level when it is the first to pass some test. sampledFeatures takes
 * its names from the same table, so a feature added there reaches both.
 */
#include "tests/end_to_end/level_sample.h"

#include <algorithm>
#include <functional>
#include <map>

#include "engine/resources/tile_map.h"
#include "game/core/level_detail.h"
#include "game/levels/analyze_tile_map.h"
#include "game/levels/level_table.h"
#include "game/levels/lt_reservoir.h"

namespace end_to_end {
namespace {

// What one level has, read from its definition and its tile map.
struct LevelFeatures {
    LevelDetail detail;
    bool ice = false;
    bool stones = false;
    bool frozen = false;

    bool hasGoal(const std::function<bool(const TaskDetail&)>& kind) const {
        return std::any_of(detail.tasks.begin(), detail.tasks.end(), kind);
    }
};

// False when the level's tile map cannot be read.
bool readFeatures(int level, LevelFeatures& features) {
    // Filled in before the map is opened, so after a failure the detail is set while the three
    // flags are still false.
    features.detail = LTReservoir::getInstance()->getLevelDetail(level);
    engine::TileMap* map = engine::TileMap::create(features.detail.tileMapFileName);
    if (!map) return false;
    const AnalyzeTileMap layout(map);
    const std::vector<int>& ice = layout.getIceCubeArray();
    features.ice = std::any_of(ice.begin(), ice.end(), [](int hits) { return hits > 0; });
    for (const BlockModel& model : layout.getBlockModels()) {
        features.stones |= model.blockType == QXBlockType::stone;
        features.frozen |= model.isFrozen;
    }
    return true;
}

// A colour goal is whatever the other kinds leave over: a task flagged as ice, frozen or score is
// not one, even if its blockType names a colour.
bool isColourGoal(const TaskDetail& task) {
    return !task.isIceCube && !task.isFrozen && !task.isScore &&
           task.blockType != QXBlockType::neutral && task.blockType != QXBlockType::stone &&
           task.blockType != QXBlockType::none;
}

using FeatureTest = std::function<bool(const LevelFeatures&)>;

// Built on the first call and kept, so references to it stay valid. The position in the table ties
// a test to its entry in found and sets the order of a level's reasons. The gallery tests search
// for some of these names, so renaming one must be matched there.
const std::vector<std::pair<std::string, FeatureTest>>& featureTests() {
    static const std::vector<std::pair<std::string, FeatureTest>> tests{
        {"colour goal", [](const LevelFeatures& f) { return f.hasGoal(isColourGoal); }},
        {"neutral exits",
         [](const LevelFeatures& f) {
             return f.hasGoal(
                 [](const TaskDetail& t) { return t.blockType == QXBlockType::neutral; });
         }},
        {"ice goal",
         [](const LevelFeatures& f) {
             return f.hasGoal([](const TaskDetail& t) { return t.isIceCube; });
         }},
        {"frozen goal",
         [](const LevelFeatures& f) {
             return f.hasGoal([](const TaskDetail& t) { return t.isFrozen; });
         }},
        {"score goal",
         [](const LevelFeatures& f) {
             return f.hasGoal([](const TaskDetail& t) { return t.isScore; });
         }},
        {"random fill", [](const LevelFeatures& f) { return f.detail.isRandomFill; }},
        {"fixed fill", [](const LevelFeatures& f) { return !f.detail.isRandomFill; }},
        {"ice", [](const LevelFeatures& f) { return f.ice; }},
        {"stones", [](const LevelFeatures& f) { return f.stones; }},
        {"frozen monsters", [](const LevelFeatures& f) { return f.frozen; }},
    };
    return tests;
}

}  // namespace

const std::vector<std::string>& sampledFeatures() {
    static const std::vector<std::string> names = [] {
        // The tutorial has no test in the table; sampleLevels adds its levels by number, so the
        // name is put in by hand.
        std::vector<std::string> out{"tutorial"};
        for (const auto& [name, test] : featureTests()) out.push_back(name);
        return out;
    }();
    return names;
}

std::vector<SampleLevel> sampleLevels() {
    // The map sorts the result by level and joins the reasons of a level chosen more than once,
    // e.g. "tutorial, colour goal" for level 1 if it has such a goal.
    std::map<int, std::string> chosen;
    auto add = [&chosen](int level, const std::string& why) {
        std::string& reasons = chosen[level];
        reasons += (reasons.empty() ? "" : ", ") + why;
    };
    for (int level = 1; level <= 4; ++level) add(level, "tutorial");
    std::vector<bool> found(featureTests().size(), false);
    for (int level = 1; level <= kLevelCount; ++level) {
        // Ends the scan once each feature has a level. A feature that no level has keeps it going
        // to kLevelCount and is then simply absent from the result.
        if (std::all_of(found.begin(), found.end(), [](bool f) { return f; })) break;
        LevelFeatures features;
        // One unreadable map empties the whole result, tutorial levels included, so a caller never
        // gets a partial sample.
        if (!readFeatures(level, features)) return {};
        for (std::size_t i = 0; i < featureTests().size(); ++i) {
            if (found[i] || !featureTests()[i].second(features)) continue;
            found[i] = true;
            add(level, featureTests()[i].first);
        }
    }
    std::vector<SampleLevel> levels;
    for (const auto& [level, why] : chosen) levels.push_back({level, why});
    return levels;
}

}  // namespace end_to_end
