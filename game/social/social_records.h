#pragma once
// The plain value records of the social network: a friend from the friends list, one user's
// published scores, a friend together with those scores, and one row of a level's leaderboard.
// All are copied and moved freely, member by member.

#include <string>
#include <utility>
#include <vector>

// One entry of the friends-list reply.
struct PersonInfo {
    std::string imageUrl;  // the profile picture address of `id`; empty without an id
    std::string name;
    std::string id;

    bool operator==(const PersonInfo&) const = default;
};

// One user's published best scores; levelsScore[i] is the score of level i + 1.
struct PersonalIdLevelsScore {
    std::string id;
    std::vector<int> levelsScore;

    PersonalIdLevelsScore() = default;
    PersonalIdLevelsScore(const PersonalIdLevelsScore&) = default;
    PersonalIdLevelsScore& operator=(const PersonalIdLevelsScore&) = default;
    // A moved-from record is left empty.
    PersonalIdLevelsScore(PersonalIdLevelsScore&& other) noexcept
        : id(std::exchange(other.id, {})), levelsScore(std::exchange(other.levelsScore, {})) {}
    PersonalIdLevelsScore& operator=(PersonalIdLevelsScore&& other) noexcept {
        id = std::exchange(other.id, {});
        levelsScore = std::exchange(other.levelsScore, {});
        return *this;
    }

    bool operator==(const PersonalIdLevelsScore&) const = default;
};

// A friend with the scores that friend has published (empty until they have arrived).
struct personLevelsDetail {
    std::string imageUrl;
    std::string userName;
    std::string userId;
    std::vector<int> levelsScore;

    bool operator==(const personLevelsDetail&) const = default;
};

// One row of one level's leaderboard; userName is kOwnRowName in the player's own row.
inline constexpr const char* kOwnRowName = "me";
struct personLevelDetail {
    int score = 0;
    std::string userId;
    std::string imageUrl;
    std::string userName;

    bool operator==(const personLevelDetail&) const = default;
};
