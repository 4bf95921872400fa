#pragma once
// The properties a shader's GLSL declares, read from the source text: for the null device, which
// compiles nothing but should know a shader's properties as the GL device does.

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace lt::gpu {

/// Names of the single float, vec4, mat4 and sampler2D uniforms the sources (a shader's stages)
/// declare, each once, without the device's own lt_ ones: what a material can set, as the GL
/// device reads them (less any the compiler drops as unused).
std::vector<std::string> DeclaredProperties(std::initializer_list<std::string_view> sources);

}  // namespace lt::gpu
