# The desktop runner: a library of the window, the loop and the command line (so that tests can
# drive it in-process), and the program itself.
file(GLOB desktop_runner_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
list(REMOVE_ITEM desktop_runner_sources ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
# The game's start-up on the desktop (game_*.cpp and the stand-in host) is a library of its own on
# top of the runner, so the runner itself stays free of the game.
file(GLOB desktop_game_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/game_*.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/desktop_host.cpp)
list(REMOVE_ITEM desktop_runner_sources ${desktop_game_sources})
add_library(desktop_runner STATIC ${desktop_runner_sources})
target_include_directories(desktop_runner PUBLIC ${PROJECT_SOURCE_DIR})
target_link_libraries(desktop_runner PUBLIC engine_render engine_services engine_core sdl2_headers
    PRIVATE project_options)

add_library(desktop_game STATIC ${desktop_game_sources})
target_link_libraries(desktop_game PUBLIC desktop_runner game_app engine PRIVATE project_options)
target_compile_definitions(desktop_game PRIVATE MONSTER_LINK_ASSET_PACK="${ASSET_PACK_DIR}")

add_executable(monster_link ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
target_link_libraries(monster_link PRIVATE desktop_game project_options)
add_dependencies(monster_link asset_pack)
