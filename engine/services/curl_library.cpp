#include "engine/services/curl_library.h"

namespace engine {

const CurlLibrary* curlLibrary(std::string* error) {
    return openLibraryOnce<CurlLibrary>({"libcurl.so.4", "libcurl-gnutls.so.4"}, "libcurl", error,
                                        [](SharedLibrary& library, CurlLibrary& curl) {
                                            bool bound = true;
                                            ENGINE_CURL_FUNCTIONS(ENGINE_LIBRARY_BIND, curl_,
                                                                  library, curl, bound)
                                            if (bound) curl.global_init(CURL_GLOBAL_DEFAULT);
                                            return bound;
                                        });
}

}  // namespace engine
