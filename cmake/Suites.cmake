# Each folder under tests/, bench/ and fuzz/ declares its own executables with these helpers, so
# that adding a folder never means editing a shared list.

# add_test_suite(NAME name [DEPS target...]): every *.cpp of the calling folder becomes one
# GoogleTest executable, registered with CTest test by test.
function(add_test_suite)
    cmake_parse_arguments(S "" "NAME" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${S_NAME} ${sources})
    target_link_libraries(${S_NAME} PRIVATE ${S_DEPS} GTest::gtest GTest::gmock GTest::gtest_main project_options)
    include(GoogleTest)
    gtest_discover_tests(${S_NAME} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 300)
endfunction()

# add_bench_suite(NAME name [DEPS target...]): every *.cpp of the folder in one benchmark binary.
function(add_bench_suite)
    cmake_parse_arguments(S "" "NAME" "DEPS" ${ARGN})
    file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${S_NAME} ${sources})
    target_link_libraries(${S_NAME} PRIVATE ${S_DEPS} benchmark::benchmark benchmark::benchmark_main project_options)
endfunction()

# add_fuzz_target(NAME name SOURCE file [DEPS target...]): one libFuzzer binary fuzz_<name>.
function(add_fuzz_target)
    cmake_parse_arguments(S "" "NAME;SOURCE" "DEPS" ${ARGN})
    add_executable(fuzz_${S_NAME} ${S_SOURCE})
    target_link_libraries(fuzz_${S_NAME} PRIVATE ${S_DEPS} project_options)
    target_link_options(fuzz_${S_NAME} PRIVATE -fsanitize=fuzzer)
    set_target_properties(fuzz_${S_NAME} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzz)
    add_dependencies(fuzz_targets fuzz_${S_NAME})
endfunction()

# Adds every immediate subfolder of the calling folder that has a CMakeLists.txt.
function(add_subfolders)
    file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
