#pragma once
// Typed reads of JSON members for the layout and armature readers. Each read leaves the default
// in place when the member is absent, and records a fault when it is present with the wrong type,
// so that a malformed file is refused instead of half read.

#include <rapidjson/document.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/base/geometry.h"
#include "engine/resources/picture_ref.h"

// The build gives RapidJSON an 8-byte pool alignment on every target (cmake/Dependencies.cmake):
// its values hold 64-bit numbers, which 32-bit ARM loads with 8-byte alignment.
static_assert(RAPIDJSON_ALIGN(1) == 8, "RapidJSON must align its allocations to 8 bytes");

namespace engine::json {

// `where` names the object in fault messages; it is not copied, so it must outlive the Fields.
class Fields {
public:
    Fields(const rapidjson::Value& object, std::string* error, std::string_view where)
        : object_(object), error_(error), where_(where) {}

    bool has(const char* key) const { return object_.HasMember(key); }
    bool ok() const { return error_->empty(); }

    void number(const char* key, float& out);
    void integer(const char* key, int& out);
    void boolean(const char* key, bool& out);
    void string(const char* key, std::string& out);
    void byte(const char* key, std::uint8_t& out);  // 0..255, clamped
    void vec2(const char* key, Vec2& out);
    // [w, h] with both at least 0.
    void size(const char* key, Size& out);
    // [sx, sy] or one number for both.
    void scale(const char* key, Vec2& out);
    void color3(const char* key, Color3B& out);
    void color4(const char* key, Color4B& out);
    void picture(const char* key, PictureRef& out);

    void fail(const std::string& what);

private:
    const rapidjson::Value* member(const char* key) const;
    const rapidjson::Value& object_;
    std::string* error_;
    std::string_view where_;
};

// Parses JSON text without using the native stack for nesting; nothing with the fault in
// `error` when the text is not JSON.
bool parseDocument(std::string_view text, rapidjson::Document& document, std::string* error);

}  // namespace engine::json
