/*
 * Converts a Variant to the type a caller asks for by switching on the type it holds. The type is
 * the index of the active alternative, so the Type enumerators and the std::variant alternatives
 * must stay in the same order. Conversions never change the stored value, and the narrower integer
 * read goes through the 64-bit one.
 */
#include "engine/base/variant.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>

namespace engine {
namespace {

// Casting a double that is out of range or NaN to an integer is undefined behaviour, so those
// cases are settled before the cast.
std::int64_t doubleToInt64(double value) {
    if (std::isnan(value)) return 0;
    // 2^63 is exactly representable; anything at or beyond it saturates.
    constexpr double limit = 9223372036854775808.0;
    if (value >= limit) return std::numeric_limits<std::int64_t>::max();
    if (value <= -limit) return std::numeric_limits<std::int64_t>::min();
    return static_cast<std::int64_t>(value);
}

std::int64_t stringToInt64(const std::string& text) {
    // strtoll saturates on overflow and reads 0 when there is no leading integer.
    return static_cast<std::int64_t>(std::strtoll(text.c_str(), nullptr, 10));
}

// to_chars writes the shortest text that reads back exactly, so 1.0 becomes "1" and 0.1 becomes
// "0.1". It adds no terminating zero, which is why the string is built from the end pointer.
std::string doubleToString(double value) {
    if (std::isnan(value)) return "nan";
    if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
    char buffer[64];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace

bool Variant::asBool() const {
    switch (type()) {
        case Type::Null:
            return false;
        case Type::Bool:
            return std::get<bool>(value_);
        case Type::Int:
            return std::get<std::int64_t>(value_) != 0;
        case Type::Double:
            return std::get<double>(value_) != 0.0;
        case Type::String: {
            const auto& text = std::get<std::string>(value_);
            // The comparison is exact: "False", "0.0" and " " all read as true.
            return !(text.empty() || text == "false" || text == "0");
        }
    }
    return false;
}

std::int64_t Variant::asInt64() const {
    switch (type()) {
        case Type::Null:
            return 0;
        case Type::Bool:
            return std::get<bool>(value_) ? 1 : 0;
        case Type::Int:
            return std::get<std::int64_t>(value_);
        case Type::Double:
            return doubleToInt64(std::get<double>(value_));
        // Parsing stops at the first character that is not a digit, so "1e3" gives 1 here but 1000
        // from asDouble().
        case Type::String:
            return stringToInt64(std::get<std::string>(value_));
    }
    return 0;
}

int Variant::asInt() const {
    std::int64_t value = asInt64();
    // Clamped rather than cast, since a cast would keep only the low bits: 4294967297 would become
    // 1 instead of the largest int.
    if (value > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (value < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(value);
}

double Variant::asDouble() const {
    switch (type()) {
        case Type::Null:
            return 0.0;
        case Type::Bool:
            return std::get<bool>(value_) ? 1.0 : 0.0;
        case Type::Int:
            return static_cast<double>(std::get<std::int64_t>(value_));
        case Type::Double:
            return std::get<double>(value_);
        case Type::String:
            return std::strtod(std::get<std::string>(value_).c_str(), nullptr);
    }
    return 0.0;
}

std::string Variant::asString() const {
    switch (type()) {
        case Type::Null:
            return "";
        case Type::Bool:
            return std::get<bool>(value_) ? "true" : "false";
        case Type::Int:
            return std::to_string(std::get<std::int64_t>(value_));
        case Type::Double:
            return doubleToString(std::get<double>(value_));
        case Type::String:
            return std::get<std::string>(value_);
    }
    return "";
}

}  // namespace engine
