// The pack's settings file gives the four outside addresses the social code needs.

#include <gtest/gtest.h>

#include "engine/services/settings.h"
#include "pack_fixture.h"

namespace assets_test {
namespace {

TEST(SettingsFile, GivesFourSecureAddressesAndNoSecret) {
    usePack();
    const std::string path = engine::FileSystem::instance().fullPathFor("settings.json");
    ASSERT_FALSE(path.empty());
    const engine::Settings settings = engine::Settings::fromFile(
        path, [](const std::string&) { return std::optional<std::string>{}; });
    for (const std::string* address :
         {&settings.graphApiBase, &settings.socialWebBase, &settings.promotionWebBase,
          &settings.gameScoreObjectAddress})
        EXPECT_EQ(address->rfind("https://", 0), 0u) << *address;
    EXPECT_TRUE(settings.socialAccessToken.empty());
}

}  // namespace
}  // namespace assets_test
