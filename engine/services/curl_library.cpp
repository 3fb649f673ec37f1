/*
 * Opens libcurl under one of two file names, binds the listed functions and runs its global
 * initialisation.
 */
#include "engine/services/curl_library.h"

namespace engine {

const CurlLibrary* curlLibrary(std::string* error) {
    return openLibraryOnce<CurlLibrary>(
        {"libcurl.so.4", "libcurl-gnutls.so.4"}, "libcurl", error,
        [](SharedLibrary& opened, CurlLibrary& curl) {
            if (!ENGINE_LIBRARY_BIND_ALL(ENGINE_CURL_FUNCTIONS, curl_)(opened, curl)) return false;
            // Must follow the binding, which fills in this pointer.
            curl.global_init(CURL_GLOBAL_DEFAULT);
            return true;
        });
}

}  // namespace engine
