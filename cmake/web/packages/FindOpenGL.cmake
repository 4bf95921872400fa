# OpenGL in the browser is the canvas's WebGL2 context (OpenGL ES 3.0 calls), linked by emcc.
foreach(component OpenGL EGL)
  if(NOT TARGET OpenGL::${component})
    add_library(OpenGL::${component} INTERFACE IMPORTED)
  endif()
endforeach()
set_target_properties(OpenGL::OpenGL PROPERTIES INTERFACE_LINK_OPTIONS "-sMAX_WEBGL_VERSION=2;-sMIN_WEBGL_VERSION=2")
set(OpenGL_FOUND TRUE)
set(OPENGL_FOUND TRUE)
