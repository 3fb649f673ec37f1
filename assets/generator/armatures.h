#pragma once
// The skeletal-animation files: the six colour monsters' skill looks, the board's effect armature
// and the level map's scenery armature, as armature JSON (".ExportJson" names). Their pictures
// come from the sheet "armature_material", which each file registers itself.

#include <string>
#include <utility>
#include <vector>

namespace assetgen {

// File name and JSON text of every armature file.
std::vector<std::pair<std::string, std::string>> armatureFiles();

}  // namespace assetgen
