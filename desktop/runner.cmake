# The desktop runner: a library of the window, the loop and the command line (so that tests can
# drive it in-process), and the program itself.
file(GLOB desktop_runner_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
list(REMOVE_ITEM desktop_runner_sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
add_library(desktop_runner STATIC ${desktop_runner_sources})
target_include_directories(desktop_runner PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(desktop_runner PUBLIC engine_render engine_core PkgConfig::SDL2
    PRIVATE project_options)

add_executable(monster_link ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(monster_link PRIVATE desktop_runner project_options)
