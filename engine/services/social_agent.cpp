/*
 * Keeps the process-wide agent pointer, with a scripted agent standing in while it is null, and
 * builds the error JSON.
 */
#include "engine/services/social_agent.h"

#include <cstdio>

#include "engine/services/scripted_social_agent.h"

namespace engine {
namespace {

SocialAgent* currentAgent = nullptr;

}  // namespace

SocialAgent& SocialAgent::current() {
    if (currentAgent) return *currentAgent;
    // Created at the first fallback and then reused, so its recorded calls carry over between
    // fallbacks.
    static ScriptedSocialAgent offline;
    return offline;
}

void SocialAgent::setCurrent(SocialAgent* agent) {
    currentAgent = agent;
}

std::string SocialAgent::errorJson(const std::string& message) {
    std::string escaped;
    // Unsigned, so UTF-8 bytes from 0x80 up don't turn negative and pass the control-character
    // test.
    for (unsigned char ch : message) {
        if (ch == '"' || ch == '\\') {
            escaped += '\\';
            escaped += static_cast<char>(ch);
        } else if (ch < 0x20) {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", ch);
            escaped += buffer;
        } else {
            escaped += static_cast<char>(ch);
        }
    }
    return "{\"error\":{\"message\":\"" + escaped + "\"}}";
}

}  // namespace engine
