#pragma once
// An exclusive claim on a folder for as long as the object lives: two processes (or two claims
// in one process) never hold the same folder at once. A program that keeps its state in a folder
// takes the claim before it reads or writes anything there, so that a second copy of it started
// on the same folder stops instead of overwriting the first one's values with its own.
//
//     std::string why;
//     auto lock = engine::FolderLock::acquire(dataFolder, why);
//     if (!lock) { report(why); return 1; }
//
// The claim is an advisory lock (flock) on the file "instance.lock" in the folder. The system
// drops it when the process ends, however it ends, so a crash never leaves the folder claimed;
// the file itself stays behind and is reused.

#include <memory>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = "instance.lock";

    // Creates the folder when it is missing and claims it. Nothing, with the reason in why, when
    // another claim holds it or the lock file cannot be made.
    static std::unique_ptr<FolderLock> acquire(const std::string& folder, std::string& why);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    explicit FolderLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

}  // namespace engine
