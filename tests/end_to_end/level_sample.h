#pragma once
// The levels the end-to-end runs pick: for each feature a level can have (each goal kind, each
// fill mode, the tutorial, ice, stones, neutral exits, frozen monsters) the first level of the
// catalogue that has it. Chosen from the catalogue and the tile maps at run time, so that a
// reworked map cannot silently drop a feature from the sample.

#include <string>
#include <vector>

namespace end_to_end {

struct SampleLevel {
    int level = 0;
    std::string why;  // the features it stands for, e.g. "ice goal, stones"
};

// Needs the asset pack behind the file system with its search paths (the tile maps are read);
// empty when a level's map cannot be read. Each level once, in ascending order; levels 1 to 4
// (the tutorial) always among them.
std::vector<SampleLevel> sampleLevels();

// The features sampleLevels covers, each of which must name a level.
const std::vector<std::string>& sampledFeatures();

}  // namespace end_to_end
