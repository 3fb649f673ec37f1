/*
 * Checks opening shared libraries at run time and binding their functions by name, using zlib as
 * the library expected to be present. The program also links zlib directly, so a loaded function
 * can be compared with the linked one. The last test asks for the curl, SDL and mixer tables and
 * so needs those libraries on the machine.
 */
#include "engine/base/shared_library.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <string>

#include "engine/services/curl_library.h"
#include "engine/services/sdl_library.h"

namespace engine {
namespace {

// The pointer types are taken from zlib's own declarations, so they cannot drift from the real
// signatures.
struct ZlibFunctions {
    decltype(&::zlibVersion) version = nullptr;
    decltype(&::adler32) checksum = nullptr;
};

TEST(SharedLibrary, TheFirstNameThatOpensIsUsedAndItsFunctionsWork) {
    SharedLibrary library({"libno-such-library.so.7", "libz.so.1"});
    ASSERT_TRUE(library.isOpen()) << library.error();
    decltype(&::zlibVersion) version = nullptr;
    ASSERT_TRUE(library.bind(version, "zlibVersion"));
    EXPECT_STREQ(version(), ::zlibVersion());
}

TEST(SharedLibrary, AMissingLibraryOrSymbolBindsNothingAndSaysWhy) {
    SharedLibrary missing({"libno-such-library.so.7"});
    EXPECT_FALSE(missing.isOpen());
    EXPECT_NE(missing.error().find("libno-such-library.so.7"), std::string::npos)
        << missing.error();
    // Starts as a valid pointer, so the null check below proves that a failed bind resets it and
    // leaves no stale function behind.
    decltype(&::zlibVersion) version = &::zlibVersion;
    EXPECT_FALSE(missing.bind(version, "zlibVersion"));
    EXPECT_EQ(version, nullptr);

    SharedLibrary zlib({"libz.so.1"});
    EXPECT_FALSE(zlib.bind(version, "noSuchFunction"));
    EXPECT_EQ(version, nullptr);
    EXPECT_NE(zlib.error().find("noSuchFunction"), std::string::npos) << zlib.error();
}

TEST(LibraryTable, IsThereOnlyWhenTheLibraryOpensAndBindsEveryFunction) {
    // The && stops at the first function that fails to bind, so the error left in the library is
    // about that one.
    auto bindBoth = [](SharedLibrary& library, ZlibFunctions& table) {
        return library.bind(table.version, "zlibVersion") &&
               library.bind(table.checksum, "adler32");
    };
    LibraryTable<ZlibFunctions> zlib({"libz.so.1"}, bindBoth);
    std::string error;
    const ZlibFunctions* functions = zlib.functions("zlib", &error);
    ASSERT_NE(functions, nullptr) << error;
    // Adler-32 of "abc" from the start value 1: the low half is 1+97+98+99 = 295, the high half
    // 98+196+295 = 589, giving 0x024D0127.
    EXPECT_EQ(functions->checksum(1, reinterpret_cast<const Bytef*>("abc"), 3),
              ::adler32(1, reinterpret_cast<const Bytef*>("abc"), 3));

    LibraryTable<ZlibFunctions> missing({"libno-such-library.so.7"}, bindBoth);
    EXPECT_EQ(missing.functions("the missing one", &error), nullptr);
    // rfind with position 0 can match only at the start, which makes it a starts-with test.
    EXPECT_EQ(error.rfind("cannot open the missing one: ", 0), 0u) << error;

    LibraryTable<ZlibFunctions> incomplete({"libz.so.1"}, [](SharedLibrary& library,
                                                             ZlibFunctions& table) {
        // The first function binds and the second does not, so a half-filled table must be
        // withheld.
        return library.bind(table.version, "zlibVersion") && library.bind(table.checksum, "nope");
    });
    EXPECT_EQ(incomplete.functions("zlib", &error), nullptr);
    EXPECT_NE(error.find("nope"), std::string::npos) << error;
}

TEST(PlatformLibraries, TheNetworkWindowAndSoundLibrariesOpenWithEveryFunction) {
    std::string error;
    EXPECT_NE(curlLibrary(&error), nullptr) << error;
    EXPECT_NE(sdlLibrary(&error), nullptr) << error;
    EXPECT_NE(mixerLibrary(&error), nullptr) << error;
}

}  // namespace
}  // namespace engine
