# The game: one library per folder, in a chain where each folder links only the ones below it.
# A request that would go upward (the ads pausing the player, a segment showing the tick icon)
# goes through the shell's hub events or through a narrow interface the lower folder owns and the
# upper one implements. Each library checks at build time that its files include no header of a
# folder above it, and that every tween they make names its owner (shell/owned_tween.h). Game
# code reaches the engine only through platform/ headers.
set(LIFETRAIL_GAME_FOLDERS shell services segments interaction player screens map scenario)
set(LIFETRAIL_GAME_LIBRARIES "")
set(folders_below "")
string(REPLACE ";" "," every_folder "${LIFETRAIL_GAME_FOLDERS}")
foreach(folder ${LIFETRAIL_GAME_FOLDERS})
  file(GLOB_RECURSE folder_sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/${folder}/*.cpp)
  file(GLOB_RECURSE folder_files CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/src/${folder}/*.h
       ${CMAKE_CURRENT_SOURCE_DIR}/src/${folder}/*.cpp)
  set(library lifetrail_${folder})
  add_library(${library} STATIC ${folder_sources})
  target_include_directories(${library} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${library}
    PUBLIC ${LIFETRAIL_GAME_LIBRARIES} lifetrail_core lifetrail_tween lifetrail_data lifetrail_physics lifetrail_nav
           lifetrail_anim lifetrail_render lifetrail_audio lifetrail_ui lifetrail_input lifetrail_storage lifetrail_net
           lifetrail_sdk
    PRIVATE lifetrail_warnings)
  lifetrail_use_precompiled_header(${library} code)

  set(allowed ${folders_below} ${folder})
  string(REPLACE ";" "," allowed_list "${allowed}")
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/layers/${folder}.checked)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src -DFOLDER=${folder} -DGAME_FOLDERS=${every_folder}
            -DALLOWED=${allowed_list} -DSTAMP=${stamp} -P ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
    COMMAND ${CMAKE_COMMAND} -DSOURCE_ROOT=${PROJECT_SOURCE_DIR}/src -DFOLDER=${folder}
            -P ${PROJECT_SOURCE_DIR}/cmake/check_tween_owners.cmake
    DEPENDS ${folder_files} ${PROJECT_SOURCE_DIR}/cmake/check_layer_includes.cmake
            ${PROJECT_SOURCE_DIR}/cmake/check_tween_owners.cmake
    COMMENT "Checking that ${folder} includes no folder above it and owns its tweens" VERBATIM)
  add_custom_target(${library}_layer DEPENDS ${stamp})
  add_dependencies(${library} ${library}_layer)

  list(APPEND LIFETRAIL_GAME_LIBRARIES ${library})
  list(APPEND folders_below ${folder})
endforeach()

# The whole game, for programs and tests.
add_library(lifetrail_game INTERFACE)
target_link_libraries(lifetrail_game INTERFACE ${LIFETRAIL_GAME_LIBRARIES})

# Components register themselves, and a static library drops the object files nothing names:
# programs that load scenes take the object files of the game and of the engine modules with
# registered types themselves (whole-archive links would repeat libraries that reach one another
# as dependencies), and link the libraries for everything else.
set(LIFETRAIL_REGISTERED_LIBRARIES ${LIFETRAIL_GAME_LIBRARIES} lifetrail_data lifetrail_physics lifetrail_nav lifetrail_anim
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
