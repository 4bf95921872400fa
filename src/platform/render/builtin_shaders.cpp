#include "platform/render/builtin_shaders.h"

namespace lt::gpu {
namespace {

constexpr const char* kVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 3) in vec4 a_Color;
uniform mat4 lt_ObjectToWorld;
uniform mat4 lt_MatrixVP;
uniform mat3 lt_NormalMatrix;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_Color;
out vec3 v_ObjectPosition;
void main() {
    v_Normal = lt_NormalMatrix * a_Normal;
    v_ObjectPosition = a_Position;
    v_UV = a_UV;
    v_Color = a_Color;
    gl_Position = lt_MatrixVP * (lt_ObjectToWorld * vec4(a_Position, 1.0));
}
)";

constexpr const char* kLitFragment = R"(#version 330 core
in vec3 v_Normal;
in vec2 v_UV;
uniform vec4 _BaseColor = vec4(1.0);
uniform sampler2D _BaseMap;
uniform vec3 lt_LightDirection;
uniform vec4 lt_LightColor;
uniform vec4 lt_AmbientColor;
out vec4 o_Color;
void main() {
    vec4 base = _BaseColor * texture(_BaseMap, v_UV);
    float diffuse = max(dot(normalize(v_Normal), -normalize(lt_LightDirection)), 0.0);
    o_Color = vec4(base.rgb * (lt_AmbientColor.rgb + lt_LightColor.rgb * diffuse), base.a);
}
)";

constexpr const char* kUnlitFragment = R"(#version 330 core
in vec2 v_UV;
uniform vec4 _BaseColor = vec4(1.0);
uniform sampler2D _BaseMap;
out vec4 o_Color;
void main() {
    o_Color = _BaseColor * texture(_BaseMap, v_UV);
}
)";

constexpr const char* kUiFragment = R"(#version 330 core
in vec2 v_UV;
in vec4 v_Color;
uniform vec4 _BaseColor = vec4(1.0);
uniform sampler2D _BaseMap;
out vec4 o_Color;
void main() {
    o_Color = _BaseColor * v_Color * texture(_BaseMap, v_UV);
}
)";

// The UI shader with a bright band sweeping across the element: a diagonal stripe of width
// _ShineWidth (in uv units) centred where u + v / 2 equals _ShinePosition, added in _ShineColor
// (its alpha is the strength) where the element itself is opaque.
constexpr const char* kUiShineFragment = R"(#version 330 core
in vec2 v_UV;
in vec4 v_Color;
uniform vec4 _BaseColor = vec4(1.0);
uniform sampler2D _BaseMap;
uniform vec4 _ShineColor = vec4(1.0, 1.0, 1.0, 0.6);
uniform float _ShinePosition = -1.0;
uniform float _ShineWidth = 0.15;
out vec4 o_Color;
void main() {
    vec4 base = _BaseColor * v_Color * texture(_BaseMap, v_UV);
    float across = abs(v_UV.x + v_UV.y * 0.5 - _ShinePosition);
    float band = 1.0 - smoothstep(0.0, max(_ShineWidth, 1e-4), across);
    o_Color = vec4(min(base.rgb + _ShineColor.rgb * (_ShineColor.a * band), vec3(1.0)), base.a);
}
)";

// Distance is measured in units of the image's height, with x scaled by the aspect ratio
// a = width / height so the circle is round on screen, then divided by the image's diagonal:
//     d = length(((u - _CenterX) * a, v - _CenterY)) / sqrt(a * a + 1)
// For any centre inside the image no pixel is farther than the diagonal, so _Radius 1 leaves
// nothing black; _Radius 0 (or less) is black everywhere. The aspect ratio comes from the uv
// derivatives (pixels per unit of u over pixels per unit of v), so the shader needs no size.
// The edge is smoothed over one pixel outside the circle, keeping _Radius 1 free of black.
constexpr const char* kCircleWipeFragment = R"(#version 330 core
in vec2 v_UV;
uniform float _CenterX = 0.5;
uniform float _CenterY = 0.5;
uniform float _Radius = 1.0;
out vec4 o_Color;
void main() {
    float pixelsPerU = 1.0 / length(vec2(dFdx(v_UV.x), dFdy(v_UV.x)));
    float pixelsPerV = 1.0 / length(vec2(dFdx(v_UV.y), dFdy(v_UV.y)));
    float aspect = pixelsPerU / pixelsPerV;
    vec2 offset = vec2((v_UV.x - _CenterX) * aspect, v_UV.y - _CenterY);
    float d = length(offset) / sqrt(aspect * aspect + 1.0);
    float black = _Radius <= 0.0 ? 1.0 : clamp((d - _Radius) / max(fwidth(d), 1e-6), 0.0, 1.0);
    o_Color = vec4(0.0, 0.0, 0.0, black);
}
)";

// "lit" for many copies of one mesh in one draw: each copy's model matrix and _BaseColor come
// from the instance attributes (locations 4-7 and 8) instead of uniforms.
constexpr const char* kInstancedVertex = R"(#version 330 core
layout(location = 0) in vec3 a_Position;
layout(location = 1) in vec3 a_Normal;
layout(location = 2) in vec2 a_UV;
layout(location = 4) in mat4 a_ObjectToWorld;
layout(location = 8) in vec4 a_BaseColor;
uniform mat4 lt_MatrixVP;
out vec3 v_Normal;
out vec2 v_UV;
out vec4 v_BaseColor;
void main() {
    v_Normal = transpose(inverse(mat3(a_ObjectToWorld))) * a_Normal;
    v_UV = a_UV;
    v_BaseColor = a_BaseColor;
    gl_Position = lt_MatrixVP * (a_ObjectToWorld * vec4(a_Position, 1.0));
}
)";

constexpr const char* kLitInstancedFragment = R"(#version 330 core
in vec3 v_Normal;
in vec2 v_UV;
in vec4 v_BaseColor;
uniform sampler2D _BaseMap;
uniform vec3 lt_LightDirection;
uniform vec4 lt_LightColor;
uniform vec4 lt_AmbientColor;
out vec4 o_Color;
void main() {
    vec4 base = v_BaseColor * texture(_BaseMap, v_UV);
    float diffuse = max(dot(normalize(v_Normal), -normalize(lt_LightDirection)), 0.0);
    o_Color = vec4(base.rgb * (lt_AmbientColor.rgb + lt_LightColor.rgb * diffuse), base.a);
}
)";

constexpr BuiltinShaderSource kBuiltins[] = {
    {"lit", kVertex, kLitFragment},
    {"unlit", kVertex, kUnlitFragment},
    {"ui", kVertex, kUiFragment},
    {"ui_shine", kVertex, kUiShineFragment},
    {"circle_wipe", kVertex, kCircleWipeFragment},
};

}  // namespace

std::span<const BuiltinShaderSource> BuiltinShaders() { return kBuiltins; }

const char* StandardVertexShader() { return kVertex; }

BuiltinShaderSource InstancedLitShader() { return {"lit", kInstancedVertex, kLitInstancedFragment}; }

}  // namespace lt::gpu
