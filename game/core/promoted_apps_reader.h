#pragma once
// A reader of promoted-app lists (for a more-games page): an XML document whose root holds
// repeated "gift" elements, each with the text children "title", "icon_imagePath", "appid" and
// "packagename" in any order. Other elements and all attributes are ignored. Nothing in the game
// opens such a document yet; the reader is offered for the page that will.
//
//     if (XMLParser* parser = XMLParser::parseWithFile("more_games.xml")) {
//         for (const appDetail& app : parser->getInfo()) ...
//     }
//
// A field takes the text of its own element only: text that follows a closed field (the
// indentation of a pretty-printed document, say) never overwrites it, and a text run handed over
// in several pieces is joined; within a field, only the text before its first child element
// counts. A field repeated within one gift keeps its last text; an element with no text leaves
// the field as it was.

#include <string>
#include <vector>

#include "engine/base/object.h"
#include "engine/services/sax_parser.h"

// One promoted app.
struct appDetail {
    std::string title;
    std::string icon_imagePath;
    std::string packagename;
    int appid = 0;

    appDetail() = default;
    appDetail(const appDetail&) = default;
    appDetail& operator=(const appDetail&) = default;
    void clear();
    bool operator==(const appDetail&) const = default;
};

// The integer at the start of a text as the "appid" element carries it: optional leading blanks
// and sign, then decimal digits; 0 when there are none. Clamped to the int range.
int parseAppId(const std::string& text);

class XMLParser : public engine::Object, public engine::SaxDelegate {
public:
    // A parser filled from the file (found through the search paths) or from the text; nullptr
    // when the file is missing or the document is not well-formed.
    static XMLParser* parseWithFile(const std::string& fileName);
    static XMLParser* parseWithString(const std::string& text);

    // Parse into this parser, appending to what it already holds. False when the file is missing
    // or the document is malformed; the gifts completed before the error stay.
    bool initWithFile(const std::string& fileName);
    bool initWithString(const std::string& text);

    // The apps read so far, in document order.
    std::vector<appDetail> getInfo() const { return apps_; }

    void startElement(const std::string& name, const engine::XmlAttributes& attributes) override;
    void endElement(const std::string& name) override;
    void text(const std::string& text) override;

private:
    // Stores the collected text in the field the element names; other elements change nothing.
    void applyField(const std::string& element, const std::string& value);

    std::vector<appDetail> apps_;
    std::string currentElement_;  // the element most recently started
    appDetail currentApp_;
    // The text of currentElement_ while it is the innermost open element.
    std::string currentText_;
    bool collecting_ = false;
    bool sawText_ = false;
};
