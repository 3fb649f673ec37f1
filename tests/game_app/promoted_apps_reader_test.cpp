// The promoted-apps reader: gifts and their four fields, pretty-printed documents, repeated and
// missing fields, app ids with trailing letters, files and malformed documents.

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/resources/file_system.h"
#include "engine/testing/engine_test.h"
#include "game/core/promoted_apps_reader.h"
#include "startup_fixture.h"

namespace startup_test {
namespace {

// Builds an expected gift. The arguments run title, icon, package, id, while several documents put
// appid before packagename, so a new case must follow this order and not the document's. An empty
// string or 0 stands for a field the document leaves unset.
appDetail app(std::string title, std::string icon, std::string package, int id) {
    appDetail detail;
    detail.title = std::move(title);
    detail.icon_imagePath = std::move(icon);
    detail.packagename = std::move(package);
    detail.appid = id;
    return detail;
}

// One document and the complete list it must yield, compared in order and in length. The name also
// becomes the end of the test's name, so it must be unique and made of letters, digits or
// underscores. GoogleTest finds the friend PrintTo by argument lookup and prints the name in place
// of raw bytes.
struct DocumentCase {
    const char* name;
    const char* xml;
    std::vector<appDetail> expected;
    friend void PrintTo(const DocumentCase& c, std::ostream* out) { *out << c.name; }
};

class PromotedAppsDocumentTest : public engine::EngineTest,
                                 public ::testing::WithParamInterface<DocumentCase> {
protected:
    // The test body never releases the parser it gets as a raw pointer. Draining the pool after
    // the body keeps that pointer usable throughout the test.
    void TearDown() override { engine::ReleasePool::current().drain(); }
};

TEST_P(PromotedAppsDocumentTest, ReadsTheGifts) {
    XMLParser* parser = XMLParser::parseWithString(GetParam().xml);
    // An assertion that ends the test, because the next line dereferences the parser.
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(parser->getInfo(), GetParam().expected);
}

// The root is gifts, list or r from case to case, so gifts must be found by their own tag. A title
// outside a gift must not reach the gift after it, and a second gift must show id 0 and not the 1
// of the gift before. Among the ids, 123abc gives 123, abc gives 0, and 99999999999, too large for
// an int, stops at 2147483647.
INSTANTIATE_TEST_SUITE_P(
    Documents, PromotedAppsDocumentTest,
    ::testing::Values(
        DocumentCase{"OneLine",
                     "<gifts><gift><title>Stack</title><icon_imagePath>a.png</icon_imagePath>"
                     "<appid>42</appid><packagename>com.x.stack</packagename></gift></gifts>",
                     {app("Stack", "a.png", "com.x.stack", 42)}},
        // Indentation after each closed field must not overwrite it.
        DocumentCase{"PrettyPrinted",
                     "<?xml version=\"1.0\"?>\n"
                     "<list>\n"
                     "  <gift>\n"
                     "    <title>Stack</title>\n"
                     "    <icon_imagePath>a.png</icon_imagePath>\n"
                     "    <appid>42</appid>\n"
                     "    <packagename>com.x.stack</packagename>\n"
                     "  </gift>\n"
                     "  <gift>\n"
                     "    <packagename>com.x.jump</packagename>\n"
                     "    <appid> 7</appid>\n"
                     "    <title>Jump</title>\n"
                     "  </gift>\n"
                     "</list>\n",
                     {app("Stack", "a.png", "com.x.stack", 42), app("Jump", "", "com.x.jump", 7)}},
        DocumentCase{"MissingFieldsStayEmpty",
                     "<r><gift><title>T</title></gift><gift><appid>3</appid></gift></r>",
                     {app("T", "", "", 0), app("", "", "", 3)}},
        DocumentCase{"RepeatedFieldKeepsItsLastText",
                     "<r><gift><title>First</title><title>Second</title></gift></r>",
                     {app("Second", "", "", 0)}},
        DocumentCase{"EmptyElementLeavesTheField",
                     "<r><gift><title>Kept</title><title/><title>  </title></gift></r>",
                     {app("Kept", "", "", 0)}},
        // A field's text stands before a child element; what follows the child is not its own.
        DocumentCase{"TextBeforeAChildElementIsTheFields",
                     "<r><gift><title>Stack<b>x</b>ed</title><appid>8<br/></appid></gift></r>",
                     {app("Stack", "", "", 8)}},
        DocumentCase{"AppIdDigitsThenLetters",
                     "<r><gift><appid>123abc</appid></gift><gift><appid>abc</appid></gift>"
                     "<gift><appid>-5</appid></gift><gift><appid>99999999999</appid></gift></r>",
                     {app("", "", "", 123), app("", "", "", 0), app("", "", "", -5),
                      app("", "", "", 2147483647)}},
        DocumentCase{"ValuesAreNeverCarriedOver",
                     "<r><title>Stray</title><gift><appid>1</appid></gift>"
                     "<gift><packagename>p</packagename></gift></r>",
                     {app("", "", "", 1), app("", "", "p", 0)}},
        DocumentCase{"OtherElementsAndAttributesIgnored",
                     "<r><gift id=\"9\"><note>x</note><title lang=\"en\">A &amp; B</title>"
                     "<icon_imagePath><![CDATA[i.png]]></icon_imagePath></gift><other/></r>",
                     {app("A & B", "i.png", "", 0)}},
        DocumentCase{"NoGifts", "<r/>", {}}),
    [](const ::testing::TestParamInfo<DocumentCase>& testInfo) { return testInfo.param.name; });

// Another SAX source may hand a run over in pieces and report whitespace between elements.
TEST(PromotedAppsDelegateTest, JoinsSplitTextAndIgnoresTextAfterAClosedField) {
    // A new object already counts one reference and the RefPtr adds its own, so without the
    // release the count would stay at one after the RefPtr is gone.
    engine::RefPtr<XMLParser> parser(new XMLParser());
    parser->release();  // the RefPtr holds the only reference
    parser->startElement("gift", {});
    parser->text("\n  ");
    parser->startElement("title", {});
    // The runs of one element must be joined: a handler that assigned each run would end with
    // "ster".
    parser->text("Mon");
    parser->text("ster");
    parser->endElement("title");
    // No field is open here, so this whitespace must go nowhere; if the title were still the
    // target it would be altered.
    parser->text("\n  ");
    parser->startElement("appid", {});
    // The digits must be joined before they are converted: "1" and "2" make 12, while converting
    // run by run would leave 2.
    parser->text("1");
    parser->text("2");
    parser->endElement("appid");
    parser->text("\n");
    parser->endElement("gift");
    EXPECT_EQ(parser->getInfo(), std::vector<appDetail>{app("Monster", "", "", 12)});
}

TEST(PromotedAppsDelegateTest, AppIdTextsParseLikeALeadingInteger) {
    struct Case {
        const char* text;
        int expected;
    };
    // Leading blanks are skipped, one sign is accepted and reading stops at the first character
    // that is not a digit; with no digit at all the result is 0. Numbers below the range stop at
    // the smallest int, written as a subtraction because 2147483648 itself does not fit an int.
    for (const Case& c : {Case{"42", 42}, Case{"  +8", 8}, Case{"\t-3x", -3}, Case{"", 0},
                          Case{"x1", 0}, Case{"-", 0}, Case{"-99999999999", -2147483647 - 1}}) {
        EXPECT_EQ(parseAppId(c.text), c.expected) << '"' << c.text << '"';
    }
}

class PromotedAppsFileTest : public StartupTest {};

TEST_F(PromotedAppsFileTest, ReadsAFileFoundThroughTheSearchPaths) {
    folder.write(
        "promo/more_games.xml",
        "<list>\n  <gift>\n    <title>A</title>\n    <appid>5</appid>\n  </gift>\n</list>\n");
    // The folder name is appended without a separator, so this relies on the temporary folder's
    // path ending in one.
    engine::FileSystem::instance().addSearchPath(folder.path() + "promo");
    XMLParser* parser = XMLParser::parseWithFile("more_games.xml");
    ASSERT_NE(parser, nullptr);
    EXPECT_EQ(parser->getInfo(), std::vector<appDetail>{app("A", "", "", 5)});

    // A file that cannot be found gives nullptr, not a parser with an empty list.
    EXPECT_EQ(XMLParser::parseWithFile("no_such_list.xml"), nullptr);
}

TEST_F(PromotedAppsFileTest, MalformedDocumentFailsButKeepsTheGiftsBeforeTheError) {
    // The second title is closed by the gift's end tag, which is not well-formed. The first gift
    // is complete by then; the second never closes and so must not be listed.
    const char* broken = "<r><gift><title>A</title></gift><gift><title>B</gift></r>";
    EXPECT_EQ(XMLParser::parseWithString(broken), nullptr);

    // parseWithString hands back nullptr on failure, so reading the partial list takes a parser
    // the test creates and owns itself.
    engine::RefPtr<XMLParser> parser(new XMLParser());
    parser->release();
    EXPECT_FALSE(parser->initWithString(broken));
    EXPECT_EQ(parser->getInfo(), std::vector<appDetail>{app("A", "", "", 0)});

    // A second parse appends.
    EXPECT_TRUE(parser->initWithString("<r><gift><title>C</title></gift></r>"));
    // B is absent as well: the gift left open by the failed parse must not leak into the next one.
    EXPECT_EQ(parser->getInfo(),
              (std::vector<appDetail>{app("A", "", "", 0), app("C", "", "", 0)}));
}

}  // namespace
}  // namespace startup_test
