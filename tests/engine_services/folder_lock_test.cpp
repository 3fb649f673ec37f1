/*
 * Checks that a folder has one holder at a time, both inside a process and between processes. A
 * failed acquire gives an empty result and puts the reason in why; a claim ends when its object is
 * reset or its process exits. The second case forks a child and keeps the two in step through a
 * pair of pipes.
 */
#include "engine/services/folder_lock.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "temp_dir.h"

namespace engine {
namespace {

using engine::testing::TempDir;

TEST(FolderLock, ASecondClaimOnTheSameFolderFailsUntilTheFirstEnds) {
    TempDir dir;
    const std::string folder = dir.file("state");
    std::string why;
    auto first = FolderLock::acquire(folder, why);
    ASSERT_TRUE(first) << why;
    EXPECT_TRUE(std::filesystem::exists(folder + "/" + FolderLock::kFileName));

    EXPECT_FALSE(FolderLock::acquire(folder, why));
    EXPECT_EQ(why, folder + " is in use by another running copy");
    // The same folder spelled with a trailing separator is the same folder.
    EXPECT_FALSE(FolderLock::acquire(folder + "/", why));

    std::string other;
    EXPECT_TRUE(FolderLock::acquire(dir.file("elsewhere"), other)) << other;

    first.reset();
    EXPECT_TRUE(FolderLock::acquire(folder, why)) << "a released claim can be taken again";
}

TEST(FolderLock, AnotherProcessSeesTheClaimAndItEndsWithTheProcess) {
    TempDir dir;
    const std::string folder = dir.file("state");
    // The first pipe carries the child's result to the parent, the second the parent's permission
    // to exit.
    int ready[2];
    int release[2];
    ASSERT_EQ(pipe(ready), 0);
    ASSERT_EQ(pipe(release), 0);
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        std::string why;
        auto lock = FolderLock::acquire(folder, why);
        char byte = lock ? 1 : 0;
        // The child leaves through _exit so that it does not run the destructors it inherited,
        // such as the one of the temporary folder.
        if (write(ready[1], &byte, 1) != 1) _exit(2);
        if (read(release[0], &byte, 1) < 0) _exit(3);
        _exit(0);  // ends without releasing: the system drops the claim
    }
    char byte = 0;
    // Blocks until the child has tried, so the parent's own attempt cannot come first.
    ASSERT_EQ(read(ready[0], &byte, 1), 1);
    ASSERT_EQ(byte, 1);
    std::string why;
    EXPECT_FALSE(FolderLock::acquire(folder, why));
    ASSERT_EQ(write(release[1], &byte, 1), 1);
    int status = 0;
    // Once the child has been waited for, its claim is gone and the next acquire does not race
    // with its exit.
    waitpid(child, &status, 0);
    EXPECT_TRUE(FolderLock::acquire(folder, why)) << why;
    for (int end : {ready[0], ready[1], release[0], release[1]}) close(end);
}

TEST(FolderLock, AFolderThatCannotBeMadeSaysWhy) {
    TempDir dir;
    std::ofstream(dir.file("blocker")) << "x";  // a file where the folder should be
    std::string why;
    EXPECT_FALSE(FolderLock::acquire(dir.file("blocker"), why));
    EXPECT_NE(why.find("cannot create " + dir.file("blocker")), std::string::npos) << why;
}

}  // namespace
}  // namespace engine
