// Feeds arbitrary bytes to the Graph reply readers. Crashes, hangs and sanitizer reports
// are the findings; beyond them, no id that could reach a path or a file name may come out, and
// a score record is either empty or carries an id.

#include <cstddef>
#include <cstdint>
#include <string>

#include "game/social/facebook_json_parse.h"
#include "game/social/social_ids.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string reply(reinterpret_cast<const char*>(data), size);
    for (const PersonInfo& person : FacebookJsonParse::getFriendsInfo(reply)) {
        if (!person.id.empty() && !IsUsableSocialId(person.id)) __builtin_trap();
        if (person.id.empty() != person.imageUrl.empty()) __builtin_trap();
    }
    PersonalIdLevelsScore scores = FacebookJsonParse::getPersonLevelsScore(reply);
    if (scores.id.empty() ? !scores.levelsScore.empty() : !IsUsableSocialId(scores.id))
        __builtin_trap();
    std::string actionId = FacebookJsonParse::getPersonLevelId(reply);
    if (!actionId.empty() && !IsUsableSocialId(actionId)) __builtin_trap();
    (void)FacebookJsonParse::isUpdateSuccess(reply);
    (void)FacebookJsonParse::namesMissingObject(reply);
    return 0;
}
