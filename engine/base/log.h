#pragma once
// The engine's log: printf-style lines, UTF-8, written to standard error and kept in memory so
// that tests can read what was logged.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

#if defined(__GNUC__)
#define ENGINE_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define ENGINE_PRINTF(fmt, args)
#endif

// Logs one line (a trailing newline is not needed).
void log(const char* format, ...) ENGINE_PRINTF(1, 2);

// Logs "missing asset: <kind> <name>", the line every lookup of an absent asset writes.
void logMissingAsset(std::string_view kind, std::string_view name);

class Log {
public:
    // Every line logged since the last clear.
    static const std::vector<std::string>& lines();
    static void clear();
    // How many lines contain the given text.
    static int count(std::string_view text);
    static bool contains(std::string_view text) { return count(text) > 0; }
    // Standard error is on by default; the test harness turns it off to keep test output short.
    static void setEcho(bool echo);
};

}  // namespace engine
