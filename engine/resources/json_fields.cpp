/*
 * Turns members of one RapidJSON object into engine values, checking type and range before
 * writing. A read looks its key up, leaves the value as it was when the key is absent, and hands a
 * mismatch to fail(). Faults land in a string the caller owns and may share between several
 * Fields, so many reads can run in a row before one test of ok().
 */
#include "engine/resources/json_fields.h"

#include <rapidjson/error/en.h>

#include <algorithm>
#include <cmath>

namespace engine::json {
namespace {

// IsNumber must come first, since GetDouble may only be called on a number. The bound is strict:
// 999999999 passes and 1e9 is refused.
bool finiteNumber(const rapidjson::Value& value) {
    return value.IsNumber() && std::isfinite(value.GetDouble()) &&
           std::fabs(value.GetDouble()) < 1e9;
}

}  // namespace

// An explicit JSON null counts as present, so the typed reads refuse it rather than keep the
// default.
const rapidjson::Value* Fields::member(const char* key) const {
    auto found = object_.FindMember(key);
    return found == object_.MemberEnd() ? nullptr : &found->value;
}

// Keeps the first fault only, prefixed with the object's name, as in "/menu/title: z is not an
// integer".
void Fields::fail(const std::string& what) {
    if (error_->empty()) *error_ = std::string(where_) + ": " + what;
}

void Fields::number(const char* key, float& out) {
    const rapidjson::Value* value = member(key);
    if (!value) return;
    if (!finiteNumber(*value)) return fail(std::string(key) + " is not a number");
    out = static_cast<float>(value->GetDouble());
}

void Fields::integer(const char* key, int& out) {
    const rapidjson::Value* value = member(key);
    if (!value) return;
    // IsInt also refuses 3.0, which RapidJSON stores as a double, and whole numbers beyond 32
    // bits.
    if (!value->IsInt()) return fail(std::string(key) + " is not an integer");
    out = value->GetInt();
}

void Fields::boolean(const char* key, bool& out) {
    const rapidjson::Value* value = member(key);
    if (!value) return;
    if (!value->IsBool()) return fail(std::string(key) + " is not true or false");
    out = value->GetBool();
}

void Fields::string(const char* key, std::string& out) {
    const rapidjson::Value* value = member(key);
    if (!value) return;
    if (!value->IsString()) return fail(std::string(key) + " is not a string");
    out.assign(value->GetString(), value->GetStringLength());
}

void Fields::byte(const char* key, std::uint8_t& out) {
    const rapidjson::Value* value = member(key);
    if (!value) return;
    if (!finiteNumber(*value)) return fail(std::string(key) + " is not a number");
    // Clamping comes first because converting an out-of-range double to a byte is undefined. 300
    // gives 255, -4 gives 0, and 99.9 loses its fraction and gives 99.
    out = static_cast<std::uint8_t>(std::clamp(value->GetDouble(), 0.0, 255.0));
}

void Fields::vec2(const char* key, Vec2& out) {
    const rapidjson::Value* value = member(key);
    if (!value) return;
    if (!value->IsArray() || value->Size() != 2 || !finiteNumber((*value)[0]) ||
        !finiteNumber((*value)[1])) {
        return fail(std::string(key) + " is not two numbers");
    }
    out = {static_cast<float>((*value)[0].GetDouble()),
           static_cast<float>((*value)[1].GetDouble())};
}

void Fields::size(const char* key, Size& out) {
    if (!has(key)) return;
    Vec2 pair{-1, -1};
    vec2(key, pair);
    // ok() also reports faults from earlier reads into the same string, so after one of those
    // `out` stays unchanged even if this pair is good.
    if (!ok()) return;
    if (pair.x < 0 || pair.y < 0) return fail(std::string(key) + " is negative");
    out = {pair.x, pair.y};
}

void Fields::scale(const char* key, Vec2& out) {
    const rapidjson::Value* value = member(key);
    if (!value) return;
    if (finiteNumber(*value)) {
        float s = static_cast<float>(value->GetDouble());
        out = {s, s};
        return;
    }
    vec2(key, out);
}

void Fields::color3(const char* key, Color3B& out) {
    // The alpha is only a filler for color4: a fourth channel is checked there and then dropped.
    Color4B full{out.r, out.g, out.b, 255};
    color4(key, full);
    out = {full.r, full.g, full.b};
}

void Fields::color4(const char* key, Color4B& out) {
    const rapidjson::Value* value = member(key);
    if (!value) return;
    if (!value->IsArray() || (value->Size() != 3 && value->Size() != 4)) {
        return fail(std::string(key) + " is not a colour");
    }
    // Starting from `out` lets a three-channel colour keep its alpha, and filling a copy means a
    // bad channel leaves `out` untouched.
    std::uint8_t channels[4] = {out.r, out.g, out.b, out.a};
    for (rapidjson::SizeType i = 0; i < value->Size(); ++i) {
        if (!finiteNumber((*value)[i])) return fail(std::string(key) + " is not a colour");
        channels[i] = static_cast<std::uint8_t>(std::clamp((*value)[i].GetDouble(), 0.0, 255.0));
    }
    out = {channels[0], channels[1], channels[2], channels[3]};
}

void Fields::picture(const char* key, PictureRef& out) {
    const rapidjson::Value* value = member(key);
    if (!value) return;
    // Exactly one member is allowed: its key picks the kind and its value is the name, as in
    // {"frame": "coin.png"}.
    if (!value->IsObject() || value->MemberCount() != 1) {
        return fail(std::string(key) + " is not a picture");
    }
    const auto& only = *value->MemberBegin();
    if (!only.value.IsString()) return fail(std::string(key) + " is not a picture");
    std::string name(only.value.GetString(), only.value.GetStringLength());
    std::string kind = only.name.GetString();
    if (kind == "frame") {
        out = PictureRef::frame(std::move(name));
    } else if (kind == "file") {
        out = PictureRef::file(std::move(name));
    } else {
        fail(std::string(key) + " is neither a frame nor a file");
    }
}

bool parseDocument(std::string_view text, rapidjson::Document& document, std::string* error) {
    // The length is passed because a string_view need not end in a null character.
    document.Parse<rapidjson::kParseIterativeFlag>(text.data(), text.size());
    if (document.HasParseError()) {
        if (error) {
            *error = std::string("bad JSON at offset ") +
                     std::to_string(document.GetErrorOffset()) + ": " +
                     rapidjson::GetParseError_En(document.GetParseError());
        }
        return false;
    }
    return true;
}

}  // namespace engine::json
