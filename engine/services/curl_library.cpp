#include "engine/services/curl_library.h"

#include "engine/base/shared_library.h"

namespace engine {

const CurlLibrary* curlLibrary(std::string* error) {
    static const auto* table = new LibraryTable<CurlLibrary>(
        {"libcurl.so.4", "libcurl-gnutls.so.4"}, [](SharedLibrary& library, CurlLibrary& curl) {
            bool complete = true;
#define ENGINE_CURL_BIND(name) complete = library.bind(curl.name, "curl_" #name) && complete;
            ENGINE_CURL_FUNCTIONS(ENGINE_CURL_BIND)
#undef ENGINE_CURL_BIND
            if (complete) curl.global_init(CURL_GLOBAL_DEFAULT);
            return complete;
        });
    return table->functions("libcurl", error);
}

}  // namespace engine
