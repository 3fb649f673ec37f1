#pragma once
// The registry of armature files: an armature can be built by name once the file that holds it
// has been registered. Registration is synchronous, or asynchronous with the file read and
// parsed on the loader thread; each asynchronous request completes exactly once, on the main
// thread in a later frame, also when the file is missing or malformed (nothing is registered
// then).

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/resources/armature_data.h"

namespace engine {

class ArmatureDataManager {
public:
    // Told the share of the request that is done: always 1, as one file is one step.
    using Completion = std::function<void(float progress)>;

    static ArmatureDataManager& instance();

    // Registers the file's armatures (and its sprite sheets); false and one log line when the
    // file is missing or malformed. A file already registered is not read again.
    bool addArmatureFileInfo(const std::string& fileName);
    void addArmatureFileInfoAsync(const std::string& fileName, Completion completion);
    // From text; `sourceName` names the file.
    bool addArmatureFileInfoFromText(std::string_view json, const std::string& sourceName);

    // The armature of that name; nullptr when no registered file holds it.
    std::shared_ptr<const ArmatureData> armatureNamed(const std::string& name) const;
    bool isFileRegistered(const std::string& fileName) const;
    void removeAll();

private:
    ArmatureDataManager() = default;
    void registerFile(ArmatureFile file, const std::string& sourceName, const std::string& folder);

    std::unordered_map<std::string, std::shared_ptr<const ArmatureData>> armatures_;
    std::vector<std::string> files_;
};

}  // namespace engine
