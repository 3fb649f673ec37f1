/*
 * Checks ids by length, alias and character set, and builds a picture's address or cache name from
 * one; the cache name goes through the check first.
 */
#include "game/social/social_ids.h"

#include "engine/services/settings.h"

namespace {

constexpr std::size_t kLongestId = 64;
constexpr std::string_view kOwnUserAlias = "me";
constexpr std::string_view kProfileImagePrefix = "image_";

bool isIdCharacter(char ch) {
    // Plain ASCII ranges do not depend on the locale, and a byte of a multi-byte UTF-8 letter
    // fails them whether char is signed or not.
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') ||
           ch == '_' || ch == '-';
}

}  // namespace

bool IsUsableSocialId(std::string_view id) {
    if (id.empty() || id.size() > kLongestId || id == kOwnUserAlias) return false;
    for (char ch : id) {
        if (!isIdCharacter(ch)) return false;
    }
    return true;
}

std::string ProfilePictureAddress(const std::string& userId) {
    return engine::Settings::current().graphApiBase + "/" + userId + "/picture";
}

std::string ProfileImageName(std::string_view userId) {
    if (!IsUsableSocialId(userId)) return {};
    std::string name(kProfileImagePrefix);
    name += userId;
    return name;
}
