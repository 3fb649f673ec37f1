#pragma once
// A small dynamic value: Null, Bool, Int, Double or String, with lenient conversions between
// them. Property lists, layouts, tile properties and stored settings all hand values around as
// Variants, so the conversions follow what such text files expect:
//  - a string reads as false when it is "", "false" or "0" and as true otherwise;
//  - a string reads as an integer by its leading digits (optional sign, like strtol), 0 when
//    there are none, and as a double by its leading number (like strtod);
//  - a double reads as an integer by truncation toward zero, clamped to the target's range;
//  - a number reads as a string in its shortest form that reads back to the same value.
// Integers are kept in 64 bits; asInt() clamps to the range of int.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace engine {

class Variant {
public:
    enum class Type { Null, Bool, Int, Double, String };

    Variant() = default;
    Variant(bool value) : value_(value) {}                             // NOLINT: implicit by design
    Variant(int value) : value_(static_cast<std::int64_t>(value)) {}   // NOLINT
    Variant(long value) : value_(static_cast<std::int64_t>(value)) {}  // NOLINT
    Variant(long long value) : value_(static_cast<std::int64_t>(value)) {}  // NOLINT
    Variant(unsigned value) : value_(static_cast<std::int64_t>(value)) {}   // NOLINT
    // Values past the top of int64 wrap; sizes and counts never get there.
    Variant(unsigned long value) : value_(static_cast<std::int64_t>(value)) {}       // NOLINT
    Variant(unsigned long long value) : value_(static_cast<std::int64_t>(value)) {}  // NOLINT
    Variant(float value) : value_(static_cast<double>(value)) {}                     // NOLINT
    Variant(double value) : value_(value) {}                                         // NOLINT
    Variant(std::string value) : value_(std::move(value)) {}                         // NOLINT
    Variant(const char* value) : value_(std::string(value ? value : "")) {}          // NOLINT

    Type type() const { return static_cast<Type>(value_.index()); }
    bool isNull() const { return type() == Type::Null; }
    bool isBool() const { return type() == Type::Bool; }
    bool isInt() const { return type() == Type::Int; }
    bool isDouble() const { return type() == Type::Double; }
    bool isString() const { return type() == Type::String; }
    // Int or Double.
    bool isNumber() const { return isInt() || isDouble(); }

    bool asBool() const;
    int asInt() const;
    std::int64_t asInt64() const;
    double asDouble() const;
    float asFloat() const { return static_cast<float>(asDouble()); }
    std::string asString() const;

    // Same type and same value (an Int 1 and a Double 1.0 differ).
    friend bool operator==(const Variant& a, const Variant& b) { return a.value_ == b.value_; }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string> value_;
};

using ValueMap = std::unordered_map<std::string, Variant>;
using ValueVector = std::vector<Variant>;

}  // namespace engine
