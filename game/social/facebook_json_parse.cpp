/*
 * Turns reply texts into records, ids and flags. Each reader of a reply runs parseObject on a
 * Document of its own and then fetches members through memberOfKind, so a wrong shape shows up as
 * a null pointer and ends in an empty or false result. The Value pointers refer into that Document
 * and die with it, which is why texts are copied out with textOf before a reader returns. No state
 * is kept between calls.
 */
#include "game/social/facebook_json_parse.h"

#include <rapidjson/document.h>

#include <climits>

#include "game/social/social_ids.h"
#include "game/social/str_split.h"

namespace {

using rapidjson::Value;

// Parses the reply; true when it is a JSON object.
bool parseObject(const std::string& reply, rapidjson::Document& document) {
    document.Parse<rapidjson::kParseIterativeFlag>(reply.c_str(), reply.size());
    return !document.HasParseError() && document.IsObject();
}

// Compares the exact RapidJSON type. True and false are separate types there, which lets
// isUpdateSuccess ask for true alone.
const Value* memberOfKind(const Value& object, const char* name, rapidjson::Type kind) {
    // FindMember may only be called on an object, and the elements of a reply's array can be of
    // any kind.
    if (!object.IsObject()) return nullptr;
    auto found = object.FindMember(name);
    if (found == object.MemberEnd() || found->value.GetType() != kind) return nullptr;
    return &found->value;
}

// A string member, or nullptr when it is missing or not a string.
const Value* stringMember(const Value& object, const char* name) {
    return memberOfKind(object, name, rapidjson::kStringType);
}

// Takes the stored length, so a text holding an escaped null character is not cut short.
std::string textOf(const Value& string) {
    return std::string(string.GetString(), string.GetStringLength());
}

// The elements of the top-level "data" array; nullptr when the reply has none.
const Value* dataArray(const rapidjson::Document& document) {
    return memberOfKind(document, "data", rapidjson::kArrayType);
}

}  // namespace

std::vector<PersonInfo> FacebookJsonParse::getFriendsInfo(std::string reply) {
    std::vector<PersonInfo> friends;
    rapidjson::Document document;
    if (!parseObject(reply, document)) return friends;
    const Value* data = dataArray(document);
    if (!data) return friends;
    for (const Value& element : data->GetArray()) {
        // An element that is not an object still gives an entry, with all its fields empty,
        // because both lookups return null for it.
        PersonInfo person;
        if (const Value* id = stringMember(element, "id")) {
            person.id = textOf(*id);
            if (!IsUsableSocialId(person.id)) continue;
            person.imageUrl = ProfilePictureAddress(person.id);
        }
        if (const Value* name = stringMember(element, "name")) person.name = textOf(*name);
        friends.push_back(std::move(person));
    }
    return friends;
}

PersonalIdLevelsScore FacebookJsonParse::getPersonLevelsScore(std::string reply) {
    rapidjson::Document document;
    if (!parseObject(reply, document)) return {};
    const Value* data = dataArray(document);
    if (!data) return {};
    // Gathers the id across elements and is handed out only once scores have been added to it.
    PersonalIdLevelsScore working;
    for (const Value& element : data->GetArray()) {
        const Value* from = memberOfKind(element, "from", rapidjson::kObjectType);
        if (const Value* id = from ? stringMember(*from, "id") : nullptr) {
            std::string fromId = textOf(*id);
            if (!IsUsableSocialId(fromId)) continue;
            // Kept for later elements: when the first has only an id and the second only a
            // property, the second's scores are returned under the first's id.
            working.id = std::move(fromId);
        }
        const Value* inner = memberOfKind(element, "data", rapidjson::kObjectType);
        const Value* property = inner ? stringMember(*inner, "property") : nullptr;
        if (!property || working.id.empty()) continue;
        // The position gives the level: "120,0,85" sets levels 1 to 3 to 120, 0 and 85. A piece
        // without digits counts as 0, so the levels after it keep their places.
        for (const std::string& piece : StrSplit(textOf(*property), ",")) {
            working.levelsScore.push_back(scoreOfPiece(piece));
        }
        return working;
    }
    // An empty record and not the working one, which may already hold an id without scores.
    return {};
}

std::string FacebookJsonParse::getPersonLevelId(std::string reply) {
    rapidjson::Document document;
    if (!parseObject(reply, document)) return {};
    const Value* id = stringMember(document, "id");
    if (!id) return {};
    std::string actionId = textOf(*id);
    return IsUsableSocialId(actionId) ? actionId : std::string();
}

bool FacebookJsonParse::isUpdateSuccess(std::string reply) {
    rapidjson::Document document;
    if (!parseObject(reply, document)) return false;
    // The text "true" or the number 1 does not count.
    return memberOfKind(document, "success", rapidjson::kTrueType) != nullptr;
}

bool FacebookJsonParse::namesMissingObject(std::string reply) {
    constexpr int kGraphNoSuchObject = 100;
    rapidjson::Document document;
    if (!parseObject(reply, document)) return false;
    const Value* error = memberOfKind(document, "error", rapidjson::kObjectType);
    const Value* code = error ? memberOfKind(*error, "code", rapidjson::kNumberType) : nullptr;
    // IsInt comes before GetInt because a JSON number can be a fraction or too large for an int;
    // such a code is no match.
    return code && code->IsInt() && code->GetInt() == kGraphNoSuchObject;
}

// For example " -12x" gives -12, and "x12" gives 0.
int FacebookJsonParse::scoreOfPiece(const std::string& piece) {
    std::size_t at = 0;
    auto isBlank = [](char ch) {
        return ch == ' ' || ch == '\t' || ch == '\n' || ch == '\v' || ch == '\f' || ch == '\r';
    };
    while (at < piece.size() && isBlank(piece[at])) ++at;
    bool negative = false;
    if (at < piece.size() && (piece[at] == '+' || piece[at] == '-')) {
        negative = piece[at] == '-';
        ++at;
    }
    // Accumulate towards the sign's end of the range, so INT_MIN is reachable and a long digit
    // run stops at the bound instead of overflowing.
    long long value = 0;
    for (; at < piece.size() && piece[at] >= '0' && piece[at] <= '9'; ++at) {
        // The value is at most 2147483648 before this step, so ten times that plus a digit fits
        // easily in a long long.
        value = value * 10 + (piece[at] - '0');
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    // At the bound, -2147483648 is exactly INT_MIN.
    if (negative) return static_cast<int>(-value);
    // The bound lies one above INT_MAX, so a positive 2147483648 still has to come down to
    // 2147483647.
    return value > INT_MAX ? INT_MAX : static_cast<int>(value);
}
