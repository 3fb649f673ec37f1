// The friends list and each friend's published scores: what is asked, what is stored where,
// replies that arrive late or out of order, and ids that must reach no path and no file.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/resources/file_system.h"
#include "social_fixture.h"

namespace game_social_test {
namespace {

namespace fs = std::filesystem;

// Feeds canned replies to the manager and checks which paths it asks for and what it keeps in
// friendsLevels. A fetch takes two rounds: the friends reply creates the entries and sends the
// score requests, then the score replies fill levelsScore. Tests therefore call deliver() once per
// round, and the replies must be set before the round that needs them. With replies held, a test
// chooses which request is answered next.
std::string scoresPath(const std::string& userId) {
    return userId + "/fbzorbquill:submit";
}

// Builds a reply with one action, whose "from" id names the owner and whose "property" is the
// comma-separated score list. Passing another friend's id as fromId makes a reply that contradicts
// its request.
std::string scoresReply(const std::string& fromId, const std::string& property) {
    return R"({"data":[{"id":"a1","from":{"id":")" + fromId +
           R"(","name":"N"},"data":{"property":")" + property + R"("}}]})";
}

class FriendsScoresTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        agent.setLoggedIn(true, kMe);
    }
    void replyFriends(const std::string& reply) {
        agent.setReply(FacebookManager::kFriendsPath, engine::kSocialSuccess, reply);
    }
    std::vector<std::string> requestedPaths() const {
        std::vector<std::string> paths;
        for (const auto& request : agent.requests()) paths.push_back(request.path);
        return paths;
    }
    static void touch(const std::string& path) { std::ofstream(path) << "picture"; }
    const std::string& writable() const {
        return engine::FileSystem::instance().writableDirectory();
    }
};

TEST_F(FriendsScoresTest, EveryFriendIsListedAndAskedForOnce) {
    replyFriends(R"({"data":[{"id":"7","name":"Ann"},{"name":"No Id"},{"id":"8","name":"Bob"}]})");
    agent.setReply(scoresPath("7"), engine::kSocialSuccess, scoresReply("7", "100,0,300"));
    agent.setReply(scoresPath("8"), engine::kSocialSuccess, scoresReply("8", "5"));
    touch(writable() + "image_7.jpg");
    // This is the file name an empty id would give. It must survive, which shows that the friend
    // without an id causes no deletion.
    touch(writable() + "image_.jpg");

    social->getFriendsScoreDetail();
    deliver();
    EXPECT_EQ(requestedPaths(),
              (std::vector<std::string>{"/me/friends", scoresPath("7"), scoresPath("8")}));
    EXPECT_EQ(agent.requests()[1].method, engine::kSocialGet);
    // The stale picture is removed so that the next display downloads a fresh one.
    EXPECT_FALSE(fs::exists(writable() + "image_7.jpg"));
    EXPECT_TRUE(fs::exists(writable() + "image_.jpg"));

    // Entries follow the order of the reply, and the friend without an id keeps a place though no
    // scores are asked for it.
    ASSERT_EQ(social->friendsLevels.size(), 3u);
    EXPECT_EQ(social->friendsLevels[0],
              (personLevelsDetail{"https://graph.test/7/picture", "Ann", "7", {}}));
    EXPECT_EQ(social->friendsLevels[1], (personLevelsDetail{"", "No Id", "", {}}));
    // The second round: only now do the score replies arrive, and "100,0,300" becomes {100, 0,
    // 300} with the zero kept in place.
    deliver();
    EXPECT_EQ(social->friendsLevels[0].levelsScore, (std::vector<int>{100, 0, 300}));
    EXPECT_TRUE(social->friendsLevels[1].levelsScore.empty());
    EXPECT_EQ(social->friendsLevels[2].levelsScore, (std::vector<int>{5}));
}

TEST_F(FriendsScoresTest, LoggedOutNothingIsAsked) {
    agent.setLoggedIn(false);
    social->getFriendsScoreDetail();
    deliver();
    EXPECT_TRUE(agent.requests().empty());
}

