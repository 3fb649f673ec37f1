/*
 * Reads the arguments once from left to right and stops at the first mistake or help request.
 * Small helpers turn text into a number or into nothing, and the parser turns nothing into a
 * message that ends with the usage text. Options are handed back only after a full pass, so no
 * half-read set gets out. A repeated option overwrites its earlier value.
 */
#include "desktop/runner_options.h"

#include <charconv>
#include <cmath>
#include <string_view>

namespace desktop {
namespace {

// The whole text has to be the number: "12x" stops at the x and is refused, as are an empty text,
// a sign and a value too large for 64 bits. Zero is refused too, because frames count from 1.
std::optional<std::uint64_t> parseCount(std::string_view text) {
    std::uint64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || value == 0) return {};
    return value;
}

// Zero is a valid time here, unlike in parseCount. from_chars also reads "inf" and "nan" as
// numbers, so the finite check has to follow it.
std::optional<double> parseSeconds(std::string_view text) {
    double value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return {};
    if (!std::isfinite(value) || value < 0) return {};
    return value;
}

// Splits at the first x, so "360x640x2" fails on its second half, "640x2". Both outputs are
// written only once both halves hold, and the upper bound keeps the casts to int in range.
bool parseWindowSize(std::string_view text, int& width, int& height) {
    std::size_t x = text.find('x');
    if (x == std::string_view::npos) return false;
    auto w = parseCount(text.substr(0, x));
    auto h = parseCount(text.substr(x + 1));
    if (!w || !h || *w > 16384 || *h > 16384) return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

}  // namespace

const char* runnerUsage() {
    return "options:\n"
           "  --headless              run without a window (default: a window when a display\n"
           "                          answers, headless otherwise)\n"
           "  --frames N              stop after N frames (default: in a window, when it is\n"
           "                          closed; headless, after the screenshot or 60 frames)\n"
           "  --seconds S             stop after S seconds of frame time (default: as --frames)\n"
           "  --screenshot-frame N    write a screenshot after frame N (default: none)\n"
           "  --screenshot-at S       write a screenshot once S seconds have passed\n"
           "                          (default: none)\n"
           "  --screenshot PATH       screenshot file (default: screenshot.png); given alone,\n"
           "                          the last frame is written\n"
           "  --fixed-step            exact 1/60 s frames, as fast as possible (default: real\n"
           "                          time in a window; headless always steps exactly)\n"
           "  --window WxH            starting window size (default: 360x640)\n";
}

ParsedOptions parseRunnerOptions(int argc, const char* const* argv) {
    RunnerOptions options;
    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Moves i on to the value, so the loop does not read it again as an option. The next
        // argument is taken whatever it looks like: "--frames --headless" fails because
        // "--headless" is no count.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return {};
            return std::string_view(argv[++i]);
        };
        auto fail = [&](const char* what) {
            return ParsedOptions{{}, std::string(arg) + ": " + what + "\n" + runnerUsage(), false};
        };
        // Help ends the pass at once, so later arguments go unread, but a mistake before it is
        // reported instead.
        if (arg == "--help" || arg == "-h") return {{}, runnerUsage(), true};
        if (arg == "--headless") {
            options.headless = true;
        } else if (arg == "--fixed-step") {
            options.fixedStep = true;
        } else if (arg == "--frames" || arg == "--screenshot-frame") {
            auto text = value();
            auto count = text ? parseCount(*text) : std::nullopt;
            if (!count) return fail("needs a frame count of 1 or more");
            (arg == "--frames" ? options.frames : options.screenshotFrame) = count;
        } else if (arg == "--seconds" || arg == "--screenshot-at") {
            auto text = value();
            auto seconds = text ? parseSeconds(*text) : std::nullopt;
            if (!seconds) return fail("needs a time in seconds, 0 or more");
            (arg == "--seconds" ? options.seconds : options.screenshotAt) = seconds;
        } else if (arg == "--screenshot") {
            auto text = value();
            if (!text || text->empty()) return fail("needs a file path");
            options.screenshotPath = std::string(*text);
        } else if (arg == "--window") {
            auto text = value();
            if (!text || !parseWindowSize(*text, options.windowWidth, options.windowHeight)) {
                return fail("needs a size like 360x640");
            }
        } else {
            return fail("unknown option");
        }
    }
    return {options, "", false};
}

}  // namespace desktop
