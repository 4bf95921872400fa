# The game: one library per subsystem folder, each folder listing its own sources with
#   lifetrail_game_library(NAME SOURCES ... DEPS ...)
# which makes lifetrail_NAME. Game code reaches the engine only through platform/ headers.
# Components register themselves, so programs and tests link these libraries whole with
# lifetrail_link_registered (src/platform/data/CMakeLists.txt).

function(lifetrail_game_library name)
  cmake_parse_arguments(G "" "" "SOURCES;DEPS" ${ARGN})
  add_library(lifetrail_${name} STATIC ${G_SOURCES})
  target_include_directories(lifetrail_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(lifetrail_${name} PUBLIC ${G_DEPS} PRIVATE lifetrail_warnings)
endfunction()

foreach(dir shell segments player interaction screens map services scenario)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/src/${dir}/CMakeLists.txt)
    add_subdirectory(src/${dir})
  endif()
endforeach()
