#pragma once
// Backend-internal, browser only: the GLSL ES 3.00 variant of a shader written for desktop GLSL
// 3.30. ES has no uniform initializers, so they are cut out and kept, and set on the linked
// program, where the desktop compiler would have put them.

#include <string>
#include <string_view>
#include <vector>

#include "platform/render/gl_api.h"

namespace lt::gpu::web {

struct UniformDefault {
    std::string name;
    std::vector<float> values;  // one for a float, else the constructor's arguments (one broadcasts)
};

/// The source with an ES version line and default precision, and its initializers moved to `defaults`.
std::string GlslEsSource(std::string_view desktop, std::vector<UniformDefault>& defaults);
/// Sets each default on `program` (linked), as a float or a vec4.
void ApplyUniformDefaults(GLuint program, const std::vector<UniformDefault>& defaults);

}  // namespace lt::gpu::web