TEST_F(FriendsScoresTest, ScoresGoOnlyToTheFriendTheyWereAskedFor) {
    // The friend without an id is there on purpose: if the empty reply were matched by its missing
    // id, it would be taken for this entry's scores.
    replyFriends(R"({"data":[{"id":"7","name":"Ann"},{"id":"8","name":"Bob"},{"name":"X"}]})");
    // 7's reply claims to be 8's scores, and an empty reply has no id at all.
    agent.setReply(scoresPath("7"), engine::kSocialSuccess, scoresReply("8", "999"));
    agent.setReply(scoresPath("8"), engine::kSocialSuccess, R"({"data":[]})");
    social->getFriendsScoreDetail();
    deliver();
    deliver();
    for (const personLevelsDetail& entry : social->friendsLevels) {
        EXPECT_TRUE(entry.levelsScore.empty()) << entry.userId;
    }
}

TEST_F(FriendsScoresTest, RepliesArrivingLateAndOutOfOrderFillTheirOwnFriends) {
    replyFriends(R"({"data":[{"id":"7","name":"Ann"},{"id":"8","name":"Bob"}]})");
    agent.setReply(scoresPath("7"), engine::kSocialSuccess, scoresReply("7", "70"));
    agent.setReply(scoresPath("8"), engine::kSocialSuccess, scoresReply("8", "80"));
    agent.holdReplies();
    social->getFriendsScoreDetail();
    // Both calls empty the list before either reply is in, so the second reply appends to what the
    // first one added: 2 entries, then 4.
    social->getFriendsScoreDetail();  // two friends-list replies after one emptying
    deliver();
    EXPECT_TRUE(social->friendsLevels.empty());

    ASSERT_TRUE(agent.releaseHeldRequest("me/friends"));
    deliver();
    ASSERT_EQ(social->friendsLevels.size(), 2u);
    // 8 is answered before 7, so a manager that filled entries by arrival order would put 80 into
    // Ann's entry.
    ASSERT_TRUE(agent.releaseHeldRequest(scoresPath("8")));
    deliver();
    EXPECT_TRUE(social->friendsLevels[0].levelsScore.empty());
    EXPECT_EQ(social->friendsLevels[1].levelsScore, std::vector<int>{80});

    ASSERT_TRUE(agent.releaseHeldRequest("me/friends"));
    deliver();
    ASSERT_EQ(social->friendsLevels.size(), 4u);  // the same friends twice
    // Entry 3 did not exist when 8's first reply came, so its 80 has to come from the request sent
    // after the second friends list.
    agent.releaseAllHeld();
    deliver();
    // Each score reply fills every entry of its friend, the earlier ones included.
    EXPECT_EQ(social->friendsLevels[0].levelsScore, std::vector<int>{70});
    EXPECT_EQ(social->friendsLevels[2].levelsScore, std::vector<int>{70});
    EXPECT_EQ(social->friendsLevels[3].levelsScore, std::vector<int>{80});
}

TEST_F(FriendsScoresTest, HostileIdsReachNoPathAndNoFile) {
    // A sentinel outside the writable folder, and a folder inside it that a path could climb
    // out of.
    const std::string outside = platform.folder().path() + "sentinel.jpg";
    engine::FileSystem::instance().setWritableDirectory(platform.folder().path() + "writable");
    // With this folder present, the id "a/../../sentinel" would give "image_a/../../sentinel.jpg",
    // which climbs out of the writable folder to the sentinel. Without the folder the path might
    // not resolve, and the test would prove nothing.
    fs::create_directories(writable() + "image_a");
    touch(outside);
    touch(writable() + "image_me.jpg");

    // "me" has only harmless characters but names the player's own Graph node; the other ids carry
    // separators, dots, percent escapes, a space or nothing at all.
    const char* hostile[] = {"a/../../sentinel", "../x", "a/b", "me", "", "a.b", "%2e%2e", "a b"};
    std::string friends;
    for (const char* id : hostile) {
        friends += std::string(friends.empty() ? "" : ",") + R"({"id":")" + id + R"(","name":"X"})";
    }
    replyFriends(R"({"data":[)" + friends + "]}");
    social->getFriendsScoreDetail();
    deliver();
    for (const char* id : hostile) {
        // These calls bypass the friends list, so both methods must refuse a bad id themselves and
        // not rely on the list having been filtered.
        social->deleteProfileImage(id);
        social->getAFirendLevelsDetail(id);
    }
    deliver();
    EXPECT_EQ(requestedPaths(), std::vector<std::string>{"/me/friends"});
    // A friend whose id is present but unusable gets no entry, unlike one with no id field, which
    // keeps an entry with an empty id.
    EXPECT_TRUE(social->friendsLevels.empty());
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(writable() + "image_me.jpg"));
    EXPECT_TRUE(fs::exists(writable() + "image_a"));
}

}  // namespace
}  // namespace game_social_test
