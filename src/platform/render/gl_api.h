#pragma once
// Backend-internal: the OpenGL 3.3 core entry points, linked directly against GLVND's libOpenGL,
// which dispatches to whichever context (EGL or the window's) is current; no loader needed.

#ifdef __EMSCRIPTEN__
// In the browser: WebGL2, whose calls are OpenGL ES 3.0's.
#include <GLES3/gl3.h>
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
#endif
