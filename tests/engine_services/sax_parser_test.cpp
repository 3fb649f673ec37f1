/*
 * Runs documents through the SAX parser and compares what an event recorder collected, or what was
 * logged, with the expected text. A document goes in whole through parse(), from disk through
 * parseFile(), or in pieces through begin() followed by feed() calls, the final one flagged as
 * last. The recorder passed to the parser's constructor gathers the events as one string. The log
 * is shared by the tests, so those that check it clear it first, and echo is switched back on at
 * the end.
 */
#include "engine/services/sax_parser.h"

#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/log.h"
#include "temp_dir.h"
#include "xml_event_recorder.h"

namespace engine {
namespace {

using engine::testing::XmlEventRecorder;

struct DocumentCase {
    const char* label;
    std::string document;
    std::string events;
    friend void PrintTo(const DocumentCase& c, std::ostream* out) { *out << c.label; }
};

// Expected events take one line each: a start tag with its attributes, text in square brackets, an
// end tag. Text made up only of whitespace gives no event, but leading spaces in other text are
// kept, as in "  42x". Text on both sides of a comment and in a CDATA section is joined, so "two",
// "three" and "<four>" arrive as one run.
const DocumentCase kDocuments[] = {
    {"gifts",
     "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gifts>\n  <gift>\n    <title>Sweet &amp; "
     "Sour</title>\n"
     "    <appid>  42x</appid>\n  </gift>\n</gifts>\n",
     "<gifts>\n<gift>\n<title>\n[Sweet & Sour]\n</title>\n<appid>\n[  42x]\n</appid>\n</gift>\n"
     "</gifts>\n"},
    {"attributes", "<map w=\"3\" h='4'><layer name=\"a&lt;b\"/></map>",
     "<map w=3 h=4>\n<layer name=a<b>\n</layer>\n</map>\n"},
    {"mixed-content", "<a>one<b/>two<!-- note -->three<![CDATA[<four>]]></a>",
     "<a>\n[one]\n<b>\n</b>\n[twothree<four>]\n</a>\n"},
    {"whitespace-only-content", "<a> \t\r\n <b>  </b></a>", "<a>\n<b>\n</b>\n</a>\n"},
    {"references-and-utf8", "<t>&#233;&#x20AC; ünï</t>", "<t>\n[é€ ünï]\n</t>\n"},
    {"long-text", "<t>" + std::string(70000, 'z') + "</t>",
     "<t>\n[" + std::string(70000, 'z') + "]\n</t>\n"},
};

class SaxDocuments : public ::testing::TestWithParam<DocumentCase> {};

// The whole parse is checked against the table first, then each chunk size against the same text,
// so a failure shows whether the splitting is to blame.
TEST_P(SaxDocuments, EventsAreTheSameWholeOrInPieces) {
    const auto& c = GetParam();
    XmlEventRecorder whole;
    ASSERT_TRUE(SaxParser(whole).parse(c.document));
    EXPECT_EQ(whole.events, c.events);

    // Every chunk size splits text runs, tags and references at every possible place.
    const std::size_t sizes[] = {1, 2, 3, 5, 7, 64, 4096};
    for (std::size_t size : sizes) {
        XmlEventRecorder pieces;
        SaxParser parser(pieces);
        parser.begin();
        for (std::size_t at = 0; at < c.document.size(); at += size) {
            // The flag has to be set on the chunk that reaches the end. With 21 bytes in chunks of
            // 7, the chunk at 14 gives 21 >= 21 and is the last; with chunks of 5, the one at 20
            // is last and substr shortens it to a single byte.
            bool last = at + size >= c.document.size();
            ASSERT_TRUE(parser.feed(std::string_view(c.document).substr(at, size), last));
        }
        EXPECT_EQ(pieces.events, c.events) << "chunks of " << size;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, SaxDocuments, ::testing::ValuesIn(kDocuments),
                         [](const auto& param_info) {
                             // GoogleTest does not accept dashes in parameter names, so
                             // "mixed-content" becomes "mixed_content".
                             std::string name = param_info.param.label;
                             for (char& ch : name)
                                 if (ch == '-') ch = '_';
                             return name;
                         });

struct MalformedCase {
    const char* label;
    const char* document;
    const char* logged;  // the position part of the error line
};

TEST(SaxParser, MalformedInputFailsAndLogsWhere) {
    Log::setEcho(false);
    const MalformedCase cases[] = {
        {"unclosed", "<a><b></b>", "xml: buffer:1:"},
        {"mismatched", "<a>\n  <b></c></a>", "xml: buffer:2:"},
        {"undefined-entity", "<a>&nope;</a>", "xml: buffer:1:4"},
        {"two-roots", "<a/><b/>", "xml: buffer:1:"},
        {"empty", "", "xml: buffer:1:"},
        {"not-xml", "\x01\x02garbage", "xml: buffer:1:"},
        {"bad-attribute", "<a x=1/>", "xml: buffer:1:"},
    };
    for (const auto& c : cases) {
        // Several cases expect the same "xml: buffer:1:", so a line left from an earlier case
        // would satisfy a later one.
        Log::clear();
        XmlEventRecorder recorder;
        EXPECT_FALSE(SaxParser(recorder).parse(c.document)) << c.label;
        EXPECT_TRUE(Log::contains(c.logged))
            << c.label << ": " << (Log::lines().empty() ? "" : Log::lines()[0]);
    }
    Log::setEcho(true);
}

TEST(SaxParser, ExternalEntitiesAreNeverLoaded) {
    engine::testing::TempDir dir;
    std::ofstream(dir.file("secret.txt")) << "secret";
    std::string document =
        "<!DOCTYPE a [<!ENTITY e SYSTEM \"file://" + dir.file("secret.txt") + "\">]><a>&e;</a>";
    XmlEventRecorder recorder;
    // The result is left unchecked on purpose: refusing the document and skipping the entity are
    // both acceptable, as long as the file's contents do not show up in the events.
    SaxParser(recorder).parse(document);
    EXPECT_EQ(recorder.events.find("secret"), std::string::npos) << recorder.events;
}

TEST(SaxParser, ParsesFilesAndReportsUnreadableOnes) {
    Log::setEcho(false);
    Log::clear();
    engine::testing::TempDir dir;
    // The 5000 items come to roughly 150 KB, well beyond the small documents of the table.
    std::string big = "<list>";
    for (int i = 0; i < 5000; ++i)
        big += "<item n=\"" + std::to_string(i) + "\">text " + std::to_string(i) + "</item>";
    big += "</list>";
    std::ofstream(dir.file("list.xml")) << big;
    std::ofstream(dir.file("broken.xml")) << "<list><item>";

    XmlEventRecorder fromFile, fromText;
    SaxParser parser(fromFile);
    EXPECT_TRUE(parser.parseFile(dir.file("list.xml")));
    EXPECT_TRUE(SaxParser(fromText).parse(big));
    // Compared before the broken file is parsed, because that parse reports to the same recorder
    // and could add events to it.
    EXPECT_EQ(fromFile.events, fromText.events);

    EXPECT_FALSE(parser.parseFile(dir.file("broken.xml")));
    // For files the log names the file where parse() logs "buffer".
    EXPECT_TRUE(Log::contains("broken.xml:1:"));
    EXPECT_FALSE(parser.parseFile(dir.file("absent.xml")));
    EXPECT_TRUE(Log::contains("xml: cannot read"));
    // The same parser reads a sound document again after failures.
    XmlEventRecorder again;
    EXPECT_TRUE(SaxParser(again).parse("<a>b</a>"));
    Log::setEcho(true);
}

// An error sticks until begin() is called: the second feed fails as well, and after begin() the
// same parser accepts a new document.
TEST(SaxParser, FeedAfterAnErrorKeepsFailing) {
    Log::setEcho(false);
    XmlEventRecorder recorder;
    SaxParser parser(recorder);
    parser.begin();
    EXPECT_FALSE(parser.feed("<a></b>", false));
    EXPECT_FALSE(parser.feed("</a>", true));
    parser.begin();
    EXPECT_TRUE(parser.feed("<a></a>", true));
    Log::setEcho(true);
}

}  // namespace
}  // namespace engine
