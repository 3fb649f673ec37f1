#pragma once
// The user and action ids that come in replies of the social network. They end up in request
// paths and in cache file names, so an id is used only when it is 1 to 64 characters of
// letters, digits, '_' and '-': no separator, dot or escape can reach a path through one.
// "me" is refused as well: the Graph reads it as the logged-in user, so a friend entry of that
// id would stand for the player.

#include <string>
#include <string_view>

bool IsUsableSocialId(std::string_view id);

// The profile picture address of a user: the Graph address, "/", the id, "/picture".
std::string ProfilePictureAddress(const std::string& userId);

// The file suffix of a cached picture: the cache file of a picture named N is N + ".jpg".
inline constexpr const char* kPictureCacheSuffix = ".jpg";

// The cache name of a user's profile picture, "image_" + id, the name a WebSprite showing it is
// given; "" when the id is refused, so that no cache file is ever named after such an id.
std::string ProfileImageName(std::string_view userId);
