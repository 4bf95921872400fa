# The browser build has no SDL2_mixer: src/platform/audio/web replaces the mixer backend, so the
# game plays silently there. The target only keeps the module's link line.
if(NOT TARGET SDL2_mixer::SDL2_mixer)
  add_library(SDL2_mixer::SDL2_mixer INTERFACE IMPORTED)
endif()
