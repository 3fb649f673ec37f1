# Runs the game headless for 120 frames from an empty state folder and checks what it printed.
# EMULATOR (empty on a native build) runs a cross-built program.
file(REMOVE_RECURSE ${DATA_DIR})
execute_process(
    COMMAND ${EMULATOR} ${PROGRAM} --headless --frames 120 --data ${DATA_DIR}
    OUTPUT_VARIABLE out ERROR_VARIABLE err RESULT_VARIABLE status)
set(output "${out}${err}")
if(NOT status EQUAL 0)
    message(FATAL_ERROR "monster_link ended with ${status}:\n${output}")
endif()
if(NOT output MATCHES "scene entered: loading")
    message(FATAL_ERROR "the loading scene was not entered:\n${output}")
endif()
if(NOT output MATCHES "host: showAdsInHome")
    message(FATAL_ERROR "the home advertisement was not asked for:\n${output}")
endif()
if(NOT output MATCHES "scene entered: home")
    message(FATAL_ERROR "the home scene was not entered:\n${output}")
endif()
if(output MATCHES "missing asset:")
    message(FATAL_ERROR "an asset is missing:\n${output}")
endif()
file(REMOVE_RECURSE ${DATA_DIR})
