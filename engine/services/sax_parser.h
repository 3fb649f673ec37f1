#pragma once
// An event-driven (SAX) XML reader on expat.
//
// The delegate hears, in document order: the start of each element with its attributes, each
// run of text, and the end of each element. A run of text (the characters between two tags,
// with entities and character references decoded) is delivered whole in one call, even when
// it was split across the buffers fed in. A run made only of whitespace (space, tab, CR, LF)
// is not reported, whether it lies between elements or is an element's whole content, so
// indentation never reaches the delegate. CDATA sections count as text of their run; comments
// and processing instructions are skipped without splitting a run.
//
// Malformed input makes the parse fail: it returns false and logs
// "xml: <source>:<line>:<column>: <reason>". Events before the error have been delivered.
// External entities are never loaded.

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

using XmlAttributes = std::vector<std::pair<std::string, std::string>>;

class SaxDelegate {
public:
    virtual ~SaxDelegate() = default;
    virtual void startElement(const std::string& name, const XmlAttributes& attributes) = 0;
    virtual void endElement(const std::string& name) = 0;
    virtual void text(const std::string& text) = 0;
};

class SaxParser {
public:
    explicit SaxParser(SaxDelegate& delegate);
    ~SaxParser();
    SaxParser(const SaxParser&) = delete;
    SaxParser& operator=(const SaxParser&) = delete;

    // Parses a whole document in memory. `source` names it in the error line.
    bool parse(std::string_view document, std::string_view source = "buffer");
    // Parses a file read from disk in pieces. A file that cannot be read fails (logged).
    bool parseFile(const std::string& path);

    // Feeding by hand: any number of feed() calls, the last with isFinal = true. Returns false
    // from the first error on. begin() starts a new document.
    void begin(std::string_view source = "buffer");
    bool feed(std::string_view chunk, bool isFinal);

private:
    struct State;
    State* state_;
};

}  // namespace engine
