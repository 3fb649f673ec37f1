/*
 * Reads promoted apps from XML as a stream, without building a document tree. The static functions
 * create a parser and run one of the init methods, which passes the parser itself to the SAX
 * parser as its delegate. The callbacks then gather the text of the innermost element, put it in
 * the matching field of the current app and append that app when its gift closes.
 */
#include "game/core/promoted_apps_reader.h"

#include <cctype>
#include <climits>
#include <cstring>

#include "engine/base/log.h"
#include "engine/resources/file_system.h"

namespace {

constexpr const char* kGiftElement = "gift";

template <class Init>
XMLParser* makeParser(Init init) {
    // This function owns the new object until init has run. Failure releases it at once; success
    // hands it to autorelease, so a caller that keeps the parser needs its own reference.
    auto* parser = new XMLParser();
    if (!init(*parser)) {
        parser->release();
        return nullptr;
    }
    parser->autorelease();
    return parser;
}

}  // namespace

void appDetail::clear() {
    title.clear();
    icon_imagePath.clear();
    packagename.clear();
    appid = 0;
}

int parseAppId(const std::string& text) {
    // The cast to unsigned char is needed because isspace and isdigit are undefined for negative
    // char values. As an example, " -42abc" gives -42 and "+" gives 0.
    std::size_t i = 0;
    while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    long long value = 0;
    for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i) {
        value = value * 10 + (text[i] - '0');
        // Stops one above INT_MAX so that INT_MIN can still be reached after the sign is applied,
        // and so that a long run of digits cannot overflow value.
        if (value > static_cast<long long>(INT_MAX) + 1)
            value = static_cast<long long>(INT_MAX) + 1;
    }
    if (negative) value = -value;
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

XMLParser* XMLParser::parseWithFile(const std::string& fileName) {
    return makeParser([&](XMLParser& parser) { return parser.initWithFile(fileName); });
}

XMLParser* XMLParser::parseWithString(const std::string& text) {
    return makeParser([&](XMLParser& parser) { return parser.initWithString(text); });
}

bool XMLParser::initWithFile(const std::string& fileName) {
    const std::string path = engine::FileSystem::instance().fullPathFor(fileName);
    if (path.empty()) {
        engine::logMissingAsset("file", fileName);
        return false;
    }
    engine::SaxParser parser(*this);
    return parser.parseFile(path);
}

bool XMLParser::initWithString(const std::string& text) {
    engine::SaxParser parser(*this);
    // The document ends at the first zero byte, as a C string would.
    return parser.parse(std::string_view(text.c_str(), std::strlen(text.c_str())));
}

void XMLParser::startElement(const std::string& name, const engine::XmlAttributes&) {
    // A field's text that comes before a child element of the field is still the field's.
    if (collecting_ && sawText_) applyField(currentElement_, currentText_);
    currentElement_ = name;
    currentText_.clear();
    collecting_ = true;
    sawText_ = false;
    // Each gift starts from an empty record, whatever came before it.
    if (name == kGiftElement) currentApp_.clear();
}

void XMLParser::text(const std::string& text) {
    // In "<title>A<b>x</b>C</title>", A is stored when b starts, x belongs to b, and C is dropped
    // here because the end of b stopped the collecting.
    if (!collecting_) return;
    currentText_ += text;
    sawText_ = true;
}

void XMLParser::endElement(const std::string& name) {
    if (collecting_ && name == currentElement_ && sawText_) applyField(name, currentText_);
    // Cleared at the end of any element, so blanks between a closed field and the next tag are
    // ignored.
    collecting_ = false;
    if (name == kGiftElement) {
        apps_.push_back(currentApp_);
        currentApp_.clear();
    }
}

// Looks at the element name, not at its parent. A title outside a gift also lands in currentApp_,
// but the next gift start clears it.
void XMLParser::applyField(const std::string& element, const std::string& value) {
    if (element == "title") {
        currentApp_.title = value;
    } else if (element == "icon_imagePath") {
        currentApp_.icon_imagePath = value;
    } else if (element == "packagename") {
        currentApp_.packagename = value;
    } else if (element == "appid") {
        currentApp_.appid = parseAppId(value);
    }
}
