// Feeds arbitrary bytes to the JSON readers shared by layouts and armatures (every typed field
// read, on every member of every object) and to the settings reader. Crashes, hangs and
// sanitizer reports are the findings; a read that records no fault must leave a usable value.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/resources/json_fields.h"
#include "engine/services/settings.h"

namespace {

void readEveryField(const rapidjson::Value& object, int depth) {
    if (!object.IsObject() || depth > 8) return;
    for (const auto& member : object.GetObject()) {
        const char* key = member.name.GetString();
        std::string error;
        engine::json::Fields fields(object, &error, "fuzz");
        float number = 0;
        int integer = 0;
        bool boolean = false;
        std::string text;
        std::uint8_t byte = 0;
        engine::Vec2 point, scale;
        engine::Size size;
        engine::Color3B colour3;
        engine::Color4B colour4;
        engine::PictureRef picture;
        fields.number(key, number);
        fields.integer(key, integer);
        fields.boolean(key, boolean);
        fields.string(key, text);
        fields.byte(key, byte);
        fields.vec2(key, point);
        fields.size(key, size);
        fields.scale(key, scale);
        fields.color3(key, colour3);
        fields.color4(key, colour4);
        fields.picture(key, picture);
        // Values read are finite, sizes not negative.
        if (!std::isfinite(number) || !std::isfinite(point.x) || !std::isfinite(point.y) ||
            !std::isfinite(scale.x) || !std::isfinite(scale.y) || !(size.width >= 0) ||
            !(size.height >= 0)) {
            __builtin_trap();
        }
        if (member.value.IsObject()) readEveryField(member.value, depth + 1);
        if (member.value.IsArray()) {
            for (const auto& element : member.value.GetArray()) readEveryField(element, depth + 1);
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::setEcho(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    rapidjson::Document document;
    std::string error;
    if (engine::json::parseDocument(text, document, &error)) readEveryField(document, 0);
    auto noEnvironment = [](const std::string&) { return std::optional<std::string>(); };
    (void)engine::Settings::fromJson(text, noEnvironment, "fuzz");
    engine::Log::clear();
    return 0;
}
