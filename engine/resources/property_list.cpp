/*
 * Turns property-list XML into a tree of values and answers lookups on it. Expat calls Reader's
 * start, text and end as it meets tags and characters; open containers wait on a stack, and each
 * finished value is delivered to the container around it or becomes the root. The first fault is
 * kept in error_, which makes the later callbacks do nothing and ends the feeding loop. Only after
 * finish has accepted the result is the root moved out to the caller.
 */
#include "engine/resources/property_list.h"

#include <expat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "engine/base/log.h"
#include "engine/resources/file_system.h"

namespace engine {

// Searches in file order, so the first of two equal keys wins. The pointer is into this value's
// own entries and is good only while they stay unchanged.
const PropertyListValue* PropertyListValue::find(std::string_view key) const {
    for (const auto& entry : entries_) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

// Missing keys and containers both give the shared null, which is static so that the returned
// reference stays valid.
const Variant& PropertyListValue::scalarAt(std::string_view key) const {
    static const Variant null;
    const PropertyListValue* value = find(key);
    return value && value->isScalar() ? value->scalar() : null;
}

ValueMap PropertyListValue::toValueMap() const {
    ValueMap map;
    for (const auto& entry : entries_) {
        // Nested containers are left out. Assignment lets the last of two equal keys win, unlike
        // find.
        if (entry.second.isScalar()) map[entry.first] = entry.second.scalar();
    }
    return map;
}

namespace {

enum class Element { Plist, Dict, Array, Key, String, Integer, Real, True, False, Unknown };

// Dates and data come out as plain strings, with their text left as written. Names match by exact
// case.
Element elementOf(const char* name) {
    static const std::pair<const char*, Element> names[] = {
        {"plist", Element::Plist}, {"dict", Element::Dict},     {"array", Element::Array},
        {"key", Element::Key},     {"string", Element::String}, {"integer", Element::Integer},
        {"real", Element::Real},   {"true", Element::True},     {"false", Element::False},
        {"date", Element::String}, {"data", Element::String}};
    for (const auto& [text, element] : names) {
        if (std::strcmp(name, text) == 0) return element;
    }
    return Element::Unknown;
}

// Builds the tree with an explicit stack, so nesting costs no native stack.
class Reader {
public:
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }
    std::optional<PropertyListValue>& root() { return root_; }

    void start(const char* name) {
        if (failed()) return;
        Element element = elementOf(name);
        text_.clear();
        if (element == Element::Unknown) return fail(std::string("unknown element ") + name);
        if (element == Element::Plist) {
            // The wrapper may come once and only outermost, but it is not required: a bare dict as
            // the document element parses as well.
            if (sawPlist_ || !stack_.empty() || inText_) return fail("misplaced plist");
            sawPlist_ = true;
            return;
        }
        if (inText_) return fail("element inside a text value");
        if (element == Element::Key) {
            // A second key before the first has its value is refused here too.
            if (stack_.empty() || !stack_.back().value.isDict() || stack_.back().hasKey) {
                return fail("key outside a dict");
            }
            inText_ = true;
            return;
        }
        if (element == Element::Dict || element == Element::Array) {
            // Only containers count towards the depth; a scalar inside the deepest one is still
            // accepted.
            if (static_cast<int>(stack_.size()) >= kMaxPropertyListDepth) return fail("too deep");
            if (!canTakeValue()) return fail("value without a key");
            stack_.push_back(
                {element == Element::Dict ? PropertyListValue::dict() : PropertyListValue::array(),
                 pendingKey(), false, ""});
            return;
        }
        if (!canTakeValue()) return fail("value without a key");
        // Set for true and false as well, so an element inside them is refused; any text there is
        // collected but not used.
        inText_ = true;
    }

    void end(const char* name) {
        if (failed()) return;
        Element element = elementOf(name);
        switch (element) {
            case Element::Plist:
                return;
            case Element::Key:
                inText_ = false;
                stack_.back().key = text_;
                stack_.back().hasKey = true;
                return;
            case Element::Dict:
            case Element::Array: {
                if (stack_.empty()) return fail("unbalanced container");
                // The frame leaves the stack before delivery, because deliver puts the value into
                // whatever is then on top, which must be the parent.
                Frame frame = std::move(stack_.back());
                stack_.pop_back();
                if (frame.value.isDict() && frame.hasKey) return fail("key without a value");
                return deliver(std::move(frame.value), std::move(frame.keyInParent));
            }
            default:
                break;
        }
        inText_ = false;
        Variant scalar;
        switch (element) {
            case Element::String:
                scalar = Variant(text_);
                break;
            case Element::Integer: {
                // strtoll sets errno on overflow but never clears it, so an old ERANGE would
                // otherwise fail a good number. When no digits are found, as in an empty element,
                // end stays at the start of the text.
                errno = 0;
                char* end = nullptr;
                long long value = std::strtoll(text_.c_str(), &end, 10);
                if (end == text_.c_str() || errno == ERANGE) return fail("bad integer " + text_);
                scalar = Variant(value);
                break;
            }
            case Element::Real: {
                char* end = nullptr;
                double value = std::strtod(text_.c_str(), &end);
                if (end == text_.c_str()) return fail("bad real " + text_);
                scalar = Variant(value);
                break;
            }
            case Element::True:
                scalar = Variant(true);
                break;
            case Element::False:
                scalar = Variant(false);
                break;
            default:
                return fail("unexpected element");
        }
        deliver(PropertyListValue(std::move(scalar)), pendingKey());
    }

    void text(const char* data, int length) {
        // Drops the white space between elements. Expat may hand over one run of text in several
        // pieces, so they are appended.
        if (failed() || !inText_) return;
        text_.append(data, static_cast<std::size_t>(length));
    }

    void fail(std::string error) {
        // The first fault is the one reported. failed() tests for a non-empty message, so an empty
        // one would not count as a failure.
        if (error_.empty()) error_ = std::move(error);
    }

    bool finish() {
        if (failed()) return false;
        if (!stack_.empty()) {
            fail("unclosed container");
            return false;
        }
        if (!root_) {
            fail("no value");
            return false;
        }
        return true;
    }

private:
    // An open container. hasKey and key hold a dict's key still waiting for its value; keyInParent
    // is where the container itself will go.
    struct Frame {
        PropertyListValue value;
        std::string keyInParent;
        bool hasKey = false;
        std::string key;
    };

    // At the top level there is room for one value only; a dict needs a waiting key, an array
    // takes any number.
    bool canTakeValue() const {
        if (stack_.empty()) return !root_;
        const Frame& top = stack_.back();
        return top.value.isArray() || top.hasKey;
    }

    // The key the next value of the innermost dict goes under ("" inside an array).
    std::string pendingKey() {
        if (stack_.empty() || !stack_.back().value.isDict()) return "";
        // Using up the key here makes the dict demand a new one before its next value. Callers
        // check canTakeValue first, since this would clear that answer.
        stack_.back().hasKey = false;
        return std::move(stack_.back().key);
    }

    void deliver(PropertyListValue value, std::string key) {
        if (stack_.empty()) {
            root_ = std::move(value);
            return;
        }
        Frame& top = stack_.back();
        if (top.value.isDict()) {
            top.value.entries().emplace_back(std::move(key), std::move(value));
        } else {
            top.value.items().push_back(std::move(value));
        }
    }

    std::vector<Frame> stack_;
    std::optional<PropertyListValue> root_;
    std::string text_;
    std::string error_;
    bool inText_ = false;
    bool sawPlist_ = false;
};

}  // namespace

std::optional<PropertyListValue> parsePropertyList(std::string_view xml, std::string* error) {
    Reader reader;
    // The encoding given here overrides the one the document declares.
    XML_Parser parser = XML_ParserCreate("UTF-8");
    if (!parser) {
        if (error) *error = "out of memory";
        return std::nullopt;
    }
    XML_SetUserData(parser, &reader);
    XML_SetElementHandler(
        parser,
        [](void* user, const XML_Char* name, const XML_Char**) {
            static_cast<Reader*>(user)->start(name);
        },
        [](void* user, const XML_Char* name) { static_cast<Reader*>(user)->end(name); });
    XML_SetCharacterDataHandler(parser, [](void* user, const XML_Char* data, int length) {
        static_cast<Reader*>(user)->text(data, length);
    });
    bool parsed = true;
    std::size_t offset = 0;
    // Fed in chunks, since expat takes an int length.
    constexpr std::size_t kChunk = 1 << 20;
    // The body runs at least once, so empty text still reaches expat as a final chunk and is
    // reported as bad XML. A text of 2.5 times kChunk goes in as three pieces, with only the third
    // marked last.
    do {
        std::size_t length = std::min(kChunk, xml.size() - offset);
        bool last = offset + length == xml.size();
        if (XML_Parse(parser, xml.data() + offset, static_cast<int>(length), last) ==
            XML_STATUS_ERROR) {
            // The line number and error code are read from the parser, so this has to come before
            // it is freed.
            reader.fail(std::string("bad XML at line ") +
                        std::to_string(XML_GetCurrentLineNumber(parser)) + ": " +
                        XML_ErrorString(XML_GetErrorCode(parser)));
            parsed = false;
            break;
        }
        offset += length;
        if (reader.failed()) break;
    } while (offset < xml.size());
    XML_ParserFree(parser);
    if (!parsed || !reader.finish()) {
        if (error) *error = reader.error();
        return std::nullopt;
    }
    return std::move(reader.root());
}

// A file that cannot be read and one that cannot be parsed both give nothing, each with its own
// log message; kind is used only for the first.
std::optional<PropertyListValue> loadPropertyList(const std::string& name, std::string_view kind) {
    auto text = FileSystem::instance().readText(name);
    if (!text) {
        logMissingAsset(kind, name);
        return std::nullopt;
    }
    std::string error;
    auto value = parsePropertyList(*text, &error);
    if (!value) log("bad property list %s: %s", name.c_str(), error.c_str());
    return value;
}

}  // namespace engine
