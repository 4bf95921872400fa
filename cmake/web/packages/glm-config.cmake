# glm for the browser build: Debian's headers alone, without /usr/include.
if(NOT TARGET glm::glm)
  add_library(glm::glm INTERFACE IMPORTED)
  set_target_properties(glm::glm PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${LIFETRAIL_WEB_PREFIX}/include)
endif()
