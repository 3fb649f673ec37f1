#pragma once
// The readers of the social network's Graph replies. Each parses the whole reply as one strict
// JSON document and gives an empty result for whatever it cannot use: text that is not JSON,
// a document that is not an object, a missing member or a member of another kind than the one
// read (which counts as missing). Parsing is iterative, so deep nesting cannot exhaust the stack.
//
// Ids that fail IsUsableSocialId (social_ids.h) are refused: a friend or score entry carrying
// one is skipped whole, and an action id of that form reads as none.

#include <string>
#include <vector>

#include "game/social/social_records.h"

class FacebookJsonParse {
public:
    FacebookJsonParse() = delete;

    // {"data": [{"id", "name"}, ...]}: one entry per element, in order; an element without an
    // "id" gives an entry with empty id and imageUrl, one without a "name" an empty name.
    static std::vector<PersonInfo> getFriendsInfo(std::string reply);

    // {"data": [{"from": {"id"}, "data": {"property": "s1,s2,..."}}, ...]}: the scores of the
    // first element with a property once an id has been read (from it or an earlier element);
    // the empty record when none qualifies.
    static PersonalIdLevelsScore getPersonLevelsScore(std::string reply);

    // {"id": "..."}: the created action's id, "" when there is none.
    static std::string getPersonLevelId(std::string reply);

    // True only when the reply's top-level "success" is the boolean true.
    static bool isUpdateSuccess(std::string reply);
    // True when the reply is a Graph error saying the object does not exist (error code 100).
    static bool namesMissingObject(std::string reply);

    // One published score piece: leading blanks, an optional sign, then decimal digits up to
    // the first other character; 0 without digits; saturated at the int range.
    static int scoreOfPiece(const std::string& piece);
};
