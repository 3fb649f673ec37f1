#pragma once
// A SAX delegate that writes every event as one line, so whole event streams compare as text.

#include <string>

#include "engine/services/sax_parser.h"

namespace engine::testing {

class XmlEventRecorder : public SaxDelegate {
public:
    void startElement(const std::string& name, const XmlAttributes& attributes) override {
        events += "<" + name;
        for (const auto& [key, value] : attributes) events += " " + key + "=" + value;
        events += ">\n";
    }
    void endElement(const std::string& name) override { events += "</" + name + ">\n"; }
    void text(const std::string& text) override { events += "[" + text + "]\n"; }

    std::string events;
};

}  // namespace engine::testing
