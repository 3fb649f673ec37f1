/*
 * Registers armature files and hands out their armatures by name as shared, read-only records. The
 * synchronous, asynchronous and text routes each parse first and then meet in registerFile, which
 * loads the sheets, stores the armatures and records the source name. On the asynchronous route
 * the loader thread does nothing but read and parse; path lookup happens before it and
 * registration in the completion after it, so the two containers need no lock.
 */
#include "engine/resources/armature_data_manager.h"

#include <algorithm>
#include <optional>

#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/resources/file_system.h"
#include "engine/resources/loader_thread.h"
#include "engine/resources/sprite_frame_cache.h"

namespace engine {
namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    // The slash is kept so that a sheet name can be appended directly: "/data/ui/hero.json" gives
    // "/data/ui/".
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

struct ParsedFile {
    std::optional<ArmatureFile> file;
    std::string error;
};

// Uses nothing but its argument and readBytesAt, so it can run on the loader thread. A failure
// comes back in `error` for the caller to log.
ParsedFile readAndParse(const std::string& fullPath) {
    ParsedFile parsed;
    auto bytes = FileSystem::readBytesAt(fullPath);
    if (!bytes) {
        parsed.error = "cannot read file";
        return parsed;
    }
    parsed.file = parseArmatureFile(
        std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()),
        &parsed.error);
    return parsed;
}

}  // namespace

ArmatureDataManager& ArmatureDataManager::instance() {
    static ArmatureDataManager manager;
    return manager;
}

bool ArmatureDataManager::isFileRegistered(const std::string& fileName) const {
    return std::find(files_.begin(), files_.end(), fileName) != files_.end();
}

void ArmatureDataManager::registerFile(ArmatureFile file, const std::string& sourceName,
                                       const std::string& folder) {
    auto& files = FileSystem::instance();
    for (const auto& sheet : file.sheets) {
        std::string beside = folder + sheet;
        // A sheet next to the armature file wins over one of the same name in the root or search
        // paths. Text has no folder, so its sheets go by their plain names.
        SpriteFrameCache::instance().addSpriteFramesWithFile(
            !folder.empty() && files.exists(beside) ? beside : sheet);
    }
    for (auto& armature : file.armatures) {
        // Copied first, because the move below takes the name along with the rest. An armature
        // already stored under that name is replaced, while holders of the old pointer keep
        // theirs.
        std::string name = armature.name;
        armatures_[name] = std::make_shared<const ArmatureData>(std::move(armature));
    }
    // Text can be registered again under the same source name, so the name is checked to keep it
    // listed once.
    if (!isFileRegistered(sourceName)) files_.push_back(sourceName);
}

bool ArmatureDataManager::addArmatureFileInfoFromText(std::string_view json,
                                                      const std::string& sourceName) {
    std::string error;
    auto file = parseArmatureFile(json, &error);
    if (!file) {
        log("bad armature file %s: %s", sourceName.c_str(), error.c_str());
        return false;
    }
    registerFile(std::move(*file), sourceName, "");
    return true;
}

bool ArmatureDataManager::addArmatureFileInfo(const std::string& fileName) {
    if (isFileRegistered(fileName)) return true;
    std::string fullPath = FileSystem::instance().fullPathFor(fileName);
    if (fullPath.empty()) {
        logMissingAsset("armature file", fileName);
        return false;
    }
    ParsedFile parsed = readAndParse(fullPath);
    if (!parsed.file) {
        log("bad armature file %s: %s", fileName.c_str(), parsed.error.c_str());
        return false;
    }
    registerFile(std::move(*parsed.file), fileName, folderOf(fullPath));
    return true;
}

void ArmatureDataManager::addArmatureFileInfoAsync(const std::string& fileName,
                                                   Completion completion) {
    auto done = std::make_shared<Completion>(std::move(completion));
    auto finish = [done] {
        if (*done) (*done)(1.0f);
    };
    std::string fullPath =
        isFileRegistered(fileName) ? "" : FileSystem::instance().fullPathFor(fileName);
    // An empty path means either already registered or not found, and just the latter is logged.
    // Both complete through the queue, never inside this call.
    if (fullPath.empty()) {
        if (!isFileRegistered(fileName)) logMissingAsset("armature file", fileName);
        MainQueue::instance().post(finish);
        return;
    }
    LoaderThread::instance().run([this, fullPath, fileName, finish]() -> LoaderThread::Completion {
        // Held by pointer so that the completion can move the file out although its captures are
        // const.
        auto parsed = std::make_shared<ParsedFile>(readAndParse(fullPath));
        return [this, parsed, fullPath, fileName, finish] {
            if (!parsed->file) {
                log("bad armature file %s: %s", fileName.c_str(), parsed->error.c_str());
            } else if (!isFileRegistered(fileName)) {
                registerFile(std::move(*parsed->file), fileName, folderOf(fullPath));
            }
            finish();
        };
    });
}

std::shared_ptr<const ArmatureData> ArmatureDataManager::armatureNamed(
    const std::string& name) const {
    auto found = armatures_.find(name);
    return found != armatures_.end() ? found->second : nullptr;
}

void ArmatureDataManager::removeAll() {
    // Both go together: a name left in files_ would make addArmatureFileInfo report success
    // without loading anything.
    armatures_.clear();
    files_.clear();
}

}  // namespace engine
