# Fails when a source includes a layer it must not see:
#   - a file of game/<layer>/ includes "game/<higher layer>/...", with the layers in the order of
#     GAME_LAYERS (lowest first);
#   - a file of engine/ includes "game/..." or "desktop/...";
#   - a file of either includes a path that climbs out of its folder ("../"), which would hide
#     the layer it reaches.
# Run as: cmake -DSOURCE_DIR=<root> "-DGAME_LAYERS=core;levels;..." -P check_layers.cmake

set(violations "")

function(scan_includes file out)
    file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
    set(found "")
    foreach(line ${lines})
        if(line MATCHES "#[ \t]*include[ \t]*[\"<]([^\">]+)[\">]")
            list(APPEND found ${CMAKE_MATCH_1})
        endif()
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

list(LENGTH GAME_LAYERS layer_count)
if(layer_count EQUAL 0)
    message(FATAL_ERROR "check_layers: GAME_LAYERS is empty")
endif()

foreach(layer ${GAME_LAYERS})
    list(FIND GAME_LAYERS ${layer} own_index)
    file(GLOB_RECURSE files ${SOURCE_DIR}/game/${layer}/*.h ${SOURCE_DIR}/game/${layer}/*.cpp)
    foreach(file ${files})
        scan_includes(${file} includes)
        foreach(included ${includes})
            if(included MATCHES "^game/([^/]+)/")
                set(target ${CMAKE_MATCH_1})
                list(FIND GAME_LAYERS ${target} target_index)
                if(target_index LESS 0)
                    string(APPEND violations "\n  ${file}: includes ${included}, not in a known layer")
                elseif(target_index GREATER own_index)
                    string(APPEND violations
                        "\n  ${file}: layer ${layer} includes ${included} of the higher layer ${target}")
                endif()
            elseif(included MATCHES "^desktop/")
                string(APPEND violations "\n  ${file}: the game includes the runner (${included})")
            elseif(included MATCHES "\\.\\./")
                string(APPEND violations "\n  ${file}: includes ${included}; name it from the root")
            endif()
        endforeach()
    endforeach()
endforeach()

file(GLOB_RECURSE engine_files ${SOURCE_DIR}/engine/*.h ${SOURCE_DIR}/engine/*.cpp)
foreach(file ${engine_files})
    scan_includes(${file} includes)
    foreach(included ${includes})
        if(included MATCHES "^(game|desktop)/")
            string(APPEND violations "\n  ${file}: the engine includes ${included}")
        elseif(included MATCHES "\\.\\./")
            string(APPEND violations "\n  ${file}: includes ${included}; name it from the root")
        endif()
    endforeach()
endforeach()

if(violations)
    message(FATAL_ERROR "Includes across layers:${violations}")
endif()
