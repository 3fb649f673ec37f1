#pragma once
// libcurl, opened on the first request (engine/base/shared_library.h): a run that sends nothing
// never loads it and the thirty libraries it needs.

#include <curl/curl.h>

#include <string>

namespace engine {

// The functions the HTTP client calls, named as in curl.h without the "curl_" prefix (curl.h
// defines some of the prefixed names as macros).
// clang-format off
#define ENGINE_CURL_FUNCTIONS(X) \
    X(global_init)               \
    X(easy_init)                 \
    X(easy_setopt)               \
    X(easy_getinfo)              \
    X(easy_cleanup)              \
    X(easy_strerror)             \
    X(slist_append)              \
    X(slist_free_all)            \
    X(multi_init)                \
    X(multi_cleanup)             \
    X(multi_wakeup)              \
    X(multi_add_handle)          \
    X(multi_remove_handle)       \
    X(multi_perform)             \
    X(multi_info_read)           \
    X(multi_poll)
// clang-format on

struct CurlLibrary {
#define ENGINE_CURL_MEMBER(name) decltype(&::curl_##name) name = nullptr;
    ENGINE_CURL_FUNCTIONS(ENGINE_CURL_MEMBER)
#undef ENGINE_CURL_MEMBER
};

// libcurl, opened and initialised once (from any thread); nullptr when it cannot be opened, with
// the reason in `error`.
const CurlLibrary* curlLibrary(std::string* error = nullptr);

}  // namespace engine
