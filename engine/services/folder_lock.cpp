/*
 * Claims a folder by locking a file inside it; the returned object owns the open descriptor, and
 * its lifetime is the lifetime of the claim.
 */
#include "engine/services/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine {

std::unique_ptr<FolderLock> FolderLock::acquire(const std::string& folder, std::string& why) {
    std::error_code error;
    // A failure here is not reported on its own; the open below then fails and supplies the
    // reason.
    if (!folder.empty()) std::filesystem::create_directories(folder, error);
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += kFileName;

    // Close-on-exec keeps a program started from this one from inheriting the descriptor and
    // holding the claim after it is released here.
    int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) {
        why = "cannot create " + path + ": " + std::strerror(errno);
        return nullptr;
    }
    // flock claims belong to the open file, so a second claim in this process conflicts too.
    int locked;
    do {
        locked = ::flock(descriptor, LOCK_EX | LOCK_NB);
    } while (locked != 0 && errno == EINTR);
    if (locked != 0) {
        // Saved before close, which may change errno.
        int reason = errno;
        ::close(descriptor);
        why = reason == EWOULDBLOCK ? folder + " is in use by another running copy"
                                    : "cannot lock " + path + ": " + std::strerror(reason);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(descriptor));
}

FolderLock::~FolderLock() {
    ::close(descriptor_);
}

}  // namespace engine
