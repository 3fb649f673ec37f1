/*
 * Passes XML text straight to the property list parser and to the sprite sheet parser built on
 * that format, with no files or fixture involved. Each parser gets one well-formed document whose
 * values are checked one by one, and then a table of broken ones that must give an empty result.
 * Error text comes back through an optional pointer, which some calls leave out.
 */
#include "engine/resources/property_list.h"

#include <gtest/gtest.h>

#include "engine/resources/sprite_sheet.h"

namespace engine {
namespace {

TEST(PropertyList, ReadsEveryValueKindInOrder) {
    // Holds one entry of each kind, plus the XML declaration and DOCTYPE that such files start
    // with, which the parser has to step over.
    const char* xml = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>zeta</key><string>a &amp; b</string>
    <key>count</key><integer>-42</integer>
    <key>rate</key><real>2.5</real>
    <key>on</key><true/>
    <key>off</key><false/>
    <key>empty</key><string></string>
    <key>list</key><array><integer>1</integer><dict><key>k</key><string>v</string></dict></array>
</dict>
</plist>)";
    std::string error;
    auto root = parsePropertyList(xml, &error);
    // Stops the test here on failure, since root is dereferenced from now on.
    ASSERT_TRUE(root) << error;
    ASSERT_TRUE(root->isDict());
    ASSERT_EQ(root->entries().size(), 7u);
    EXPECT_EQ(root->entries()[0].first, "zeta");  // the order as written
    // The entity &amp; in the text is decoded to a plain ampersand.
    EXPECT_EQ(root->scalarAt("zeta").asString(), "a & b");
    EXPECT_TRUE(root->scalarAt("count").isInt());
    EXPECT_EQ(root->scalarAt("count").asInt(), -42);
    EXPECT_DOUBLE_EQ(root->scalarAt("rate").asDouble(), 2.5);
    EXPECT_TRUE(root->scalarAt("on").asBool());
    // The kind is checked as well as the value, because a false result alone would not show that
    // the tag was read as a boolean.
    EXPECT_TRUE(root->scalarAt("off").isBool());
    EXPECT_FALSE(root->scalarAt("off").asBool());
    // An empty string is still a string, which keeps it apart from an absent key, read as null on
    // the next line.
    EXPECT_TRUE(root->scalarAt("empty").isString());
    EXPECT_TRUE(root->scalarAt("absent").isNull());
    const PropertyListValue* list = root->find("list");
    ASSERT_TRUE(list && list->isArray());
    ASSERT_EQ(list->items().size(), 2u);
    EXPECT_EQ(list->items()[1].scalarAt("k").asString(), "v");
    // Seven entries less the array under "list" leave six.
    EXPECT_EQ(root->toValueMap().size(), 6u);  // nested containers left out
}

TEST(PropertyList, RefusesMalformedDocuments) {
    // Each row breaks one rule, such as a key without its value, a number that does not parse or
    // does not fit, an unknown tag, or a closing tag that does not match.
    const char* cases[] = {
        "",
        "<plist>",
        "<plist><dict><key>a</key></dict></plist>",              // key without value
        "<plist><dict><string>x</string></dict></plist>",        // value without key
        "<plist><dict><key>a</key><key>b</key></dict></plist>",  // two keys
        "<plist><integer>x</integer></plist>",
        "<plist><integer>99999999999999999999999</integer></plist>",
        "<plist><real>abc</real></plist>",
        "<plist><string>a</string><string>b</string></plist>",  // two roots
        "<plist><blob/></plist>",
        "<plist><key>a</key></plist>",
        "<plist><string><string>a</string></string></plist>",
        "<plist><array></dict></plist>",
    };
    for (const char* xml : cases) {
        std::string text = xml;
        std::string error;
        EXPECT_FALSE(parsePropertyList(text, &error)) << text;
        // A refusal must also say why, so an empty result without a message fails too.
        EXPECT_FALSE(error.empty()) << text;
    }
    // The arrays are all closed properly, so the nesting, one level past the limit, is the reason
    // for the refusal.
    std::string deep = "<plist>";
    for (int i = 0; i < kMaxPropertyListDepth + 1; ++i) deep += "<array>";
    for (int i = 0; i < kMaxPropertyListDepth + 1; ++i) deep += "</array>";
    deep += "</plist>";
    EXPECT_FALSE(parsePropertyList(deep));
}

TEST(SpriteSheet, ReadsFramesRotationOffsetsAndTheTextureName) {
    // The three frames differ in how they are written: one plain, one with spaces and fractions
    // inside the braces, and one with nothing but its rectangle.
    const char* xml = R"(<plist version="1.0"><dict>
    <key>frames</key><dict>
        <key>plain.png</key><dict>
            <key>frame</key><string>{{2,4},{30,20}}</string>
            <key>offset</key><string>{0,0}</string>
            <key>rotated</key><false/>
            <key>sourceSize</key><string>{30,20}</string>
        </dict>
        <key>turned.png</key><dict>
            <key>frame</key><string>{ {40, 4}, {10.5, 16} }</string>
            <key>offset</key><string>{-1.5,2}</string>
            <key>rotated</key><true/>
            <key>sourceSize</key><string>{14,20}</string>
        </dict>
        <key>bare.png</key><dict><key>frame</key><string>{{0,0},{1,1}}</string></dict>
    </dict>
    <key>metadata</key><dict>
        <key>format</key><integer>2</integer>
        <key>textureFileName</key><string>sheet.png</string>
    </dict>
</dict></plist>)";
    std::string error;
    auto sheet = parseSpriteSheet(xml, &error);
    ASSERT_TRUE(sheet) << error;
    EXPECT_EQ(sheet->textureFileName, "sheet.png");
    ASSERT_EQ(sheet->frames.size(), 3u);
    // Frames keep the order of the document, so index 1 is the second one written.
    const SpriteSheetFrame& turned = sheet->frames[1];
    EXPECT_EQ(turned.name, "turned.png");
    // For a rotated frame the parser hands on the size as written, 10.5 x 16. Swapping width and
    // height to match the stored pixels is left to the frame cache.
    EXPECT_EQ(turned.rect, Rect(40, 4, 10.5f, 16));
    EXPECT_TRUE(turned.rotated);
    EXPECT_EQ(turned.offset, Vec2(-1.5f, 2));
    EXPECT_EQ(turned.sourceSize, Size(14, 20));
    EXPECT_FALSE(sheet->frames[0].rotated);
    EXPECT_EQ(sheet->frames[2].sourceSize, Size(1, 1));  // defaults to the frame's size
}

TEST(SpriteSheet, RefusesBadRectangles) {
    // In order: a missing height, a missing brace, a letter for a number, a negative width, text
    // after the end, nothing at all, and "nan", which some number parsers accept.
    const char* frames[] = {"{{1,2},{3}}",    "{{1,2},{3,4}",   "{{a,2},{3,4}}",
                            "{{1,2},{-3,4}}", "{{1,2},{3,4}}x", "",
                            "{{1,2},{nan,4}}"};
    for (const char* frame : frames) {
        // Wraps the rectangle in the same short form that bare.png uses above, so the rectangle is
        // the part under test.
        std::string xml = std::string(
                              "<plist><dict><key>frames</key><dict><key>f</key><dict>"
                              "<key>frame</key><string>") +
                          frame + "</string></dict></dict></dict></plist>";
        EXPECT_FALSE(parseSpriteSheet(xml)) << frame;
    }
    EXPECT_FALSE(parseSpriteSheet("<plist><dict></dict></plist>"));  // no frames
}

}  // namespace
}  // namespace engine
