#pragma once
// Backend-internal: the OpenGL 3.3 core entry points, linked directly against GLVND's libOpenGL,
// which dispatches to whichever context (EGL or the window's) is current; no loader needed.

#ifdef __EMSCRIPTEN__
// In the browser: WebGL2, whose calls (and reported version) are OpenGL ES 3.0's.
#include <GLES3/gl3.h>
namespace lt::gpu {
inline constexpr int kGlVersionNeeded = 30;  // major * 10 + minor
// WebGL2 tells only whether any sample passed: fragment counting counts nothing there.
inline void BeginSampleCount(GLuint) {}
inline long long EndSampleCount(GLuint) { return 0; }
}
#else
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
namespace lt::gpu {
inline constexpr int kGlVersionNeeded = 33;  // major * 10 + minor
// Fragment counting: the samples that pass the depth test between the two calls.
inline void BeginSampleCount(GLuint query) { glBeginQuery(GL_SAMPLES_PASSED, query); }
/// Waits for the GPU to finish the counted draws.
inline long long EndSampleCount(GLuint query) {
    glEndQuery(GL_SAMPLES_PASSED);
    GLuint64 samples = 0;
    glGetQueryObjectui64v(query, GL_QUERY_RESULT, &samples);
    return static_cast<long long>(samples);
}
}
#endif
