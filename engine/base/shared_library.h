#pragma once
// A shared library opened while the program runs, for the parts of the platform that many runs
// never use (the network client, the sound device, the window). Linking them would load about
// ninety libraries at every start, headless runs and tests included; opened on first use, a run
// that never touches them never pays for them. A library, once open, stays open: threads and
// call-backs it started may still be running when its user goes away.

#include <initializer_list>
#include <string>

namespace engine {

class SharedLibrary {
public:
    // The first of `names` (sonames, tried in order) that opens, or a library whose `isOpen()`
    // is false with the loader's reason in `error()`.
    explicit SharedLibrary(std::initializer_list<const char*> names);

    bool isOpen() const { return handle_ != nullptr; }
    const std::string& error() const { return error_; }

    // Sets `function` to the library's symbol `name`; false (and the reason in `error()`) when
    // the library is not open or lacks it.
    template <class Function>
    bool bind(Function*& function, const char* name) {
        function = reinterpret_cast<Function*>(symbol(name));
        return function != nullptr;
    }

private:
    void* symbol(const char* name);

    void* handle_ = nullptr;
    std::string error_;
};

// A library with the table of the functions its user calls, bound when made. Made once and never
// destroyed (threads of its user may outlive the program's statics).
template <class Functions>
class LibraryTable {
public:
    // `bind(library, functions)` fills the table and says whether every function was found.
    template <class Bind>
    LibraryTable(std::initializer_list<const char*> names, Bind bind) : library_(names) {
        complete_ = library_.isOpen() && bind(library_, functions_);
    }

    // The table, or nullptr with "cannot open <what>: <reason>" in `error`.
    const Functions* functions(const char* what, std::string* error) const {
        if (complete_) return &functions_;
        if (error) *error = std::string("cannot open ") + what + ": " + library_.error();
        return nullptr;
    }

private:
    SharedLibrary library_;
    Functions functions_;
    bool complete_ = false;
};

// The table of `Functions` from the first of `names` that opens, bound by `bind` on the first
// call (from any thread, once for each table type) and kept for the program's life; nullptr
// with "cannot open <what>: <reason>" in `error` when it cannot be opened.
template <class Functions, class Bind>
const Functions* openLibraryOnce(std::initializer_list<const char*> names, const char* what,
                                 std::string* error, Bind bind) {
    static const auto* table = new LibraryTable<Functions>(names, bind);
    return table->functions(what, error);
}

}  // namespace engine

// Tables of functions named by an X-list, X(name, ...) for each function. A member for each name,
// of the type the library's own header gives prefix##name, so that calls through the table are
// checked as if the library were linked:
#define ENGINE_LIBRARY_FUNCTION(name, prefix) decltype(&::prefix##name) name = nullptr;
// And in a bind function, the member bound to the symbol prefix##name; `bound` turns false when
// one is missing (the others are bound all the same).
#define ENGINE_LIBRARY_BIND(name, prefix, library, table, bound) \
    bound = (library).bind((table).name, #prefix #name) && bound;
// And the bind function of such a table: binds every member, each to its symbol prefix##name,
// and says whether all were found.
#define ENGINE_LIBRARY_BIND_ALL(list, prefix)                                  \
    [](::engine::SharedLibrary& library, auto& table) {                        \
        bool bound = true;                                                     \
        list(ENGINE_LIBRARY_BIND, prefix, library, table, bound) return bound; \
    }
