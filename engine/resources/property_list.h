#pragma once
// A reader of property-list XML (dict, array, string, integer, real, true, false; date and data
// as strings). The tree keeps the order of a dict's keys as written.

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/variant.h"

namespace engine {

class PropertyListValue {
public:
    enum class Kind { Scalar, Dict, Array };

    PropertyListValue() = default;
    explicit PropertyListValue(Variant scalar) : scalar_(std::move(scalar)) {}
    static PropertyListValue dict() { return PropertyListValue(Kind::Dict); }
    static PropertyListValue array() { return PropertyListValue(Kind::Array); }

    Kind kind() const { return kind_; }
    bool isDict() const { return kind_ == Kind::Dict; }
    bool isArray() const { return kind_ == Kind::Array; }
    bool isScalar() const { return kind_ == Kind::Scalar; }

    // A scalar's value; Null for a dict or an array.
    const Variant& scalar() const { return scalar_; }
    // A dict's value for the key; nullptr when absent or when this is no dict.
    const PropertyListValue* find(std::string_view key) const;
    // A dict's scalar for the key; a Null variant when absent or not a scalar.
    const Variant& scalarAt(std::string_view key) const;

    const std::vector<std::pair<std::string, PropertyListValue>>& entries() const {
        return entries_;
    }
    const std::vector<PropertyListValue>& items() const { return items_; }
    std::vector<std::pair<std::string, PropertyListValue>>& entries() { return entries_; }
    std::vector<PropertyListValue>& items() { return items_; }

    // The dict's scalar entries as a flat map (nested dicts and arrays are left out).
    ValueMap toValueMap() const;

private:
    explicit PropertyListValue(Kind kind) : kind_(kind) {}
    Kind kind_ = Kind::Scalar;
    Variant scalar_;
    std::vector<std::pair<std::string, PropertyListValue>> entries_;
    std::vector<PropertyListValue> items_;
};

// Deeper nesting than this is refused as malformed.
constexpr int kMaxPropertyListDepth = 64;

// The root value of the document, or nothing with the fault in `error`.
std::optional<PropertyListValue> parsePropertyList(std::string_view xml,
                                                   std::string* error = nullptr);

// Reads a file found through the search paths; nothing (and one log line naming the file and
// the fault, "missing asset: <kind> <name>" when absent) when it is missing or malformed.
std::optional<PropertyListValue> loadPropertyList(const std::string& name,
                                                  std::string_view kind = "plist");

}  // namespace engine
