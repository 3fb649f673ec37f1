# add_folder_library(name SOURCES file... DEPS target...): a static library of the sources that
# links its dependencies publicly and gives its users the project's root as include folder
# ("engine/...", "game/..."). With no sources yet it is an interface library of the same name,
# so that a folder still links as a name before its first file is written.
function(add_folder_library name)
    cmake_parse_arguments(L "" "" "SOURCES;DEPS" ${ARGN})
    if(L_SOURCES)
        add_library(${name} STATIC ${L_SOURCES})
        target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} PUBLIC ${L_DEPS} PRIVATE project_options)
    else()
        add_library(${name} INTERFACE)
        target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
        target_link_libraries(${name} INTERFACE ${L_DEPS})
    endif()
endfunction()
