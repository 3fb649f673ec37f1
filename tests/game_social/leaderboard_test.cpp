// The leaderboard of one level, built from friendsLevels and the player's own record.

#include <gtest/gtest.h>

#include <ostream>

#include "social_fixture.h"

// Fills friendsLevels and the player's record by hand, then compares the whole leaderboard of a
// level with the expected rows, order included. No request is needed, since the rows come from
// data already held. The printer stands in the global namespace, beside the row type, because
// GoogleTest finds it there by argument-dependent lookup.
void PrintTo(const personLevelDetail& row, std::ostream* out) {
    *out << "{" << row.userName << " " << row.userId << " " << row.score << "}";
}

namespace game_social_test {
namespace {

using Rows = std::vector<personLevelDetail>;

// The first score belongs to level 1, so {10, 300} gives 300 on level 2 and no row on level 3.
personLevelsDetail friendWith(const std::string& id, std::vector<int> scores) {
    return {"https://graph.test/" + id + "/picture", "F" + id, id, std::move(scores)};
}

personLevelDetail rowOf(const std::string& id, int score) {
    return {score, id, "https://graph.test/" + id + "/picture", "F" + id};
}

// The player's row is expected even at score 0, whereas a friend with 0 is left out.
personLevelDetail myRow(int score) {
    return {score, "1001", "https://graph.test/1001/picture", "me"};
}

TEST_F(SocialTest, LeaderboardRowsOfALevel) {
    struct Case {
        const char* label;
        std::vector<personLevelsDetail> friends;
        int level;
        int myScore;  // the player's record on that level
        Rows rows;
    };
    const Case cases[] = {
        {"no friends, no record", {}, 2, 0, {myRow(0)}},
        {"best first",
         {friendWith("7", {10, 300}), friendWith("8", {10, 900}), friendWith("9", {10, 50})},
         2,
         400,
         {rowOf("8", 900), myRow(400), rowOf("7", 300), rowOf("9", 50)}},
        {"short list and zero score get no row",
         {friendWith("7", {10}), friendWith("8", {10, 0}), friendWith("9", {}),
          friendWith("6", {1, 2})},
         2,
         0,
         {rowOf("6", 2), myRow(0)}},
        {"duplicates keep the first",
         {friendWith("7", {10, 300}), friendWith("8", {10, 200}), friendWith("7", {10, 999})},
         2,
         0,
         {rowOf("7", 300), rowOf("8", 200), myRow(0)}},
        {"equal scores keep friends first, in list order",
         {friendWith("7", {500}), friendWith("8", {500})},
         1,
         500,
         {rowOf("7", 500), rowOf("8", 500), myRow(500)}},
        {"an entry without an id gets no row", {{"", "No Id", "", {900}}}, 1, 0, {myRow(0)}},
        {"the last level a friend has",
         {friendWith("7", {1, 2, 3})},
         3,
         0,
         {rowOf("7", 3), myRow(0)}},
    };
    agent.setLoggedIn(true, kMe);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        social->friendsLevels = c.friends;
        // The record outlasts a case, so each case writes its own, zero included: the 400 of "best
        // first" must not reach the next case.
        winLevel(c.level, c.myScore);
        EXPECT_EQ(social->getFriendsLevelScoreDetail(c.level), c.rows);
    }
}

TEST_F(SocialTest, LeaderboardIsEmptyWhileLoggedOut) {
    social->friendsLevels = {friendWith("7", {500})};
    EXPECT_TRUE(social->getFriendsLevelScoreDetail(1).empty());
}

TEST_F(SocialTest, LeaderboardLeavesOutAnOwnIdThatCouldReachAPath) {
    social->friendsLevels = {friendWith("7", {500})};
    agent.setLoggedIn(true, "../x");
    // Only the player's row is dropped; the friend's row is still returned.
    EXPECT_EQ(social->getFriendsLevelScoreDetail(1), Rows{rowOf("7", 500)});
}

}  // namespace
}  // namespace game_social_test
