/*
 * Checks how a Variant reads as each of its types, how variants compare, and how they sit in
 * ValueMap and ValueVector. The conversions are driven by a table whose rows each become a named
 * test. Separate tests cover 64-bit integers, doubles that pass through text and back, and
 * equality that depends on type.
 */
#include "engine/base/variant.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <limits>

namespace engine {
namespace {

struct ConversionCase {
    const char* label;
    Variant value;
    bool asBool;
    int asInt;
    double asDouble;
    const char* asString;
    // GoogleTest finds this by argument lookup and prints the label; otherwise a failing row would
    // be shown as raw bytes.
    friend void PrintTo(const ConversionCase& c, std::ostream* out) { *out << c.label; }
};

class VariantConversion : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(VariantConversion, ReadsAsEveryType) {
    const auto& c = GetParam();
    EXPECT_EQ(c.value.asBool(), c.asBool);
    EXPECT_EQ(c.value.asInt(), c.asInt);
    EXPECT_DOUBLE_EQ(c.value.asDouble(), c.asDouble);
    EXPECT_EQ(c.value.asString(), c.asString);
}

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Text is read as a number from its leading part, so "12abc" gives 12 and "no" gives 0. As a bool,
// the rows expect false only for "", "0" and "false", so "00" is true although its number is 0.
// Values out of int's range clamp for asInt alone: "-99999999999" gives kIntMin but keeps its size
// as a double.
INSTANTIATE_TEST_SUITE_P(
    Table, VariantConversion,
    ::testing::Values(
        ConversionCase{"null", Variant(), false, 0, 0.0, ""},
        ConversionCase{"true", Variant(true), true, 1, 1.0, "true"},
        ConversionCase{"false", Variant(false), false, 0, 0.0, "false"},
        ConversionCase{"int", Variant(-42), true, -42, -42.0, "-42"},
        ConversionCase{"zero", Variant(0), false, 0, 0.0, "0"},
        ConversionCase{"double", Variant(2.5), true, 2, 2.5, "2.5"},
        ConversionCase{"negative double truncates", Variant(-2.75), true, -2, -2.75, "-2.75"},
        ConversionCase{"tenth keeps its short form", Variant(0.1), true, 0, 0.1, "0.1"},
        ConversionCase{"huge double clamps", Variant(1e30), true, kIntMax, 1e30, "1e+30"},
        ConversionCase{"empty string", Variant(""), false, 0, 0.0, ""},
        ConversionCase{"string false", Variant("false"), false, 0, 0.0, "false"},
        ConversionCase{"string 0", Variant("0"), false, 0, 0.0, "0"},
        ConversionCase{"string true", Variant("true"), true, 0, 0.0, "true"},
        ConversionCase{"other string is true", Variant("no"), true, 0, 0.0, "no"},
        ConversionCase{"leading integer", Variant("12abc"), true, 12, 12.0, "12abc"},
        ConversionCase{"signed integer", Variant("-7"), true, -7, -7.0, "-7"},
        ConversionCase{"plus sign", Variant("+9"), true, 9, 9.0, "+9"},
        ConversionCase{"leading spaces", Variant("  5"), true, 5, 5.0, "  5"},
        ConversionCase{"integer part of decimal", Variant("3.9"), true, 3, 3.9, "3.9"},
        ConversionCase{"string 00 is true", Variant("00"), true, 0, 0.0, "00"},
        ConversionCase{"overflowing text clamps", Variant("99999999999999999999"), true, kIntMax,
                       1e20, "99999999999999999999"},
        ConversionCase{"underflowing text clamps", Variant("-99999999999"), true, kIntMin,
                       -99999999999.0, "-99999999999"}),
    [](const auto& param_info) {
        // GoogleTest accepts only letters, digits and underscores in a test name, so "string 0"
        // becomes "string_0". Names must also be unique, so two labels may not differ in
        // punctuation alone.
        std::string name = param_info.param.label;
        for (char& ch : name)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return name;
    });

TEST(Variant, KeepsSixtyFourBitIntegers) {
    const std::int64_t millis = 1798761600123;  // a wall-clock time in milliseconds
    // std::int64_t is long on some platforms, so the cast names the type explicitly. The value is
    // far above int's largest, 2147483647, so asInt clamps while asInt64 stays exact.
    Variant value(static_cast<long long>(millis));
    EXPECT_TRUE(value.isInt());
    EXPECT_EQ(value.asInt64(), millis);
    EXPECT_EQ(value.asInt(), kIntMax);
    EXPECT_EQ(value.asString(), "1798761600123");
    EXPECT_EQ(Variant("1798761600123").asInt64(), millis);
}

TEST(Variant, DoubleToStringReadsBackExactly) {
    for (double d : {1.0 / 3.0, 123456.789, -0.000123, 1e-300}) {
        // Compared with exact equality on purpose: the text needs enough digits to restore the
        // same double. Six digits of 1/3, 0.333333, would fail.
        EXPECT_EQ(Variant(Variant(d).asString()).asDouble(), d) << d;
    }
}

TEST(Variant, TypesAndEquality) {
    EXPECT_TRUE(Variant().isNull());
    EXPECT_EQ(Variant(1).type(), Variant::Type::Int);
    EXPECT_EQ(Variant(1.0f).type(), Variant::Type::Double);
    EXPECT_EQ(Variant(std::string("a")).type(), Variant::Type::String);
    EXPECT_EQ(Variant(1), Variant(1));
    // Equality looks at the type before the number: 1 and 1.0 both read as 1 through asInt, yet
    // they differ.
    EXPECT_NE(Variant(1), Variant(1.0));
    EXPECT_NE(Variant("1"), Variant(1));

    // The plain values convert implicitly. The literal "two" has to become a string and not a
    // bool, which a pointer would otherwise turn into.
    ValueMap map{{"a", 1}, {"b", "two"}};
    ValueVector vector{Variant(), true, 3.5};
    EXPECT_EQ(map["b"].asString(), "two");
    EXPECT_TRUE(map["missing"].isNull());
    EXPECT_DOUBLE_EQ(vector[2].asDouble(), 3.5);
}

}  // namespace
}  // namespace engine
