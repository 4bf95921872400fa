# CLI11 for the browser build: Debian's headers alone, without /usr/include.
if(NOT TARGET CLI11::CLI11)
  add_library(CLI11::CLI11 INTERFACE IMPORTED)
  set_target_properties(CLI11::CLI11 PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${LIFETRAIL_WEB_PREFIX}/include)
endif()
