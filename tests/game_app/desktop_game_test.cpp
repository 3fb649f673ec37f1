// The desktop side of the game's start-up: the game's command-line options, the per-user data
// folder, the stand-in host's methods and reports, and the social agent of a desktop run.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "desktop/desktop_host.h"
#include "desktop/game_options.h"
#include "desktop/game_runner.h"
#include "desktop/game_social_agent.h"
#include "engine/base/log.h"
#include "engine/base/main_queue.h"
#include "engine/services/folder_lock.h"
#include "engine/services/host_bridge.h"
#include "engine/testing/engine_test.h"
#include "engine/testing/graph/loopback_graph_server.h"
#include "engine/testing/main_queue_pump.h"
#include "engine/testing/temp_folder.h"

namespace startup_test {
namespace {

// The lookup captures the map by value, so it keeps working after the caller's temporary map is
// gone. A name that is not in the map gives nullopt, which differs from a variable that is set but
// empty.
engine::EnvironmentLookup environmentOf(std::map<std::string, std::string> values) {
    return [values](const std::string& name) -> std::optional<std::string> {
        auto found = values.find(name);
        if (found == values.end()) return std::nullopt;
        return found->second;
    };
}

// Puts a program name at index 0, as a real argv has, so a test lists just its options. The asset
// default /pack and an environment holding nothing but HOME are fixed here, and the defaults
// expected in the tests below follow from them. The vector is taken by value, so the insertion
// does not show in the caller's list.
desktop::ParsedGameOptions parse(std::vector<const char*> args) {
    args.insert(args.begin(), "monster_link");
    return desktop::parseGameOptions(static_cast<int>(args.size()), args.data(), "/pack",
                                     environmentOf({{"HOME", "/home/p"}}));
}

TEST(GameOptionsTest, DataFolderFollowsTheUsersDataHome) {
    struct Case {
        std::map<std::string, std::string> environment;
        std::string expected;
    };
    // The cases go down the order of choice. An absolute XDG_DATA_HOME wins over HOME, a relative
    // one is passed over as if it were unset, HOME alone gets .local/share added, and with neither
    // variable the result is a plain relative folder name.
    for (const Case& c : {
             Case{{{"XDG_DATA_HOME", "/x/data"}, {"HOME", "/home/p"}}, "/x/data/monster-link"},
             Case{{{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}},
                  "/home/p/.local/share/monster-link"},
             Case{{{"HOME", "/home/p"}}, "/home/p/.local/share/monster-link"},
             Case{{}, "monster-link-data"},
         }) {
        EXPECT_EQ(desktop::defaultDataDirectory(environmentOf(c.environment)), c.expected);
    }
}

TEST(GameOptionsTest, TakesTheGameOptionsAndPassesTheRestToTheRunner) {
    // The list mixes options of two parsers. --headless and --frames 120 belong to the runner and
    // must come out again in their order, behind the program name and with 120 still next to
    // --frames, while the other options must be taken out together with their values.
    desktop::ParsedGameOptions parsed = parse(
        {"--headless", "--assets", "/a", "--frames", "120", "--data", "/d", "--offline",
         "--answer-requests", "--purchase-at", "50:2", "--video-at", "60:1", "--social-login"});
    // Asserted, not just expected, because the checks below dereference the options.
    ASSERT_TRUE(parsed.options) << parsed.message;
    EXPECT_EQ(parsed.options->assetDirectory, "/a");
    EXPECT_EQ(parsed.options->dataDirectory, "/d");
    EXPECT_TRUE(parsed.options->offline);
    EXPECT_TRUE(parsed.options->answerRequests);
    EXPECT_TRUE(parsed.options->socialLogin);
    using Kind = desktop::ScheduledReport::Kind;
    // The value "50:2" splits at the colon into frame 50 and number 2. Comparing whole vectors
    // also fixes the order of the reports: the purchase, then the video.
    EXPECT_EQ(parsed.options->reports, (std::vector<desktop::ScheduledReport>{
                                           {Kind::purchase, 50, 2}, {Kind::video, 60, 1}}));
    EXPECT_EQ(parsed.runnerArguments,
              (std::vector<std::string>{"monster_link", "--headless", "--frames", "120"}));

    // With no arguments the parser sees the program name alone, so these values are the pure
    // defaults.
    desktop::ParsedGameOptions defaults = parse({});
    ASSERT_TRUE(defaults.options);
    EXPECT_EQ(defaults.options->assetDirectory, "/pack");
    EXPECT_EQ(defaults.options->dataDirectory, "/home/p/.local/share/monster-link");
    EXPECT_FALSE(defaults.options->socialLogin);
}

TEST(GameOptionsTest, RejectsMissingOrMalformedValues) {
    // Each case breaks one rule: a value that is absent or empty, no colon, frame 0, a frame that
    // is no number, nothing after the colon, and a number outside the accepted range, such as pack
    // 3, -1 or 0. The first case spells out its vector type because the list's element type is
    // deduced from it; nested braces alone carry no type.
    for (std::vector<const char*> args : {std::vector<const char*>{"--assets"},
                                          {"--data", ""},
                                          {"--purchase-at", "50"},
                                          {"--purchase-at", "0:1"},
                                          {"--video-at", "x:1"},
                                          {"--video-at", "5:"},
                                          {"--purchase-at", "5:3"},
                                          {"--purchase-at", "5:-1"},
                                          {"--video-at", "5:0"}}) {
        desktop::ParsedGameOptions parsed = parse(args);
        // Here args[0] is still the option under test, since parse put the program name into its
        // own copy.
        EXPECT_FALSE(parsed.options) << args[0];
        EXPECT_FALSE(parsed.message.empty());
    }
    // Help has a flag of its own, so a caller can tell it from a rejected command line.
    EXPECT_TRUE(parse({"--help"}).helpAsked);
}

TEST(GameOptionsTest, HelpGivesEachDefaultAndWhereTheSaveIs) {
    // The help is built from the same inputs as the options, so the defaults it shows are those of
    // this call: /pack and the folder under /home/p.
    desktop::ParsedGameOptions help = parse({"--help"});
    ASSERT_TRUE(help.helpAsked);
    for (const char* text :
         {"--assets DIR            the asset pack (default: /pack)",
          "--data DIR              where the game keeps its state (default: "
          "/home/p/.local/share/monster-link)",
          "a second run continues the same save", "To start a fresh game, name a new or empty",
          "--purchase-at F:PACK    report purchase PACK (1 or 2)"}) {
        // A substring search leaves the rest of the help free to change, but the spacing inside
        // these pieces, which lines up the columns, is part of the check.
        EXPECT_NE(help.message.find(text), std::string::npos) << text << "\n" << help.message;
    }
}

// What the program prints on stderr and the status it ends with, for a run that stops before
// the game starts.
struct EarlyEnd {
    int status;
    std::string said;
};

// Runs the game's entry point inside the test process with stderr captured. The capture must start
// before the run and be ended by fetching its text, because the test library allows one stderr
// capture at a time and the next call starts another.
EarlyEnd runGame(std::vector<const char*> args) {
    args.insert(args.begin(), "monster_link");
    ::testing::internal::CaptureStderr();
    int status = desktop::runGame(static_cast<int>(args.size()), args.data());
    return {status, ::testing::internal::GetCapturedStderr()};
}

TEST(GameRunTest, AWrongOptionShowsTheRunnersAndTheGamesOptions) {
    // One refusal from each side: an option that neither parser knows, a bad value for a runner
    // option and a bad value for a game option. All three must end the same way, with status 2 and
    // both option lists.
    for (std::vector<const char*> args :
         {std::vector<const char*>{"--bogus"}, {"--frames", "0"}, {"--video-at", "10:7"}}) {
        EarlyEnd end = runGame(args);
        EXPECT_EQ(end.status, 2) << args[0];
        // rfind with position 0 can match at index 0 alone, so this tests a prefix: the output has
        // to begin with, for example, "--frames: ".
        EXPECT_EQ(end.said.rfind(std::string(args[0]) + ": ", 0), 0u) << end.said;
        // The leading newline and indent make this match a line of the option list and not a
        // mention inside the error message.
        EXPECT_NE(end.said.find("\n  --headless"), std::string::npos) << end.said;
        EXPECT_NE(end.said.find("\ngame options:\n  --assets"), std::string::npos) << end.said;
    }
}

TEST(GameRunTest, AFolderThatIsNoAssetPackIsOneErrorAtStart) {
    engine::TempFolder dir;
    // One folder is created and the other is not, which gives the two failures their own messages:
    // a path that does not exist, and a folder without res/settings.json.
    std::filesystem::create_directories(dir.file("empty"));
    const std::string missing = dir.file("missing");
    const std::string empty = dir.file("empty");
    for (const auto& [folder, message] :
         {std::pair{missing, "the asset folder " + missing + " does not exist\n"},
          std::pair{empty,
                    empty + " is not the game's asset pack: it has no res/settings.json\n"}}) {
        // Temporary strings made by dir.file last until the end of this full statement, so the
        // character pointers stay valid throughout the run.
        EarlyEnd end = runGame(
            {"--headless", "--assets", folder.c_str(), "--data", dir.file("state").c_str()});
        EXPECT_EQ(end.status, 2);
        EXPECT_EQ(end.said.rfind(message, 0), 0u) << end.said;
        // The expected message ends in one newline itself, so a count of 2 leaves room for exactly
        // one more line after it.
        EXPECT_EQ(std::count(end.said.begin(), end.said.end(), '\n'), 2) << end.said;
    }
    // The data folder was named on the command line but must not exist afterwards, so the asset
    // check has to come before anything that creates the folder.
    EXPECT_FALSE(std::filesystem::exists(dir.file("state"))) << "nothing was started";
}

TEST(GameRunTest, ASecondCopyOnTheSameDataFolderStopsBeforeTouchingIt) {
    engine::TempFolder dir;
    const std::string data = dir.file("state");
    std::string why;
    // Plays the part of the first copy. The result is kept in a variable that lives to the end of
    // the test, so the folder stays taken while runGame tries it. On failure the reason is left in
    // why.
    auto firstCopy = engine::FolderLock::acquire(data, why);
    ASSERT_TRUE(firstCopy) << why;

    EarlyEnd end = runGame({"--headless", "--frames", "1", "--data", data.c_str()});
    EXPECT_NE(end.status, 0);
    EXPECT_NE(end.said.find(data + " is in use by another running copy"), std::string::npos)
        << end.said;
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(data)) {
        names.push_back(entry.path().filename().string());
    }
    // The lock file of the first copy is the one entry allowed. A save or settings file written
    // before the lock was checked would add a second name here.
    EXPECT_EQ(names, std::vector<std::string>{engine::FolderLock::kFileName})
        << "the second copy wrote nothing";
}

// The bridge is shared by the whole process and is given a pointer to this fixture's host.
// TearDown runs before the fixture's members are destroyed, so clearing the pointer there keeps it
// from outliving the host.
class DesktopHostTest : public engine::EngineTest {
protected:
    void SetUp() override { engine::HostBridge::setInstance(&host); }
    void TearDown() override {
        // The handlers set in a test capture that test's local vectors by reference, so they must
        // not stay installed for the next test.
        engine::HostBridge::setPurchaseHandler(nullptr);
        engine::HostBridge::setVideoWatchedHandler(nullptr);
        engine::HostBridge::setInstance(nullptr);
    }
    desktop::DesktopHost host;
};

TEST_F(DesktopHostTest, OffersTheFourteenMethodsAndLogsEachCall) {
    // These ten methods take no argument. Together with commitStarNum, buyDiamond, showVideoAd and
    // getIsNetworking, which are called further down, they make up the fourteen.
    for (const char* name :
         {"showList", "showAdsInHome", "showAdsInPause", "showAdsInEndGame", "showAdsBar",
          "hideAdsBar", "openSelfComment", "moreGame", "backClick", "showAchievement"}) {
        EXPECT_TRUE(engine::HostBridge::callVoid(name).called()) << name;
        EXPECT_TRUE(engine::Log::contains(std::string("host: ") + name)) << name;
    }
    EXPECT_TRUE(engine::HostBridge::callVoid("commitStarNum", 57).called());
    EXPECT_TRUE(engine::Log::contains("host: commitStarNum(57)"));
    EXPECT_TRUE(engine::HostBridge::callVoid("buyDiamond", 1).called());
    EXPECT_TRUE(engine::HostBridge::callVoid("showVideoAd", 2).called());
    EXPECT_TRUE(engine::HostBridge::callBool("getIsNetworking").value);
    // The answer changes between two calls on the same host, so it has to be read at each call and
    // not fixed when the method is registered.
    host.setNetworking(false);
    EXPECT_FALSE(engine::HostBridge::callBool("getIsNetworking").value);
    // A method is matched by name and signature together. buyDiamond exists with an int argument,
    // so asking for it with the signature "()V" finds nothing.
    EXPECT_EQ(engine::HostBridge::call("buyDiamond", "()V").status,
              engine::HostCallStatus::NoMethod);
}

TEST_F(DesktopHostTest, ReportsReachTheGameOnTheMainThreadInTheNextFrame) {
    std::vector<int> purchases;
    std::vector<int> videos;
    engine::HostBridge::setPurchaseHandler([&](int pack) { purchases.push_back(pack); });
    engine::HostBridge::setVideoWatchedHandler([&](int kind) { videos.push_back(kind); });

    engine::HostBridge::callVoid("buyDiamond", 2);
    // This request is dropped and not kept for later. That is why the final list is {2, 1} and not
    // {2, 2, 1}, although answering is switched on right after it.
    EXPECT_TRUE(purchases.empty()) << "a request alone is not answered";
    host.setAnswerRequests(true);
    engine::HostBridge::callVoid("buyDiamond", 2);
    engine::HostBridge::callVoid("showVideoAd", 1);
    // Called on the class and not on the host object, yet it joins the same path as the answered
    // requests and arrives behind them.
    desktop::DesktopHost::reportPurchase(1);
    // Still empty with answering on: a handler is never run inside the call that caused the
    // report, but waits for the next frame.
    EXPECT_TRUE(purchases.empty());
    engine.stepFrames(1);
    EXPECT_EQ(purchases, (std::vector<int>{2, 1}));
    EXPECT_EQ(videos, std::vector<int>{1});
}

TEST(GameSocialAgentTest, AnAccessTokenLogsInOverHttpAndNoneStaysOffline) {
    // The queue is shared by the process and this test has no engine fixture, so anything an
    // earlier test left there would otherwise run during the pumping below.
    engine::MainQueue::instance().clear();
    engine::LoopbackGraphServer graph;
    engine::HttpClient client;
    engine::Settings settings;
    settings.graphApiBase = graph.start();
    // The server address is set but the token is not, so an address alone does not make an agent.
    EXPECT_EQ(desktop::createGameSocialAgent(settings, client), nullptr);

    settings.socialAccessToken = engine::LoopbackGraphServer::kToken;
    std::unique_ptr<engine::SocialAgent> agent = desktop::createGameSocialAgent(settings, client);
    ASSERT_NE(agent, nullptr);
    // The value -2 means that no answer has come yet, and the pump runs until it changes. The
    // callback writes to this local by reference, so the pumping has to finish before the test
    // returns.
    int code = -2;
    agent->login("public_profile", [&](int result, const std::string&) { code = result; });
    EXPECT_TRUE(engine::testing::pumpUntil([&] { return code != -2; }));
    EXPECT_EQ(code, engine::kSocialSuccess);
    EXPECT_EQ(agent->currentUserId(), graph.me().id);
    // Exactly one request for the user: the login neither skips the server nor asks it twice.
    EXPECT_EQ(graph.count("GET /me"), 1);
}

}  // namespace
}  // namespace startup_test
