/*
 * Checks how Settings are put together from JSON text or a file and from environment variables,
 * with a variable winning over the file. The tests pass a lookup backed by a map, so the variables
 * in force are stated in the test itself. Messages are read back from the process-wide Log, which
 * the fixture clears before each test. The last test also replaces the process-wide current
 * settings and resets them at its end.
 */
#include "engine/services/settings.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/base/log.h"
#include "temp_dir.h"

namespace engine {
namespace {

// The map moves into the closure, so the returned lookup owns its variables and may outlive this
// call. An absent name gives nullopt, while a name mapped to "" gives an empty string.
EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> variables) {
    return
        [variables = std::move(variables)](const std::string& name) -> std::optional<std::string> {
            auto it = variables.find(name);
            if (it == variables.end()) return std::nullopt;
            return it->second;
        };
}

// The three bases end in one slash, none and two, so trimming is tried on each count. The score
// address also ends in a slash but must keep it.
const char* kFile = R"({
  "graphApiBase": "https://graph.example.test/",
  "socialWebBase": "https://www.example.test",
  "promotionWebBase": "http://promo.example.test//",
  "gameScoreObjectAddress": "https://objects.example.test/score/",
  "socialAccessToken": "from-file-must-not-count"
})";

class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::setEcho(false);
        Log::clear();
    }
    void TearDown() override { Log::setEcho(true); }
};

TEST_F(SettingsTest, FileValuesWithTrailingSlashesRemovedFromBases) {
    Settings settings = Settings::fromJson(kFile, fakeEnvironment({}));
    EXPECT_EQ(settings.graphApiBase, "https://graph.example.test");
    EXPECT_EQ(settings.socialWebBase, "https://www.example.test");
    EXPECT_EQ(settings.promotionWebBase, "http://promo.example.test");
    EXPECT_EQ(settings.gameScoreObjectAddress, "https://objects.example.test/score/");
    // The token never comes from a file, and its value is not logged.
    EXPECT_EQ(settings.socialAccessToken, "");
    EXPECT_TRUE(Log::contains("holds an access token; ignored"));
    EXPECT_FALSE(Log::contains("from-file-must-not-count"));
}

TEST_F(SettingsTest, EnvironmentOverridesEachValue) {
    // GAME_PROMOTION_WEB_BASE is left out, so the file's value must stand. The graph address has a
    // trailing slash to show that values from the environment are trimmed too.
    Settings settings = Settings::fromJson(
        kFile, fakeEnvironment({{"GAME_GRAPH_API_BASE", "http://127.0.0.1:8080/"},
                                {"GAME_SOCIAL_WEB_BASE", ""},  // empty: the file's value stays
                                {"GAME_SCORE_OBJECT_ADDRESS", "urn:score"},
                                {"GAME_SOCIAL_ACCESS_TOKEN", "tok"}}));
    EXPECT_EQ(settings.graphApiBase, "http://127.0.0.1:8080");
    EXPECT_EQ(settings.socialWebBase, "https://www.example.test");
    EXPECT_EQ(settings.promotionWebBase, "http://promo.example.test");
    EXPECT_EQ(settings.gameScoreObjectAddress, "urn:score");
    EXPECT_EQ(settings.socialAccessToken, "tok");
}

TEST_F(SettingsTest, BadInputLeavesValuesEmptyButTheEnvironmentStillApplies) {
    // No case's text supplies promotionWebBase, so the expected value can come only from this
    // variable.
    const auto environment = fakeEnvironment({{"GAME_PROMOTION_WEB_BASE", "http://p.test"}});
    struct Case {
        const char* text;
        const char* logged;
    } cases[] = {
        {"{not json", "is not valid JSON"},
        {"[1, 2]", "is not a JSON object"},
        {R"({"graphApiBase": 12})", "\"graphApiBase\" is not a string"},
    };
    for (const auto& c : cases) {
        // Without this, a message logged by an earlier case could satisfy the check of a later
        // one.
        Log::clear();
        Settings settings = Settings::fromJson(c.text, environment);
        EXPECT_EQ(settings.graphApiBase, "") << c.text;
        EXPECT_EQ(settings.promotionWebBase, "http://p.test") << c.text;
        EXPECT_TRUE(Log::contains(c.logged)) << c.text;
    }
}

TEST_F(SettingsTest, FromFileAndCurrent) {
    engine::testing::TempDir dir;
    // The stream is a temporary: it is destroyed at the end of this statement, which flushes and
    // closes the file before fromFile reads it.
    std::ofstream(dir.file("settings.json")) << kFile;
    Settings settings = Settings::fromFile(dir.file("settings.json"), fakeEnvironment({}));
    EXPECT_EQ(settings.socialWebBase, "https://www.example.test");

    Settings missing = Settings::fromFile(dir.file("absent.json"), fakeEnvironment({}));
    EXPECT_EQ(missing.graphApiBase, "");
    EXPECT_TRUE(Log::contains("cannot read"));

    Settings::setCurrent(settings);
    EXPECT_EQ(Settings::current().graphApiBase, "https://graph.example.test");
    // The current settings outlive the test, so empty ones replace them for whatever runs next in
    // this process.
    Settings::setCurrent({});
}

}  // namespace
}  // namespace engine
