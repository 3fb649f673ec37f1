/*
 * Builds a Settings value in layers: JSON text fills the string members, then, where a lookup
 * function is given, environment variables override them and the bases lose their trailing
 * slashes. fromFile() passes its text to fromJson(), or goes to fromEnvironment() when the file
 * can't be opened, so the environment has the last word on each path. The result affects the
 * process only once it is passed to setCurrent().
 */
#include "engine/services/settings.h"

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/base/log.h"

namespace engine {
namespace {

// One row ties a JSON key and an environment variable to the member they both fill, so a new row
// is picked up by the file and environment loops alike. isBase marks values to trim.
struct Field {
    const char* key;
    const char* variable;
    std::string Settings::*member;
    bool isBase;
};

const Field kFields[] = {
    {"graphApiBase", "GAME_GRAPH_API_BASE", &Settings::graphApiBase, true},
    {"socialWebBase", "GAME_SOCIAL_WEB_BASE", &Settings::socialWebBase, true},
    {"promotionWebBase", "GAME_PROMOTION_WEB_BASE", &Settings::promotionWebBase, true},
    {"gameScoreObjectAddress", "GAME_SCORE_OBJECT_ADDRESS", &Settings::gameScoreObjectAddress,
     false},
};
// Kept out of kFields so that the JSON loop can never fill the token.
constexpr const char* kTokenVariable = "GAME_SOCIAL_ACCESS_TOKEN";

void applyEnvironment(Settings& settings, const EnvironmentLookup& environment) {
    if (!environment) return;
    for (const auto& field : kFields) {
        auto value = environment(field.variable);
        if (value && !value->empty()) settings.*field.member = *value;
    }
    auto token = environment(kTokenVariable);
    if (token && !token->empty()) settings.socialAccessToken = *token;
    for (const auto& field : kFields) {
        std::string& value = settings.*field.member;
        while (field.isBase && !value.empty() && value.back() == '/') value.pop_back();
    }
}

Settings& currentSettings() {
    static Settings settings;
    return settings;
}

}  // namespace

std::optional<std::string> Settings::systemEnvironment(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (!value) return std::nullopt;
    return std::string(value);
}

Settings Settings::fromJson(std::string_view json, const EnvironmentLookup& environment,
                            std::string_view source) {
    Settings settings;
    rapidjson::Document document;
    // The iterative parser keeps nesting on its own stack, so deeply nested input can't exhaust
    // the call stack. The length is passed because a string_view need not end in a null.
    document.Parse<rapidjson::kParseIterativeFlag>(json.data(), json.size());
    std::string name(source);
    if (document.HasParseError()) {
        log("settings: %s is not valid JSON (offset %zu: %s)", name.c_str(),
            document.GetErrorOffset(), rapidjson::GetParseError_En(document.GetParseError()));
    } else if (!document.IsObject()) {
        log("settings: %s is not a JSON object", name.c_str());
    } else {
        for (const auto& field : kFields) {
            if (!document.HasMember(field.key)) continue;
            const auto& value = document[field.key];
            if (value.IsString()) {
                settings.*field.member = std::string(value.GetString(), value.GetStringLength());
            } else {
                log("settings: %s: \"%s\" is not a string; ignored", name.c_str(), field.key);
            }
        }
        if (document.HasMember("socialAccessToken")) {
            log("settings: %s holds an access token; ignored, set %s instead", name.c_str(),
                kTokenVariable);
        }
    }
    // Reached after a parse failure too, so a broken file still leaves the environment's values in
    // force.
    applyEnvironment(settings, environment);
    return settings;
}

Settings Settings::fromFile(const std::string& path, const EnvironmentLookup& environment) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        log("settings: cannot read %s; only the environment applies", path.c_str());
        return fromEnvironment(environment);
    }
    std::ostringstream text;
    text << file.rdbuf();
    return fromJson(text.str(), environment, path);
}

Settings Settings::fromEnvironment(const EnvironmentLookup& environment) {
    Settings settings;
    applyEnvironment(settings, environment);
    return settings;
}

const Settings& Settings::current() {
    return currentSettings();
}

// Assigns into the same object, so references from current() stay valid but show the new values.
void Settings::setCurrent(Settings settings) {
    currentSettings() = std::move(settings);
}

}  // namespace engine
