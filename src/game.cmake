# The game: one library, lifetrail_game, of every source in the game's folders. Its subsystems
# call one another both ways (a segment's player and lives, the revive panel pausing the player,
# the ads pausing the segment's player), so they link as one unit; the folders still show the
# architecture. Game code reaches the engine only through platform/ headers.
set(LIFETRAIL_GAME_FOLDERS shell segments player interaction screens map services scenario)
set(game_sources "")
foreach(folder ${LIFETRAIL_GAME_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/${folder}/*.cpp)
  list(APPEND game_sources ${folder_sources})
endforeach()

if(game_sources)
  add_library(lifetrail_game STATIC ${game_sources})
  target_include_directories(lifetrail_game PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lifetrail_game
    PUBLIC lifetrail_core lifetrail_tween lifetrail_data lifetrail_physics lifetrail_nav lifetrail_anim
           lifetrail_render lifetrail_audio lifetrail_ui lifetrail_input lifetrail_storage lifetrail_net lifetrail_sdk
    PRIVATE lifetrail_warnings)
  lifetrail_use_precompiled_header(lifetrail_game code)
endif()

# Components register themselves, and a static library drops the object files nothing names:
# programs that load scenes take the object files of the game and of the engine modules with
# registered types themselves (whole-archive links would repeat libraries that reach one another
# as dependencies), and link the libraries for everything else.
set(LIFETRAIL_REGISTERED_LIBRARIES lifetrail_game lifetrail_data lifetrail_physics lifetrail_nav lifetrail_anim
    lifetrail_render lifetrail_audio lifetrail_ui lifetrail_tween)
function(lifetrail_link_game target)
  target_link_libraries(${target} PRIVATE lifetrail_game)
  foreach(library ${LIFETRAIL_REGISTERED_LIBRARIES})
    target_sources(${target} PRIVATE $<TARGET_OBJECTS:${library}>)
  endforeach()
endfunction()

# lifetrail_game_test(NAME SOURCES ... [DEPS ...]): a test program with the whole game in it.
function(lifetrail_game_test name)
  cmake_parse_arguments(T "" "" "SOURCES;DEPS" ${ARGN})
  lifetrail_test(${name} SOURCES ${T_SOURCES} DEPS lifetrail_game ${T_DEPS})
  lifetrail_link_game(${name})
endfunction()
