// The Graph reply readers and the score splitter, each as one table of replies.

#include <gtest/gtest.h>

#include <climits>
#include <ostream>
#include <string>
#include <vector>

#include "engine/services/settings.h"
#include "game/social/facebook_json_parse.h"
#include "game/social/social_ids.h"
#include "game/social/str_split.h"

// Readable failure messages for the records.
void PrintTo(const PersonInfo& person, std::ostream* out) {
    *out << "{id \"" << person.id << "\", name \"" << person.name << "\", imageUrl \""
         << person.imageUrl << "\"}";
}

namespace {

using Pieces = std::vector<std::string>;
using Scores = std::vector<int>;

constexpr const char* kGraph = "https://graph.test";

// The readers take the Graph base from process-wide settings, so SetUp installs kGraph, from which
// the expected addresses are also built. TearDown puts the defaults back, so that the next test in
// the process does not inherit it.
class ReplyReadersTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Settings settings;
        settings.graphApiBase = kGraph;
        engine::Settings::setCurrent(settings);
    }
    void TearDown() override { engine::Settings::setCurrent({}); }
};

// Arrays nested `depth` deep, complete and valid JSON.
std::string nestedArrays(int depth) {
    // The parentheses pick the count-and-character constructor: a depth of 3 gives three opening
    // brackets, then three closing ones. A depth of 0 would give empty text, which is not valid
    // JSON.
    return std::string(depth, '[') + std::string(depth, ']');
}
// Enough levels that a reader recursing once per level would be likely to run out of stack.
constexpr int kDeep = 100000;

// The delimiters are a set of characters, not one separator string, and a run of them makes one
// cut. Only the first piece may be empty: ",5" gives an empty piece and "5", while "5,,7" gives
// just "5" and "7". The result holds at least one piece, even for empty text.
TEST(StrSplit, CutsAtEveryDelimiterCharacter) {
    struct Case {
        const char* text;
        const char* delimiters;
        Pieces pieces;
    };
    const Case cases[] = {
        {"12,30,7", ",", {"12", "30", "7"}},
        {"5,,7", ",", {"5", "7"}},
        {",5", ",", {"", "5"}},
        {"5,", ",", {"5"}},
        {"5,,,", ",", {"5"}},
        {"", ",", {""}},
        {",,,", ",", {""}},
        {"1,2", "", {"1,2"}},
        {"1;2,3", ",;", {"1", "2", "3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\" at \"" + c.delimiters + "\"");
        EXPECT_EQ(StrSplit(c.text, c.delimiters), c.pieces);
    }
}

// A missing or wrong-kind member leaves its field blank but still yields a record, and without an
// id the picture address is blank too. A string id that is unusable, such as "a/b" or 65 letters,
// drops the whole element, name included. Text that is not one complete JSON object yields no
// friends.
TEST_F(ReplyReadersTest, FriendsList) {
    struct Case {
        const char* label;
        std::string reply;
        std::vector<PersonInfo> friends;
    };
    const std::string picture7 = std::string(kGraph) + "/7/picture";
    // The records are written in the order imageUrl, name, id. An empty pair of braces expects no
    // records, while a nested pair expects one record with blank fields.
    const Case cases[] = {
        {"one friend", R"({"data":[{"id":"7","name":"Ann"}]})", {{picture7, "Ann", "7"}}},
        {"extra members",
         R"({"data":[{"id":"7","name":"Ann","x":[1,{}]}],"paging":{}})",
         {{picture7, "Ann", "7"}}},
        {"empty data", R"({"data":[]})", {}},
        {"data an object", R"({"data":{"id":"7"}})", {}},
        {"no data", R"({"friends":[]})", {}},
        {"neither member", R"({"data":[{}]})", {{}}},
        {"no id", R"({"data":[{"name":"Ann"}]})", {{"", "Ann", ""}}},
        {"no name", R"({"data":[{"id":"7"}]})", {{picture7, "", "7"}}},
        {"numeric id counts as missing", R"({"data":[{"id":7,"name":"Ann"}]})", {{"", "Ann", ""}}},
        {"name of the wrong kind", R"({"data":[{"id":"7","name":null}]})", {{picture7, "", "7"}}},
        {"element not an object", R"({"data":[3,{"id":"7"}]})", {{}, {picture7, "", "7"}}},
        {"hostile ids skipped whole",
         R"({"data":[{"id":"../x","name":"A"},{"id":"a/b"},{"id":"a.b"},{"id":"7"},)"
         R"({"id":"a\u0000b"},{"id":""},{"id":"me"},{"id":")" +
             std::string(65, 'a') + R"("}]})",
         {{picture7, "", "7"}}},
        {"truncated", R"({"data":[{"id":"7","name":"An)", {}},
        {"top-level array", R"([{"data":[{"id":"7"}]}])", {}},
        {"trailing garbage", R"({"data":[{"id":"7"}]} x)", {}},
        {"not JSON", "<html>502</html>", {}},
        {"empty text", "", {}},
        {"deep nesting beside the members",
         R"({"data":[{"id":"7","x":)" + nestedArrays(kDeep) + "}]}",
         {{picture7, "", "7"}}},
        {"deep nesting as the element", R"({"data":)" + nestedArrays(kDeep) + "}", {{}}},
        {"deep nesting, unclosed", R"({"data":)" + std::string(kDeep, '['), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FacebookJsonParse::getFriendsInfo(c.reply), c.friends);
    }
}

