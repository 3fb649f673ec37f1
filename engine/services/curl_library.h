#pragma once
// libcurl, opened on the first request (engine/base/shared_library.h): a run that sends nothing
// never loads it and the thirty libraries it needs.

#include <curl/curl.h>

#include <string>

#include "engine/base/shared_library.h"

namespace engine {

// The functions the HTTP client calls, named as in curl.h without the "curl_" prefix (curl.h
// defines some of the prefixed names as macros).
// clang-format off
#define ENGINE_CURL_FUNCTIONS(X, ...)   \
    X(global_init, __VA_ARGS__)         \
    X(easy_init, __VA_ARGS__)           \
    X(easy_setopt, __VA_ARGS__)         \
    X(easy_getinfo, __VA_ARGS__)        \
    X(easy_cleanup, __VA_ARGS__)        \
    X(easy_strerror, __VA_ARGS__)       \
    X(slist_append, __VA_ARGS__)        \
    X(slist_free_all, __VA_ARGS__)      \
    X(multi_init, __VA_ARGS__)          \
    X(multi_cleanup, __VA_ARGS__)       \
    X(multi_wakeup, __VA_ARGS__)        \
    X(multi_add_handle, __VA_ARGS__)    \
    X(multi_remove_handle, __VA_ARGS__) \
    X(multi_perform, __VA_ARGS__)       \
    X(multi_info_read, __VA_ARGS__)     \
    X(multi_poll, __VA_ARGS__)
// clang-format on

struct CurlLibrary {
    ENGINE_CURL_FUNCTIONS(ENGINE_LIBRARY_FUNCTION, curl_)
};

// libcurl, opened and initialised once (from any thread); nullptr when it cannot be opened, with
// the reason in `error`.
const CurlLibrary* curlLibrary(std::string* error = nullptr);

}  // namespace engine
