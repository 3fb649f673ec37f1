// Feeds arbitrary bytes to the SAX parser, once whole and once split at a point chosen by the
// input, and checks that both agree: same verdict, and the same events when the document is
// well formed. Crashes, hangs and sanitizer reports are the other findings.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/base/log.h"
#include "engine/services/sax_parser.h"

namespace {

class Recorder : public engine::SaxDelegate {
public:
    void startElement(const std::string& name, const engine::XmlAttributes& attributes) override {
        events += '<';
        events += name;
        for (const auto& [key, value] : attributes) events += ' ' + key + '=' + value;
        events += '\n';
    }
    void endElement(const std::string& name) override { events += "</" + name + '\n'; }
    void text(const std::string& text) override { events += '[' + text + "]\n"; }
    std::string events;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::setEcho(false);
    engine::Log::clear();
    std::string_view input(reinterpret_cast<const char*>(data), size);

    Recorder whole;
    bool wholeOk = engine::SaxParser(whole).parse(input);

    Recorder split;
    engine::SaxParser parser(split);
    parser.begin();
    std::size_t cut = size == 0 ? 0 : data[0] % (size + 1);
    bool splitOk = parser.feed(input.substr(0, cut), false) && parser.feed(input.substr(cut), true);

    if (wholeOk != splitOk) std::abort();
    if (wholeOk && whole.events != split.events) std::abort();
    engine::Log::clear();
    return 0;
}
