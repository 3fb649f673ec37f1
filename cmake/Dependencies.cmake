# Every dependency is a Debian package; nothing is downloaded.
find_package(Threads REQUIRED)
find_package(ZLIB REQUIRED)
# Picture decoding: pictures also come from the network, so the decoders are the long-fuzzed ones.
find_package(PNG REQUIRED)
find_package(JPEG REQUIRED)
find_package(EXPAT REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(CURL REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SDL2 REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(SDL2_MIXER REQUIRED IMPORTED_TARGET SDL2_mixer)
# libcurl, SDL2 and SDL2_mixer are opened when first used (engine/base/shared_library.h), so that
# a run without network, window or sound device does not load them and the ninety libraries they
# need: the build takes only their headers.
add_library(curl_headers INTERFACE)
target_include_directories(curl_headers SYSTEM INTERFACE ${CURL_INCLUDE_DIRS})
add_library(sdl2_headers INTERFACE)
target_include_directories(sdl2_headers SYSTEM INTERFACE ${SDL2_INCLUDE_DIRS}
    ${SDL2_MIXER_INCLUDE_DIRS})
target_compile_options(sdl2_headers INTERFACE ${SDL2_CFLAGS_OTHER})

find_path(RAPIDJSON_INCLUDE_DIR rapidjson/document.h REQUIRED)
add_library(rapidjson INTERFACE)
target_include_directories(rapidjson SYSTEM INTERFACE ${RAPIDJSON_INCLUDE_DIR})
# RapidJSON aligns its pool allocations to 4 bytes on 32-bit targets, but its values hold 64-bit
# numbers that ARM loads with 8-byte alignment. Every translation unit of the project gets the same
# 8-byte rule (the headers are on the default include path, so a target-level definition could be
# missed by one that includes them without linking rapidjson, and two rules would break the ODR).
# CMake's compile definitions drop function-style macros, so it goes in as a plain flag.
add_compile_options("-DRAPIDJSON_ALIGN(x)=(((x)+static_cast<size_t>(7u))&~static_cast<size_t>(7u))")

find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(stb_headers INTERFACE)
target_include_directories(stb_headers SYSTEM INTERFACE ${STB_INCLUDE_DIR})

# Debian's cpp-httplib is a compiled library, not header-only: its server needs linking.
find_path(HTTPLIB_INCLUDE_DIR httplib.h)
find_library(HTTPLIB_LIBRARY cpp-httplib)
add_library(httplib INTERFACE)
if(HTTPLIB_INCLUDE_DIR)
    target_include_directories(httplib SYSTEM INTERFACE ${HTTPLIB_INCLUDE_DIR})
endif()
if(HTTPLIB_LIBRARY)
    target_link_libraries(httplib INTERFACE ${HTTPLIB_LIBRARY})
endif()

if(BUILD_TESTING)
    find_package(GTest REQUIRED)
endif()
if(BUILD_BENCHMARKS)
    find_package(benchmark REQUIRED)
    # Peers the benchmarks measure the engine against, in the same run; the engine uses neither.
    find_path(TWEENY_INCLUDE_DIR tweeny/tweeny.h REQUIRED)
    add_library(tweeny INTERFACE)
    target_include_directories(tweeny SYSTEM INTERFACE ${TWEENY_INCLUDE_DIR})
    pkg_check_modules(PIXMAN REQUIRED IMPORTED_TARGET pixman-1)
endif()
