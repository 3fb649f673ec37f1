#include "engine/base/shared_library.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // Local: the library's symbols do not take part in resolving anyone else's.
        handle_ = dlopen(name, RTLD_NOW | RTLD_LOCAL);
        if (handle_) return;
        const char* reason = dlerror();
        error_ = reason ? reason : std::string("cannot open ") + name;
    }
}

void* SharedLibrary::symbol(const char* name) {
    if (!handle_) return nullptr;
    dlerror();
    void* found = dlsym(handle_, name);
    if (!found) {
        const char* reason = dlerror();
        error_ = reason ? reason : std::string("no symbol ") + name;
    }
    return found;
}

}  // namespace engine
