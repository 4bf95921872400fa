#version 330 core
// An item waiting to be picked up: lit as "lit", with a bright band sweeping diagonally across it
// once every _ShinePeriod seconds. _Width2 is the band's half width in the mesh's own units (0: no
// shine, as a picked-up item sets it); _ShineColor's alpha is the band's strength.
in vec3 v_Normal;
in vec2 v_UV;
in vec3 v_ObjectPosition;
uniform vec4 _BaseColor = vec4(1.0);
uniform sampler2D _BaseMap;
uniform vec4 _ShineColor = vec4(1.0, 0.96, 0.75, 0.85);
uniform float _Width2 = 0.18;
uniform float _ShinePeriod = 1.6;
uniform vec3 lt_LightDirection;
uniform vec4 lt_LightColor;
uniform vec4 lt_AmbientColor;
uniform float lt_Time;
out vec4 o_Color;
void main() {
    vec4 base = _BaseColor * texture(_BaseMap, v_UV);
    float diffuse = max(dot(normalize(v_Normal), -normalize(lt_LightDirection)), 0.0);
    vec3 lit = base.rgb * (lt_AmbientColor.rgb + lt_LightColor.rgb * diffuse);

    // Primitive meshes span -0.5..0.5, so along this diagonal a cube reaches about +-0.83.
    float along = dot(v_ObjectPosition, vec3(0.6667, 0.6667, 0.3333));
    float phase = fract(lt_Time / max(_ShinePeriod, 0.001));
    float centre = mix(-0.9 - _Width2, 0.9 + _Width2, phase);
    float band = _Width2 > 0.0 ? 1.0 - smoothstep(_Width2 * 0.35, _Width2, abs(along - centre)) : 0.0;
    o_Color = vec4(min(lit + _ShineColor.rgb * (_ShineColor.a * band), vec3(1.0)), base.a);
}
