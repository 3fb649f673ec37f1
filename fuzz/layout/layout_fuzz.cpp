// Feeds arbitrary bytes to the layout reader and, when they read as a layout, builds the node
// tree from them. Crashes, hangs, leaks and sanitizer reports are the findings.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/base/log.h"
#include "engine/base/object.h"
#include "engine/resources/layout_reader.h"
#include "engine/widgets/layout_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine::Log::setEcho(false);
    std::string_view text(reinterpret_cast<const char*>(data), size);
    auto document = engine::parseLayout(text);
    if (document) {
        engine::Node* root = engine::buildLayout(*document);
        if (!root) __builtin_trap();  // a document that reads must build
    }
    engine::ReleasePool::current().drain();
    engine::Log::clear();
    return 0;
}
