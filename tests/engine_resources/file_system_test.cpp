/*
 * Checks how FileSystem turns names into paths, how it writes and removes files, and which names
 * isSafeFileName accepts. The FileSystemTest cases start from the ResourceTest setup, which points
 * the one shared FileSystem at a temporary folder with no search paths, so a case adds just the
 * files and paths it needs. Files made with folder.write land under the root, while
 * writeAtomically goes to the writable folder inside it.
 */
#include "engine/resources/file_system.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "fixtures.h"

namespace engine {
namespace {

using testing::ResourceTest;

class FileSystemTest : public ResourceTest {};

TEST_F(FileSystemTest, FirstMatchWinsInTheOrderOfTheSearchPaths) {
    folder.write("a/both.txt", "from a");
    folder.write("b/both.txt", "from b");
    folder.write("b/only_b.txt", "b");
    folder.write("top.txt", "root");
    folder.write("a/top.txt", "a");
    auto& files = FileSystem::instance();
    files.addSearchPath("a");
    files.addSearchPath("b");

    struct Case {
        const char* name;
        std::string expected;
    };
    const Case cases[] = {
        {"both.txt", folder.path() + "a/both.txt"},
        {"only_b.txt", folder.path() + "b/only_b.txt"},
        {"top.txt", folder.path() + "top.txt"},  // the root comes before every search path
        {"none.txt", ""},
        {"", ""},
        {"a", ""},  // a folder is not a file
    };
    for (const auto& c : cases) EXPECT_EQ(files.fullPathFor(c.name), c.expected) << c.name;
    // Reading uses the same lookup, so the copy in a wins over the one in b. A name that is not
    // found gives an empty optional, not empty text.
    EXPECT_EQ(files.readText("both.txt").value_or(""), "from a");
    EXPECT_FALSE(files.readText("none.txt"));
}

TEST_F(FileSystemTest, AbsoluteNamesPassThroughAndSearchPathsFollowTheRoot) {
    std::string absolute = folder.write("x/abs.txt", "abs");
    auto& files = FileSystem::instance();
    EXPECT_EQ(files.fullPathFor(absolute), absolute);
    EXPECT_EQ(files.fullPathFor(absolute + ".not"), "");

    files.addSearchPath("x");
    files.addSearchPath("x");  // added once only
    ASSERT_EQ(files.searchPaths().size(), 1u);
    // Search paths are kept relative to the root: "x" now means x/x/, which was never created, so
    // abs.txt can only come from the root itself.
    files.setRoot(folder.path() + "x");
    EXPECT_EQ(files.searchPaths()[0], folder.path() + "x/x/");
    EXPECT_EQ(files.fullPathFor("abs.txt"), absolute);  // found in the new root
}

TEST_F(FileSystemTest, AtomicWritesReplaceWholeFilesAndTellObservers) {
    auto& files = FileSystem::instance();
    std::vector<std::string> changed;
    // The observer writes to a local vector through a reference, so it must be removed before this
    // test returns; the FileSystem outlives it.
    int id = files.addChangeObserver([&](const std::string& path) { changed.push_back(path); });

    const std::string& dir = files.writableDirectory();
    EXPECT_EQ(dir.front(), '/');
    EXPECT_EQ(dir.back(), '/');
    ASSERT_TRUE(files.writeAtomically("saved.bin", std::string("first")));
    ASSERT_TRUE(files.writeAtomically("saved.bin", std::string("second")));
    EXPECT_EQ(files.readText(dir + "saved.bin").value_or(""), "second");
    // No temporary file stays behind.
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        (void)entry;
        ++entries;
    }
    EXPECT_EQ(entries, 1);
    EXPECT_FALSE(files.writeAtomically("missing_folder/saved.bin", std::string("x")));

    // A second file of the same name under the root shows which one remove takes: afterwards the
    // short name still resolves, but the full writable path does not.
    folder.write("saved.bin", std::string("an asset of the same name"));
    EXPECT_TRUE(files.remove("saved.bin"));  // in the writable directory, not the root
    EXPECT_FALSE(files.remove(dir + "saved.bin"));
    EXPECT_TRUE(files.exists("saved.bin"));
    EXPECT_FALSE(files.exists(dir + "saved.bin"));
    files.removeChangeObserver(id);
    // Two successful writes and one successful removal make three notices; the write into a
    // missing folder and the second removal report nothing.
    EXPECT_EQ(changed,
              (std::vector<std::string>{dir + "saved.bin", dir + "saved.bin", dir + "saved.bin"}));
}

TEST(SafeFileName, TakesOnlyPlainNames) {
    struct Case {
        std::string name;
        bool safe;
    };
    // The name with a zero byte needs its explicit length 3, or the string would end at the zero
    // and become plain "a". Lengths 128 and 129 sit on either side of the limit.
    const Case cases[] = {
        {"image_1234567890.jpg", true},
        {"a-b.C_9", true},
        {"", false},
        {".", false},
        {"..", false},
        {"../x", false},
        {"a/b", false},
        {"a\\b", false},
        {"a b", false},
        {std::string("a\0b", 3), false},
        {std::string(128, 'a'), true},
        {std::string(129, 'a'), false},
        {"caf\xc3\xa9", false},
        {"x;rm", false},
    };
    for (const auto& c : cases) EXPECT_EQ(isSafeFileName(c.name), c.safe) << c.name;
}

}  // namespace
}  // namespace engine
