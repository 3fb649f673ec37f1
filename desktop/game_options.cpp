/*
 * Splits the command line in two: the options known here fill a GameOptions, and everything else
 * is passed on, in order, as the runner's arguments. A bad value stops the parse at once with a
 * one-line message, while a help request lets it go on and ends it with the usage text. In both
 * cases the options stay empty, which is how the caller knows not to start the game. A data folder
 * that was not named is filled in last, from the environment.
 */
#include "desktop/game_options.h"

#include <charconv>
#include <string_view>

namespace desktop {
namespace {

constexpr const char* kDataFolderName = "monster-link";

// Splits at the first colon, so "5:2" gives afterFrame 5 and value 2. The result is empty unless
// both halves are whole numbers within their limits.
std::optional<ScheduledReport> parseReport(std::string_view text, ScheduledReport::Kind kind) {
    std::size_t colon = text.find(':');
    if (colon == std::string_view::npos) return {};
    ScheduledReport report;
    report.kind = kind;
    std::string_view frame = text.substr(0, colon);
    std::string_view value = text.substr(colon + 1);
    auto [frameEnd, frameError] =
        std::from_chars(frame.data(), frame.data() + frame.size(), report.afterFrame);
    auto [valueEnd, valueError] =
        std::from_chars(value.data(), value.data() + value.size(), report.value);
    // from_chars stops without an error at the first character it cannot use, so the end pointers
    // must be checked too: "5x:1" reads 5 but stops at the x and is refused, and so is "5:1:2" at
    // its second colon. A number too large for its type comes back as an error. Frame 0 is refused
    // because frames are counted from 1, so such a report would never be made.
    if (frameError != std::errc() || frameEnd != frame.data() + frame.size() ||
        valueError != std::errc() || valueEnd != value.data() + value.size() || frame.empty() ||
        value.empty() || report.afterFrame == 0) {
        return {};
    }
    // The host sells two packs and shows two kinds of video.
    if (report.value != 1 && report.value != 2) return {};
    return report;
}

}  // namespace

std::string gameUsage(const std::string& defaultAssetDirectory,
                      const std::string& defaultDataDirectory) {
    return "game options:\n"
           "  --assets DIR            the asset pack (default: " +
           defaultAssetDirectory +
           ")\n"
           "  --data DIR              where the game keeps its state (default: " +
           defaultDataDirectory +
           ")\n"
           "  --offline               the host says the network is down (default: it is up)\n"
           "  --answer-requests       the host grants every purchase and video at once\n"
           "                          (default: only the keys and the two options below do)\n"
           "  --purchase-at F:PACK    report purchase PACK (1 or 2) after frame F (repeatable)\n"
           "  --video-at F:KIND       report video KIND (1 or 2) watched after frame F\n"
           "                          (repeatable)\n"
           "  --level N               open level N (1 to 120) once the home screen is reached\n"
           "  --social-login          log in to the social network after the first frame\n"
           "                          (default: the game's own screens log in)\n"
           "in a window, keys 1 and 2 report a purchase, V and D a watched video (1 and 2)\n"
           "\n"
           "The game's state (hearts, diamonds, levels won, switches) lives in the data folder:\n"
           "a second run continues the same save. To start a fresh game, name a new or empty\n"
           "folder with --data. One running copy of the game uses a data folder at a time.\n";
}

std::string defaultDataDirectory(const engine::EnvironmentLookup& environment) {
    // A relative XDG_DATA_HOME is passed over, as the XDG base directory specification asks, and
    // the choice falls to HOME.
    if (auto data = environment("XDG_DATA_HOME"); data && !data->empty() && data->front() == '/') {
        return *data + "/" + kDataFolderName;
    }
    if (auto home = environment("HOME"); home && !home->empty()) {
        return *home + "/.local/share/" + kDataFolderName;
    }
    return std::string(kDataFolderName) + "-data";
}

ParsedGameOptions parseGameOptions(int argc, const char* const* argv,
                                   const std::string& defaultAssetDirectory,
                                   const engine::EnvironmentLookup& environment) {
    GameOptions options;
    options.assetDirectory = defaultAssetDirectory;
    ParsedGameOptions parsed;
    // The program name keeps its place at index 0, so this list has the layout of an argv and can
    // be handed to the runner's parser as one. With an argc of 0 a fixed name fills the slot.
    parsed.runnerArguments.emplace_back(argc > 0 ? argv[0] : "monster_link");

    for (int i = 1; i < argc; ++i) {
        std::string_view arg = argv[i];
        // Takes the next argument as the option's value. It advances the loop's own i, so the
        // value is not read again as an option; at the end of the line it returns empty and leaves
        // i alone.
        auto value = [&]() -> std::optional<std::string_view> {
            if (i + 1 >= argc) return {};
            return std::string_view(argv[++i]);
        };
        // Returns a copy of parsed whose options were never set, which ends the parse at the first
        // bad value.
        auto fail = [&](const char* what) {
            parsed.message = std::string(arg) + ": " + what + "\n";
            return parsed;
        };
        if (arg == "--help" || arg == "-h") {
            parsed.helpAsked = true;
            parsed.runnerArguments.emplace_back(arg);
            continue;
        }
        if (arg == "--assets" || arg == "--data") {
            auto text = value();
            // Refusing an empty name as well as a missing one means that an empty dataDirectory
            // after the loop can only come from a line without --data.
            if (!text || text->empty()) return fail("needs a folder");
            (arg == "--assets" ? options.assetDirectory : options.dataDirectory) =
                std::string(*text);
        } else if (arg == "--offline") {
            options.offline = true;
        } else if (arg == "--answer-requests") {
            options.answerRequests = true;
        } else if (arg == "--social-login") {
            options.socialLogin = true;
        } else if (arg == "--level") {
            auto text = value();
            int level = 0;
            std::string digits = text ? std::string(*text) : std::string();
            // At most three digits reach stoi, so it can neither throw nor overflow. Anything else
            // leaves level at 0, and the range check below refuses it together with "0" and "121";
            // "007" is accepted as 7.
            bool number = !digits.empty() && digits.size() <= 3 &&
                          digits.find_first_not_of("0123456789") == std::string::npos;
            if (number) level = std::stoi(digits);
            if (level < 1 || level > 120) return fail("needs a level from 1 to 120");
            options.startLevel = level;
        } else if (arg == "--purchase-at" || arg == "--video-at") {
            auto kind = arg == "--purchase-at" ? ScheduledReport::Kind::purchase
                                               : ScheduledReport::Kind::video;
            auto text = value();
            auto report = text ? parseReport(*text, kind) : std::nullopt;
            if (!report)
                return fail("needs FRAME:VALUE with a frame of 1 or more and a value of 1 or 2");
            // Reports are kept in the order given and repeats are not merged, so the same one
            // named twice is made twice.
            options.reports.push_back(*report);
        } else {
            // Arguments not known here are passed on unjudged, values included: "--frames 10"
            // becomes two entries.
            parsed.runnerArguments.emplace_back(arg);
        }
    }
    if (parsed.helpAsked) {
        parsed.message = gameUsage(defaultAssetDirectory, defaultDataDirectory(environment));
        return parsed;
    }
    if (options.dataDirectory.empty()) options.dataDirectory = defaultDataDirectory(environment);
    parsed.options = std::move(options);
    return parsed;
}

}  // namespace desktop
