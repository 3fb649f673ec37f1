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

}  // namespace engine
