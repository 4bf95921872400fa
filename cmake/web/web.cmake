# The browser build (configured with emcmake by scripts/web). The outside libraries are the ones
# scripts/web builds for WebAssembly into LIFETRAIL_WEB_PREFIX; the browser itself stands in for
# SDL2, desktop OpenGL and libcurl (see packages/); the standard names libc++ 13 lacks come from
# src/platform/web/compat.
set(LIFETRAIL_WEB_PREFIX "" CACHE PATH "Where scripts/web installed the dependencies built for WebAssembly")
if(NOT IS_DIRECTORY "${LIFETRAIL_WEB_PREFIX}/include")
  message(FATAL_ERROR "LIFETRAIL_WEB_PREFIX (${LIFETRAIL_WEB_PREFIX}) holds no dependencies: run scripts/web")
endif()
list(APPEND CMAKE_FIND_ROOT_PATH ${LIFETRAIL_WEB_PREFIX})
list(PREPEND CMAKE_MODULE_PATH ${CMAKE_CURRENT_LIST_DIR}/packages)
foreach(package glm nlohmann_json CLI11 SDL2 SDL2_mixer)
  set(${package}_DIR ${CMAKE_CURRENT_LIST_DIR}/packages)
endforeach()

# The in-game inspector draws with Dear ImGui over SDL2: not in the browser.
list(REMOVE_ITEM LIFETRAIL_MODULES debug)

# Exceptions are caught (bad content, missing objects) the same way as natively; routines hand
# over to one another with tail calls (symmetric transfer), which wasm needs switched on.
add_compile_options(-fwasm-exceptions -mtail-call)
add_link_options(-fwasm-exceptions -mtail-call)
# The compat header takes coroutines from std::experimental on purpose.
add_compile_options(-Wno-deprecated-experimental-coroutine)
include_directories(BEFORE SYSTEM ${PROJECT_SOURCE_DIR}/src/platform/web/compat)

# lifetrail_web_replace_sources(TARGET FOLDER REMOVE files... ADD files...): the browser's own
# sources (FOLDER/web/...) in place of the ones that need a window system or libcurl.
function(lifetrail_web_replace_sources target folder)
  cmake_parse_arguments(R "" "" "REMOVE;ADD" ${ARGN})
  get_target_property(sources ${target} SOURCES)
  foreach(file ${R_REMOVE})
    list(REMOVE_ITEM sources ${file} ${folder}/${file})
  endforeach()
  foreach(file ${R_ADD})
    list(APPEND sources ${folder}/${file})
  endforeach()
  set_property(TARGET ${target} PROPERTY SOURCES ${sources})
endfunction()
