/*
 * Builds the fixed list of 43 tiles and works out a tile's id from its meaning without searching
 * that list. The list is filled once, in blocks: two board shades, plain monsters, frozen
 * monsters, monsters with a skill, ice. The id functions repeat this block order as arithmetic, so
 * they and buildKinds must change together.
 */
#include "tile_set.h"

namespace levelmaps {

namespace {

// A type's index here plus 2 is its plain tile id (2 to 12), so inserting a type shifts all later
// ids.
const std::vector<std::string> kMonsterTypes{"random", "red",     "blue",   "green",
                                             "purple", "pink",    "yellow", "neutral",
                                             "stone",  "diamond", "empty"};
const std::vector<std::string> kFreezable{"random", "red",  "blue",  "green",
                                          "purple", "pink", "yellow"};
const std::vector<std::string> kSkills{"hor", "ver", "horVer"};

std::vector<TileKind> buildKinds() {
    std::vector<TileKind> kinds;
    auto add = [&](std::string label, std::vector<std::pair<std::string, std::string>> properties) {
        // The id is the list's size before the insert, so ids equal positions and have no gaps.
        kinds.push_back({static_cast<int>(kinds.size()), std::move(label), std::move(properties)});
    };
    add("board", {{"mainLayer", "true"}});
    add("board", {{"mainLayer", "true"}});
    for (const std::string& type : kMonsterTypes) add(type, {{"monsterType", type}});
    for (const std::string& type : kFreezable)
        add(type + " frozen", {{"monsterType", type}, {"monsterFrozen", "true"}});
    for (const std::string& type : kFreezable)
        for (const std::string& skill : kSkills)
            add(type + " " + skill, {{"monsterType", type}, {"monsterSkillType", skill}});
    add("ice 1", {{"IceCubeType", "1"}});
    add("ice 2", {{"IceCubeType", "2"}});
    return kinds;
}

int indexOf(const std::vector<std::string>& list, const std::string& value) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == value) return static_cast<int>(i);
    return -1;
}

}  // namespace

const std::vector<TileKind>& tileKinds() {
    static const std::vector<TileKind> kinds = buildKinds();
    return kinds;
}

int tileCount() {
    return static_cast<int>(tileKinds().size());
}

int boardTile(bool dark) {
    return dark ? 1 : 0;
}

int monsterTile(const std::string& type, const std::string& skill, bool frozen) {
    const int plainBase = 2;
    // The blocks start at 2, 13 and 20. Blue with skill "ver" is 20 + 2 * 3 + 1 = 27; a frozen
    // stone gives -1, as kFreezable lacks it.
    const int frozenBase = plainBase + static_cast<int>(kMonsterTypes.size());
    const int skillBase = frozenBase + static_cast<int>(kFreezable.size());
    if (frozen && !skill.empty()) return -1;
    if (frozen) {
        const int i = indexOf(kFreezable, type);
        return i < 0 ? -1 : frozenBase + i;
    }
    if (!skill.empty()) {
        const int i = indexOf(kFreezable, type);
        const int s = indexOf(kSkills, skill);
        return i < 0 || s < 0 ? -1 : skillBase + i * static_cast<int>(kSkills.size()) + s;
    }
    const int i = indexOf(kMonsterTypes, type);
    return i < 0 ? -1 : plainBase + i;
}

int iceTile(int hitPoints) {
    // Ice is added last, so its ids count back from the end: 41 and 42. Other hit points, 0
    // included, give -1.
    const int base = tileCount() - 2;
    return hitPoints == 1 ? base : hitPoints == 2 ? base + 1 : -1;
}

}  // namespace levelmaps
