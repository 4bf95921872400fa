#pragma once
// Backend-internal: the OpenGL 3.3 core entry points, linked directly against GLVND's libOpenGL,
// which dispatches to whichever context (EGL or the window's) is current; no loader needed.

#ifdef __EMSCRIPTEN__
// In the browser: WebGL2, whose calls (and reported version) are OpenGL ES 3.0's.
#include <GLES3/gl3.h>
namespace lt::gpu {
inline constexpr int kGlVersionNeeded = 30;  // major * 10 + minor
}
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
namespace lt::gpu {
inline constexpr int kGlVersionNeeded = 33;  // major * 10 + minor
}
#endif
