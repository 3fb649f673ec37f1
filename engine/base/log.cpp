/*
 * Formats log lines and hands them to append, which echoes them to standard error if enabled and
 * stores them in one shared, mutex-guarded state.
 */
#include "engine/base/log.h"

#include <cstdarg>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {

struct LogState {
    std::mutex mutex;
    std::vector<std::string> lines;
    bool echo = true;
};

LogState& state() {
    // Built on first use, so logging works even during static initialisation.
    static LogState s;
    return s;
}

void append(std::string line) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    // Echoing under the same lock keeps both outputs in the same order.
    if (s.echo) std::fprintf(stderr, "%s\n", line.c_str());
    s.lines.push_back(std::move(line));
}

}  // namespace

void log(const char* format, ...) {
    va_list args;
    va_start(args, format);
    va_list copy;
    // The first vsnprintf only measures and uses up its argument list, so it gets a copy.
    va_copy(copy, args);
    int length = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    std::string line(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // The extra byte is the terminator, which lands on the string's own. A formatting error leaves
    // an empty line.
    if (length > 0) std::vsnprintf(line.data(), line.size() + 1, format, args);
    va_end(args);
    append(std::move(line));
}

void logMissingAsset(std::string_view kind, std::string_view name) {
    std::string line = "missing asset: ";
    line.append(kind).append(" ").append(name);
    append(std::move(line));
}

const std::vector<std::string>& Log::lines() {
    return state().lines;
}

void Log::clear() {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.lines.clear();
}

int Log::count(std::string_view text) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    int n = 0;
    // Counts lines, not occurrences; an empty text matches every line.
    for (const auto& line : s.lines) n += line.find(text) != std::string::npos ? 1 : 0;
    return n;
}

void Log::setEcho(bool echo) {
    auto& s = state();
    std::lock_guard lock(s.mutex);
    s.echo = echo;
}

}  // namespace engine
