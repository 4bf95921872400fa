# The browser build has no SDL2: the sources that call it are replaced by src/platform/*/web
# (html5.h events, the canvas's WebGL2 context). The target only keeps the modules' link lines.
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
endif()
