# Fails when a CTest name carries a parameter's raw memory bytes ("GetParam() = 24-byte object
# <...>"): such names change from build to build and cannot be picked with -R. A parameter type
# gets a PrintTo (or its cases a name generator) instead.
# Run as: cmake -DCTEST=<ctest> -DBUILD_DIR=<build tree> -P readable_test_names.cmake
execute_process(COMMAND ${CTEST} -N --test-dir ${BUILD_DIR}
                OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "ctest -N failed in ${BUILD_DIR}")
endif()
string(REGEX MATCHALL "[^\n]*-byte object[^\n]*" raw "${listing}")
if(raw)
    list(LENGTH raw count)
    list(JOIN raw "\n" lines)
    message(FATAL_ERROR "${count} test names show raw parameter bytes; give the parameter type "
                        "a PrintTo:\n${lines}")
endif()
