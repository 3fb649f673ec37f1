# Warnings as errors for our own code; third-party headers come in as SYSTEM includes.
add_library(project_options INTERFACE)
target_compile_options(project_options INTERFACE
    -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
    -Woverloaded-virtual -Wnull-dereference -Wformat=2 -Werror)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12 reports false positives on std::function, std::variant and inlined std::copy/fill
    # in optimised builds.
    target_compile_options(project_options INTERFACE -Wno-maybe-uninitialized -Wno-null-dereference
        -Wno-stringop-overflow -Wno-array-bounds -Wno-restrict)
endif()

if(SANITIZE)
    # GCC leaves float-to-integer casts out of "undefined"; a value out of the integer's range is
    # undefined all the same, so it is checked too.
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-omit-frame-pointer
        -fno-sanitize-recover=undefined,float-cast-overflow)
    add_link_options(-fsanitize=address,undefined,float-cast-overflow)
endif()

if(FUZZ)
    # Every object is instrumented for coverage; only the fuzz targets link the fuzzer's main.
    # Every undefined-behaviour report ends the run as a finding. Pointer overflow alone stays
    # recoverable, so that fuzz/ubsan.supp can silence the one report RapidJSON itself makes;
    # UBSAN_OPTIONS=halt_on_error=1 (scripts/run-fuzzers.sh) still stops on every other one.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
        -fno-sanitize-recover=all -fsanitize-recover=pointer-overflow)
    add_link_options(-fsanitize=address,undefined)
endif()
