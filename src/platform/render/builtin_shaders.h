#pragma once
// The shaders every device starts with, by name:
//   "lit"          _BaseColor x _BaseMap, one directional light plus ambient.
//   "unlit"        _BaseColor x _BaseMap; alpha blends when the material's blend mode says so.
//   "ui"           _BaseColor x vertex colour x _BaseMap, for image and glyph quads (font atlases
//                  are white with coverage in alpha). Draw it with BlendMode::Alpha.
//   "circle_wipe"  black outside a circle (_CenterX, _CenterY, _Radius), clear inside; draw it on a
//                  quad covering the image, with BlendMode::Alpha. See the fragment source for the
//                  exact distance.
// Uniform initialisers in the sources are the defaults a material falls back to (_BaseColor white).

#include <span>

namespace lt::gpu {

struct BuiltinShaderSource {
    const char* name;
    const char* vertex;
    const char* fragment;
};

std::span<const BuiltinShaderSource> BuiltinShaders();

/// The vertex stage every built-in shader uses. It hands the fragment stage v_Normal (world
/// space), v_UV, v_Color and v_ObjectPosition (the vertex as the mesh holds it), so a shader that
/// only changes the fragment stage can reuse it.
const char* StandardVertexShader();

/// "lit" drawn instanced (GL devices): the model matrix and _BaseColor are per-instance
/// attributes, locations 4-7 and 8.
BuiltinShaderSource InstancedLitShader();

}  // namespace lt::gpu