// An id is carried on until an element supplies a property string: id "7" in the first element and
// property "3" in the second give "7" with 3. A property met before any id is passed over. An
// element with an unusable id is skipped along with its property, so its scores are not credited
// to an earlier id.
TEST_F(ReplyReadersTest, PublishedScores) {
    struct Case {
        const char* label;
        std::string reply;
        std::string id;
        Scores scores;
    };
    // The element's own id, "act", is a decoy: the expected id is the one inside from. Both
    // arguments go in unescaped, so they must hold no quotes or backslashes.
    auto entry = [](const std::string& from, const std::string& property) {
        return R"({"id":"act","from":{"id":")" + from + R"("},"data":{"property":")" + property +
               R"("}})";
    };
    const std::string huge = "99999999999999999999999";
    // Each comma-separated piece becomes one score. Leading blanks and a sign are accepted and
    // reading stops at the first other character, so " 12x" gives 12 and "abc" gives 0. An empty
    // property is one empty piece, hence a single 0 rather than no scores.
    const Case cases[] = {
        {"scores", "{\"data\":[" + entry("7", "1200,0,3400") + "]}", "7", {1200, 0, 3400}},
        {"letters count 0", "{\"data\":[" + entry("7", "120,0,abc") + "]}", "7", {120, 0, 0}},
        {"leading empty piece", "{\"data\":[" + entry("7", ",5") + "]}", "7", {0, 5}},
        {"empty property", "{\"data\":[" + entry("7", "") + "]}", "7", {0}},
        {"blanks and signs", "{\"data\":[" + entry("7", " 12x, -3,+4") + "]}", "7", {12, -3, 4}},
        {"huge numbers saturate",
         "{\"data\":[" + entry("7", huge + ",-" + huge + ",2147483647,-2147483648") + "]}",
         "7",
         {INT_MAX, INT_MIN, INT_MAX, INT_MIN}},
        {"first element without from, second with both",
         R"({"data":[{"data":{"property":"9"}},)" + entry("8", "1,2") + "]}",
         "8",
         {1, 2}},
        {"id from an earlier element",
         R"({"data":[{"from":{"id":"7"}},{"data":{"property":"3"}}]})",
         "7",
         {3}},
        {"id read but no property anywhere", R"({"data":[{"from":{"id":"7"}}]})", "", {}},
        {"extra members",
         R"({"data":[{"from":{"id":"7","name":"Ann"},"data":{"property":"5","game":{}},"x":1}],)"
         R"("paging":{"next":"n"}})",
         "7",
         {5}},
        {"property of the wrong kind",
         R"({"data":[{"from":{"id":"7"},"data":{"property":5}}]})",
         "",
         {}},
        {"from of the wrong kind", R"({"data":[{"from":"7","data":{"property":"5"}}]})", "", {}},
        {"inner data of the wrong kind", R"({"data":[{"from":{"id":"7"},"data":["5"]}]})", "", {}},
        {"hostile id skipped whole, later entry used",
         "{\"data\":[" + entry("../me", "1") + "," + entry("9", "2") + "]}",
         "9",
         {2}},
        {"hostile id after a good one is skipped with its scores",
         R"({"data":[{"from":{"id":"7"}},)" + entry("a/b", "1") + "]}",
         "",
         {}},
        {"empty data", R"({"data":[]})", "", {}},
        {"data an object", R"({"data":{"from":{"id":"7"}}})", "", {}},
        {"error reply", R"({"error":{"message":"bad","code":190}})", "", {}},
        {"truncated", R"({"data":[{"from":{"id":"7"},"data":{"property":"5")", "", {}},
        {"top-level array", "[" + entry("7", "5") + "]", "", {}},
        {"deep nesting beside the members",
         R"({"data":[{"from":{"id":"7"},"x":)" + nestedArrays(kDeep) +
             R"(,"data":{"property":"4"}}]})",
         "7",
         {4}},
        {"deep nesting, unclosed", R"({"data":[{"from":)" + std::string(kDeep, '['), "", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        PersonalIdLevelsScore read = FacebookJsonParse::getPersonLevelsScore(c.reply);
        EXPECT_EQ(read.id, c.id);
        EXPECT_EQ(read.levelsScore, c.scores);
    }
}

