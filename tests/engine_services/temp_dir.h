#pragma once
// The services tests' temporary directory is the harness's temporary folder.

#include "engine/testing/temp_folder.h"

namespace engine::testing {

using TempDir = engine::TempFolder;

}  // namespace engine::testing
