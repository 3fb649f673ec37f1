/*
 * Drives expat through three static callbacks that get the State back as user data and pass events
 * to the delegate. Text gathers in pendingText and is handed over just before the next start or
 * end of an element, which keeps events in document order. Both parse() and parseFile() run
 * through begin() and feed(); after an error feed() refuses input until begin() makes a new
 * parser.
 */
#include "engine/services/sax_parser.h"

#include <expat.h>

#include <algorithm>
#include <cstdio>
#include <memory>

#include "engine/base/log.h"

namespace engine {

struct SaxParser::State {
    // Held by reference, so the delegate must outlive the parser.
    SaxDelegate& delegate;
    XML_Parser parser = nullptr;
    std::string source;
    std::string pendingText;
    XmlAttributes attributes;
    std::string name;
    bool failed = false;

    explicit State(SaxDelegate& d) : delegate(d) {}
    ~State() {
        if (parser) XML_ParserFree(parser);
    }

    // Whitespace only decides whether a run is dropped, nothing is trimmed: " a " is delivered
    // with both spaces.
    void flushText() {
        if (pendingText.empty()) return;
        bool onlyWhitespace = pendingText.find_first_not_of(" \t\r\n") == std::string::npos;
        if (!onlyWhitespace) delegate.text(pendingText);
        pendingText.clear();
    }

    static void XMLCALL onStart(void* user, const XML_Char* name, const XML_Char** attributes) {
        auto* self = static_cast<State*>(user);
        self->flushText();
        self->attributes.clear();
        // Expat passes names and values alternating in one array that ends in null, so two
        // attributes fill slots 0 to 3 and the loop stops at 4.
        for (int i = 0; attributes[i] && attributes[i + 1]; i += 2) {
            self->attributes.emplace_back(attributes[i], attributes[i + 1]);
        }
        self->name = name;
        self->delegate.startElement(self->name, self->attributes);
    }

    static void XMLCALL onEnd(void* user, const XML_Char* name) {
        auto* self = static_cast<State*>(user);
        self->flushText();
        self->name = name;
        self->delegate.endElement(self->name);
    }

    static void XMLCALL onText(void* user, const XML_Char* text, int length) {
        // Expat may cut a run at a buffer edge, a line break or an entity, so the pieces are
        // joined here. The text has no closing null, hence the length.
        static_cast<State*>(user)->pendingText.append(text, static_cast<std::size_t>(length));
    }

    void reset(std::string_view newSource) {
        if (parser) XML_ParserFree(parser);
        parser = XML_ParserCreate("UTF-8");
        XML_SetUserData(parser, this);
        XML_SetElementHandler(parser, onStart, onEnd);
        XML_SetCharacterDataHandler(parser, onText);
        // Never fetch anything named by the document.
        XML_SetParamEntityParsing(parser, XML_PARAM_ENTITY_PARSING_NEVER);
        source = newSource;
        pendingText.clear();
        failed = false;
    }
};

SaxParser::SaxParser(SaxDelegate& delegate) : state_(new State(delegate)) {
    state_->reset("buffer");
}

SaxParser::~SaxParser() {
    delete state_;
}

void SaxParser::begin(std::string_view source) {
    state_->reset(source);
}

bool SaxParser::feed(std::string_view chunk, bool isFinal) {
    State& s = *state_;
    if (s.failed) return false;
    // Expat takes an int length; large chunks go in int-sized pieces.
    constexpr std::size_t kPiece = 1u << 30;
    // The body runs once even for an empty chunk, because expat needs a final call to finish the
    // document. A file of exactly 65536 bytes ends this way: one full read, then an empty final
    // one.
    do {
        std::size_t size = std::min(chunk.size(), kPiece);
        bool last = isFinal && size == chunk.size();
        if (XML_Parse(s.parser, chunk.data(), static_cast<int>(size), last ? 1 : 0) ==
            XML_STATUS_ERROR) {
            s.failed = true;
            log("xml: %s:%lu:%lu: %s", s.source.c_str(),
                static_cast<unsigned long>(XML_GetCurrentLineNumber(s.parser)),
                static_cast<unsigned long>(XML_GetCurrentColumnNumber(s.parser) + 1),
                XML_ErrorString(XML_GetErrorCode(s.parser)));
            return false;
        }
        chunk.remove_prefix(size);
    } while (!chunk.empty());
    if (isFinal) s.flushText();
    return true;
}

bool SaxParser::parse(std::string_view document, std::string_view source) {
    begin(source);
    return feed(document, true);
}

bool SaxParser::parseFile(const std::string& path) {
    begin(path);
    std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"),
                                                         std::fclose);
    if (!file) {
        log("xml: cannot read %s", path.c_str());
        return false;
    }
    char buffer[64 * 1024];
    for (;;) {
        std::size_t got = std::fread(buffer, 1, sizeof buffer, file.get());
        bool atEnd = got < sizeof buffer;
        // A short read means either the end of the file or an error. This check comes before
        // feed() so that a broken read is not taken for the end of the document.
        if (atEnd && std::ferror(file.get())) {
            log("xml: cannot read %s", path.c_str());
            return false;
        }
        if (!feed(std::string_view(buffer, got), atEnd)) return false;
        if (atEnd) return true;
    }
}

}  // namespace engine