// An empty string is the sign of failure, whether the reply is an error, is cut short or carries
// an unusable id. A numeric id is not converted to text, so it fails too.
TEST_F(ReplyReadersTest, CreatedActionId) {
    struct Case {
        const char* label;
        std::string reply;
        std::string id;
    };
    const Case cases[] = {
        {"id", R"({"id":"12345_678"})", "12345_678"},
        {"extra members", R"({"id":"1","success":true,"x":[{}]})", "1"},
        {"error reply", R"({"error":{"message":"Invalid OAuth access token","code":190}})", ""},
        {"numeric id", R"({"id":12345})", ""},
        {"hostile id", R"({"id":"../../me/feed"})", ""},
        {"truncated", R"({"id":"12)", ""},
        {"top-level array", R"([{"id":"1"}])", ""},
        {"deep nesting beside the id", R"({"x":)" + nestedArrays(kDeep) + R"(,"id":"5"})", "5"},
        {"empty text", "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        EXPECT_EQ(FacebookJsonParse::getPersonLevelId(c.reply), c.id);
    }
}

// Usable means 1 to 64 letters, digits, underscores or hyphens. "me" fits that but is refused,
// since Graph takes it as an alias for the logged-in user.
TEST(SocialIds, OnlyShortPlainIdsAreUsable) {
    for (const char* good : {"7", "1001", "a_b-C", "AZaz09_-"}) EXPECT_TRUE(IsUsableSocialId(good));
    EXPECT_TRUE(IsUsableSocialId(std::string(64, '9')));
    EXPECT_FALSE(IsUsableSocialId(std::string(65, '9')));
    for (const char* bad :
         {"", ".", "..", "../x", "a/b", "me", "a b", "a%2F", "a?b", "a#", "é", "a\\b"})
        EXPECT_FALSE(IsUsableSocialId(bad)) << bad;
    // The explicit length keeps the zero byte inside the string; built from the literal alone, it
    // would end after "a".
    EXPECT_FALSE(IsUsableSocialId(std::string("a\0b", 3)));
}

// The standard library leaves a moved-from string valid but with unspecified contents, so
// emptiness has to come from the record's own move operations. The constructor is checked first,
// then the assignment, with moved as its source.
TEST(PersonalIdLevelsScore, AMovedFromRecordIsEmpty) {
    PersonalIdLevelsScore source;
    source.id = "a fairly long id beyond the small-string buffer";
    source.levelsScore = {1, 2};
    PersonalIdLevelsScore moved(std::move(source));
    EXPECT_EQ(moved.levelsScore, (Scores{1, 2}));
    EXPECT_TRUE(source.id.empty() &&
                source.levelsScore.empty());  // NOLINT(bugprone-use-after-move)
    PersonalIdLevelsScore assigned;
    assigned = std::move(moved);
    EXPECT_TRUE(moved.id.empty() && moved.levelsScore.empty());  // NOLINT(bugprone-use-after-move)
}

}  // namespace
